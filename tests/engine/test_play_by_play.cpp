/*
 * Pins down the commentary texts word for word, together with the random draws spent on them. A
 * commentary object takes two draws when created, one that picks the wording and one that picks a
 * remark; each is read as one of ten equal bands. Some operations read those two draws, others
 * replace them with fresh ones. The tests therefore either set the two fields directly through the
 * fixture's helper, or search for a seed whose later draws fall where wanted and build the object
 * afterwards. Texts are appended to one shared string, while each call returns just its own part,
 * and the last tests hold the number of draws fixed so that games can be replayed.
 */
#include "engine/PlayByPlay.h"

#include "engine/PlayerRates.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brellion {
namespace {

// The band a raw generator value falls into when taken as a draw.
int bandOf(int raw) { return raw * 10 / 32768; }

// A generator whose draws, after a commentary object's two creation draws,
// meet `wanted` (one check per draw, in order). Searching seeds keeps the
// tests independent of the generator's constants.
CRandom generatorWhere(const std::vector<std::function<bool(int)>>& wanted) {
    // Seeds are tried in turn from 1, so the same checks give the same generator in each run. The
    // upper limit only ends a search for draws that no seed yields.
    for (std::uint32_t seed = 1; seed < 50'000'000; ++seed) {
        CRandom probe(seed);
        // These two draws stand for the ones a commentary object takes on creation; without
        // skipping them the checks would be matched against the creation draws instead of the
        // fresh ones.
        probe.next();
        probe.next();
        bool fits = true;
        for (const auto& check : wanted) {
            // The first draw that misses its check rejects the seed, so most seeds cost a single
            // draw after the two skipped ones.
            if (!check(probe.next())) {
                fits = false;
                break;
            }
        }
        if (fits) {
            // The probe has moved on past the wanted draws, so a new generator is started from the
            // same seed. The caller must give it to a new object before drawing anything else.
            return CRandom(seed);
        }
    }
    // This marks the test as failed but does not stop it; the generator below merely lets the
    // function return.
    ADD_FAILURE() << "no seed gives the wanted draws";
    return CRandom(0);
}

// The band is captured by value because the check outlives this call. By bandOf, band 0 ends at
// raw 3276 (32760 / 32768 is 0) and band 1 begins at 3277 (32770 / 32768 is 1).
std::function<bool(int)> inBand(int band) {
    return [band](int raw) { return bandOf(raw) == band; };
}

// An exact value is far rarer than a band, about one in 32768 for evenly spread draws, so a search
// with this check runs through many more seeds than one with inBand.
std::function<bool(int)> rawIs(int value) {
    return [value](int raw) { return raw == value; };
}

// A generator whose fresh variant and remark draws fall into these bands.
CRandom freshDraws(int variantBand, int remarkBand) { return generatorWhere({inBand(variantBand), inBand(remarkBand)}); }

// The middle of a band, as a draw.
double mid(int band) { return band / 10.0 + 0.05; }

// A draw in the last band, where the tests expect no remark, so that the main wording can be
// compared by itself.
constexpr double kNoRemark = 0.95;

class PlayByPlayTest : public ::testing::Test {
protected:
    // Tests that depend on fresh draws assign a searched generator here before they create their
    // object, since creation already uses up two draws.
    CRandom random{12345};
    std::string told;  // the play text the objects append to

    // An object for an event about `player` with the draws set directly; it
    // keeps a view of the name, so the name is a literal.
    CPlayByPlay at(double variant, double remark, std::string_view player = "Smith") {
        // Creation still takes two draws from the generator, but the values are overwritten at
        // once, so the text does not depend on the seed. The shared string keeps growing over a
        // test; that does no harm, as the comparisons use the returned part.
        CPlayByPlay commentary(random, "Hawks", player, &told);
        commentary.variantDraw = variant;
        commentary.remarkDraw = remark;
        return commentary;
    }
};

// One remark window: the draw, the player's figures, and the text expected after the main line. An
// empty remark means the figures or the band must yield nothing.
struct CRemarkCase {
    double remarkDraw;
    CRemarkPlayer player;
    std::string remark;
};

// Each compared figure has a value of its own, so two fields swapped or copied from the wrong
// source would show up in the lists below.
TEST(RemarkPlayerTest, TakesTheGameLineAndRatesOfASlot) {
    CBoxLine line;
    line.fgm2 = 1;
    line.fga2 = 2;
    line.fgm3 = 3;
    line.fga3 = 4;
    line.ftm = 5;
    line.orb = 6;
    line.drb = 7;
    line.ast = 8;
    line.stl = 9;
    line.tov = 10;
    line.pf = 11;
    CPlayerRates rates;
    rates.twoPct = 480;
    rates.threePct = 360;
    rates.ftPct = 880;
    rates.twoAttempts48 = 1.5;
    rates.threeAttempts48 = 2.5;
    rates.offRebounds48 = 3.5;
    rates.defRebounds48 = 4.5;
    rates.assists48 = 5.5;
    rates.steals48 = 6.5;
    rates.turnovers48 = 7.5;
    const CRemarkPlayer p = CRemarkPlayer::from(line, rates);
    EXPECT_EQ((std::vector<int>{p.fgm2, p.fga2, p.fgm3, p.fga3, p.ftm, p.orb, p.drb, p.ast, p.stl, p.tov}),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ((std::vector<int>{p.twoPct, p.threePct, p.ftPct}), (std::vector<int>{480, 360, 880}));
    EXPECT_EQ((std::vector<double>{p.twoAttempts48, p.threeAttempts48, p.offRebounds48, p.defRebounds48,
                                   p.assists48, p.steals48, p.turnovers48}),
              (std::vector<double>{1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5}));
}

TEST_F(PlayByPlayTest, BandsAreHalfOpenAtEveryTenth) {
    // Pairs such as 0.0999 and 0.1 put a lower bound into its own band and the value just below it
    // into the one before. The greatest possible draw, 32767 / 32768 or about 0.99997, must still
    // land in the tenth band and not beyond it.
    const struct {
        double draw;
        const char* text;
    } cases[] = {
        {0.0, "Turnover by Smith.\n"},
        {0.0999, "Turnover by Smith.\n"},
        {0.1, "That's a turnover by Smith.\n"},
        {0.3, "Bad play by Smith.\n"},
        {0.5, "Smith is charged with traveling.\n"},
        {0.4999, "Thrown away by Smith.\n"},
        {0.9, "Turnover by Smith.\n"},
        {32767 / 32768.0, "Turnover by Smith.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        EXPECT_EQ(at(c.draw, kNoRemark).turnoverText(false, {}), c.text);
    }
    // One assist to two turnovers is a ratio of 0.5, low enough for the ballhandler remark. The
    // remark shows at 0.3 and is gone at 0.2999 and 0.4, so remark bands have the same half-open
    // edges as wording bands.
    const CRemarkPlayer clumsy{.tov = 1, .assists48 = 1.0, .turnovers48 = 2.0};
    EXPECT_EQ(at(0.0, 0.3).turnoverText(false, clumsy), "Turnover by Smith.\nSmith is not much of a ballhandler.\n");
    EXPECT_EQ(at(0.0, 0.2999).turnoverText(false, clumsy), "Turnover by Smith.\n");
    EXPECT_EQ(at(0.0, 0.4).turnoverText(false, clumsy), "Turnover by Smith.\n");
}

TEST_F(PlayByPlayTest, TipTextHasNoFinalLineBreak) {
    // The other main lines end with a line break; whoever shows the tip text has to supply one if
    // more is to follow.
    EXPECT_EQ(at(0.0, 0.0).tipText(), "The Hawks win the tip.\nIt's Controlled by Smith.");
}

// The texts of one step follow each other in the play text; each operation
// hands back just the part it added.
TEST_F(PlayByPlayTest, TextsAreAppendedToThePlayText) {
    // Text from an earlier step is already there. It must be kept, and it must not appear in what
    // the next operation returns.
    told = "Jump Ball\n";
    CPlayByPlay commentary = at(0.0, 0.0);
    EXPECT_EQ(commentary.blockText("Smith", "Jones"), "Smith's shot is blocked by Jones.\n");
    EXPECT_EQ(commentary.turnoverText(true, {}), "Offensive foul by Smith.\n");
    // A shooting foul adds nothing here, not even the notice for the fifth team foul, so the
    // shared string stays as it was.
    EXPECT_EQ(commentary.foulText({.shootingFoul = true}, 5, "Bulls"), "");
    EXPECT_EQ(told, "Jump Ball\nSmith's shot is blocked by Jones.\nOffensive foul by Smith.\n");
}

TEST_F(PlayByPlayTest, NamesAreInsertedUnchanged) {
    // The percent sign and letter must come out as written, which they would not if the name were
    // ever used as a format string.
    EXPECT_EQ(at(0.0, kNoRemark, "O'Neal %d").turnoverText(false, {}), "Turnover by O'Neal %d.\n");
}

TEST_F(PlayByPlayTest, TwoPointWordingByBandAndShotKind) {
    // Made outside, drive, inside, then missed.
    const char* const expected[10][4] = {
        {"The jump shot by Smith is good.\n", "The driving shot by Smith is good.\n",
         "The inside shot by Smith is good.\n", "The shot by Smith is no good.\n"},
        {"Smith's outside shot hits nothing but net.\n", "Smith's drive off the glass and in.\n",
         "Smith's short turnaround hits nothing but net.\n", "Smith's shot barely hits rim.\n"},
        {"The open shot by Smith is on target.\n", "The layin by Smith is on target.\n",
         "The post shot by Smith is on target.\n", "The shot by Smith is off target.\n"},
        {"What a great off balance jump shot by Smith!\n", "What a great reverse layup by Smith!\n",
         "What a great post move by Smith!\n", "That was an ill advised shot by Smith.\n"},
        {"The jumper by Smith is on the mark.\n", "Smith takes it in the paint for the bucket.\n",
         "The inside shot by Smith is on the mark.\n", "The shot by Smith is off the mark.\n"},
        {"The jump shot by Smith rolls around and in.\n", "Driving shot by Smith rolls around and in.\n",
         "The inside shot by Smith rolls around and in.\n", "The shot by Smith rolls around and just out.\n"},
        {"Smith takes a jumper for 2.\n", "Smith takes it strong for 2.\n", "Smith posts up and takes it in for 2.\n",
         "Smith takes it in and misses.\n"},
        {"Smith's jump shot is up and in.\n", "Smith's quick drive is up and in.\n",
         "Smith's post up jumper is up and in.\n", "Smith's shot is up and ... no good.\n"},
        {"Easy outside shot for Smith.\n", "Easy layup for Smith.\n", "Quick post move is good for Smith.\n",
         "Tough shot missed by Smith.\n"},
        {"The outside shot by Smith is good.\n", "The penetration by Smith is good.\n",
         "The inside shot by Smith is good.\n", "The shot by Smith is no good.\n"},
    };
    for (int band = 0; band < 10; ++band) {
        SCOPED_TRACE(band);
        // Kinds 1, 2 and 3 are the outside shot, the drive and the inside shot; less one, they
        // give the column of the table. The fourth column holds the miss.
        for (int kind = 1; kind <= 3; ++kind) {
            EXPECT_EQ(at(mid(band), kNoRemark).twoPointShotText({.made = true, .shotKind = kind}, {}),
                      expected[band][kind - 1]);
            // A miss reads the same whatever the kind of shot.
            EXPECT_EQ(at(mid(band), kNoRemark).twoPointShotText({.shotKind = kind}, {}),
                      expected[band][3]);
        }
    }
}

TEST_F(PlayByPlayTest, MadeTwoOfUnknownKindHasNoMainLineButKeepsItsRemark) {
    const CRemarkPlayer shooter{.fgm2 = 1, .fga2 = 1};
    // Kinds 0 and 4 have no wording of their own when the shot is made. The main line is then left
    // out, but the remark is still chosen: in band 5, one made two gives 2 points.
    EXPECT_EQ(at(0.0, kNoRemark).twoPointShotText({.made = true, .shotKind = 4}, shooter), "");
    EXPECT_EQ(at(0.0, 0.55).twoPointShotText({.made = true, .shotKind = 0}, shooter),
              "Smith has 2 points.\n");
}

// For a put-back neither the draw nor the kind of shot decides the text. It depends on whether the
// rebound came from a block and whether the shot went in.
TEST_F(PlayByPlayTest, ShotAfterOffensiveReboundHasFixedWording) {
    const struct {
        bool afterBlock;
        const char* made;
        const char* missed;
    } cases[] = {
        {true, "Put back up and in.\n", "Put back up and no good.\n"},
        {false, "Tipped up and in.\n", "The tip in is no good.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.afterBlock);
        // Going through the ten bands shows that the variant draw is ignored here.
        for (int band = 0; band < 10; ++band) {
            EXPECT_EQ(at(mid(band), kNoRemark)
                          .twoPointShotText({.made = true, .shotKind = 2, .putBack = true, .afterBlock = c.afterBlock},
                                            {}),
                      c.made);
            EXPECT_EQ(at(mid(band), kNoRemark)
                          .twoPointShotText({.shotKind = 2, .putBack = true, .afterBlock = c.afterBlock}, {}),
                      c.missed);
        }
    }
}

TEST_F(PlayByPlayTest, AndOneTakesAFreshDrawSplitAtOneHalf) {
    // The split is at exactly one half: 16384 / 32768 is 0.5 and gives the bucket, 16383 lies just
    // below it and gives the basket.
    const struct {
        int raw;
        const char* count;
    } cases[] = {{16384, "Count the bucket!\n"}, {16383, "Count the basket!\n"}, {0, "Count the basket!\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        // The wanted value is the third draw of the seed, the first one after creation, so the
        // generator has to be in place before the object is made.
        random = generatorWhere({rawIs(c.raw)});
        CPlayByPlay commentary(random, "Hawks", "Smith", &told);
        commentary.variantDraw = 0.0;
        commentary.remarkDraw = 0.55;
        const CRemarkPlayer shooter{.fgm2 = 2, .fga2 = 3};
        // Three parts in a fixed order: the shot, the count from the fresh draw, then the remark
        // from the creation draw. The shot is worded as a jump shot although no kind is given. Two
        // made twos make the 4 points.
        EXPECT_EQ(commentary.twoPointShotText({.made = true, .andOne = true}, shooter),
                  std::string("The jump shot by Smith is good.\n") + c.count + "Smith has 4 points.\n");
        // The fresh draw is used up without being stored, so both fields must keep the values set
        // above.
        EXPECT_EQ(commentary.variantDraw, 0.0);
        EXPECT_EQ(commentary.remarkDraw, 0.55);
    }
}

TEST_F(PlayByPlayTest, TwoPointRemarkWindows) {
    // Band 0 adds up twos and threes: 3 + 1 made of 5 + 2 is 4 for 7, and no attempts still tell 0
    // for 0. Bands 1 and 3 weigh percentage times attempts: 400 * 12.4 = 4960 is rare while 500 *
    // 10.0 = 5000 is not, and 500 * 20.2 = 10100 is a scorer while 10000 is not. Band 2 fires for
    // 3 of 4 but not for 3 of 3 or 3 of 5. Band 5 tells 4 * 2 + 2 * 3 + 3 = 17 points.
    const CRemarkCase cases[] = {
        {0.0, {.fgm2 = 3, .fga2 = 5, .fgm3 = 1, .fga3 = 2}, "Smith is 4 for 7 from the field.\n"},
        {0.0999, {}, "Smith is 0 for 0 from the field.\n"},
        {0.15, {.twoPct = 400, .twoAttempts48 = 12.4}, "A rare bucket for Smith.\n"},
        {0.15, {.twoPct = 500, .twoAttempts48 = 10.0}, ""},
        {0.25, {.fgm2 = 3, .fga2 = 4}, "Smith is shooting well from the field.\n"},
        {0.25, {.fgm2 = 2, .fga2 = 2, .fgm3 = 1, .fga3 = 1}, ""},
        {0.25, {.fgm2 = 3, .fga2 = 5}, ""},
        {0.35, {.twoPct = 500, .twoAttempts48 = 20.2}, "Smith showing why he's a big time scorer.\n"},
        {0.35, {.twoPct = 500, .twoAttempts48 = 20.0}, ""},
        {0.45, {.twoPct = 900, .twoAttempts48 = 30.0}, ""},
        {0.55, {.fgm2 = 4, .fgm3 = 2, .ftm = 3}, "Smith has 17 points.\n"},
        {0.65, {.fgm2 = 4, .fga2 = 4, .twoPct = 100, .twoAttempts48 = 1.0}, ""},
        {0.95, {.fgm2 = 4, .fga2 = 4}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remarkDraw);
        EXPECT_EQ(at(0.0, c.remarkDraw).twoPointShotText({.made = true}, c.player),
                  "The jump shot by Smith is good.\n" + c.remark);
        // The same draw and figures with a miss must give no remark, so the windows belong to made
        // shots.
        EXPECT_EQ(at(0.0, c.remarkDraw).twoPointShotText({}, c.player),
                  "The shot by Smith is no good.\n");
    }
}

TEST_F(PlayByPlayTest, ThreePointWordingByBand) {
    // The first column is the made shot and the second the miss. The last band repeats the wording
    // of the first, so bands 0 and 9 cannot be told apart by their text.
    const char* const expected[10][2] = {
        {"Three point shot by Smith is good.\n", "Three point shot by Smith is no good.\n"},
        {"Smith's three pointer hits nothing but net.\n", "Smith's three pointer hits nothing.\n"},
        {"Three point shot by Smith is on the money.\n", "Three point shot by Smith is off by a penny.\n"},
        {"Long Range Bomb is good by Smith.\n", "Long range bomb is no good for Smith.\n"},
        {"The trey by Smith is on the mark.\n", "The trey by Smith is off the mark.\n"},
        {"The three by Smith rolls around and in.\n", "The three by Smith rolls around and out.\n"},
        {"Smith takes it from deep and nails the three.\n", "Smith takes it from deep and misses with the three.\n"},
        {"Smith's three pointer is up and in.\n", "Smith's three pointer is up... in... and out.\n"},
        {"Tough three goes in for Smith.\n", "Tough three barely misses for Smith.\n"},
        {"Three point shot by Smith is good.\n", "Three point shot by Smith is no good.\n"},
    };
    for (int band = 0; band < 10; ++band) {
        SCOPED_TRACE(band);
        EXPECT_EQ(at(mid(band), kNoRemark).threePointShotText(true, false, {}), expected[band][0]);
        EXPECT_EQ(at(mid(band), kNoRemark).threePointShotText(false, false, {}), expected[band][1]);
        // The four-point flag must change nothing when the shot is missed.
        EXPECT_EQ(at(mid(band), kNoRemark).threePointShotText(false, true, {}), expected[band][1]);
    }
}

TEST_F(PlayByPlayTest, ThreePointRemarkWindows) {
    // Rare means a small product: 300 * 0.8 = 240 tells it, 250 * 1.0 = 250 does not. For the
    // dangerous shooter both figures must be above their limits, since 375 percent points or 2.5
    // attempts alone are enough to silence it. The points count the shot being told on top of the
    // line: 2 * 2 + 3 + 1 = 8, plus 3, gives 11. The two-point remark adds nothing to its sum.
    const CRemarkCase cases[] = {
        {0.05, {.threePct = 100, .threeAttempts48 = 0.1}, ""},
        {0.15, {.threePct = 300, .threeAttempts48 = 0.8}, "A rare three for Smith.\n"},
        {0.15, {.threePct = 250, .threeAttempts48 = 1.0}, ""},
        {0.35, {.threePct = 400, .threeAttempts48 = 3.0}, "Smith is so dangerous from beyond the arc.\n"},
        {0.35, {.threePct = 375, .threeAttempts48 = 4.0}, ""},
        {0.35, {.threePct = 400, .threeAttempts48 = 2.5}, ""},
        {0.55, {.fgm2 = 2, .fgm3 = 1, .ftm = 1}, "Smith has scored 11 points.\n"},
        {0.65, {.fgm3 = 5}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remarkDraw);
        EXPECT_EQ(at(0.0, c.remarkDraw).threePointShotText(true, false, c.player),
                  "Three point shot by Smith is good.\n" + c.remark);
        // The four-point sentence comes between shot and remark and ends without a line break, so
        // a remark follows straight on the full stop.
        EXPECT_EQ(at(0.0, c.remarkDraw).threePointShotText(true, true, c.player),
                  "Three point shot by Smith is good.\nCount it! A chance for a rare four point play." + c.remark);
        EXPECT_EQ(at(0.0, c.remarkDraw).threePointShotText(false, false, c.player),
                  "Three point shot by Smith is no good.\n");
    }
}

TEST_F(PlayByPlayTest, FreeThrowWordingByFreshVariantDraw) {
    // The ordinal is put into the wording as given by the caller. In band 5 the made text has no
    // ordinal at all, while the miss in the same band has one.
    const char* const expected[10][2] = {
        {"2nd free throw by Smith is good.\n", "2nd free throw by Smith is no good.\n"},
        {"Smith's 2nd free throw goes through cleanly.\n", "Smith's 2nd free throw barely hits iron.\n"},
        {"2nd free throw for Smith is on the money.\n", "2nd free throw by Smith just misses.\n"},
        {"2nd free throw bounces off the rim and in for Smith.\n", "2nd free throw is no good for Smith.\n"},
        {"The 2nd free throw by Smith is on the mark.\n", "The 2nd free throw by Smith is off the mark.\n"},
        {"The free shot by Smith rolls around and in.\n", "The 2nd free throw by Smith rolls around and out.\n"},
        {"Smith tosses in the 2nd free throw.\n", "Smith takes and misses the 2nd free throw.\n"},
        {"Smith's 2nd free throw is up and in.\n", "Smith's 2nd free throw is in and out.\n"},
        {"The 2nd free throw goes in for Smith.\n", "Tough roll as Smith barely misses the 2nd free throw.\n"},
        {"2nd free throw attempt by Smith is good.\n", "2nd free throw by Smith is no good.\n"},
    };
    for (int band = 0; band < 10; ++band) {
        SCOPED_TRACE(band);
        for (int made = 0; made <= 1; ++made) {
            // The fresh remark falls into band 9, so nothing follows the wording even for this
            // very good shooter.
            random = freshDraws(band, 9);
            CPlayByPlay commentary(random, "Hawks", "Smith", &told);
            // Creation draws that would pick another wording are replaced.
            commentary.variantDraw = mid((band + 5) % 10);
            // If this value were still used, a miss at 900 would bring the rare-miss remark and
            // the comparison would fail.
            commentary.remarkDraw = 0.35;
            const CRemarkPlayer shooter{.ftPct = 900};
            EXPECT_EQ(commentary.freeThrowText(made == 1, "2nd", shooter), expected[band][made == 1 ? 0 : 1]);
        }
    }
}

TEST_F(PlayByPlayTest, FreeThrowRemarkWindows) {
    // After a make, the shooter remark in band 3 needs the ordinal 1st and a figure above 875;
    // after a miss any ordinal tested will do, with the same limit. The points in band 5 include
    // the throw being told, so 2 + 4 from the line become 7, and they are not told after a miss.
    const struct {
        bool made;
        const char* ordinal;
        int remarkBand;
        CRemarkPlayer player;
        std::string remark;
    } cases[] = {
        {true, "1st", 3, {.ftPct = 900}, "Smith is an outstanding free throw shooter.\n"},
        {true, "2nd", 3, {.ftPct = 900}, ""},
        {true, "1st", 3, {.ftPct = 875}, ""},
        {true, "Extra", 5, {.fgm2 = 1, .ftm = 4}, "Smith has scored 7 points.\n"},
        {true, "1st", 0, {.ftPct = 900}, ""},
        {false, "1st", 3, {.ftPct = 876}, "A rare miss by Smith.\n"},
        {false, "Bonus", 3, {.ftPct = 876}, "A rare miss by Smith.\n"},
        {false, "1st", 3, {.ftPct = 875}, ""},
        {false, "1st", 5, {.ftm = 3}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.made << c.ordinal << c.remarkBand);
        // Wording band 0 is fixed, which leaves the remark band and the player's figures as the
        // things that vary between cases.
        random = freshDraws(0, c.remarkBand);
        CPlayByPlay commentary(random, "Hawks", "Smith", &told);
        const std::string wording = std::string(c.ordinal) + (c.made ? " free throw by Smith is good.\n"
                                                                     : " free throw by Smith is no good.\n");
        EXPECT_EQ(commentary.freeThrowText(c.made, c.ordinal, c.player), wording + c.remark);
    }
}

TEST_F(PlayByPlayTest, FoulTextByKindAndTeamFouls) {
    // The flags are tested in order of rank: a shooting foul silences the text, then over the back
    // wins over a foul before the shot, and no flag means away from the ball. The limit notice
    // comes at exactly five team fouls; with 4 or 6 it is missing, so it is told once and not on
    // each later foul.
    const struct {
        CFoulCall call;
        int teamFouls;
        const char* text;
    } cases[] = {
        {{.shootingFoul = true, .overTheBack = true, .afterPass = true}, 5, ""},
        {{.overTheBack = true, .afterPass = true}, 3, "Over the back foul.\n"},
        {{.afterPass = true}, 3, "Foul called before the shot.\n"},
        {{}, 3, "Foul called away from the ball.\n"},
        {{}, 5, "Foul called away from the ball.\nThe Bulls are over the limit.\n"},
        {{.overTheBack = true}, 5, "Over the back foul.\nThe Bulls are over the limit.\n"},
        {{.afterPass = true}, 4, "Foul called before the shot.\n"},
        {{.afterPass = true}, 6, "Foul called before the shot.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(at(0.0, 0.0).foulText(c.call, c.teamFouls, "Bulls"), c.text);
    }
}

TEST_F(PlayByPlayTest, TurnoverWordingByBand) {
    const char* const expected[10] = {
        "Turnover by Smith.\n",
        "That's a turnover by Smith.\n",
        "Smith turns it over.\n",
        "Bad play by Smith.\n",
        "Thrown away by Smith.\n",
        "Smith is charged with traveling.\n",
        "Violation by Smith.\n",
        "Smith is charged with a turnover.\n",
        "Poor decision by Smith leads to a turnover.\n",
        "Turnover by Smith.\n",
    };
    // Each band is also tried as an offensive foul, which has one fixed text whatever the draw.
    for (int band = 0; band < 10; ++band) {
        SCOPED_TRACE(band);
        EXPECT_EQ(at(mid(band), kNoRemark).turnoverText(false, {}), expected[band]);
        EXPECT_EQ(at(mid(band), kNoRemark).turnoverText(true, {}), "Offensive foul by Smith.\n");
    }
}

TEST_F(PlayByPlayTest, TurnoverRemarkWindows) {
    // Bands 3 to 5 compare assists with turnovers per 48. A ratio of 0.75 is a poor ballhandler
    // and 1.0 is not; 3.5 is a careful one and 3.0 is not. The rare turnover needs a ratio above 2
    // and a rate below 2 as well: 5.0 / 1.9 passes, 6.0 / 2.0 fails on the rate and 3.8 / 1.9 on
    // the ratio. Band 6 tells the count from the line as it stands, from 6 upward.
    const CRemarkCase cases[] = {
        {0.35, {.assists48 = 1.5, .turnovers48 = 2.0}, "Smith is not much of a ballhandler.\n"},
        {0.35, {.assists48 = 2.0, .turnovers48 = 2.0}, ""},
        {0.45, {.assists48 = 7.0, .turnovers48 = 2.0}, "Smith usually doesn't make those types of mistakes.\n"},
        {0.45, {.assists48 = 6.0, .turnovers48 = 2.0}, ""},
        {0.55, {.assists48 = 5.0, .turnovers48 = 1.9}, "Smith with a rare turnover.\n"},
        {0.55, {.assists48 = 6.0, .turnovers48 = 2.0}, ""},
        {0.55, {.assists48 = 3.8, .turnovers48 = 1.9}, ""},
        {0.65, {.tov = 6}, "Smith with turnover number 6.\n"},
        {0.65, {.tov = 5}, ""},
        {0.75, {.tov = 5, .turnovers48 = 2.9}, "Smith has struggled with turnovers tonight.\n"},
        {0.75, {.tov = 4, .turnovers48 = 2.0}, ""},
        {0.25, {.tov = 9, .assists48 = 0.1, .turnovers48 = 5.0}, ""},
        // No turnovers per 48: the ratio beats every threshold...
        {0.45, {.assists48 = 1.0}, "Smith usually doesn't make those types of mistakes.\n"},
        {0.55, {.assists48 = 1.0}, "Smith with a rare turnover.\n"},
        {0.35, {.assists48 = 1.0}, ""},
        // ...unless there are no assists either.
        {0.35, {}, ""},
        {0.45, {}, ""},
        {0.55, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.remarkDraw << " " << c.remark);
        EXPECT_EQ(at(0.0, c.remarkDraw).turnoverText(false, c.player), "Turnover by Smith.\n" + c.remark);
        // An offensive foul keeps its bare text in the same windows, even when the figures would
        // earn a remark.
        EXPECT_EQ(at(0.0, c.remarkDraw).turnoverText(true, c.player), "Offensive foul by Smith.\n");
    }
}

TEST_F(PlayByPlayTest, InjuryTextByGamesOut) {
    // The rows sit on both sides of each limit: 3 and 4, 10 and 11, 20 and 21, 40 and 41, 82 and
    // 83, 99 and 100. One game has a wording of its own, while zero and negative counts share the
    // text of 2 and 3. From 100 on nothing is told, so a caller cannot count on getting a text for
    // a long injury.
    const struct {
        int games;
        const char* text;
    } cases[] = {
        {1, "Smith is injured.\n"},
        {0, "Smith suffers an injury.\n"},
        {-3, "Smith suffers an injury.\n"},
        {2, "Smith suffers an injury.\n"},
        {3, "Smith suffers an injury.\n"},
        {4, "Smith is injured and it could be pretty serious.\n"},
        {10, "Smith is injured and it could be pretty serious.\n"},
        {11, "Smith is injured and it looks pretty serious.\n"},
        {20, "Smith is injured and it looks pretty serious.\n"},
        {21, "Smith suffers a serious injury.\n"},
        {40, "Smith suffers a serious injury.\n"},
        {41, "Smith is badly hurt and it doesn't look good.\n"},
        {82, "Smith is badly hurt and it doesn't look good.\n"},
        {83, "Smith is injured. From the looks of it, that could be a season ender.\n"},
        {99, "Smith is injured. From the looks of it, that could be a season ender.\n"},
        {100, ""},
        {120, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.games);
        EXPECT_EQ(at(0.0, 0.0).injuryText(c.games), c.text);
    }
}

TEST_F(PlayByPlayTest, OffensiveReboundWordingByColumnAndBand) {
    // Column A when a put-back follows, else B; the event's player is
    // someone else, the text names the rebounder.
    const char* const expected[10][2] = {
        {"Rebounded by Smith.\n", "Offensive Board by Smith.\n"},
        {"Smith with the offensive board.\n", "Smith snares the offensive board.\n"},
        {"Smith gets the offensive board.\n", "Smith grabs the offensive board.\n"},
        {"Offensive rebound by Smith.\n", "Smith crashes in for the offensive board.\n"},
        {"Offensive board by Smith.\n", "Offensive Rebound deflected then controlled by Smith.\n"},
        {"Smith working the offensive glass.\n", "Offensive Rebound by Smith.\n"},
        {"Smith gets a hand on the offensive board.\n", "Credit Smith with an offensive rebound.\n"},
        {"Smith the offensive rebound.\n", "Tough offensive Rebound by Smith.\n"},
        {"Smith gets the ball off the backboard.\n", "Ball grabbed off the offensive glass by Smith.\n"},
        {"Offensive Rebound in traffic by Smith.\n", "Offensive Rebound somehow controlled by Smith.\n"},
    };
    for (int band = 0; band < 10; ++band) {
        SCOPED_TRACE(band);
        for (int putBack = 0; putBack <= 1; ++putBack) {
            // Assigned before the object is made, because the rebound replaces both creation draws
            // with the two found here. Remark band 9 keeps the text to the wording alone.
            random = freshDraws(band, 9);
            CPlayByPlay commentary(random, "Hawks", "Brown", &told);
            // The table puts the put-back wording in column 0, so the flag is turned round for the
            // index.
            EXPECT_EQ(commentary.offensiveReboundText("Smith", {.putBackFollows = putBack == 1}, {}),
                      expected[band][putBack == 1 ? 0 : 1]);
        }
    }
}

TEST_F(PlayByPlayTest, OffensiveReboundFixedTextsAndRemarkOnlyWithoutPutBack) {
    // A rate of 5.0 earns the band 0 remark whenever remarks are allowed, so its absence in a row
    // can come only from the put-back flag.
    const CRemarkPlayer glassEater{.orb = 1, .offRebounds48 = 5.0};
    // A loose ball outranks the shooter's own rebound, and either one replaces the drawn wording.
    // The remark is dropped when a put-back follows, whichever of the three texts was chosen.
    const struct {
        COffensiveRebound rebound;
        const char* text;
    } cases[] = {
        {{.ownShot = true, .putBackFollows = true}, "Smith rebounds his own shot.\n"},
        {{.ownShot = true}, "Smith rebounds his own shot.\nSmith is such an outstanding offensive rebounder.\n"},
        {{.ownShot = true, .looseBall = true, .putBackFollows = true}, "Smith recovers the loose ball.\n"},
        {{.looseBall = true}, "Smith recovers the loose ball.\nSmith is such an outstanding offensive rebounder.\n"},
        {{.putBackFollows = true}, "Rebounded by Smith.\n"},
        {{}, "Offensive Board by Smith.\nSmith is such an outstanding offensive rebounder.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Both fresh draws fall into band 0: the first wording for a plain rebound, and the remark
        // that the player above qualifies for.
        random = freshDraws(0, 0);
        CPlayByPlay commentary(random, "Hawks", "Brown", &told);
        EXPECT_EQ(commentary.offensiveReboundText("Smith", c.rebound, glassEater),
                  c.text);
    }
}

TEST_F(PlayByPlayTest, OffensiveReboundRemarkWindowsCountThisRebound) {
    // The counts told include this rebound, which the line does not hold yet: 1 offensive becomes
    // 2, and 2 + 4 in all become 7. Someone without an earlier rebound gets no count. The limits
    // themselves read the line as it stands: 3 offensive rebounds with a usual rate of 1.9 are
    // sensational, but not with 2.0, nor are 2 with a rate of 0.5.
    const struct {
        int remarkBand;
        CRemarkPlayer player;
        std::string remark;
    } cases[] = {
        {0, {.offRebounds48 = 4.1}, "Smith is such an outstanding offensive rebounder.\n"},
        {0, {.offRebounds48 = 4.0}, ""},
        {1, {.orb = 3, .offRebounds48 = 1.9}, "Smith has been sensational on the offensive board.\n"},
        {1, {.orb = 3, .offRebounds48 = 2.0}, ""},
        {1, {.orb = 2, .offRebounds48 = 0.5}, ""},
        {2, {.orb = 1}, "Smith with 2 offensive rebounds.\n"},
        {2, {.orb = 0}, ""},
        {3, {.orb = 0, .drb = 1}, "Smith with 2 rebounds.\n"},
        {3, {.orb = 2, .drb = 4}, "Smith with 7 rebounds.\n"},
        {3, {}, ""},
        {4, {.orb = 9, .drb = 9, .offRebounds48 = 9.0}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.remarkBand << " " << c.remark);
        random = freshDraws(0, c.remarkBand);
        CPlayByPlay commentary(random, "Hawks", "Brown", &told);
        EXPECT_EQ(commentary.offensiveReboundText("Smith", {}, c.player),
                  "Offensive Board by Smith.\n" + c.remark);
    }
}

TEST_F(PlayByPlayTest, DefensiveReboundWordingByBand) {
    const char* const expected[10] = {
        "Rebounded by Smith.\n",      "Smith with the board.\n", "Smith gets the rebound.\n",
        "Rebound by Smith.\n",        "Defensive board by Smith.\n", "Smith with the rebound.\n",
        "Smith gets the board.\n",    "Smith tracks down the rebound.\n", "Smith grabs the rebound.\n",
        "Rebound in traffic by Smith.\n",
    };
    for (int band = 0; band < 10; ++band) {
        SCOPED_TRACE(band);
        // As with offensive rebounds, the wording comes from a fresh draw, so setting the object's
        // fields by hand would have no effect on it.
        random = freshDraws(band, 9);
        CPlayByPlay commentary(random, "Hawks", "Brown", &told);
        EXPECT_EQ(commentary.defensiveReboundText("Smith", {}), expected[band]);
    }
}

TEST_F(PlayByPlayTest, DefensiveReboundRemarkWindows) {
    // The count of all rebounds again includes the one being told, so 2 + 3 become 6, and a first
    // rebound gets no count. A usual rate of exactly 8.0 or 3.5 is already outside its window, in
    // the one case from below and in the other from above.
    const struct {
        int remarkBand;
        CRemarkPlayer player;
        std::string remark;
    } cases[] = {
        {0, {.defRebounds48 = 8.1}, "Smith is tough on the defensive glass.\n"},
        {0, {.defRebounds48 = 8.0}, ""},
        // The thresholds read the defensive rebounds before this one.
        {1, {.drb = 7, .defRebounds48 = 3.4}, "Smith has been terrific on the defensive board.\n"},
        {1, {.drb = 7, .defRebounds48 = 3.5}, ""},
        {1, {.drb = 6, .defRebounds48 = 1.0}, ""},
        {2, {.orb = 1}, "Smith with 2 rebounds.\n"},
        {2, {.orb = 2, .drb = 3}, "Smith with 6 rebounds.\n"},
        {2, {}, ""},
        {3, {.orb = 5, .drb = 9, .defRebounds48 = 12.0}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.remarkBand << " " << c.remark);
        random = freshDraws(0, c.remarkBand);
        CPlayByPlay commentary(random, "Hawks", "Brown", &told);
        EXPECT_EQ(commentary.defensiveReboundText("Smith", c.player), "Rebounded by Smith.\n" + c.remark);
    }
}

TEST_F(PlayByPlayTest, ShootingSlumpRemarkWindows) {
    // Shots of both kinds are added: 2 for 7 comes from 6 twos and 1 three. Band 0 needs at least
    // one attempt. In band 2, 1 for 4 is told but neither 1 for 3 nor 2 for 5. In band 3 a player
    // without a basket is told at 5 and at 10 attempts, here 7 + 3, but not at 6, so the remark is
    // not repeated after each miss.
    const CRemarkCase cases[] = {
        {0.05, {.fgm2 = 2, .fga2 = 6, .fga3 = 1}, "Smith is 2 for 7 from the field.\n"},
        {0.05, {.fga3 = 1}, "Smith is 0 for 1 from the field.\n"},
        {0.05, {}, ""},
        {0.15, {.fgm2 = 0, .fga2 = 10}, ""},
        {0.25, {.fgm2 = 1, .fga2 = 4}, "Smith is just 1 for 4 from the field.\n"},
        {0.25, {.fgm2 = 1, .fga2 = 3}, ""},
        {0.25, {.fgm2 = 2, .fga2 = 5}, ""},
        {0.35, {.fga2 = 5}, "Smith is struggling with his shot.\n"},
        {0.35, {.fga2 = 7, .fga3 = 3}, "Smith is struggling with his shot.\n"},
        {0.35, {.fga2 = 6}, ""},
        {0.35, {.fgm2 = 1, .fga2 = 5}, ""},
        {0.45, {.fga2 = 10}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.remarkDraw << " " << c.remark);
        // The object belongs to another player; the remark must name the one passed in. With
        // nothing to remark on, the whole text is empty, as there is no main line.
        EXPECT_EQ(at(0.0, c.remarkDraw, "Brown").shootingSlumpText("Smith", c.player), c.remark);
    }
}

TEST_F(PlayByPlayTest, PassTextByVariantDraw) {
    // The first three bands have a wording each, and from 0.3 upward the plain one is used. The
    // remark draw plays no part.
    const struct {
        double draw;
        const char* text;
    } cases[] = {
        {0.05, "Pass from Smith to Jones.\n"},  {0.1, "Feed from Smith to Jones.\n"},
        {0.25, "Smith with a pass to Jones.\n"}, {0.3, "Smith passes to Jones.\n"},
        {0.95, "Smith passes to Jones.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        EXPECT_EQ(at(c.draw, 0.0, "Brown").passText("Smith", "Jones"), c.text);
    }
}

TEST_F(PlayByPlayTest, AssistTextByRemarkDrawAlone) {
    // Bands 0 to 2 choose among wordings that need no figures; from band 3 on, the figures decide
    // and the text may be empty. The assist is already in the line here, so 3 is told as 3, unlike
    // the rebound counts. In band 6, five assists are told at a usual rate of 2.5 but not at 2.6,
    // and four not even at 1.0.
    const CRemarkCase cases[] = {
        {0.05, {}, "Smith set that up with a fine pass.\n"},
        {0.15, {}, "Credit the assist to Smith.\n"},
        {0.25, {}, "The assist to Smith.\n"},
        {0.35, {.assists48 = 9.1}, "Smith showing off his passing skills.\n"},
        {0.35, {.assists48 = 9.0}, ""},
        {0.45, {.assists48 = 2.9}, "Smith is usually not much of a passer.\n"},
        {0.45, {.assists48 = 3.0}, ""},
        {0.55, {.ast = 3}, "Smith has 3 assists.\n"},
        {0.55, {.ast = 2}, ""},
        {0.65, {.ast = 5, .assists48 = 2.5}, "Smith is racking up the assists today.\n"},
        {0.65, {.ast = 5, .assists48 = 2.6}, ""},
        {0.65, {.ast = 4, .assists48 = 1.0}, ""},
        {0.75, {.ast = 12, .assists48 = 1.0}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.remarkDraw << " " << c.remark);
        // Two variant draws far apart must give the same text, which shows that this operation
        // reads the remark draw alone.
        for (double variant : {0.05, 0.95}) {
            EXPECT_EQ(at(variant, c.remarkDraw, "Brown").assistText("Smith", c.player), c.remark);
        }
    }
}

TEST_F(PlayByPlayTest, StealTextIsTheSameInEveryBand) {
    for (int band = 0; band < 10; ++band) {
        SCOPED_TRACE(band);
        // The variant is still drawn afresh although the wording does not use it; leaving that
        // draw out would shift the ones that follow in a game.
        random = freshDraws(band, 9);
        CPlayByPlay commentary(random, "Hawks", "Brown", &told);
        EXPECT_EQ(commentary.stealText("Smith", "Jones", {}), "Smith steals the ball from Jones.\n");
    }
}

TEST_F(PlayByPlayTest, StealRemarkWindows) {
    // The steals told are those of the line as it stands, from 2 upward. A usual rate must be
    // above 4.0 for the first remark. The second needs 4 steals from someone usually below 2.0, so
    // 4 at exactly 2.0 and 3 at any low rate stay silent.
    const struct {
        int remarkBand;
        CRemarkPlayer player;
        std::string remark;
    } cases[] = {
        {0, {.steals48 = 4.1}, "Smith is one dangerous theif.\n"},
        {0, {.steals48 = 4.0}, ""},
        {1, {.stl = 4, .steals48 = 1.9}, "Smith has been all over the passing lanes defensively.\n"},
        {1, {.stl = 4, .steals48 = 2.0}, ""},
        {1, {.stl = 3}, ""},
        {2, {.stl = 2}, "Smith with 2 steals.\n"},
        {2, {.stl = 1}, ""},
        {3, {.stl = 9, .steals48 = 9.0}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.remarkBand << " " << c.remark);
        random = freshDraws(4, c.remarkBand);
        CPlayByPlay commentary(random, "Hawks", "Brown", &told);
        EXPECT_EQ(commentary.stealText("Smith", "Jones", c.player), "Smith steals the ball from Jones.\n" + c.remark);
    }
}

TEST_F(PlayByPlayTest, BlockTexts) {
    // The shooter is the first argument and the blocker the second. The object's own player and
    // its draws do not enter into either text.
    EXPECT_EQ(at(0.5, 0.5).blockText("Smith", "Jones"), "Smith's shot is blocked by Jones.\n");
    EXPECT_EQ(at(0.5, 0.5).threeBlockedText("Smith", "Jones"), "Smith's three is blocked by Jones.\n");
}

TEST_F(PlayByPlayTest, FouledTextByFlagsAndFoulCount) {
    // The opening sentence depends on the flags: a shooting foul draws the foul, no flag is a foul
    // on the play, and both a made basket and an offensive foul leave it out, the former even with
    // the shooting flag set. The count follows as an ordinal up to 5th. At 6 it gives way to the
    // fouled-out line with its leading space, and at 0 or 7 nothing is added.
    const struct {
        CFoulCall call;
        int fouls;
        const char* text;
    } cases[] = {
        {{.shootingFoul = true}, 1, "Smith draws the foul.\nJones's 1st.\n"},
        {{}, 2, "Smith is fouled on the play.\nJones's 2nd.\n"},
        {{.shootingFoul = true, .andOne = true}, 3, "Jones's 3rd.\n"},
        {{.andOne = true}, 3, "Jones's 3rd.\n"},
        {{.offensiveFoul = true}, 4, "Jones's 4th.\n"},
        {{}, 5, "Smith is fouled on the play.\nJones's 5th.\n"},
        {{.shootingFoul = true}, 6, "Smith draws the foul.\n Jones has fouled out.\n"},
        {{.offensiveFoul = true}, 6, " Jones has fouled out.\n"},
        {{.shootingFoul = true}, 7, "Smith draws the foul.\n"},
        {{.offensiveFoul = true}, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(at(0.0, 0.0).fouledText(c.call, "Jones", c.fouls), c.text);
    }
}

TEST_F(PlayByPlayTest, OutOfBoundsReboundBySplitAtOneHalf) {
    // One fresh draw is compared with one half: 16384 is exactly 0.5 and gets the plain text,
    // 16383 the batted one. The two ends of the range confirm the sides.
    const struct {
        int raw;
        const char* text;
    } cases[] = {
        {16384, "Rebound out of bounds. Ball goes to the Bulls.\n"},
        {32767, "Rebound out of bounds. Ball goes to the Bulls.\n"},
        {16383, "Rebound batted out of bounds. Ball goes to the Bulls.\n"},
        {0, "Rebound batted out of bounds. Ball goes to the Bulls.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        random = generatorWhere({rawIs(c.raw)});
        CPlayByPlay commentary(random, "Hawks", "Smith", &told);
        EXPECT_EQ(commentary.outOfBoundsReboundText("Bulls"), c.text);
    }
}

TEST_F(PlayByPlayTest, RandomUpToScalesOneDraw) {
    // The result is the whole part of n * raw / 32768, plus 1, so it runs from 1 to n. For n = 5,
    // raw 6553 gives 32765 / 32768, hence 1, and 6554 gives 32770 / 32768, hence 2. The greatest
    // raw value stays at 5 and never reaches 6.
    const struct {
        int n;
        int raw;
        int result;
    } cases[] = {{5, 0, 1}, {5, 6553, 1}, {5, 6554, 2}, {5, 16384, 3}, {5, 32767, 5}, {1, 32767, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.n << " " << c.raw);
        random = generatorWhere({rawIs(c.raw)});
        CPlayByPlay commentary(random, "", "", &told);
        // Both fields are kept for comparison, because this draw is for the caller's use and must
        // not change which texts the object picks next.
        const double variant = commentary.variantDraw;
        const double remark = commentary.remarkDraw;
        EXPECT_EQ(commentary.randomUpTo(c.n), c.result);
        EXPECT_EQ(commentary.variantDraw, variant);
        EXPECT_EQ(commentary.remarkDraw, remark);
    }
}

// How many draws each operation takes, and which fields the fresh ones set:
// a game replays from its seed only if this stays exact.
TEST_F(PlayByPlayTest, DrawsTakenByEachOperation) {
    // Figures that let several count remarks apply, so operations run with something to remark on
    // while their draws are counted.
    const CRemarkPlayer anyone{.fgm2 = 3, .fga2 = 6, .orb = 1, .drb = 2, .ast = 3, .stl = 2, .tov = 3};
    // Which of the two fields the fresh draws overwrite. An operation can take a draw and still be
    // kNone, as the extra basket text does, because that draw is not stored.
    enum EFresh { kNone, kVariant, kBoth };
    // A new operation, or a changed number of draws in an existing one, belongs in this table.
    // Note that the draw for the basket count is taken on a made shot only, and that fixed rebound
    // texts still use up both draws.
    const struct {
        const char* name;
        std::function<void(CPlayByPlay&)> call;
        int draws;
        EFresh fresh;
    } cases[] = {
        {"creation", [](CPlayByPlay&) {}, 0, kNone},
        {"tip", [](CPlayByPlay& c) { c.tipText(); }, 0, kNone},
        {"two made",
         [&](CPlayByPlay& c) { c.twoPointShotText({.made = true}, anyone); }, 0, kNone},
        {"two made and one",
         [&](CPlayByPlay& c) { c.twoPointShotText({.made = true, .shotKind = 2, .andOne = true}, anyone); }, 1, kNone},
        {"two put back and one",
         [&](CPlayByPlay& c) { c.twoPointShotText({.made = true, .shotKind = 2, .putBack = true, .afterBlock = true, .andOne = true}, anyone); }, 1, kNone},
        {"two missed and one",
         [&](CPlayByPlay& c) { c.twoPointShotText({.shotKind = 2, .andOne = true}, anyone); }, 0, kNone},
        {"three four point", [&](CPlayByPlay& c) { c.threePointShotText(true, true, anyone); }, 0, kNone},
        {"free throw", [&](CPlayByPlay& c) { c.freeThrowText(true, "1st", anyone); }, 2, kBoth},
        {"foul", [](CPlayByPlay& c) { c.foulText({}, 5, "Bulls"); }, 0, kNone},
        {"turnover", [&](CPlayByPlay& c) { c.turnoverText(false, anyone); }, 0, kNone},
        {"injury", [](CPlayByPlay& c) { c.injuryText(5); }, 0, kNone},
        {"offensive rebound",
         [&](CPlayByPlay& c) { c.offensiveReboundText("Smith", {.ownShot = true, .looseBall = true, .putBackFollows = true}, anyone); }, 2, kBoth},
        {"defensive rebound", [&](CPlayByPlay& c) { c.defensiveReboundText("Smith", anyone); }, 2, kBoth},
        {"slump", [&](CPlayByPlay& c) { c.shootingSlumpText("Smith", anyone); }, 0, kNone},
        {"pass", [](CPlayByPlay& c) { c.passText("Smith", "Jones"); }, 0, kNone},
        {"assist", [&](CPlayByPlay& c) { c.assistText("Smith", anyone); }, 0, kNone},
        {"steal", [&](CPlayByPlay& c) { c.stealText("Smith", "Jones", anyone); }, 2, kBoth},
        {"block", [](CPlayByPlay& c) { c.blockText("Smith", "Jones"); }, 0, kNone},
        {"three blocked", [](CPlayByPlay& c) { c.threeBlockedText("Smith", "Jones"); }, 0, kNone},
        {"fouled", [](CPlayByPlay& c) { c.fouledText({.shootingFoul = true}, "Jones", 6); }, 0, kNone},
        {"out of bounds", [](CPlayByPlay& c) { c.outOfBoundsReboundText("Bulls"); }, 1, kVariant},
        {"random up to", [](CPlayByPlay& c) { c.randomUpTo(5); }, 1, kNone},
    };
    // A silent object takes the same draws and tells nothing.
    for (const bool telling : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(telling ? "telling" : "silent");
            CRandom game(777);
            // A second generator with the same seed runs alongside and takes the draws the table
            // promises; any difference in number puts the two out of step.
            CRandom replay(777);
            // Values in braces are evaluated from left to right, so the first is the variant draw
            // and the second the remark draw, the order in which the object takes them.
            const double created[2] = {replay.next() / 32768.0, replay.next() / 32768.0};
            CPlayByPlay commentary(game, "Hawks", "Smith", telling ? &told : nullptr);
            EXPECT_EQ(commentary.variantDraw, created[0]);
            EXPECT_EQ(commentary.remarkDraw, created[1]);

            // The string carries over from the earlier cases, so silence has to be judged against
            // its state just before the call.
            const std::string toldBefore = told;
            c.call(commentary);
            if (!telling) {
                EXPECT_EQ(told, toldBefore) << "a silent object told something";
            }

            double taken[2] = {};
            for (int i = 0; i < c.draws; ++i) {
                const double value = replay.next() / 32768.0;
                // The replay generator must advance for each promised draw, but there are just two
                // fields to compare, so further values would not be kept.
                if (i < 2) {
                    taken[i] = value;
                }
            }
            // One more draw from each side settles the count: too many or too few draws in the
            // call would make these values differ.
            EXPECT_EQ(game.next(), replay.next()) << "the generator is out of step";
            // With no stored draw the field must still hold its creation value; otherwise the
            // first fresh draw. The remark field changes only where both are renewed, and then
            // holds the second.
            EXPECT_EQ(commentary.variantDraw, c.fresh == kNone ? created[0] : taken[0]);
            EXPECT_EQ(commentary.remarkDraw, c.fresh == kBoth ? taken[1] : created[1]);
        }
    }
}

// The slump remark is told after the rebound text but reads the creation
// draws: a copy of the object taken before the rebound draws afresh keeps them.
TEST_F(PlayByPlayTest, SlumpRemarkReadsCreationDrawsAfterTheReboundDraws) {
    // These are the two draws the rebound will take: band 9 for its wording and band 9 again for
    // the remark, which leaves the rebound without one.
    random = generatorWhere({inBand(9), inBand(9)});
    CPlayByPlay commentary(random, "Hawks", "Brown", &told);
    // Puts the remark draw into the slump window; together with five misses and no basket below,
    // the struggling remark is due.
    commentary.remarkDraw = 0.35;
    const CRemarkPlayer shooter{.fga2 = 5};
    // The copy has its own two draw fields but appends to the same string, so its remark lands
    // after the rebound text. Taken after the rebound call, it would hold the fresh draws instead.
    const CPlayByPlay beforeRebound = commentary;
    commentary.defensiveReboundText("Jones", {});
    beforeRebound.shootingSlumpText("Smith", shooter);
    EXPECT_EQ(told, "Rebound in traffic by Jones.\nSmith is struggling with his shot.\n");
    // The original object now has its remark draw in band 9, so the same question with the same
    // figures yields nothing. This is why the copy is needed.
    EXPECT_EQ(commentary.shootingSlumpText("Smith", shooter), "");
}

}  // namespace
}  // namespace brellion
