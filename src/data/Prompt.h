#pragma once

#include <string>
#include <vector>

namespace brellion {

// The modal message boxes a model or the document may show. The Qt layer
// implements it with message boxes; tests script the answers.
class CPrompt {
public:
    virtual ~CPrompt() = default;
    virtual void message(const std::string& text) = 0;
    virtual bool askYesNo(const std::string& text) = 0;
    virtual bool askOkCancel(const std::string& text) = 0;
};

// Answers nobody: messages are dropped, questions get the given answer.
class CSilentPrompt : public CPrompt {
public:
    explicit CSilentPrompt(bool answer = true) : answer(answer) {}
    void message(const std::string&) override {}
    bool askYesNo(const std::string&) override { return answer; }
    bool askOkCancel(const std::string&) override { return answer; }

private:
    bool answer;
};

// Keeps what the screens would show and answers every question alike: for those
// who show no screen and report the texts themselves.
class CRecordingPrompt : public CPrompt {
public:
    explicit CRecordingPrompt(bool answer) : answer(answer) {}
    void message(const std::string& text) override { shown.push_back(text); }
    bool askYesNo(const std::string& text) override { return ask(text); }
    bool askOkCancel(const std::string& text) override { return ask(text); }

    std::vector<std::string> shown;
    std::vector<std::string> asked;

private:
    bool ask(const std::string& text) {
        asked.push_back(text);
        return answer;
    }
    bool answer;
};

}  // namespace brellion
