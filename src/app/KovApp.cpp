/*
 * Starts the program in a fixed order: the command line yields the home folder, the document is
 * started from it, and only then is the main window built on that document. A problem returned by
 * the document start is shown and start-up goes on, whereas an exception is shown and ends
 * start-up before a window exists. Once events are running, notify turns a standard exception from
 * a handler into a message.
 */
#include "app/KovApp.h"

#include "app/AppSettings.h"
#include "app/DocumentStart.h"
#include "app/MainFrame.h"
#include "app/QtPrompt.h"
#include "data/file_io.h"

#include <QCommandLineParser>
#include <QScreen>

namespace brellion {

namespace {

std::string homeOption(const QApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Brellion Basketball");
    parser.addHelpOption();
    const QCommandLineOption home("home", "Use DIR as the home folder (season.txt and the default data folder).",
                                  "DIR");
    parser.addOption(home);
    // Qt ends the program inside this call for --help or an unknown option, so the value is read
    // only for a valid command line. It is empty when --home was not given.
    parser.process(app);
    return parser.value(home).toStdString();
}

}  // namespace

CKovApp::CKovApp(int& argc, char** argv) : QApplication(argc, argv) { applyApplicationIdentity(); }

CKovApp::~CKovApp() = default;

bool CKovApp::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        CQtPrompt(activeWindow()).message(error.what());
        return false;
    }
}

bool CKovApp::initInstance() {
    const std::string home = resolveHomeFolder(homeOption(*this));
    CQtPrompt prompt(nullptr);
    try {
        if (auto problem = startDocument(document, home)) prompt.message(*problem);
    } catch (const std::exception& error) {
        prompt.message(error.what());
        return false;
    }
    frame = std::make_unique<CMainFrame>(document);
    // Without a window manager a maximize request does nothing: start at full size anyway.
    frame->setGeometry(frame->screen()->availableGeometry());
    frame->showMaximized();
    return true;
}

}  // namespace brellion
