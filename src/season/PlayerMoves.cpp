#include "season/PlayerMoves.h"

#include "data/LeagueTransaction.h"
#include "data/RosterFile.h"
#include "data/file_io.h"
#include "data/league_option.h"

#include <algorithm>

namespace brellion {

namespace {

// The games each team (1..32) has played in the season's grid.
std::array<int, kMaxTeams + 1> gamesPlayed(const CScheduleGrid& schedule) {
    std::array<int, kMaxTeams + 1> played{};
    for (const auto& month : schedule.slots)
        for (const auto& day : month)
            for (const CScheduleSlot& cell : day) {
                if (!cell.played() || cell.visitor() < 1 || cell.home() < 1) continue;
                if (cell.visitor() <= kMaxTeams) ++played[cell.visitor()];
                if (cell.home() <= kMaxTeams) ++played[cell.home()];
            }
    return played;
}

// The player's slot on the team becomes active or inactive; nothing when the
// team or the player is not there (the rosters were edited since).
void setActive(CRosterData& rosters, const std::string& team, const std::string& player, int active) {
    for (int t = 1; t <= kMaxTeams; ++t) {
        if (rosters.teamNames[t] != team) continue;
        for (int s = 1; s <= kTeamSlots; ++s)
            if (rosters.teams[t][s].name == player) rosters.teams[t][s].active = active;
    }
}

void makeMove(const std::string& dataFolder, const std::string& leagueName, std::vector<CPlayerMove>& moves,
              std::size_t index) {
    CLeagueTransaction tx(dataFolder, leagueName);
    const std::string rosterPath = tx.files().roster();
    CRosterData rosters = decodeRosterData(tx.image(rosterPath, kRosterFileSize), ERosterHalf::A, false);
    const CPlayerMove& move = moves[index];
    setActive(rosters, move.from, move.player, 0);
    setActive(rosters, move.to, move.player, 1);
    writeTeamsAndFreeAgents(tx, rosterPath, rosters);
    moves[index].done = true;
    writeAsPlayed(tx, true, moves);
    tx.commit();
}

}  // namespace

void CPlayerMover::readMoves(const std::string& dataFolder, const std::string& leagueName) {
    const std::string path = CLeagueFiles(dataFolder, leagueName).asPlayed();
    std::string now = fileExists(path) ? readAll(path) : std::string();
    if (now == text) return;
    text = std::move(now);
    asPlayed = !text.empty() && decodeLeagueOption(text, path, "asPlayed");
    moves = decodePlayerMoves(text);
}

std::vector<CPlayerMove> CPlayerMover::makeDueMoves(const std::string& dataFolder, const std::string& leagueName,
                                                    const CLeagueDef& league, const CScheduleGrid& schedule) {
    readMoves(dataFolder, leagueName);
    std::vector<CPlayerMove> made;
    const bool pending = std::any_of(moves.begin(), moves.end(), [](const CPlayerMove& m) { return !m.done; });
    if (!asPlayed || !pending) return made;
    const std::array<int, kMaxTeams + 1> played = gamesPlayed(schedule);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const int team = league.teamNumber(moves[i].from);
        if (moves[i].done || team < 1 || team > kMaxTeams || played[team] < moves[i].after) continue;
        makeMove(dataFolder, leagueName, moves, i);
        made.push_back(moves[i]);
    }
    return made;
}

}  // namespace brellion
