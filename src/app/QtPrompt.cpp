/*
 * Puts up the program's message boxes. The three public methods differ in icon, buttons and
 * default button, and share one helper that blocks until the user has answered.
 */
#include "app/QtPrompt.h"

#include <QMessageBox>

namespace brellion {

namespace {

const char* const kMessageCaption = "BRELLION";

QMessageBox::StandardButton ask(QWidget* parent, const std::string& text, QMessageBox::Icon icon,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, kMessageCaption, QString::fromStdString(text), buttons, parent);
    // Qt would otherwise guess the format, and a text that looks like HTML would be rendered as
    // markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void CQtPrompt::message(const std::string& text) {
    ask(parent, text, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
}

bool CQtPrompt::askYesNo(const std::string& text) {
    // Any answer other than Yes, including closing the box with Esc, counts as no.
    return ask(parent, text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

bool CQtPrompt::askOkCancel(const std::string& text) {
    return ask(parent, text, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) ==
           QMessageBox::Ok;
}

}  // namespace brellion
