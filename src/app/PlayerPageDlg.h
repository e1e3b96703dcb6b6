#pragma once

#include "app/HelpDialog.h"
#include "data/Player.h"
#include "reports/PlayerPageModel.h"

#include <functional>
#include <optional>
#include <string>

class QListWidget;

namespace brellion {

// "Player": one player's page, his ratings and seasons with a chart of his
// per-game figures, this season's game log (a double-click opens a game's box
// score) and his career over the archived seasons.
class CPlayerPageDlg : public CHelpDialog {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "Player";

    CPlayerPageDlg(QWidget* parent, const CPlayerPageModel& model);

private:
    QWidget* seasonTab();
    QWidget* gameLogTab();
    QWidget* careerTab();

    const CPlayerPageModel& model;
};

// A player a list's line shows: his league, who he is, and his record when the
// list holds its own copy (an editor's, a draft pool's).
struct CPlayerLine {
    std::string dataFolder;
    std::string leagueName;
    CPlayerKey key;
    std::optional<CPlayer> record;
};

// The line of a list's own player record; none for no player.
std::optional<CPlayerLine> playerLine(const std::string& dataFolder, const std::string& leagueName,
                                      const CPlayer* player, const std::string& team);

// The player of a statistics list's line pair (none for a team's lines) on the team shown.
struct CStatValues;
std::optional<CPlayerLine> statisticsLine(const std::string& dataFolder, const std::string& leagueName,
                                          const std::vector<CStatValues>& values, int row, const std::string& team);

// Opens the player's page; a message when his league's files cannot be read.
void showPlayerPage(QWidget* parent, const CPlayerLine& line);

// A double-click on a line of `list` opens the page of the player `playerOf`
// gives for its row; a row without a player does nothing.
void openPlayerPages(QListWidget* list, std::function<std::optional<CPlayerLine>(int row)> playerOf);

}  // namespace brellion
