#pragma once

#include "data/BoxLine.h"
#include "data/ScheduleFile.h"
#include "data/file_io.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;

// The game archive `<league>.db`: a SQLite database of every finished league
// and playoff game (and the exhibitions a user asks to keep), with both box
// scores and what telling the game again needs. Its schema is in the README;
// PRAGMA user_version gives its version, PRAGMA application_id marks it ours.
//
// League games reach it only through a league transaction: the transaction's
// journal carries each change of the archive as an operation (a game stored, a
// season's games cleared), applied in one SQLite transaction when the journal's
// changes are in the files and flushed, before the journal is marked applied.
// A journal applied again after a kill applies its operations again; each
// leaves the same rows however often it runs, so the archive always holds
// exactly the games the league's files hold as played.
namespace brellion {

constexpr int kArchiveVersion = 4;

// A database that cannot be the archive: damaged, another program's, or newer.
class CArchiveError : public CFileError {
public:
    using CFileError::CFileError;
};

enum class EArchivedKind { Season = 0, Playoff = 1, Exhibition = 2 };

// A box line's counts in the order of the archive's columns after `player`.
constexpr std::array<int CBoxLine::*, 15> kArchivedCounts = {
    &CBoxLine::secondsPlayed, &CBoxLine::fgm2, &CBoxLine::fga2, &CBoxLine::fgm3, &CBoxLine::fga3,
    &CBoxLine::ftm,           &CBoxLine::fta,  &CBoxLine::orb,  &CBoxLine::drb,  &CBoxLine::ast,
    &CBoxLine::stl,           &CBoxLine::tov,  &CBoxLine::blk,  &CBoxLine::pf,   &CBoxLine::gameInjury,
};

// One box-score line of an archived game: game slot 1..14 of its side, 15 the
// team line (named after the team).
struct CArchivedLine {
    int slot = 0;
    CBoxLine line;  // line.name: the player's name
};

struct CArchivedSide {
    std::string team;
    int score = 0;
    std::vector<int> periodPoints;  // points of each period, overtimes included
    std::vector<CArchivedLine> lines;
    // The side's fifteen roster records at tip-off, as the roster file holds
    // them, kept once however many games they played: by their checksum (0:
    // none), and the records themselves unless the archive already has them.
    unsigned long long rosterHash = 0;
    std::string roster;
};

struct CArchivedGame {
    long long id = 0;  // given by the archive
    int season = 0;    // given by the archive: the season it was played in
    EArchivedKind kind = EArchivedKind::Season;
    CGridPosition cell;  // playoffs: kPostMonth, the game-day and the series slot
    std::array<CArchivedSide, 2> sides;  // visitor, home
    int periods = 4;
    bool tieDecided = false;
    // What telling the game again needs beside the rosters (the season
    // layer's own encoding); empty when it cannot be told again.
    std::string replay;

    const CArchivedSide& visitor() const { return sides[0]; }
    const CArchivedSide& home() const { return sides[1]; }
};

// A player's line in one archived game.
struct CArchivedPlayerGame {
    CArchivedGame game;  // without lines and rosters
    int side = 0;        // 0 visitor, 1 home
    CArchivedLine line;
};

// What the records rank: a player's figures in a game, then a team's.
enum class ERecordFigure { Points, Rebounds, Assists, Steals, Blocks, Threes, TeamPoints, Margin };

// A figure of one archived game, or a player's total over his games.
struct CArchivedFigure {
    CArchivedGame game;  // without lines and rosters; a total has none
    int side = 0;        // 0 visitor, 1 home: the player's or team's side, a margin's winner
    std::string name;    // the player or the team
    long long value = 0;
    int games = 0;       // a total: the games he played
};

// A player's season totals as the history keeps them, real or simulated:
// field goals and rebounds as totals (three-pointers and offensive rebounds
// included), minutes whole.
struct CSeasonTotals {
    int games = 0;
    int minutes = 0;
    int fgm = 0;
    int fga = 0;
    int threeMade = 0;
    int threeAttempted = 0;
    int ftm = 0;
    int fta = 0;
    int offRebounds = 0;
    int rebounds = 0;
    int assists = 0;
    int steals = 0;
    int turnovers = 0;
    int blocks = 0;
    int fouls = 0;

    int points() const { return 2 * fgm + threeMade + ftm; }
    bool operator==(const CSeasonTotals&) const = default;
};

// The totals in the order of the archive's columns (sim_... and real_...).
constexpr std::array<std::pair<const char*, int CSeasonTotals::*>, 15> kSeasonTotalsColumns = {{
    {"games", &CSeasonTotals::games},
    {"minutes", &CSeasonTotals::minutes},
    {"fgm", &CSeasonTotals::fgm},
    {"fga", &CSeasonTotals::fga},
    {"fgm3", &CSeasonTotals::threeMade},
    {"fga3", &CSeasonTotals::threeAttempted},
    {"ftm", &CSeasonTotals::ftm},
    {"fta", &CSeasonTotals::fta},
    {"orb", &CSeasonTotals::offRebounds},
    {"reb", &CSeasonTotals::rebounds},
    {"ast", &CSeasonTotals::assists},
    {"stl", &CSeasonTotals::steals},
    {"tov", &CSeasonTotals::turnovers},
    {"blk", &CSeasonTotals::blocks},
    {"pf", &CSeasonTotals::fouls},
}};

// A player's line of a finished season, on one team: simulated beside real.
struct CArchivedPlayerSeason {
    int season = 0;
    std::string player;
    std::string team;
    CSeasonTotals simulated;
    CSeasonTotals real;
};

// A team's place in a group of a finished season's standings.
struct CArchivedStanding {
    std::string group;  // "East Conference", "Atlantic Division"
    int place = 0;      // 1: the group's leader
    std::string team;
    int wins = 0;
    int losses = 0;
    double gamesBehind = 0.0;
};

// One line of a finished season's leaders in a category.
struct CArchivedLeader {
    std::string category;  // the Leaders dialog's category text
    int place = 0;         // 1..: the list's order
    int rank = 0;          // as the list shows it (tied players share one)
    std::string player;
    std::string team;
    std::string value;  // as the list shows it
};

// A finished season as New Season keeps it.
struct CArchivedSeason {
    int season = 0;
    std::string champion;  // empty: no playoffs were played
    std::vector<CArchivedStanding> standings;
    std::vector<std::string> playoffLines;  // the Playoff Results dialog's lines
    std::vector<CArchivedPlayerSeason> players;
    std::vector<CArchivedLeader> leaders;
};

// The number the archive gives a season's or its playoffs' game: from its
// season and cell, so a game stored again keeps it.
long long archivedGameId(int season, const CGridPosition& cell);

// The checksum that keeps a side's roster records in the archive.
unsigned long long rosterHash(const std::string& records);
// Whether the archive holds those records already: a game's operation then
// names them by their checksum only.
bool archiveHoldsRoster(const std::string& path, unsigned long long hash);

// The archive's operations as a league journal carries them.
std::string archiveGameOperation(const CArchivedGame& game);
// Every league and playoff game of the current season removed (a reset).
std::string archiveClearSeasonOperation();
// The season `season.season` (the archive's current one) kept as finished, and
// the next one made current; its games stay. Applied again it leaves the same.
std::string archiveSeasonOperation(const CArchivedSeason& season);
// False for bytes no operation encodes to (a damaged journal).
bool validArchiveOperation(std::string_view operation);

// What is wrong with the archive at `path`, as the user is told; none when it
// is usable or missing (it is created when first written).
std::optional<std::string> archiveProblem(const std::string& path);

// What the user is told before a change of a league whose archive is
// unusable: the games are played and recorded, but not archived.
std::optional<std::string> archiveOffWarning(const std::string& path);

// The operations in order as one SQLite transaction, creating the archive when
// missing; `synced`: durable when it returns. An unusable archive (see
// archiveProblem) is left as it is and nothing is archived; a failing write
// throws CFileError, the archive as before.
void applyArchiveOperations(const std::string& path, const std::vector<std::string>& operations, bool synced);

// An exhibition kept at the user's request, into the current season; returns
// its id. Throws CArchiveError when the archive is unusable.
long long archiveExhibition(const std::string& path, const CArchivedGame& game);

class CArchive {
public:
    // Opens the archive to read, migrating an older schema when it can;
    // a missing one reads as empty. Throws CArchiveError when it cannot be
    // the archive.
    explicit CArchive(const std::string& path);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool empty() const { return db == nullptr; }
    int currentSeason() const;

    std::optional<CArchivedGame> game(long long id) const;
    // The current season's league game on that cell in which the team played.
    std::optional<long long> findGame(int month, int day, const std::string& team) const;
    // Every game of the team, oldest first, without lines and rosters.
    std::vector<CArchivedGame> teamGames(const std::string& team) const;
    // Every game of the season, in the order of teamGames, without lines and rosters.
    std::vector<CArchivedGame> seasonGames(int season) const;
    // Every line of the player, oldest game first.
    std::vector<CArchivedPlayerGame> playerGames(const std::string& player) const;
    // The seasons holding league games, oldest first.
    std::vector<int> seasons() const;
    // The `count` highest figures of single league games of a season,
    // highest first, ties to the earlier game.
    std::vector<CArchivedFigure> gameHighs(ERecordFigure figure, int season, int count) const;
    // For each of the player's figures, the players' `count` highest totals
    // over every league game, highest first: a finished season counts by the
    // sums kept when it finished, the current one by its lines.
    std::vector<std::vector<CArchivedFigure>> careerTotals(const std::vector<ERecordFigure>& figures, int count) const;
    // The finished seasons, oldest first, without their players' lines.
    std::vector<CArchivedSeason> finishedSeasons() const;
    // One finished season with its players' lines; none when it is not finished.
    std::optional<CArchivedSeason> finishedSeason(int season) const;
    // The player's lines of every finished season, oldest first (a season on
    // two teams: a line each, in the order they were kept).
    std::vector<CArchivedPlayerSeason> playerSeasons(const std::string& player) const;
    // The checksums of the rosters it holds.
    std::vector<unsigned long long> rosterHashes() const;

private:
    sqlite3* db = nullptr;
    std::string path;
    int schema = 0;

    // Throws CArchiveError when the schema is too old for the records.
    void requireRecords() const;
};

}  // namespace brellion
