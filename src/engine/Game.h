#pragma once

#include "data/Player.h"
#include "data/BoxLine.h"
#include "data/LeagueFile.h"
#include "engine/PlayerRates.h"
#include "data/Random.h"
#include "engine/Side.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace brellion {

constexpr int kGameSlots = 30;  // visitor 1..15, home 16..30
constexpr int kSlotsPerSide = 15;
constexpr int kDressed = 12;  // players who dress for a game
constexpr int kPositions = 5;
constexpr int kQuarters = 4;
constexpr int kFirstOvertime = kQuarters + 1;  // the period after regulation
constexpr int kQuarterSeconds = 720;
constexpr int kOvertimeSeconds = 300;
constexpr int kRegulationSeconds = kQuarters * kQuarterSeconds;
constexpr int kCrunchTime = kRegulationSeconds - 5 * 60;  // seconds since the tip: the last five minutes begin

// The side a game slot belongs to.
constexpr ESide sideOfSlot(int slot) { return slot > kSlotsPerSide ? ESide::Home : ESide::Visitor; }
// The slot of a side's totals line: 15 or 30.
constexpr int teamLineSlot(ESide side) { return sideNumber(side) * kSlotsPerSide; }
// The first slot of a side: 1 or 16.
constexpr int firstSlotOf(ESide side) { return (sideNumber(side) - 1) * kSlotsPerSide + 1; }

// The game in progress: both teams' players with their rates and box lines,
// the clock and the generator that decides every draw of the game.
class CGame {
public:
    explicit CGame(std::uint32_t seed = CRandom::clockSeed()) : random(seed) {}

    // A fresh game in place: the same as a newly made one, but the names keep
    // their storage, which matters when games are played by the thousand.
    void reset(std::uint32_t seed) {
        secondsPerPossession = 0.0;
        defense.fill(0.0);
        clock = kQuarterSeconds;
        period = 1;
        players.fill(CPlayer{});
        slotRates.fill(CPlayerRates{});
        ++ratesChanges.value;
        teamRates.fill(CPlayerRates{});
        box.fill(CBoxLine{});
        statInjury.fill(0);
        leagueTeamNames.fill(std::string{});
        random = CRandom(seed);
    }

    double secondsPerPossession = 0.0;
    // Each side's defence beyond its players' figures: points of field-goal
    // percentage its opponents shoot better (negative: worse) against it.
    CPerSide<double> defense{};
    int clock = kQuarterSeconds;  // seconds left in the period
    int period = 1;               // 1..4 quarters, kFirstOvertime and up overtimes
    std::array<CPlayer, kGameSlots + 1> players;
    CPerSide<CPlayerRates> teamRates;
    std::array<CBoxLine, kGameSlots + 1> box;  // slots 15 and 30: the team lines
    // Each slot's games still to miss, as the statistics file has it: all a game
    // reads of a player's statistics record, so that is all it keeps.
    std::array<int, kGameSlots + 1> statInjury{};
    CLeagueTeamNames leagueTeamNames;  // for the statistics blocks
    CRandom random;

    // Seconds played since the opening tip: four quarters, then overtimes.
    int elapsedSeconds() const {
        if (period < kFirstOvertime) return period * kQuarterSeconds - clock;
        return kRegulationSeconds + (period - kQuarters) * kOvertimeSeconds - clock;
    }

    const CPlayerRates& rates(int slot) const { return slotRates[slot]; }
    // A slot's rates to change. Every change goes through here, so that what
    // the engine works out once from the rates is worked out again.
    CPlayerRates& changeRates(int slot) {
        ++ratesChanges.value;
        return slotRates[slot];
    }
    // Grows with every change of the rates: figures worked out from them are
    // current while it stays where it was.
    std::uint64_t ratesChangeCount() const { return ratesChanges.value; }

private:
    // A game assigned from another takes its rates too, so the count grows
    // past both: it never comes back to a value seen with other rates.
    struct CChangeCount {
        std::uint64_t value = 1;
        CChangeCount() = default;
        CChangeCount(const CChangeCount&) = default;
        CChangeCount& operator=(const CChangeCount& other) {
            value = std::max(value, other.value) + 1;
            return *this;
        }
    };

    std::array<CPlayerRates, kGameSlots + 1> slotRates;
    CChangeCount ratesChanges;
};

}  // namespace brellion
