#pragma once

#include "data/TeamControl.h"
#include "roster/RosterWorkingSet.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The rules of trades, signings and releases as plain functions on the editor's
// working set: each first checks and returns the reason it is refused, then acts.
namespace brellion {

constexpr int kMaxOffered = 4;
constexpr int kMaxTradeRoster = 20;

inline bool isUserControlled(ETeamControl control) { return control == ETeamControl::Play; }

// One team of a trade: its number (1..32), name, control and the names it offers.
struct CTradeSide {
    int team = 0;
    std::string name;
    ETeamControl control = ETeamControl::Simulate;
    std::vector<std::string> offered;
};

enum class ETradeVerdict {
    NoPlayers,
    BothComputer,
    SameTeam,
    TooLarge,
    InjuryRefused,
    Rejected,
    AcceptedByComputer,
    AcceptedByUsers,
};

struct CTradeOutcome {
    ETradeVerdict verdict = ETradeVerdict::NoPlayers;
    std::string message;  // what the screen shows; empty for the same team on both sides
    int decidingSide = 1;
    std::array<double, 3> oldStrength{};  // by side 1..2
    std::array<std::optional<double>, 3> newStrength{};
    CRosterWorkingSet result;  // the rosters and pool if the trade is carried out

    bool accepted() const {
        return verdict == ETradeVerdict::AcceptedByComputer || verdict == ETradeVerdict::AcceptedByUsers;
    }
};

// The whole evaluation of "Attempt Trade": the candidate result and the decision.
// Every player's `trueRating` (with his injury games) and `team` must be current.
CTradeOutcome evaluateTrade(const CRosterWorkingSet& set, const CTradeSide& a, const CTradeSide& b);

// The computer's ranking: highest first, in the exchange order of the trade screen.
void orderByTrueRating(std::vector<CPlayer>& roster);

// A refusal of a signing or a release. The screen shows only the ones marked
// shown; the others it passes over without a word.
struct CRefusal {
    std::string reason;
    bool shown = false;
};

// Releasing the player of `slot` (1..15; 0: none selected) of a team into the pool.
std::optional<CRefusal> releaseRefusal(const CRosterWorkingSet& set, int team, ETeamControl control, int slot);
void releasePlayer(CRosterWorkingSet& set, int team, int slot);

// Signing free agent `agent` (1..96; 0: none selected) for a team.
std::optional<CRefusal> signRefusal(const CRosterWorkingSet& set, int team, ETeamControl control, int agent);
void signFreeAgent(CRosterWorkingSet& set, int team, int agent);

}  // namespace brellion
