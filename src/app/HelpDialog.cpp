/*
 * Opens one and the same help topic, fixed at construction, from F1, a context menu request or the
 * title bar's help button.
 */
#include "app/HelpDialog.h"

#include "app/HelpWindow.h"

#include <QContextMenuEvent>
#include <QShortcut>
#include <QWhatsThis>

namespace brellion {

CHelpDialog::CHelpDialog(QWidget* parent, int helpContext) : QDialog(parent), context(helpContext) {
    setProperty("helpTopic", helpContext);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this, nullptr, nullptr, Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &CHelpDialog::showHelp);
}

void CHelpDialog::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    showHelp();
}

bool CHelpDialog::event(QEvent* event) {
    if (event->type() != QEvent::EnterWhatsThisMode) return QDialog::event(event);
    // Leaves the "What's This?" mode Qt has just entered, so the help window doesn't open with
    // that mode's cursor still active.
    QWhatsThis::leaveWhatsThisMode();
    showHelp();
    return true;
}

void CHelpDialog::showHelp() { openHelpTopic(this, context); }

}  // namespace brellion
