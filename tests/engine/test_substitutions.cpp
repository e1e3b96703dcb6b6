#include "EngineScenario.h"

#include <gtest/gtest.h>

#include <set>

namespace brellion {
namespace {

using test::CEngineScenario;

// Reserves on the floor, so a check has to bring the right players back.
void benchTheStarters(CEngineScenario& s) {
    for (int f = 1; f <= kPositions; ++f) s.doc.onFloor[1][f] = 5 + f;
}

// The 2nds become each position's primary player.
void makeSecondsPrimary(CEngineScenario& s) {
    for (int f = 1; f <= kPositions; ++f) s.doc.rotation[1][f][1].slot = 5 + f;
}

TEST(SubstitutionWindows, StartersReturnAtTheStartOfEachHalf) {
    const struct {
        int period;
        int clock;
    } times[] = {{1, 720}, {1, 480}, {2, 60}, {3, 720}, {3, 480}};  // e = 0, 240, 1380, 1440, 1680
    for (const auto& t : times) {
        CEngineScenario s;
        makeSecondsPrimary(s);
        benchTheStarters(s);
        s.setTime(t.period, t.clock);
        s.engine().substitutionCheck();
        for (int f = 1; f <= kPositions; ++f) EXPECT_EQ(s.onFloor(1, f), f) << t.period << " " << t.clock;
    }
}

TEST(SubstitutionWindows, PrimaryPlayersCloseEachHalf) {
    const struct {
        int period;
        int clock;
    } times[] = {{2, 240}, {2, 100}, {4, 300}, {4, 10}, {6, 200}};  // e = 1200, 1340, 2580, 2870, overtime
    for (const auto& t : times) {
        CEngineScenario s;
        makeSecondsPrimary(s);
        s.setTime(t.period, t.clock);
        s.engine().substitutionCheck();
        for (int f = 1; f <= kPositions; ++f) EXPECT_EQ(s.onFloor(1, f), 5 + f) << t.period << " " << t.clock;
    }
}

TEST(SubstitutionWindows, AStarterInFoulTroubleCannotReturn) {
    CEngineScenario s;
    makeSecondsPrimary(s);
    benchTheStarters(s);
    s.setTime(1, 500);  // e = 220: starters' window, but two fouls in the first quarter
    s.box(1).pf = 2;
    int starterBack = 0;
    for (int i = 0; i < 300; ++i) {
        s.engine().substitutionCheck();
        starterBack += s.onFloor(1, 1) == 1;
    }
    EXPECT_GT(starterBack, 10);  // the one-in-ten pardon
    EXPECT_LT(starterBack, 120);
}

// Share of checks in which the starting PG plays, over the same seeds.
int starterPlays(int period, int clock, int fouls) {
    int plays = 0;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        CEngineScenario s(seed);
        s.setTime(period, clock);
        s.screen().lastUpdate = s.game().elapsedSeconds();  // nobody is tired
        s.box(1).pf = fouls;
        s.engine().substitutionCheck();
        plays += s.onFloor(1, 1) == 1;
    }
    return plays;
}

TEST(FoulTrouble, ThreeFoulsSitAStarterInTheSecondQuarterOnly) {
    const int clean = starterPlays(2, 440, 0);  // e = 1000
    const int troubled = starterPlays(2, 440, 3);
    EXPECT_GT(clean, 100);
    EXPECT_LT(troubled, clean * 0.2);
    EXPECT_EQ(starterPlays(3, 360, 3), starterPlays(3, 360, 0));  // e = 1800: not trouble yet
    EXPECT_EQ(starterPlays(3, 360, 6), 0);
}

TEST(FoulTrouble, AFouledOutPlayerNeverPlaysForTheComputer) {
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        CEngineScenario s(seed);
        s.setTime(4, 100);
        s.box(1).pf = 6;
        s.engine().substitutionCheck();
        for (int f = 1; f <= kPositions; ++f) EXPECT_NE(s.onFloor(1, f), 1);
    }
}

// A rotation planned by share at e = 1440, the start of the second half: the
// PG's candidates are the starter (slot 1, 32 minutes planned), his reserve
// (slot 6, 16) and a third (slot 11, 16); each is planned 960, 480 and 480
// seconds by then.
TEST(ShareRotation, TheCandidateFurthestBehindHisShareComesIn) {
    const struct {
        int played[3];
        int fouledOut;  // 0 or the slot with six fouls
        int expected;
    } cases[] = {
        {{960, 240, 480}, 0, 6},   // the reserve 240 seconds behind, the others on plan
        {{600, 240, 480}, 0, 1},   // the starter 360 behind
        {{600, 0, 480}, 6, 1},     // the reserve further behind, but fouled out
        {{960, 480, 100}, 0, 11},  // the third
    };
    const int slots[] = {1, 6, 11};
    for (const auto& c : cases) {
        CEngineScenario s;
        s.doc.tuning.minutesFromShare = true;
        s.setTime(3, 720);
        s.screen().lastUpdate = s.game().elapsedSeconds();
        for (int i = 0; i < 3; ++i) s.box(slots[i]).secondsPlayed = c.played[i];
        if (c.fouledOut) s.box(c.fouledOut).pf = 6;
        s.engine().substitutionCheck();
        EXPECT_EQ(s.onFloor(1, 1), c.expected) << c.played[0] << " " << c.played[1] << " " << c.played[2];
    }
}

// Every PG candidate (slots 1, 6 and 11) 100 seconds ahead of his share at
// e = 1440, the rest of the team on plan: a teammate behind his share plays
// the position; with nobody behind, the candidate least ahead does.
TEST(ShareRotation, ATeammateBehindHisSharePlaysWhenEveryCandidateIsAhead) {
    const struct {
        int reserveSgPlayed;  // slot 7, planned 480
        int expected;
    } cases[] = {{280, 7}, {480, 1}};
    for (const auto& c : cases) {
        CEngineScenario s;
        s.doc.tuning.minutesFromShare = true;
        s.setTime(3, 720);
        s.screen().lastUpdate = s.game().elapsedSeconds();
        for (int slot = 1; slot <= kDressed; ++slot)
            s.box(slot).secondsPlayed = static_cast<int>(s.rates(slot).minutesPerGame * 30);
        for (int slot : {1, 6, 11}) s.box(slot).secondsPlayed += 100;
        s.box(7).secondsPlayed = c.reserveSgPlayed;
        s.engine().substitutionCheck();
        EXPECT_EQ(s.onFloor(1, 1), c.expected) << c.reserveSgPlayed;
    }
}

// Only the last five minutes keep their fixed players: the primary PG, far
// ahead of his share, still closes the game but sits before.
TEST(ShareRotation, OnlyTheClosingMinutesKeepTheirFixedPlayers) {
    const struct {
        int period;
        int clock;
        int expected;
    } cases[] = {{4, 200, 1}, {6, 200, 1}, {4, 400, 6}, {2, 100, 6}};  // e = 2680, overtime, 2480, 1340
    for (const auto& c : cases) {
        CEngineScenario s;
        s.doc.tuning.minutesFromShare = true;
        s.setTime(c.period, c.clock);
        s.screen().lastUpdate = s.game().elapsedSeconds();
        s.box(1).secondsPlayed = s.game().elapsedSeconds();  // on the floor all game
        s.engine().substitutionCheck();
        EXPECT_EQ(s.onFloor(1, 1), c.expected) << c.period << " " << c.clock;
    }
}

TEST(GarbageTime, TheLeadThatStartsIt) {
    const struct {
        int period;
        int clock;
        int lead;
        int garbage;
    } cases[] = {
        {2, 440, 49, 1}, {2, 440, 48, 0},  // 49 before the fourth quarter
        {1, 100, 49, 1}, {1, 100, 48, 0},
        {4, 700, 37, 1}, {4, 700, 36, 0},  // 11 minutes left: more than 2 x 11 + 14
        {4, 120, 19, 1}, {4, 120, 18, 0},  // 2 minutes left: more than 18
        {5, 250, 15, 1}, {5, 250, 14, 0},  // overtime, first 59 seconds past regulation: q = 0
        {5, 200, 13, 1}, {5, 200, 12, 0},  // then q = -1
    };
    for (const auto& c : cases) {
        CEngineScenario s;
        s.setTime(c.period, c.clock);
        s.screen().score = {0, 100, 100 - c.lead};
        s.engine().substitutionCheck();
        EXPECT_EQ(s.screen().garbageTime, c.garbage) << c.period << " " << c.clock << " " << c.lead;
    }
}

TEST(GarbageTime, OnceStartedItStays) {
    CEngineScenario s;
    s.setTime(2, 440);
    s.screen().score = {0, 100, 40};
    s.engine().substitutionCheck();
    s.screen().score = {0, 100, 99};
    s.engine().substitutionCheck();
    EXPECT_TRUE(s.screen().garbageTime);
}

TEST(PlayingTime, TheFloorPlaysAndTheBenchRests) {
    CEngineScenario s;
    s.box(8).energy = 200;  // a reserve resting
    s.box(9).energy = 500;
    s.setTime(1, 620);  // 100 seconds played
    s.engine().updatePlayingTime();
    for (int f = 1; f <= kPositions; ++f) {
        EXPECT_EQ(s.box(s.onFloor(1, f)).secondsPlayed, 100);
        EXPECT_EQ(s.box(s.onFloor(2, f)).energy, 500);
    }
    EXPECT_EQ(s.box(8).energy, 500);
    EXPECT_EQ(s.box(9).energy, 600);  // never more than his stamina
    EXPECT_EQ(s.box(8).secondsPlayed, 0);
    EXPECT_EQ(s.box(15).secondsPlayed, 0);  // the team line is not on the floor
}

TEST(RandomFill, FewerThanFiveEligiblePlayersStillMakeALineup) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        CEngineScenario s(seed);
        for (int slot = 1; slot <= 12; ++slot) s.box(slot).pf = slot <= 9 ? 6 : 0;  // three eligible
        s.box(12).gameInjury = 4;                                                   // two
        s.setTime(3, 300);
        s.engine().substitutionCheck();
        std::set<int> onFloor;
        for (int f = 1; f <= kPositions; ++f) onFloor.insert(s.onFloor(1, f));
        // The rest are the least bad: the fouled out, who are healthy, before the injured, in slot order.
        EXPECT_EQ(onFloor, (std::set<int>{1, 2, 3, 10, 11}));
    }
}

TEST(UserSubstitutions, TheCheckLeavesAUserTeamAlone) {
    CEngineScenario s;
    s.doc.computerSubsVisitor = false;
    benchTheStarters(s);
    s.box(6).pf = 6;
    s.engine().substitutionCheck();
    for (int f = 1; f <= kPositions; ++f) EXPECT_EQ(s.onFloor(1, f), 5 + f);
}

TEST(UserSubstitutions, ASixthFoulOpensTheDialogForAUserTeam) {
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        CEngineScenario s(seed);
        s.doc.computerSubsHome = false;
        s.forceOutcome(3, EOutcome::Foul);
        for (int f = 1; f <= kPositions; ++f) s.box(s.onFloor(2, f)).pf = 5;
        s.engine().playPossession();
        EXPECT_EQ(s.ui.substituteDialogs, 1) << s.screen().playText;
        EXPECT_NE(s.screen().playText.find(" has fouled out.\n"), std::string::npos);
    }
}

TEST(UserSubstitutions, AutoPlayIsOffWhileTheDialogIsOpen) {
    struct CCheckingUi : test::CRecordingUi {
        CGameContext* doc = nullptr;
        int autoPlaySeen = -1;
        void substitute(CSubstituteModel& model) override {
            autoPlaySeen = doc->autoPlay;
            model.doubleClickRoster(5);  // the 6th player to PG
        }
    } ui;
    CEngineScenario s;
    ui.doc = &s.doc;
    s.doc.autoPlay = true;
    CGameEngine engine(s.doc, s.screen(), ui);
    engine.openSubstituteDialog();
    EXPECT_EQ(ui.autoPlaySeen, 0);
    EXPECT_TRUE(s.doc.autoPlay);
    EXPECT_EQ(s.onFloor(1, 1), 6);
}

}  // namespace
}  // namespace brellion
