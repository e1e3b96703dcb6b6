#pragma once

#include <QObject>

class QWidget;

namespace brellion {

// Shift+F1: the next click shows the help topic of what is clicked (a toolbar
// button, a menu item, a dialog or the game screen). Escape leaves the mode.
class CContextHelpMode : public QObject {
    Q_OBJECT
public:
    explicit CContextHelpMode(QObject* parent = nullptr);
    void start();
    bool active() const { return running; }

    // The topic of a click at `globalPos` on `widget`: its action's topic, else the
    // nearest enclosing widget's "helpTopic" property, else the game screen's.
    static int topicAt(QWidget* widget, const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finish();

    bool running = false;
};

}  // namespace brellion
