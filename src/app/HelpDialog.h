#pragma once

#include <QDialog>

namespace brellion {

// A dialog with a help topic: F1 and the right mouse button open the topic, and
// context help (Shift+F1) finds it through the "helpTopic" property.
class CHelpDialog : public QDialog {
    Q_OBJECT
public:
    CHelpDialog(QWidget* parent, int helpContext);
    int helpContext() const { return context; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The help button of the title bar asks for the dialog's topic too.
    bool event(QEvent* event) override;

private:
    void showHelp();

    int context;
};

}  // namespace brellion
