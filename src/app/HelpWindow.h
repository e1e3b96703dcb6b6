#pragma once

#include <QDialog>

class QTextBrowser;

namespace brellion {

// The built-in help: a small window showing one topic, with a way back to the contents.
class CHelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit CHelpWindow(QWidget* parent);
    void showTopic(int context);
    void showContents();
    QString currentText() const;

private:
    QTextBrowser* browser;
};

// Opens the help window over `parent` (which may be a modal dialog) and waits for it.
void openHelpTopic(QWidget* parent, int context);
void openHelpContents(QWidget* parent);

}  // namespace brellion
