#pragma once

#include <string>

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

}  // namespace brellion
