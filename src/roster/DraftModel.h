#pragma once

#include "data/Player.h"
#include "data/Prompt.h"
#include "data/Random.h"
#include "data/RosterFile.h"
#include "data/TeamControl.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The "League Draft" dialog without its toolkit: the league's teams take turns
// choosing players from a pool, the computer by a positional plan for the teams
// it runs, the user by double-click for the others. OK writes the drafted rosters
// into half A of the league's roster file and empties its free agents.
namespace brellion {

class CPlayByPlay;

constexpr int kDraftRounds = 14;
constexpr int kMaxDraftPool = 480;
constexpr int kDraftPositions = 5;  // PG, SG, SF, PF, C

// Half A as the draft's OK writes it, in one place so that it can become one
// change of the league.
void writeDraft(const std::string& dataFolder, const std::string& leagueName, const CRosterData& rosters);

// The details line of a player as the dialog shows it.
std::string draftDetailsLine(const CPlayer& player);

class CDraftModel {
public:
    static constexpr const char* kTitle = "League Draft";
    static constexpr const char* kReverseCaption = "Reverse draft order every other round";
    static constexpr const char* kYourPick = "%1 General Manager please make your selection.";
    static constexpr const char* kTenRounds = "At least ten rounds must be completed before saving the league.";
    static constexpr const char* kSaveQuestion = "Are you sure you want to save the player draft?";
    static constexpr const char* kCancelQuestion =
        "Any draft choices made will be lost.\n Are you sure you want to cancel?";
    static const std::array<const char*, kDraftPositions>& positionCaptions();

    // Reads the league file of `leagueName` and the players of half A of the
    // source roster file: `sourceLeague`'s with its free agents when
    // `includeAllPlayers`, else the league's own without free agents. The
    // computer's draws come from `random`, the program's one generator.
    CDraftModel(std::string dataFolder, std::string leagueName, std::string sourceLeague, bool includeAllPlayers,
                CRandom& random);

    // Lists. The player lists hold the names of the undrafted players.
    std::vector<std::string> allPlayerLines() const;
    std::vector<std::string> positionLines(int position) const;  // 0 PG .. 4 C (kPositionNames 1 .. 5)
    std::vector<std::string> draftOrderLines() const;
    int selectedOrderRow() const { return orderRow; }
    // The one line of the control list: the control of the selected draft position.
    std::vector<std::string> controlLines() const;
    // The picks of the selected draft position, "%3s %-16s" with position and name.
    std::vector<std::string> pickLines() const;
    const std::vector<std::string>& logLines() const { return log; }
    int selectedPlayerRow() const { return playerRow; }
    std::string detailsLine() const;
    bool reverseChecked() const { return reverseBox; }
    bool draftEnabled() const { return draftButton; }
    std::optional<int> rememberedOrderRow() const { return remembered; }

    int teamCount() const { return teams; }
    int currentRound() const { return round; }
    int currentPick() const { return pick; }
    bool draftStarted() const { return started; }
    bool draftOver() const { return over; }
    bool awaitingUserPick() const { return awaiting; }
    // The league team (1-based number) picking at a draft position, and its control.
    int orderTeam(int position) const { return draftOrder[position]; }
    // The player picked at a draft position (1..teamCount) into a slot (1..15), if any.
    const CPlayer* pickAt(int position, int slot) const;
    int poolSize() const { return static_cast<int>(pool.size()); }
    const std::string& dataFolder() const { return folder; }
    const std::string& leagueName() const { return league; }
    // The player of a line of All Players (position -1) or of a position list; null outside it.
    const CPlayer* listedPlayer(int position, int row) const;
    // The player of a line of pickLines() and the team he was picked for; null outside them.
    const CPlayer* pickedPlayer(int row) const;
    std::string pickingTeam() const;

    // Events. Rows outside their list are ignored.
    void selectOrder(int row);
    void clickControl();
    void doubleClickOrder(int row);
    void selectPlayer(int row);
    void setReverse(bool checked) { reverseBox = checked; }
    void pressDraft(CPrompt& prompt);
    // A double-click on a line of All Players (position -1) or of a position list.
    void doubleClickPlayer(int position, int row);
    // True when the dialog closes; OK has then written the roster file.
    bool pressOk(CPrompt& prompt);
    bool pressCancel(CPrompt& prompt);

    // The 32 rosters that OK writes, by league team number.
    CRosterData draftedRosters() const;

private:
    std::string folder;
    std::string league;
    CRandom& random;
    std::array<std::string, kMaxTeams + 1> teamNames;  // by league team number

    int teams = 0;
    std::array<int, kMaxTeams + 1> draftOrder{};
    std::array<ETeamControl, kMaxTeams + 1> draftControl{};
    std::vector<CPlayer> pool;
    std::vector<int> ranking;  // allPlayers: pool indexes in ranking order
    std::vector<bool> drafted;  // by allPlayers entry
    std::vector<int> undrafted;  // the All Players lines: allPlayers entries
    std::array<std::vector<int>, kDraftPositions> positionEntries;  // the position lists' lines
    std::array<std::array<int, kTeamSlots + 1>, kMaxTeams + 1> picks;  // allPlayers entry, -1 none
    std::vector<std::string> log;

    int orderRow = -1;
    int playerRow = -1;
    std::optional<int> remembered;
    bool reverseBox = true;
    bool reverseEveryOtherRound = true;
    bool draftButton = true;
    int pick = 1;
    int round = 1;
    bool started = false;
    bool over = false;
    bool awaiting = false;
    bool roundReversed = false;

    void loadLeague();
    void loadPool(const std::string& rosterPath, bool includeAllPlayers);
    void rankPlayers();
    const CPlayer& entryPlayer(int entry) const { return pool[ranking[entry]]; }
    int positionOf(int entry) const;
    bool everyoneDrafted() const;
    bool firstPickOfRound() const { return pick == (roundReversed ? teams : 1); }
    int chooseSlot(int position, CPlayByPlay& draws) const;
    int bestUndrafted(int slot) const;
    void computerPick(int position, CPlayByPlay& draws);
    void enterPick(int position, int slot, int entry);
    void logPick(int position, int entry);
    void removeLines(int entry);
    // True when the turn ended a round.
    bool advanceTurn();
};

}  // namespace brellion
