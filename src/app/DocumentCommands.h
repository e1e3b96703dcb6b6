#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace brellion {

class CGameUi;
class CKovDoc;
class CMainFrame;

// The document's menu commands: each opens its dialog, passes the current league and
// takes the dialog's results back into the document.
class CDocumentCommands : public QObject {
    Q_OBJECT
public:
    explicit CDocumentCommands(CMainFrame& frame);

    // Open/New with a chosen path; a refused league name is reported and changes nothing.
    void openLeaguePath(const QString& path);

private:
    void registerHandlers();
    // League commands do nothing at all while the computer plays by itself.
    void addLeagueCommand(int command, std::function<void()> run, std::function<bool()> enabled = {});
    void openLeague();
    void importSeason();
    QString chooseLeagueFile();
    void chooseSpeed();
    void editLeague();
    void editSchedule();
    void editPlayers();
    void showStandings();
    void showTeamResults();
    void showPlayoffOdds();
    void showFidelity();
    void showReplayReport();

    CMainFrame& frame;
    CKovDoc& doc;
    CGameUi& ui;
};

}  // namespace brellion
