/*
 * Turns archived games into box scores and game logs ready to show as text. CBoxScoreModel first
 * builds what the archive itself holds, then has the game told again and adds the play-by-play
 * only if the retelling matches. CGameLogModel collects a team's or a player's games as entries,
 * and for a player also adds up splits, which gameLogSplitLines later turns into averages. Both
 * models keep their own data, so the archive can be closed once they are built.
 */
#include "season/ArchiveViews.h"

#include "data/stat_format.h"
#include "engine/Game.h"
#include "season/SeasonRunner.h"

#include <algorithm>

namespace brellion {

namespace {

// "Q1".."Q4", "OT", "2OT", ...: a period as the line score and the play-by-play name it.
std::string periodName(int period) {
    // Periods count from 1, and those past the quarters are overtimes: with four quarters, period
    // 5 is "OT" and period 6 is "2OT".
    if (period <= kQuarters) return formatText("Q%d", period);
    const int overtime = period - kQuarters;
    return overtime == 1 ? std::string("OT") : formatText("%dOT", overtime);
}

// The column widths of the header and the team lines must change together: 16 for the name, then 5
// a period and 5 for the total.
std::vector<std::string> lineScoreOf(const CArchivedGame& game) {
    std::string header = formatText("%-16s", "");
    for (int period = 1; period <= game.periods; ++period)
        header += formatText(" %4s", period <= kQuarters ? std::to_string(period).c_str() : periodName(period).c_str());
    std::vector<std::string> lines{header + "    T"};
    for (const CArchivedSide& side : game.sides) {
        std::string line = formatText("%-16s", side.team.c_str());
        // A side with fewer stored periods than the game gets a blank column, which keeps its
        // total under the T.
        for (int period = 0; period < game.periods; ++period)
            line += formatText(" %4s", period < static_cast<int>(side.periodPoints.size())
                                           ? intText(side.periodPoints[period]).c_str()
                                           : "");
        lines.push_back(line + formatText(" %4d", side.score));
    }
    return lines;
}

// The text without its line breaks: one line a step.
std::string oneLine(std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    // Trailing breaks were dropped first, so the ones turned into spaces here stand between words.
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

std::vector<std::string> playLines(const std::vector<CToldStep>& steps) {
    std::vector<std::string> lines;
    for (const CToldStep& step : steps)
        lines.push_back(formatText("%-4s %2d:%02d %3d-%-3d %s", periodName(step.period).c_str(), step.clock / 60,
                                   step.clock % 60, step.score[ESide::Visitor], step.score[ESide::Home],
                                   oneLine(step.text).c_str()));
    return lines;
}

// Adds just the counts listed in kArchivedCounts; a field of CBoxLine that is not in that list is
// left out of the split totals.
void addLine(CBoxLine& sum, const CBoxLine& line) {
    for (const auto count : kArchivedCounts) sum.*count += line.*count;
}

// Finds the split or appends an empty one, so splits stand in the order their names first came up.
// The reference points into the vector and may dangle after the next append: use it at once.
CGameLogSplit& splitNamed(std::vector<CGameLogSplit>& splits, const std::string& name) {
    const auto found =
        std::find_if(splits.begin(), splits.end(), [&name](const CGameLogSplit& split) { return split.name == name; });
    if (found != splits.end()) return *found;
    return splits.emplace_back(CGameLogSplit{name, 0, {}});
}

// `side` is the side the log is about, 0 visitor or 1 home. The line stays unset, which marks a
// team's entry until the player branch fills it.
CGameLogEntry entryOf(const CArchivedGame& game, int side) {
    const CArchivedSide& own = game.sides[side];
    const CArchivedSide& other = game.sides[1 - side];
    return CGameLogEntry{game.id,     archivedDateText(game),  side == 1,   other.team, own.score,
                         other.score, archivedOvertimes(game), std::nullopt};
}

CGameStatsModel gameStatsOf(const CArchivedGame& game) {
    const CGameBox slots = archivedBox(game);
    return CGameStatsModel(slots.players, slots.box, game.visitor().team, game.home().team);
}

std::string opponentText(const CGameLogEntry& entry) {
    return formatText("%s %s", entry.home ? "vs" : "at", entry.opponent.c_str());
}

std::string averageText(int total, int games) { return oneDecimal(perGame(total, games)); }

}  // namespace

std::string archivedDateText(const CArchivedGame& game) {
    // Answered first, so that the cell of an exhibition is not read as a date.
    if (game.kind == EArchivedKind::Exhibition) return "Exhibition";
    return gameDateText(game.kind == EArchivedKind::Playoff ? EPlayType::Playoff : EPlayType::League, game.cell);
}

std::string archivedKindText(EArchivedKind kind) {
    return kind == EArchivedKind::Season ? "season" : kind == EArchivedKind::Playoff ? "playoff" : "exhibition";
}

// A game of six periods, with four quarters, gives 2.
int archivedOvertimes(const CArchivedGame& game) { return game.periods - kQuarters; }

std::string archivedScoreText(const CArchivedGame& game) {
    std::string text = game.visitor().team + " " + std::to_string(game.visitor().score) + " at " + game.home().team +
                       " " + std::to_string(game.home().score);
    return game.periods > kQuarters ? text + " (" + periodName(game.periods) + ")" : text;
}

// The note starts as "not replayed" and is replaced once the outcome of the retelling is known.
// Score flow and plays are taken over together, and only from a retelling that matches the
// archive, so they cannot contradict the box score shown.
CBoxScoreModel::CBoxScoreModel(const CArchivedGame& archived)
    : game(archived),
      title("Game " + std::to_string(archived.id) + ", " + archivedDateText(archived) + ": " + archivedScoreText(archived)),
      lineScore(lineScoreOf(archived)),
      box(gameStatsOf(archived)),
      note(kNotReplayed) {
    // No retelling leaves the model complete but for the plays and the score flow.
    const std::optional<CToldGame> told = tellArchivedGame(archived);
    if (!told) return;
    if (!told->matchesArchive) {
        note = kReplayDiffers;
        return;
    }
    note = kReplayed;
    box.scoreFlow = told->scoreFlow;
    plays = playLines(told->steps);
}

// The model copies the game, so it outlives the local archive. A missing id gives nullopt, apart
// from the errors the archive throws.
std::optional<CBoxScoreModel> openBoxScore(const std::string& archivePath, long long id) {
    const CArchive archive(archivePath);
    const std::optional<CArchivedGame> game = archive.game(id);
    if (!game) return std::nullopt;
    return CBoxScoreModel(*game);
}

std::optional<CBoxScoreModel> openArchivedGame(const std::string& archivePath, const CGridPosition& cell) {
    const CArchive archive(archivePath);
    // The id is made from the archive's current season and the cell, so the same cell in an
    // earlier season is not found this way.
    const std::optional<CArchivedGame> game = archive.game(archivedGameId(archive.currentSeason(), cell));
    if (!game) return std::nullopt;
    return CBoxScoreModel(*game);
}

// The lines box.teamLines() shows: the named slots of the side but its two
// never dressed (13 and 14), then the team's line.
std::vector<std::string> CBoxScoreModel::linePlayers(ESide side) const {
    constexpr int kDressedSlots = 12;
    std::vector<std::string> names;
    const CGameBox slots = archivedBox(game);
    const int first = firstSlotOf(side);
    // Unnamed slots are left out rather than returned blank, because an empty name here stands for
    // the team's line. A side with 10 named players gives 11 entries.
    for (int slot = first; slot < first + kDressedSlots; ++slot)
        if (!slots.players[slot].name.empty()) names.push_back(slots.players[slot].name);
    names.emplace_back();
    return names;
}

// Games and totals have to rise together, as the averages divide one by the other.
void countInSplit(CGameLogSplit& split, const CBoxLine& line) {
    ++split.games;
    addLine(split.totals, line);
}

// A team's log is filled and returned early, without lines or splits. For a player each game shown
// counts in Home or Away and, unless it is an exhibition, in its month too, so the month splits
// may add up to fewer games than the first two.
CGameLogModel::CGameLogModel(const CArchive& archive, const std::string& name, bool team, std::optional<int> season)
    : name(name), team(team) {
    const auto shown = [&season](const CArchivedGame& game) { return !season || game.season == *season; };
    if (team) {
        for (const CArchivedGame& game : archive.teamGames(name))
            if (shown(game)) entries.push_back(entryOf(game, game.home().team == name ? 1 : 0));
        return;
    }
    for (const CArchivedPlayerGame& played : archive.playerGames(name)) {
        if (!shown(played.game)) continue;
        CGameLogEntry entry = entryOf(played.game, played.side);
        entry.line = played.line.line;
        countInSplit(splitNamed(splits, entry.home ? "Home" : "Away"), *entry.line);
        if (played.game.kind != EArchivedKind::Exhibition)
            countInSplit(splitNamed(splits, kMonthNames[played.game.cell.month]), *entry.line);
        // Moved last, since the splits above still read the entry's line.
        entries.push_back(std::move(entry));
    }
    // Home and away first, then the months in the season's order as they came.
    std::stable_partition(splits.begin(), splits.end(),
                          [](const CGameLogSplit& split) { return split.name == "Home" || split.name == "Away"; });
}

std::vector<std::string> CGameLogModel::lines() const {
    std::vector<std::string> result;
    for (const CGameLogEntry& entry : entries) {
        const std::string start = formatText("%-8lld %-10s ", entry.id, entry.date.c_str());
        // The presence of a line tells a player's entry from a team's and picks the layout to
        // match kPlayerHeader or kTeamHeader.
        if (entry.line) {
            result.push_back(start + boxScoreLine(opponentText(entry), *entry.line, false));
            continue;
        }
        result.push_back(start + formatText("%-20s %s %d-%d%s", opponentText(entry).c_str(), entry.won() ? "W" : "L",
                                            entry.scored, entry.allowed, entry.overtimes > 0 ? " (OT)" : ""));
    }
    return result;
}

std::vector<std::string> CGameLogModel::splitLines() const { return gameLogSplitLines(splits); }

// Percentages come from the summed makes and attempts, not from averaging the games: 1 of 2 and 1
// of 8 give 2 of 10, 20 percent, where a mean of the two games would give 31. Field goals take in
// twos and threes. The column order and widths must follow kSplitHeader.
std::vector<std::string> gameLogSplitLines(const std::vector<CGameLogSplit>& splits) {
    std::vector<std::string> result;
    for (const CGameLogSplit& split : splits) {
        const CBoxLine& t = split.totals;
        result.push_back(formatText(
            "%-12s %2d %5s %5s %5s %5s %5s %5s %4s %4s %4s", split.name.c_str(), split.games,
            oneDecimal(perGame(t.secondsPlayed / 60.0, split.games)).c_str(), averageText(t.points(), split.games).c_str(),
            averageText(t.orb + t.drb, split.games).c_str(), averageText(t.ast, split.games).c_str(),
            averageText(t.stl, split.games).c_str(), averageText(t.blk, split.games).c_str(),
            percentText(t.fgm2 + t.fgm3, t.fga2 + t.fga3).c_str(), percentText(t.fgm3, t.fga3).c_str(),
            percentText(t.ftm, t.fta).c_str()));
    }
    return result;
}

}  // namespace brellion
