#pragma once

#include <QDialog>

class QScrollArea;

namespace brellion {

// A dialog with a help topic: F1 and the right mouse button open the topic, and
// context help (Shift+F1) finds it through the "helpTopic" property.
//
// Its controls are laid out on page(), which scrolls inside the dialog: the
// dialog opens at the page's size where the screen has room for it and can be
// made smaller than that, down to a small screen.
class CHelpDialog : public QDialog {
    Q_OBJECT
public:
    CHelpDialog(QWidget* parent, int helpContext);
    int helpContext() const { return context; }
    // The widget that holds the dialog's layout.
    QWidget* page() const { return content; }
    // Sized once, before it is placed, so that it is centred at the size it opens with.
    void setVisible(bool visible) override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The help button of the title bar asks for the dialog's topic too.
    bool event(QEvent* event) override;
    // The page asking for more room than it has (a longer text) makes the dialog grow, up to the screen.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showHelp();
    QSize screenRoom() const;
    void growToPage();

    int context;
    QScrollArea* scroller;
    QWidget* content;
    bool sized = false;
};

}  // namespace brellion
