#pragma once

#include "document/KovDoc.h"
#include "support/TempDir.h"

#include <QObject>
#include <QTimer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// Shared pieces of the windowed program's smoke tests: registration of the test
// classes (one executable runs them all) and a way to answer modal windows.
namespace brellion {
class CMainFrame;
}

namespace brellion::test {

// The program as it starts in a fresh home folder (with the demo league), its
// main window shown.
struct CAppSession {
    CAppSession();
    ~CAppSession();
    // The current league's team names in league order.
    QStringList teams() const;
    // The next game between the league's first two teams, the computer substituting for both.
    void chooseFirstTwoTeams();
    // Plays Play steps until the game is over (at most `maxSteps`); returns the steps taken.
    int playToTheEnd(int maxSteps = 2000);

    CTempDir home;
    CKovDoc doc;
    std::unique_ptr<CMainFrame> frame;
};

using CTestFactory = std::function<std::unique_ptr<QObject>()>;

std::vector<CTestFactory>& appTests();

struct CAppTestRegistration {
    explicit CAppTestRegistration(CTestFactory factory) { appTests().push_back(std::move(factory)); }
};

// A watcher for the next modal window: it is handed to `inspect` and then closed
// (rejected) unless `inspect` closed it. The watcher stops when its handle goes.
class CModalAnswer {
public:
    explicit CModalAnswer(std::function<void(QWidget*)> inspect);
    CModalAnswer(CModalAnswer&&) = default;
    CModalAnswer& operator=(CModalAnswer&&) = default;
    ~CModalAnswer();
    // Whether the modal window was seen.
    bool operator*() const { return state->seen; }

private:
    struct CState {
        std::function<void(QWidget*)> inspect;
        QTimer timer;
        bool seen = false;
    };
    static void check(CState& state);

    std::unique_ptr<CState> state;
};

[[nodiscard]] CModalAnswer answerNextModal(std::function<void(QWidget*)> inspect);

// The text of a message box.
QString messageText(QWidget* box);
// Presses a message box's Yes (or OK) button.
void answerYes(QWidget* box);

// The player's details under a dialog's lists (label 1280), the way they read.
QString detailsText(QWidget* dialog);
// Whether the details label shows every line its text wraps into, inside its window.
bool detailsShowInFull(QWidget* dialog);

// The texts of a window's child widgets of type T (buttons, labels, check boxes...).
template <class T>
QStringList childTexts(QWidget* window) {
    QStringList texts;
    for (T* child : window->findChildren<T*>()) texts << child->text();
    return texts;
}

}  // namespace brellion::test
