#pragma once

#include "data/Prompt.h"

#include <deque>
#include <string>
#include <vector>

namespace brellion::test {

// Answers questions from a script (yes when it runs out) and keeps every text shown.
class CScriptedPrompt : public CPrompt {
public:
    std::deque<bool> answers;
    std::vector<std::string> texts;

    explicit CScriptedPrompt(std::deque<bool> answers = {}) : answers(std::move(answers)) {}
    void message(const std::string& text) override { texts.push_back(text); }
    bool askYesNo(const std::string& text) override { return answer(text); }
    bool askOkCancel(const std::string& text) override { return answer(text); }

private:
    bool answer(const std::string& text) {
        texts.push_back(text);
        if (answers.empty()) return true;
        const bool next = answers.front();
        answers.pop_front();
        return next;
    }
};

}  // namespace brellion::test
