#pragma once

#include "data/Prompt.h"

class QWidget;

namespace brellion {

// The message boxes of the program: modal, captioned with the application title,
// OK for messages, Yes/No and OK/Cancel for questions.
class CQtPrompt : public CPrompt {
public:
    explicit CQtPrompt(QWidget* parent) : parent(parent) {}
    void message(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    bool askOkCancel(const std::string& text) override;

private:
    QWidget* parent;
};

}  // namespace brellion
