#include "season/PlayerMoves.h"

#include "data/LeagueFile.h"
#include "data/LeagueTransaction.h"
#include "data/RosterFile.h"
#include "data/StatisticsFile.h"
#include "data/file_io.h"

#include <algorithm>

namespace brellion {

namespace {

// The games each team has played by its statistics (the count a move waits for).
class CTeamGamesPlayed {
public:
    CTeamGamesPlayed(const std::string& dataFolder, const std::string& leagueName) {
        CLeagueDef league;
        const std::string path = CLeagueFiles(dataFolder, leagueName).statistics();
        if (!readLeagueFile(dataFolder, leagueName, league) || !fileExists(path)) return;
        teamNames = league.teamNames();
        records = readAllStatistics(path, EStatHalf::Season);
    }

    // 0 for a team the league does not have.
    int of(const std::string& teamName) const {
        const int block = statisticsBlockIndex(teamNames, teamName);
        if (block < 0 || records.empty()) return 0;
        return records[static_cast<std::size_t>(kStatTeamRecords * block + kStatTotalsRecord - 1)].games;
    }

private:
    CLeagueTeamNames teamNames{};
    std::vector<CSimPlayer> records;
};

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

std::vector<CPlayerMove> makeDuePlayerMoves(const std::string& dataFolder, const std::string& leagueName) {
    std::vector<CPlayerMove> moves = readPlayerMoves(dataFolder, leagueName);
    std::vector<CPlayerMove> made;
    const bool pending = std::any_of(moves.begin(), moves.end(), [](const CPlayerMove& m) { return !m.done; });
    if (!pending || !readAsPlayedOption(dataFolder, leagueName)) return made;
    const CTeamGamesPlayed played(dataFolder, leagueName);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (moves[i].done || played.of(moves[i].from) < moves[i].after) continue;
        makeMove(dataFolder, leagueName, moves, i);
        made.push_back(moves[i]);
    }
    return made;
}

}  // namespace brellion
