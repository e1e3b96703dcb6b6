#pragma once

#include "document/KovDoc.h"

#include <QApplication>

#include <memory>

namespace brellion {

class CMainFrame;

// The application object: one document, one main window.
class CKovApp : public QApplication {
    Q_OBJECT
public:
    CKovApp(int& argc, char** argv);
    ~CKovApp() override;

    // Reads the command line (--home DIR), starts the document and shows the main
    // window maximized. False when the program cannot start (the user was told why).
    bool initInstance();
    CMainFrame* mainFrame() const { return frame.get(); }

    // An exception must not cross Qt's event loop: whatever one event's handler
    // could not do is told in a message box, and the program goes on.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    CKovDoc document;
    std::unique_ptr<CMainFrame> frame;
};

}  // namespace brellion
