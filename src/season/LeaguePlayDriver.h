#pragma once

#include "data/LeagueFile.h"
#include "data/LeagueLock.h"
#include "engine/LeagueDriver.h"
#include "season/playoffs.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace brellion {

// League play in schedule order: the next regular-season game (of the whole
// league or of one team), the turn to the playoffs once the season has no game
// left, the playoff games series by series, and an exhibition once the
// playoffs are over. Each game start reads the league's files afresh, under the
// league's writer's hold that lasts until the game is recorded or left: no
// other program plays the game or changes what it will record meanwhile.
class CLeaguePlayDriver : public CLeagueDriver {
public:
    // The command line has nobody to play a team: every team is then run by
    // the computer, whatever its control in the league file.
    bool everyTeamSimulated = false;
    // Shows the Playoff Results dialog; called when a playoff game start finds
    // no next game in the current round (a round ended or the playoffs are over).
    std::function<void(CGameContext&)> showPlayoffResults;

    bool findLeagueGame(CGameContext& doc, CGameUi& ui, CGridPosition& cell) override;
    // A season run holds the league for its life, and nothing else changes it
    // meanwhile: its league file as read once, and the schedule's grid as the
    // document keeps it (the results it records go to both), instead of
    // reading and decoding them at every game start. Empty: read afresh.
    std::optional<CLeagueDef> heldLeague;

    std::optional<std::string> recordGame(CGameContext& doc, CGridPosition& cell, int visitorScore,
                                          int homeScore, const CGameScreen& screen) override;
    void leaveGame() override { gameHold.reset(); }

private:
    std::unique_ptr<CLeagueWriteLock> gameHold;
    std::string archiveChecked;  // the archive whose use was last looked at

    void warnOfUnusableArchive(const CGameContext& doc, CGameUi& ui);

    bool chooseLeagueGame(CGameContext& doc, CGameUi& ui, CGridPosition& cell);
    bool setUpSeasonGame(CGameContext& doc, const CLeagueDef& league, CGridPosition& cell) const;
    bool setUpPlayoffGame(CGameContext& doc, const CLeagueDef& league, CGridPosition& cell) const;
    void takeTeams(CGameContext& doc, const CLeagueDef& league, int matchup) const;
};

// The next playoff game as a game start finds it: when the current round has
// none left, a second look opens the next round. Empty when the playoffs have
// not started or are over.
std::optional<CPlayoffNextGame> nextPlayoffGame(const std::string& folder, const std::string& leagueName);

}  // namespace brellion
