/*
 * Checks evaluateTrade, orderByTrueRating, the release and sign refusals and the two moves they
 * guard against rosters built in memory. The fixture holds one CRosterWorkingSet, which tests fill
 * through fillTeam and addFreeAgent and read back through names and pool. evaluateTrade hands its
 * new rosters back in outcome.result, while releasePlayer and signFreeAgent change the set they
 * are given. Team, roster slot and free agent numbers count from 1, and a player's value is small
 * enough that the expected strengths can be added by hand.
 */
#include "roster/trade_rules.h"

#include "data/ratings.h"

#include <gtest/gtest.h>

#include <initializer_list>

// The trade, signing and release rules on small hand-made rosters: two teams,
// "Hawks" (team 1) and "Owls" (team 2), and a pool of free agents.
namespace brellion {
namespace {

// The centre is written with a leading blank, " C", and the tests that add centres to the pool
// spell it the same way.
const char* const kPositions[] = {"PG", "SG", "SF", "PF", " C"};

// A player whose trueRating is `value`: only steals count, one game, neutral defense.
CPlayer rated(const std::string& name, const std::string& position, int value, int injury = 0) {
    CPlayer p;
    p.name = name;
    p.position = position;
    p.games = 1;
    p.minutes = 30 + value;  // tells players of the same name apart
    p.steals = value;
    p.defMovement = p.defPenetration = p.defPost = p.defTransition = 5;
    p.injuryGames = injury;
    // The two computations come last because they work from the figures filled in above.
    computeProduction(p, 2);
    p.computeTrueRating(injury);
    return p;
}

class Trades : public ::testing::Test {
protected:
    Trades() {
        set.rosters.teamNames[1] = "Hawks";
        set.rosters.teamNames[2] = "Owls";
    }

    // Players named <prefix>1.. with these values, positions cycling PG SG SF PF C.
    void fillTeam(int team, const std::string& prefix, std::initializer_list<int> values) {
        // Slots count from 1 while kPositions counts from 0, hence (s - 1) % 5: slots 5 and 10 get
        // the centres and slot 12 an SG. Slots past the end of the list keep what they held.
        int s = 0;
        for (int value : values) {
            ++s;
            set.rosters.teams[team][s] = rated(prefix + std::to_string(s), kPositions[(s - 1) % 5], value);
            set.rosters.teams[team][s].team = set.rosters.teamNames[team];
        }
    }
    // The count is raised first, so the first free agent lands at index 1. The caller must not add
    // more than kFreeAgentSlots.
    void addFreeAgent(const CPlayer& player) { set.rosters.freeAgents[++set.freeAgentCount] = player; }

    // A side names its offered players by name, not by slot, so a test must use the names fillTeam
    // built.
    CTradeSide side(int team, ETeamControl control, std::vector<std::string> offered) const {
        return CTradeSide{team, set.rosters.teamNames[team], control, std::move(offered)};
    }

    // Empty slots are skipped, so entry i of the list is slot i + 1 only while the roster has no
    // gap before it.
    std::vector<std::string> names(const CRosterWorkingSet& result, int team) const {
        std::vector<std::string> list;
        for (int s = 1; s <= kTeamSlots; ++s)
            if (!result.rosters.teams[team][s].isEmpty()) list.push_back(result.rosters.teams[team][s].name);
        return list;
    }
    // Reads no further than freeAgentCount; what lies beyond the count has to be checked on the
    // array itself.
    std::vector<std::string> pool(const CRosterWorkingSet& result) const {
        std::vector<std::string> list;
        for (int n = 1; n <= result.freeAgentCount; ++n) list.push_back(result.rosters.freeAgents[n].name);
        return list;
    }

    CRosterWorkingSet set;
};

// Each case has one reason to be stopped: the first has a user's team and two different teams but
// no players, the second has players but no user, the third has both but names team 1 twice. The
// last one carries an empty message.
TEST_F(Trades, StopsBeforeAnyEvaluation) {
    fillTeam(1, "h", {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    fillTeam(2, "o", {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    struct CCase {
        CTradeSide a, b;
        ETradeVerdict verdict;
        const char* message;
    } cases[] = {
        {side(1, ETeamControl::Play, {}), side(2, ETeamControl::Simulate, {}), ETradeVerdict::NoPlayers, "No players are involved in the trade."},
        {side(1, ETeamControl::Simulate, {"h1"}), side(2, ETeamControl::Simulate, {"o1"}), ETradeVerdict::BothComputer,
         "At least one team involved in a trade must be player controlled."},
        {side(1, ETeamControl::Play, {"h1"}), side(1, ETeamControl::Simulate, {"h2"}), ETradeVerdict::SameTeam, ""},
    };
    for (const CCase& c : cases) {
        const CTradeOutcome outcome = evaluateTrade(set, c.a, c.b);
        EXPECT_EQ(outcome.verdict, c.verdict);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_FALSE(outcome.accepted());
    }
}

// The Owls' best twelve add up to 66. They give two 8s for one 8 (h3), which leaves 13 players
// whose best twelve add up to 60, so the computer's side refuses. The Hawks are played by a user
// and are not the deciding side.
TEST_F(Trades, AComputerTeamWhoseBestTwelveLoseValueRejects) {
    fillTeam(1, "h", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1});
    fillTeam(2, "o", {8, 8, 7, 7, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2});
    const CTradeOutcome outcome = evaluateTrade(set, side(1, ETeamControl::Play, {"h3"}), side(2, ETeamControl::Simulate, {"o1", "o2"}));
    EXPECT_EQ(outcome.verdict, ETradeVerdict::Rejected);
    EXPECT_EQ(outcome.message, "Owls rejects the trade.");
    EXPECT_EQ(outcome.decidingSide, 2);
    EXPECT_DOUBLE_EQ(outcome.oldStrength[2], 8 + 8 + 7 + 7 + 6 + 6 + 5 + 5 + 4 + 4 + 3 + 3);
    EXPECT_DOUBLE_EQ(*outcome.newStrength[2], 8 + 7 + 7 + 6 + 6 + 5 + 5 + 4 + 4 + 3 + 3 + 2);
}

// By value the Hawks would gain, two 1s for a 9, so the refusal can come only from the roster they
// are left with. A side that cannot be completed has no new strength at all, which is why
// newStrength is tested for a value here.
TEST_F(Trades, AComputerTeamLeftWithElevenRefuses) {
    fillTeam(1, "h", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    fillTeam(2, "o", {9, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    addFreeAgent(rated("guard", "PG", 9));  // no centre among the free agents
    // The Hawks give both their centres for one guard: 11 players, no centre to sign.
    const CTradeOutcome outcome = evaluateTrade(set, side(1, ETeamControl::Simulate, {"h5", "h10"}), side(2, ETeamControl::Play, {"o1"}));
    EXPECT_EQ(outcome.decidingSide, 1);
    EXPECT_FALSE(outcome.newStrength[1].has_value());
    EXPECT_EQ(outcome.verdict, ETradeVerdict::Rejected);
    EXPECT_EQ(outcome.message, "Hawks rejects the trade.");
}

// The Owls give both centres (o5, o10) for a guard and stand at 11 without a centre. They sign the
// 5 and the 3 and end with 13. The 8 is passed over because he is no centre, the 6 because his
// team is still "Hawks".
TEST_F(Trades, AComputerTeamWithoutCentresSignsTheTwoBestItMay) {
    fillTeam(1, "h", {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    fillTeam(2, "o", {2, 2, 2, 2, 1, 2, 2, 2, 2, 1, 2, 2});
    addFreeAgent(rated("weak centre", " C", 3));
    addFreeAgent(rated("good centre", " C", 5));
    CPlayer former = rated("former hawk", " C", 6);
    former.team = "Hawks";  // released by a trading team: not signed back
    addFreeAgent(former);
    addFreeAgent(rated("best forward", "PF", 8));
    const CTradeOutcome outcome = evaluateTrade(set, side(1, ETeamControl::Play, {"h1"}), side(2, ETeamControl::Simulate, {"o5", "o10"}));
    ASSERT_EQ(outcome.verdict, ETradeVerdict::AcceptedByComputer);
    EXPECT_EQ(outcome.message, "Owls accept the trade.");
    const auto owls = names(outcome.result, 2);
    EXPECT_EQ(owls.size(), 13u);
    // The result is ordered by rating: h1 with 9, then the signed 5 and 3, ahead of the remaining
    // 2s.
    EXPECT_EQ(owls[0], "h1");
    EXPECT_EQ(owls[1], "good centre");
    EXPECT_EQ(owls[2], "weak centre");
    // The two signed centres held places 1 and 2 of the pool; those behind them move up and keep
    // their order.
    EXPECT_EQ(pool(outcome.result), (std::vector<std::string>{"former hawk", "best forward"}));
    EXPECT_EQ(names(outcome.result, 1).size(), 13u);
}

// Between users nobody signs, and a 16-player team sends its two lowest to the pool.
TEST_F(Trades, ASixteenPlayerResultSendsTheTwoLowestToThePool) {
    // The Hawks give one and get three: 14 - 1 + 3 = 16. The lowest two, h11 with 2 and h13 with
    // 1, leave in that order, behind the agent already in the pool. The Owls drop to 10 and still
    // sign nobody.
    fillTeam(1, "h", {10, 3, 12, 5, 7, 6, 4, 11, 8, 9, 2, 13, 1, 14});
    fillTeam(2, "o", {20, 21, 22, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    addFreeAgent(rated("agent", "SG", 4));
    const CTradeOutcome outcome =
        evaluateTrade(set, side(1, ETeamControl::Play, {"h1"}), side(2, ETeamControl::Play, {"o1", "o2", "o3"}));
    ASSERT_EQ(outcome.verdict, ETradeVerdict::AcceptedByUsers);
    EXPECT_EQ(outcome.message, "Hawks and Owls accept the trade.");
    const auto hawks = names(outcome.result, 1);
    EXPECT_EQ(hawks, (std::vector<std::string>{"o3", "o2", "o1", "h14", "h12", "h3", "h8", "h10", "h9", "h5", "h6",
                                               "h4", "h7", "h2"}));
    // Compares the neighbours 1-2 up to 13-14, the last filled pair.
    for (int s = 1; s < 14; ++s)
        EXPECT_GE(outcome.result.rosters.teams[1][s].trueRating, outcome.result.rosters.teams[1][s + 1].trueRating);
    EXPECT_TRUE(outcome.result.rosters.teams[1][15].isEmpty());
    EXPECT_EQ(pool(outcome.result), (std::vector<std::string>{"agent", "h11", "h13"}));
    EXPECT_EQ(outcome.result.freeAgentCount, 3);
}

// b and c both have 3 and come out exchanged. A stable sort would give b, c, d, a and fail here,
// so the ordering must not be replaced by one.
TEST_F(Trades, TheOrderingExchangesEqualValuesAsTheScreenDoes) {
    std::vector<CPlayer> roster = {rated("a", "PG", 1), rated("b", "PG", 3), rated("c", "PG", 3), rated("d", "PG", 2)};
    orderByTrueRating(roster);
    std::vector<std::string> order;
    for (const CPlayer& p : roster) order.push_back(p.name);
    EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "d", "a"}));
}

// Four and five games lie on either side of the limit. The Owls give a player worth 0, so value
// never speaks against the trade and the injury alone decides.
TEST_F(Trades, AnOfferedPlayerOutFiveGamesStopsWhatTheComputerWouldAccept) {
    for (int injury : {4, 5}) {
        SCOPED_TRACE(injury);
        fillTeam(1, "h", {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
        fillTeam(2, "o", {0, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
        // Takes the place of h1 after the refill, so each pass starts from the same rosters with a
        // new injury.
        set.rosters.teams[1][1] = rated("hurt", "PG", 9, injury);
        const CTradeOutcome outcome = evaluateTrade(set, side(1, ETeamControl::Play, {"hurt"}), side(2, ETeamControl::Simulate, {"o1"}));
        if (injury == 4) {
            EXPECT_EQ(outcome.verdict, ETradeVerdict::AcceptedByComputer);
            EXPECT_EQ(outcome.message, "Owls accept the trade.");
        } else {
            EXPECT_EQ(outcome.verdict, ETradeVerdict::InjuryRefused);
            EXPECT_EQ(outcome.message, "Trade refused because of player injury of more than four games.");
        }
        // Between users the injury does not count.
        EXPECT_EQ(evaluateTrade(set, side(1, ETeamControl::Play, {"hurt"}), side(2, ETeamControl::Play, {"o1"})).verdict,
                  ETradeVerdict::AcceptedByUsers);
    }
}

// The Hawks would have 14 + 4 = 18 players and must send four to a pool that already holds 96. An
// empty offer on one side is allowed as long as the other side offers somebody.
TEST_F(Trades, APoolThatWouldOverflowIsRefused) {
    fillTeam(1, "h", {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    fillTeam(2, "o", {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    for (int n = 1; n <= kFreeAgentSlots; ++n) addFreeAgent(rated("agent " + std::to_string(n), "SG", 1));
    const CTradeOutcome outcome =
        evaluateTrade(set, side(1, ETeamControl::Play, {}), side(2, ETeamControl::Play, {"o1", "o2", "o3", "o4"}));
    EXPECT_EQ(outcome.verdict, ETradeVerdict::TooLarge);
    EXPECT_EQ(outcome.message, "Trade refused: the free agents would number more than 96.");
}

TEST_F(Trades, ReleaseAtItsLimits) {
    fillTeam(1, "h", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(releaseRefusal(set, 1, ETeamControl::Simulate, 3)->reason, "Team releasing a player must be player controlled.");
    EXPECT_TRUE(releaseRefusal(set, 1, ETeamControl::Simulate, 3)->shown);
    // Slot 0 is no player: the release is refused, but the refusal is marked as not to be shown.
    EXPECT_FALSE(releaseRefusal(set, 1, ETeamControl::Play, 0)->shown);
    addFreeAgent(rated("h3", "SG", 1));
    EXPECT_EQ(releaseRefusal(set, 1, ETeamControl::Play, 3)->reason, "A free agent named h3 is already in the pool.");
    // Renaming the free agent removes the clash of names, so the same release is now allowed; an
    // empty refusal means yes.
    set.rosters.freeAgents[1].name = "someone";
    ASSERT_FALSE(releaseRefusal(set, 1, ETeamControl::Play, 3));
    releasePlayer(set, 1, 3);
    // The players behind the released one move up, and the slot number stored in each must follow:
    // h4 now sits in slot 3 and says so.
    EXPECT_EQ(names(set, 1), (std::vector<std::string>{"h1", "h2", "h4", "h5", "h6", "h7", "h8", "h9", "h10"}));
    EXPECT_EQ(set.rosters.teams[1][3].slot, 3);
    for (int s = 10; s <= kTeamSlots; ++s) EXPECT_TRUE(set.rosters.teams[1][s].isEmpty());
    EXPECT_EQ(pool(set), (std::vector<std::string>{"someone", "h3"}));
    while (set.freeAgentCount < kFreeAgentSlots) addFreeAgent(rated("a" + std::to_string(set.freeAgentCount), "PG", 1));
    EXPECT_EQ(releaseRefusal(set, 1, ETeamControl::Play, 1)->reason, "The free agents already number 96.");
}

// Refusals are asked for with a pool index as the last argument, and that index shifts after each
// signing: "last" is 3 at first and 2 once "first" is gone.
TEST_F(Trades, SignAtItsLimits) {
    fillTeam(1, "h", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    EXPECT_EQ(signRefusal(set, 1, ETeamControl::Play, 1)->reason, "There are no free agents.");
    addFreeAgent(rated("first", "SG", 1));
    addFreeAgent(rated("h2", "SG", 1));
    addFreeAgent(rated("last", "SG", 1));
    EXPECT_EQ(signRefusal(set, 1, ETeamControl::Simulate, 1)->reason, "Team signing a free agent must be player controlled.");
    EXPECT_EQ(signRefusal(set, 1, ETeamControl::Play, 2)->reason, "Hawks already has a player named h2.");
    ASSERT_FALSE(signRefusal(set, 1, ETeamControl::Play, 1));
    signFreeAgent(set, 1, 1);
    EXPECT_EQ(set.rosters.teams[1][14].name, "first");
    EXPECT_EQ(pool(set), (std::vector<std::string>{"h2", "last"}));
    // When the pool closes up, its very last place has to be cleared too, or a copy could stay
    // behind there.
    EXPECT_TRUE(set.rosters.freeAgents[kFreeAgentSlots].isEmpty());
    EXPECT_EQ(signRefusal(set, 1, ETeamControl::Play, 2)->reason, "Hawks already has 14 players.");
    set.rosters.teams[1][14] = emptySlot(14);
    // With slots 2 and 14 both empty, the signing fills the lower one.
    set.rosters.teams[1][2] = emptySlot(2);
    signFreeAgent(set, 1, 2);
    EXPECT_EQ(set.rosters.teams[1][2].name, "last");
    signFreeAgent(set, 1, 1);
    EXPECT_EQ(set.freeAgentCount, 0);
    EXPECT_EQ(signRefusal(set, 1, ETeamControl::Play, 1)->reason, "There are no free agents.");
}

}  // namespace
}  // namespace brellion
