/*
 * Builds a player's whole page in the constructor, joining roster, statistics and archive by the
 * player's name. The steps depend on each other: findPlayer settles the record and the team, the
 * record then supplies the whole name, and the later lookups use that name and team. The figures
 * are laid out with their real values before readSimulated adds the simulated ones by index.
 * Missing roster or statistics files leave their parts empty, and an archive error becomes a note
 * instead of leaving the constructor.
 */
#include "reports/PlayerPageModel.h"

#include "data/Archive.h"
#include "data/CalibrationFile.h"
#include "data/LeagueFile.h"
#include "data/LeagueFiles.h"
#include "data/RosterFile.h"
#include "data/StatisticsFile.h"
#include "data/file_io.h"
#include "data/stat_format.h"
#include "reports/ActualStatsModel.h"
#include "reports/SimulatedStatsModel.h"
#include "roster/EditPlayersModel.h"
#include "roster/RosterWorkingSet.h"

#include <algorithm>

namespace brellion {

namespace {

// The figures of the chart, from the per-game values of the statistics views.
struct CFigure {
    // The member pointer lets one table serve both sides: it is applied to the real values in the
    // constructor and to the simulated ones in readSimulated.
    const char* name;
    double CStatValues::*value;
    // The default 0 has no bit set, so points, rebounds and assists can not be marked as estimated
    // whatever the mask holds.
    unsigned estimatedBy = 0;  // the EEstimatedStat mark of its real count
};

// readSimulated pairs figures[i] with kFigures[i], so the page's figures must keep this order and
// length.
constexpr CFigure kFigures[] = {
    {"Pts", &CStatValues::ppg},
    {"Reb", &CStatValues::reb},
    {"Ast", &CStatValues::ast},
    {"Stl", &CStatValues::stl, kEstimatedSteals},
    {"Blk", &CStatValues::blk, kEstimatedBlocks},
    {"TO", &CStatValues::to, kEstimatedTurnovers},
};

// A name as a statistics list shows it: its first 16 characters.
bool shownAs(const std::string& name, const std::string& shown) {
    // Both sides are cut, so a 20-character name matches its own first 16 characters, and two
    // names that differ only after the 16th match as well. An empty shown name matches nobody.
    return !shown.empty() && name.substr(0, 16) == shown.substr(0, 16);
}

// The pointer leads into the CRosterData that was searched, so the player must be copied before
// that data goes away.
struct CFound {
    const CPlayer* player = nullptr;
    std::string team;
};

// The player of that name in the roster, the exact name before a shortened one.
const CPlayer* playerIn(const CTeamRoster& roster, const std::string& name) {
    const auto named = [&](const CPlayer& p, bool exact) {
        return !p.isEmpty() && (exact ? p.name == name : shownAs(p.name, name));
    };
    // Two full passes over the slots: a shortened match in slot 2 must not win over the exact name
    // in slot 9. Slots count from 1.
    for (bool exact : {true, false})
        for (int s = 1; s <= kTeamSlots; ++s)
            if (named(roster[s], exact)) return &roster[s];
    return nullptr;
}

// His team's roster first, then every team's, then the free agents.
CFound findInRosters(const CRosterData& rosters, const CPlayerKey& key) {
    // The test for an empty team name keeps an empty key.team from matching an unused team entry.
    for (int t = 1; t <= kMaxTeams; ++t)
        if (!rosters.teamNames[t].empty() && rosters.teamNames[t] == key.team)
            if (const CPlayer* p = playerIn(rosters.teams[t], key.name)) return {p, key.team};
    // Without a hit on the key's team, the lowest-numbered team with a match decides, so of two
    // players of the same name the earlier one is shown.
    for (int t = 1; t <= kMaxTeams; ++t)
        if (!rosters.teamNames[t].empty())
            if (const CPlayer* p = playerIn(rosters.teams[t], key.name)) return {p, rosters.teamNames[t]};
    // Free agents are compared by the shortened name alone, and the first match is taken.
    for (int n = 1; n <= kFreeAgentSlots; ++n)
        if (!rosters.freeAgents[n].isEmpty() && shownAs(rosters.freeAgents[n].name, key.name))
            return {&rosters.freeAgents[n], kFreeAgentsText};
    return {};
}

std::string depthText(int depth) {
    const std::vector<std::string>& items = CEditPlayersModel::depthItems();
    // A depth outside the editor's list is shown as its plain number, so an odd value in the file
    // stays readable instead of indexing past the list.
    return depth >= 0 && depth < static_cast<int>(items.size()) ? items[depth] : std::to_string(depth);
}

std::vector<std::string> ratingLinesOf(const CPlayer& p) {
    // The widths 8, 11, 5 and 10 set each number flush right under its heading word; a change to
    // the heading needs the same change in both rows below it.
    return {
        formatText("Position %s   %s   injured for %d games   teammate support %+.1f", p.position.c_str(),
                   p.active ? "active" : "inactive", p.injuryGames, decodeTeammateSupport(p.teammateSupport)),
        "          Movement Penetration  Post Transition",
        formatText("Offense   %8d %11d %5d %10d", p.offMovement, p.offPenetration, p.offPost, p.offTransition),
        formatText("Defense   %8d %11d %5d %10d", p.defMovement, p.defPenetration, p.defPost, p.defTransition),
        formatText("Clutch %d   consistency %d", p.clutch, p.consistency),
        formatText("Depth chart: PG %s  SG %s  SF %s  PF %s  C %s", depthText(p.depthPG).c_str(),
                   depthText(p.depthSG).c_str(), depthText(p.depthSF).c_str(), depthText(p.depthPF).c_str(),
                   depthText(p.depthC).c_str()),
    };
}

// A record's lines under the name `label`, so that the views' columns line up whatever his name.
template <class Record, class Lines>
void addLines(Record record, std::string Record::*name, const std::string& label, Lines lines,
              std::vector<std::string>& shooting, std::vector<std::string>& other) {
    // The record came by value, so the label replaces the name in a copy and the caller's record
    // keeps its own.
    record.*name = label;
    CStatLinePair pair;
    // When there are no lines to show, neither list grows, which keeps the shooting and the other
    // lines paired by index.
    if (!lines(record, pair)) return;
    shooting.push_back(pair.shooting);
    other.push_back(pair.other);
}

// Looks in the team's block first and then among the free agents, whose entry 0 is skipped because
// they count from 1. The result points into one of the two arguments and is valid as long as they
// live.
const CSimPlayer* seasonRecord(const std::vector<CSimPlayer>& records, const std::array<CSimPlayer, 97>& freeAgents,
                               int block, const std::string& name) {
    if (const CSimPlayer* record = findPlayerRecord(records, block, name)) return record;
    const auto found = std::find_if(freeAgents.begin() + 1, freeAgents.end(),
                                    [&name](const CSimPlayer& record) { return isRecordOf(record, name); });
    return found == freeAgents.end() ? nullptr : &*found;
}

}  // namespace

CPlayerPageModel::CPlayerPageModel(const std::string& dataFolder, const std::string& leagueName, const CPlayerKey& key,
                                   const CPlayer* record)
    : name(key.name), team(key.team), archivePath(CLeagueFiles(dataFolder, leagueName).archive()) {
    findPlayer(dataFolder, leagueName, key);
    // The caller's record replaces the roster's after the search, so the team found there is kept
    // while ratings and real statistics come from the caller's copy.
    if (record) player = *record;
    if (player) name = player->name;
    // Needs the whole name, so it has to follow the line that takes it from the record.
    const unsigned estimated = estimatedStatsOf(readEstimatedStats(dataFolder, leagueName), name);
    CStatValues real;
    if (player) {
        ratingLines = ratingLinesOf(*player);
        addLines(
            *player, &CPlayer::name, "Real",
            [estimated](const CPlayer& p, CStatLinePair& lines) { return actualStatLines(p, lines, estimated); },
            realShooting, realOther);
        actualStatValues(*player, real);
    }
    // Parts that are unknown drop out together with their comma: a player on no roster and without
    // a team gives the name alone.
    title = name + (player ? ", " + player->position : std::string()) + (team.empty() ? "" : ", " + team);
    for (const CFigure& figure : kFigures) {
        // All six figures are made even without a player; an absent real value then tells the
        // chart apart from a true 0.
        CPlayerPageFigure shown{figure.name, std::nullopt, (estimated & figure.estimatedBy) != 0, std::nullopt};
        if (player) shown.real = real.*figure.value;
        figures.push_back(shown);
    }
    // Has to come after the figures are made, because it fills their simulated values in place.
    readSimulated(dataFolder, leagueName);
    readArchive();
}

void CPlayerPageModel::findPlayer(const std::string& dataFolder, const std::string& leagueName, const CPlayerKey& key) {
    const std::string rosterPath = CLeagueFiles(dataFolder, leagueName).roster();
    if (!fileExists(rosterPath)) return;
    const CRosterData rosters = readAllTeams(rosterPath, ERosterHalf::A, false);
    const CFound found = findInRosters(rosters, key);
    if (!found.player) return;
    // A copy, since the rosters are local to this method.
    player = *found.player;
    team = found.team;
}

void CPlayerPageModel::readSimulated(const std::string& dataFolder, const std::string& leagueName) {
    const std::string statisticsPath = CLeagueFiles(dataFolder, leagueName).statistics();
    if (!fileExists(statisticsPath)) return;
    CLeagueDef league;
    readLeagueFile(dataFolder, leagueName, league);
    // Uses the team that findPlayer settled, which may differ from the key's, so the records are
    // looked for where the roster holds him now.
    const int block = statisticsBlockIndex(league.teamNames(), team);
    const std::array<CSimPlayer, 97> freeAgents = readFreeAgentStatistics(statisticsPath);
    const auto lines = [](const CSimPlayer& record, CStatLinePair& pair) {
        return simulatedStatLines(record, 1, pair);
    };
    // Season comes first, which puts its line above the playoffs'. Free agents are searched for
    // the season half alone.
    for (const EStatHalf half : {EStatHalf::Season, EStatHalf::Playoff}) {
        const std::vector<CSimPlayer> records = readAllStatistics(statisticsPath, half);
        const CSimPlayer* record = half == EStatHalf::Season ? seasonRecord(records, freeAgents, block, name)
                                                             : findPlayerRecord(records, block, name);
        if (!record) continue;
        const bool season = half == EStatHalf::Season;
        addLines(*record, &CSimPlayer::statName, season ? "Season" : "Playoffs", lines, simulatedShooting,
                 simulatedOther);
        CStatValues values;
        // The chart compares regular seasons: without this test the playoff pass would overwrite
        // the season's simulated figures.
        if (!season || !simulatedStatValues(*record, 1, values)) continue;
        for (std::size_t i = 0; i < figures.size(); ++i) figures[i].simulated = values.*kFigures[i].value;
    }
}

void CPlayerPageModel::readArchive() {
    try {
        const CArchive archive(archivePath);
        // The log covers the archive's current season, while the loop below goes over his games of
        // every season for the career.
        gameLog.emplace(archive, name, false, archive.currentSeason());
        for (const CArchivedPlayerGame& played : archive.playerGames(name)) {
            if (played.game.kind == EArchivedKind::Exhibition) continue;
            // The text is both the line's name and its key, so season 2 and its playoffs add up
            // separately as "2" and "2 playoffs".
            const std::string season =
                std::to_string(played.game.season) + (played.game.kind == EArchivedKind::Playoff ? " playoffs" : "");
            auto split = std::find_if(career.begin(), career.end(),
                                      [&season](const CGameLogSplit& s) { return s.name == season; });
            // A new season is appended with zero games and countInSplit then adds this one. insert
            // returns a valid iterator to the new entry even when the vector has moved its
            // storage.
            if (split == career.end()) split = career.insert(career.end(), CGameLogSplit{season, 0, {}});
            countInSplit(*split, played.line.line);
        }
    } catch (const CFileError& error) {
        // The error can come after the log was made or the career was half counted, so both are
        // emptied and no partial totals are shown.
        gameLog.reset();
        career.clear();
        archiveNote = error.what();
    }
}

std::optional<long long> CPlayerPageModel::gameAt(int row) const {
    // Rows count from 0 as in gameLog->entries; a negative row, one past the end or a page without
    // a log gives no id.
    if (!gameLog || row < 0 || row >= static_cast<int>(gameLog->entries.size())) return std::nullopt;
    return gameLog->entries[row].id;
}

}  // namespace brellion
