/*
 * Plays a fixture season with playoffs for each test and holds the archive's ranked records
 * against figures recomputed from the box scores. leagueGames gathers the games, topOf ranks the
 * scanned values by the same rule as the records, and expectSame compares the two lists. Later
 * tests edit the archive file directly through SQLite, to add a second season or to take it back
 * to an older layout, and then open it again through CArchive. Each such edit is closed before the
 * archive is read.
 */
#include "season/ArchiveRecords.h"

#include "data/Archive.h"
#include "data/LeagueFiles.h"
#include "fixtures/FixtureLeague.h"
#include "season/SeasonRunner.h"
#include "support/ArchiveSchema.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The record book agrees with a scan of every archived box score.
namespace brellion {
namespace {

// One candidate for a record. The game id is kept beside the value because it breaks ties.
struct CScanned {
    long long value = 0;
    long long game = 0;
    std::string name;
};

class ArchiveRecordsTest : public ::testing::Test {
protected:
    // Declared first because league and path are initialised from folder.path(); reordering these
    // members would use the folder before it exists.
    test::CTempDir folder;
    CLeagueDef league = test::makeFixtureLeague(folder.path());
    std::string path = CLeagueFiles(folder.path(), "fix").archive();

    // The fixed seed makes each run play the same season. The playoffs are played as well, so a
    // record list that let playoff games in could differ from the scan, which keeps season games
    // only.
    void SetUp() override {
        CSeasonRunner runner(folder.path(), "fix", 21);
        ASSERT_TRUE(runner.run(CSeasonPlan{.playoffs = true}));
    }

    // Every league game, each once, with its lines.
    std::vector<CArchivedGame> leagueGames() const {
        // A game turns up under both of its teams. The map, keyed by id, keeps one copy and hands
        // the games out in ascending id.
        const CArchive archive(path);
        std::map<long long, CArchivedGame> games;
        for (int team = 1; team <= league.teamCount; ++team)
            for (const CArchivedGame& game : archive.teamGames(league.teamName(team)))
                if (game.kind == EArchivedKind::Season) games[game.id] = *archive.game(game.id);
        std::vector<CArchivedGame> list;
        for (auto& [id, game] : games) list.push_back(std::move(game));
        return list;
    }
};

// Figures read from a single player's line. TeamPoints and Margin belong to a side or a game and
// are checked apart from these.
const std::map<ERecordFigure, std::function<int(const CBoxLine&)>> kPlayerFigures = {
    {ERecordFigure::Points, [](const CBoxLine& l) { return l.points(); }},
    {ERecordFigure::Rebounds, [](const CBoxLine& l) { return l.orb + l.drb; }},
    {ERecordFigure::Assists, [](const CBoxLine& l) { return l.ast; }},
    {ERecordFigure::Steals, [](const CBoxLine& l) { return l.stl; }},
    {ERecordFigure::Blocks, [](const CBoxLine& l) { return l.blk; }},
    {ERecordFigure::Threes, [](const CBoxLine& l) { return l.fgm3; }},
};

// Highest first, the earlier game first on a tie, as the records rank.
std::vector<CScanned> topOf(std::vector<CScanned> all, std::size_t count = CRecordsModel::kTop) {
    // For example 30 in game 5, 30 in game 2 and 28 in game 1 rank as game 2, game 5, game 1.
    // Equal values within one game keep the order of the scan.
    std::stable_sort(all.begin(), all.end(), [](const CScanned& a, const CScanned& b) {
        return a.value != b.value ? a.value > b.value : a.game < b.game;
    });
    // The list may hold fewer entries than asked for; without the minimum, resize would pad it
    // with zero entries.
    all.resize(std::min(all.size(), count));
    return all;
}

// The sizes are asserted first because the loop indexes both lists. Names are left out here, so
// callers that care about them check them on their own.
void expectSame(const std::vector<CArchivedFigure>& records, const std::vector<CScanned>& scanned, const char* what) {
    ASSERT_EQ(records.size(), scanned.size()) << what;
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].value, scanned[i].value) << what << " " << i;
        EXPECT_EQ(records[i].game.id, scanned[i].game) << what << " " << i;
    }
}

TEST_F(ArchiveRecordsTest, EachSingleGameHighIsTheScannedBoxScoresTop) {
    const std::vector<CArchivedGame> games = leagueGames();
    // Guards against a nearly empty season, where the comparisons would prove little.
    ASSERT_GT(games.size(), 20u);
    const CArchive archive(path);
    for (const auto& [figure, of] : kPlayerFigures) {
        std::vector<CScanned> all;
        for (const CArchivedGame& game : games)
            for (const CArchivedSide& side : game.sides)
                for (const CArchivedLine& line : side.lines)
                    if (line.slot < 15) all.push_back({of(line.line), game.id, line.line.name});
        // Few enough for the notable games alone, and more than those.
        for (const int count : {2, CRecordsModel::kTop, 400})
            expectSame(archive.gameHighs(figure, 1, count), topOf(all, count), "player figure");
        // The name is proved through the archive itself: the side a high points to must hold a
        // line with both that name and that value. This also covers two players who tie in one
        // game.
        const std::vector<CArchivedFigure> highs = archive.gameHighs(figure, 1, CRecordsModel::kTop);
        for (const CArchivedFigure& high : highs) {
            const std::optional<CArchivedGame> game = archive.game(high.game.id);
            const std::vector<CArchivedLine>& lines = game->sides[high.side].lines;
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const CArchivedLine& line) {
                return line.line.name == high.name && of(line.line) == high.value;
            })) << high.name;
        }
    }
    std::vector<CScanned> points;
    std::vector<CScanned> margins;
    for (const CArchivedGame& game : games) {
        for (const CArchivedSide& side : game.sides) points.push_back({side.score, game.id, side.team});
        // Index 1 is the home side and 0 the visitor, so 1 - winner is the loser. An 88-97 game
        // gives winner 1, a margin of 9 and the home team's name.
        const int winner = game.home().score > game.visitor().score ? 1 : 0;
        margins.push_back({game.sides[winner].score - game.sides[1 - winner].score, game.id, game.sides[winner].team});
    }
    expectSame(archive.gameHighs(ERecordFigure::TeamPoints, 1, CRecordsModel::kTop), topOf(points), "team points");
    const std::vector<CArchivedFigure> margin = archive.gameHighs(ERecordFigure::Margin, 1, CRecordsModel::kTop);
    expectSame(margin, topOf(margins), "margin");
    EXPECT_EQ(margin.front().name, topOf(margins).front().name);
}

// A second season, as a later one would be archived: the season's highs stay
// its own, and the career totals add both.
TEST_F(ArchiveRecordsTest, SeveralSeasonsGiveOverallHighsAndCareerLeaders) {
    // Season 2 is made of copies of the season 1 league games with even ids, raised by 1000000 so
    // that they collide with no existing id. Games and lines must be shifted alike, or the copied
    // lines would lose their game. Leaving out the odd ids makes the two seasons differ.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db,
                     "INSERT INTO games SELECT id + 1000000, 2, kind, month, day, slot, visitor, home, visitor_score,"
                     " home_score, periods, tie_decided, visitor_periods, home_periods, visitor_lines, home_lines,"
                     " visitor_roster, home_roster, replay FROM games WHERE season = 1 AND kind = 0 AND id % 2 = 0;"
                     "INSERT INTO lines SELECT game + 1000000, 2, kind, side, slot, player, seconds, points,"
                     " rebounds, assists, steals, blocks, threes FROM lines"
                     " WHERE season = 1 AND kind = 0 AND game % 2 = 0",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    const CArchive archive(path);
    // Season 0 asks for the whole archive: one section for each season, then the overall highs and
    // the career leaders. A season number gives that season's section alone, as the last check
    // shows.
    const CRecordsModel model(archive, 0);
    ASSERT_EQ(model.sections.size(), 4u);
    EXPECT_EQ(model.sections[0].title, "Season 1 highs");
    EXPECT_EQ(model.sections[1].title, "Season 2 highs");
    EXPECT_EQ(model.sections[2].title, "Single-game highs");
    EXPECT_EQ(model.sections[3].title, "Career leaders");
    for (const CArchivedFigure& high : model.sections[1].lists[0].entries) EXPECT_EQ(high.game.season, 2);
    // The copies repeat season 1 values and so can equal the best but never beat it.
    EXPECT_EQ(model.sections[2].lists[0].entries.front().value, model.sections[0].lists[0].entries.front().value);

    // Expected career points are counted from season 1 only, with even games doubled for their
    // copy: 20 points count 40 in an even game and 20 in an odd one. Season 2 games are given
    // empty sides in the loop, otherwise the copies would count twice.
    std::map<std::string, long long> careers;
    for (const CArchivedGame& game : leagueGames())
        for (const CArchivedSide& side : game.season == 1 ? game.sides : std::array<CArchivedSide, 2>{})
            for (const CArchivedLine& line : side.lines)
                if (line.slot < 15) careers[line.line.name] += line.line.points() * (game.id % 2 == 0 ? 2 : 1);
    const CArchivedFigure& leader = model.sections[3].lists[0].entries.front();
    const long long most = std::max_element(careers.begin(), careers.end(), [](const auto& a, const auto& b) {
                               return a.second < b.second;
                           })->second;
    EXPECT_EQ(leader.value, most);
    // The leader is looked up by name instead of being compared with one expected name, so players
    // tied for the top would both be accepted.
    EXPECT_EQ(careers[leader.name], most);
    EXPECT_EQ(CRecordsModel(archive, 2).sections.size(), 1u);
}

// An archive of before the rows of box lines is brought up to date when read.
TEST_F(ArchiveRecordsTest, AnOlderArchiveIsMigratedForTheRecords) {
    // Taken before the tables are dropped, as the text the migrated archive must reproduce.
    const std::vector<std::string> before = CRecordsModel(CArchive(path), 0).lines();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db, ("DROP TABLE lines; DROP INDEX games_margin; " + std::string(test::kDropSeasonTables) +
                          " PRAGMA user_version=2")
                             .c_str(),
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    // The change must be finished and the file released before CArchive opens it.
    sqlite3_close(db);
    EXPECT_EQ(CRecordsModel(CArchive(path), 0).lines(), before);
}

TEST_F(ArchiveRecordsTest, AMissingSeasonOrADamagedArchiveIsAClearError) {
    // A try block is used because the text of the error matters; reaching ADD_FAILURE means the
    // unknown season was accepted.
    try {
        const CRecordsModel model(CArchive(path), 7);
        ADD_FAILURE() << "season 7 opened";
    } catch (const CArchiveError& error) {
        EXPECT_STREQ(error.what(), "The game archive holds no league game of season 7");
    }
    // A missing file is no error and gives an empty model, unlike the file overwritten below,
    // which exists but is no database.
    EXPECT_TRUE(CRecordsModel(CArchive(path + ".missing"), 0).empty());
    replaceFile(path, std::string(5000, 'x'));
    EXPECT_THROW(CRecordsModel(CArchive(path), 0), CArchiveError);
}

}  // namespace
}  // namespace brellion
