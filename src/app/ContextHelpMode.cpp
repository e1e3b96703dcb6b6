/*
 * Turns the next mouse press in the application into a help request. start() sets a help cursor
 * and filters all events through eventFilter(), which sees them before their receivers do. A press
 * is resolved to a topic and swallowed, so that the clicked control does not act; Escape just ends
 * the mode.
 */
#include "app/ContextHelpMode.h"

#include "app/HelpTopics.h"
#include "app/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>

namespace brellion {

namespace {

QAction* actionAt(QWidget* widget, const QPoint& globalPos) {
    if (auto* menu = qobject_cast<QMenu*>(widget)) return menu->actionAt(menu->mapFromGlobal(globalPos));
    if (auto* button = qobject_cast<QToolButton*>(widget)) return button->defaultAction();
    return nullptr;
}

// The window to show help over: a menu's own window is about to close.
QWidget* helpParent(QWidget* widget) {
    QWidget* window = widget->window();
    while (window->windowType() == Qt::Popup && window->parentWidget()) window = window->parentWidget()->window();
    return window;
}

void closePopups() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

}  // namespace

CContextHelpMode::CContextHelpMode(QObject* parent) : QObject(parent) {}

void CContextHelpMode::start() {
    // Override cursors stack: a second start would push another one, and finish() pops only one.
    if (running) return;
    running = true;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    qApp->installEventFilter(this);
}

void CContextHelpMode::finish() {
    running = false;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
}

int CContextHelpMode::topicAt(QWidget* widget, const QPoint& globalPos) {
    if (QAction* action = actionAt(widget, globalPos); action && action->property("helpTopic").isValid())
        return action->property("helpTopic").toInt();
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (w->property("helpTopic").isValid()) return w->property("helpTopic").toInt();
    return kHelpGameScreen;
}

bool CContextHelpMode::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        finish();
        return true;
    }
    // The native window object gets a press before the widget does; letting it pass lets Qt
    // deliver the press to the widget under the mouse.
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // A click on the menu bar only opens a menu; the item clicked in it is the target.
    if (qobject_cast<QMenuBar*>(widget)) return false;
    const QPoint globalPos = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    const int topic = topicAt(widget, globalPos);
    // Found before closePopups(), while the clicked menu is still open and its parent chain leads
    // to the window that stays.
    QWidget* parent = helpParent(widget);
    // The filter must be gone before the help window opens, or the first click there would be
    // taken as well.
    finish();
    closePopups();
    openHelpTopic(parent, topic);
    return true;
}

}  // namespace brellion
