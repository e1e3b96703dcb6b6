/*
 * Turns the playoff area of the schedule into lines of text, and into a parallel list that ties
 * each line to its game. A writer walks the game days in order, tells each scored game and its
 * series state, and closes each round with a completion or championship text. Lines and cells come
 * from two separate runs over the same input, so their indexes match. The model's `open` reads the
 * league files and joins both.
 */
#include "season/PlayoffResultsModel.h"

#include "data/LeagueFile.h"
#include "data/LeagueFiles.h"
#include "season/playoff_bracket.h"
#include "season/playoffs.h"

#include <cstdio>
#include <cstdlib>

namespace brellion {

namespace {

const char* const kLeadPhrase = " lead the ";
const char* const kTiedPhrase = " are tied with the ";
const char* const kDefeatPhrase = " defeat the ";

// Arguments must match the format's specifiers, so strings go in as `const char*`. Text beyond 511
// characters is cut off.
template <typename... Args>
std::string formatLine(const char* format, Args... args) {
    char line[512];
    std::snprintf(line, sizeof line, format, args...);
    return line;
}

// Each bound belongs to the milder phrase: a margin of 7 still gets by, 8 beats, and 36 or more
// humiliates.
const char* marginPhrase(int margin) {
    if (margin <= 3) return " edge out the ";
    if (margin <= 7) return " get by the  ";
    if (margin <= 14) return " beat the";
    if (margin <= 21) return " win easily over the ";
    if (margin <= 35) return " blow out the ";
    return " humiliate the ";
}

struct CSide {
    int team = 0;
    int score = 0;
    int wins = 0;
};

// Holds references to its inputs, which must outlive it. Lines and round state build up in the
// members, so one writer serves one call of `write`.
class CResultWriter {
public:
    CResultWriter(const std::string& leagueName, const CStandingTable& table, const CPlayoffArea& area)
        : leagueName(leagueName), table(table), area(area) {}

    std::vector<std::string> write() {
        for (int day = 0; day < kPlayoffGameDays; ++day) {
            // Days count from 0 and rounds from 1. The flag is cleared on a round's first day, so
            // `endRound` sees only that round's results.
            if (day % kPlayoffDaysPerRound == 0) roundHasResults = false;
            for (int slot = 0; slot < kSeriesSlots; ++slot) {
                const std::size_t first = lines.size();
                writeGame(day / kPlayoffDaysPerRound + 1, area.games[day][slot]);
                // Grows `cells` with empty entries for the lines `endRound` added since the last
                // slot. The next resize then gives this game's position to all its lines, the
                // blank one included; a slot that wrote no result gets none.
                cells.resize(first);
                cells.resize(lines.size(), lines.size() > first + 1 ? std::optional(CGridPosition{kPostMonth, day, slot})
                                                                    : std::nullopt);
            }
            if (day % kPlayoffDaysPerRound == kPlayoffDaysPerRound - 1) endRound(day / kPlayoffDaysPerRound + 1);
        }
        // Covers the lines written after the last slot, so both lists end up the same length.
        cells.resize(lines.size());
        return lines;
    }

    // For each line of write(), the game it tells of.
    std::vector<std::optional<CGridPosition>> cells;

private:
    const std::string& leagueName;
    const CStandingTable& table;
    const CPlayoffArea& area;
    std::vector<std::string> lines;
    bool anyResult = false;
    bool roundHasResults = false;
    int champion = 0;
    bool championAnnounced = false;

    // Yields an empty string rather than null for a team without a standing, which keeps the %s
    // formats valid.
    const char* name(int team) const {
        const CTeamStanding* standing = findStanding(table, team);
        return standing != nullptr ? standing->name.c_str() : "";
    }

    CWonLost seasonRecord(int team) const {
        const CTeamStanding* standing = findStanding(table, team);
        return standing != nullptr ? standing->overall : CWonLost{};
    }

    bool lastRound(int round) const { return round == area.roundCount; }

    void writeGame(int round, const CPlayoffGame& game) {
        if (game.visitor <= 0 || game.home <= 0) return;
        const CSide visitor{game.visitor, game.visitorScore, game.visitorWins};
        const CSide home{game.home, game.homeScore, game.homeWins};
        if (visitor.score != home.score) writeMatchup(visitor, home);
        const int winsNeeded = patternWinsNeeded(area.seriesPattern[round - 1]);
        // Leader and trailer follow the series wins, while winner and loser below follow this
        // game's score, so the leader of a series can be the loser of the game. On equal wins the
        // visitor is named first.
        const char* phrase = visitor.wins == home.wins ? kTiedPhrase : kLeadPhrase;
        const CSide& leader = home.wins > visitor.wins ? home : visitor;
        const CSide& trailer = home.wins > visitor.wins ? visitor : home;
        // Without the test for a positive count, a pattern needing 0 wins would make a 0-0 series
        // look decided.
        if (winsNeeded > 0 && (visitor.wins == winsNeeded || home.wins == winsNeeded)) {
            phrase = kDefeatPhrase;
            // Set before the score check below, so a last-round slot without a score still names
            // the champion if its win counts decide the series.
            if (lastRound(round)) champion = leader.team;
        }
        const CSide& winner = home.score > visitor.score ? home : visitor;
        const CSide& loser = home.score > visitor.score ? visitor : home;
        // A game at 0-0 has no result yet and adds no lines.
        if (winner.score <= 0) return;
        anyResult = true;
        roundHasResults = true;
        lines.push_back(formatLine("%s %s %s %d-%d", name(winner.team), marginPhrase(winner.score - loser.score),
                                   name(loser.team), winner.score, loser.score));
        lines.push_back(seriesLine(leader, trailer, phrase));
        lines.emplace_back();
    }

    void writeMatchup(const CSide& visitor, const CSide& home) {
        const CWonLost visitorRecord = seasonRecord(visitor.team);
        const CWonLost homeRecord = seasonRecord(home.team);
        lines.push_back(formatLine("%s %d-%d at %s %d-%d", name(visitor.team), visitorRecord.wins,
                                   visitorRecord.losses, name(home.team), homeRecord.wins, homeRecord.losses));
    }

    std::string seriesLine(const CSide& leader, const CSide& trailer, const char* phrase) const {
        const char* format = "%s %s %s %d game to %d ";
        // The plural and the stars need more than one win: 4 to 2 gives "*** ... 4 games to 2
        // ***", while a series decided by a single win reads "1 game to 0". The phrase is compared
        // by address, so callers must pass the constant itself.
        if (leader.wins > 1)
            format = phrase == kDefeatPhrase ? "*** %s %s %s %d games to %d ***" : "%s %s %s %d games to %d ";
        return formatLine(format, name(leader.team), phrase, name(trailer.team), leader.wins, trailer.wins);
    }

    void endRound(int round) {
        std::string roundText;
        // Results alone do not complete a round; the area's current round must also have moved
        // past it.
        if (!lastRound(round) && roundHasResults && round < area.currentRound)
            roundText = formatLine("*** Round %d completed ***", round);
        if (!championAnnounced && lastRound(round) && champion > 0) {
            lines.push_back(formatLine("%s win the %s league championship", name(champion), leagueName.c_str()));
            lines.emplace_back();
            roundText = "*** End of playoffs ***";
            championAnnounced = true;
        }
        // Once any result exists, every later round end adds its text, possibly empty, and a blank
        // line. The message for no results can come only after round 1.
        if (anyResult) {
            lines.push_back(roundText);
            lines.emplace_back();
        } else if (round == 1) {
            lines.push_back(formatLine("No playoff results for the league %s", leagueName.c_str()));
        }
    }
};

}  // namespace

std::vector<std::string> playoffResultLines(const std::string& leagueName, const CStandingTable& table,
                                            const std::optional<CPlayoffArea>& area) {
    // An empty pattern for the first round is treated like a missing playoff area.
    if (!area || area->seriesPattern[0].empty())
        return {formatLine("No playoff scheduled for the league %s", leagueName.c_str())};
    return CResultWriter(leagueName, table, *area).write();
}

std::vector<std::optional<CGridPosition>> playoffResultCells(const std::string& leagueName,
                                                             const CStandingTable& table,
                                                             const std::optional<CPlayoffArea>& area) {
    // One empty entry, to match the single line `playoffResultLines` returns in this case.
    if (!area || area->seriesPattern[0].empty()) return {std::nullopt};
    CResultWriter writer(leagueName, table, *area);
    writer.write();
    return writer.cells;
}

CPlayoffResultsModel CPlayoffResultsModel::open(const std::string& dataFolder, const std::string& leagueName,
                                                CPrompt& prompt) {
    CLeagueDef league;
    if (!readLeagueFile(dataFolder, leagueName, league)) prompt.message("League not created");
    const CStandingTable table = computeTeamStandings(league, readScheduleGrid(dataFolder, leagueName));
    const std::optional<CPlayoffArea> area = readPlayoffArea(dataFolder, leagueName);
    CPlayoffResultsModel model(playoffResultLines(leagueName, table, area));
    // Must use the same table and area as the lines above, because `playedGameAt` looks up a game
    // by its line index.
    model.gameCells = playoffResultCells(leagueName, table, area);
    model.archivePath = CLeagueFiles(dataFolder, leagueName).archive();
    return model;
}

}  // namespace brellion
