/*
 * Finds the player moves that have come due in a league played as played and makes them in the
 * rosters. Each call refreshes the cached as-played text, counts every team's games from the
 * schedule grid, and picks the unsettled moves whose team has played enough. Those go into one
 * league transaction, which is committed only if a roster flag really changed.
 */
#include "season/PlayerMoves.h"

#include "data/LeagueTransaction.h"
#include "data/RosterFile.h"
#include "data/file_io.h"
#include "data/league_option.h"

namespace brellion {

namespace {

// Teams and slots are searched from index 1. The result points into `rosters`, so a change through
// it lands in the data that is later written.
CPlayer* slotOf(CRosterData& rosters, const std::string& team, const std::string& player) {
    for (int t = 1; t <= kMaxTeams; ++t) {
        if (rosters.teamNames[t] != team) continue;
        for (int s = 1; s <= kTeamSlots; ++s)
            if (rosters.teams[t][s].name == player) return &rosters.teams[t][s];
    }
    return nullptr;
}

// His slot on the team he leaves inactive, on the team he joins active; false
// when the rosters show that already (or have no slot of his: they were edited).
bool move(CRosterData& rosters, const CPlayerMove& move) {
    CPlayer* from = slotOf(rosters, move.from, move.player);
    CPlayer* to = slotOf(rosters, move.to, move.player);
    // A missing slot counts as already shown, so a player with no slot on either team is not
    // reported as moved.
    const bool shown = (!from || from->active != 1) && (!to || to->active == 1);
    if (from) from->active = 0;
    if (to) to->active = 1;
    return !shown;
}

}  // namespace

std::array<int, kMaxTeams + 1> teamGamesPlayed(const CScheduleGrid& schedule) {
    std::array<int, kMaxTeams + 1> played{};
    for (const auto& month : schedule.slots)
        for (const auto& day : month)
            for (const CScheduleSlot& cell : day) {
                if (!cell.played()) continue;
                for (const int team : {cell.visitor(), cell.home()})
                    if (team >= 1 && team <= kMaxTeams) ++played[team];
            }
    return played;
}

void CPlayerMover::readMoves(const std::string& dataFolder, const std::string& leagueName) {
    const std::string path = CLeagueFiles(dataFolder, leagueName).asPlayed();
    std::string now = fileExists(path) ? readAll(path) : std::string();
    // An unchanged text keeps `settled`; a changed one replaces the moves, and their marks start
    // again at false.
    if (now == text) return;
    text = std::move(now);
    asPlayed = !text.empty() && decodeLeagueOption(text, path, "asPlayed");
    moves = decodePlayerMoves(text);
    settled.assign(moves.size(), false);
}

std::vector<CPlayerMove> CPlayerMover::makeDueMoves(const std::string& dataFolder, const std::string& leagueName,
                                                    const CLeagueDef& league, const CScheduleGrid& schedule) {
    readMoves(dataFolder, leagueName);
    std::vector<std::size_t> due;
    if (!asPlayed) return {};
    const std::array<int, kMaxTeams + 1> played = teamGamesPlayed(schedule);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const int team = league.teamNumber(moves[i].from);
        // With `after` at 20, the move comes due once the team has 20 games in the grid. The >=
        // also catches a move whose exact count was passed between calls.
        if (!settled[i] && team >= 1 && team <= kMaxTeams && played[team] >= moves[i].after) due.push_back(i);
    }
    if (due.empty()) return {};
    CLeagueTransaction tx(dataFolder, leagueName);
    const std::string rosterPath = tx.files().roster();
    CRosterData rosters = decodeRosterData(tx.image(rosterPath, kRosterFileSize), ERosterHalf::A, false);
    std::vector<CPlayerMove> made;
    for (const std::size_t i : due) {
        // Settled even when the rosters already show the move, so later calls need not open a
        // transaction for it.
        settled[i] = true;
        if (move(rosters, moves[i])) made.push_back(moves[i]);
    }
    if (made.empty()) return made;
    writeTeamsAndFreeAgents(tx, rosterPath, rosters);
    tx.commit();
    return made;
}

}  // namespace brellion
