#pragma once

#include "data/Prompt.h"
#include "roster/RosterWorkingSet.h"
#include "roster/trade_rules.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The "Trade Sign and Release Players" screen without its toolkit: trades
// between two teams on the left, releases and signings on the right, all on the
// player editor's working set, which the editor takes back when the screen
// closes. The screen writes no file.
namespace brellion {

class CTradeModel {
public:
    static constexpr const char* kTitle = "Trade Sign and Release Players";

    // Reads the league file (teams, control), the schedule file's length and the
    // statistics file's injuries; packs the free agents.
    CTradeModel(std::string dataFolder, std::string leagueName, double lgProduction48, CRosterWorkingSet workingSet);

    const CRosterWorkingSet& workingSet() const { return set; }

    // Left half: the trade.
    const std::vector<std::string>& teams() const { return teamLines; }
    int teamRow(int side) const { return side == 1 ? teamRowA : teamRowB; }
    std::vector<std::string> rosterLines(int side) const;
    const std::vector<std::string>& offers(int side) const { return side == 1 ? offersA : offersB; }
    bool tradeEnabled() const { return !playoffsStarted; }

    // Right half: signing and releasing.
    int poolTeamRow() const { return poolTeam; }
    std::string controlLine() const;
    std::vector<std::string> poolPlayerLines() const;
    int poolPlayerRow() const { return poolPlayer; }
    std::vector<std::string> freeAgentLines() const;
    int freeAgentRow() const { return freeAgent; }
    std::string detailsLine() const;
    bool releaseEnabled() const { return !playoffsStarted; }
    bool signEnabled() const { return !playoffsStarted; }

    const std::string& dataFolder() const { return folder; }
    const std::string& leagueName() const { return league; }
    // The player of a line of a roster list (side 1 or 2), of the pool team's
    // list and of the free agents' list, and his team; null outside them.
    const CPlayer* rosterPlayerAt(int side, int row) const;
    const CPlayer* poolPlayerAt(int row) const;
    const CPlayer* freeAgentAt(int row) const;
    std::string teamName(int row) const;

    // Lookups for callers that name teams and players (-1 when not found).
    int teamRowOf(const std::string& name) const;
    int rosterRowOf(int side, const std::string& name) const;
    int poolPlayerRowOf(const std::string& name) const;
    int freeAgentRowOf(const std::string& name) const;

    // Events. Rows outside their list are ignored.
    void selectTeam(int side, int row);
    void doubleClickRoster(int side, int row);
    void doubleClickOffer(int side, int row);
    // True when a trade was carried out.
    bool pressAttemptTrade(CPrompt& prompt);
    void selectPoolTeam(int row);
    void clickControl();
    void selectPoolPlayer(int row);
    void selectFreeAgent(int row);
    // Why Release (Sign) would be refused with the current selections, if it would.
    std::optional<CRefusal> releaseRefusalNow() const;
    std::optional<CRefusal> signRefusalNow() const;
    // True when the player was released (signed).
    bool pressRelease(CPrompt& prompt);
    bool pressSign(CPrompt& prompt);

private:
    std::string folder;
    std::string league;
    CRosterWorkingSet set;
    std::array<ETeamControl, kMaxTeams + 1> controls{};
    std::vector<std::string> teamLines;
    std::vector<int> teamNumbers;  // by list row
    bool playoffsStarted = false;

    int teamRowA = -1;
    int teamRowB = -1;
    std::vector<std::string> offersA;
    std::vector<std::string> offersB;
    int poolTeam = -1;
    int poolPlayer = -1;
    int freeAgent = -1;
    // Lists rebuilt after a trade, a signing or a release change their line forms.
    bool rostersRebuilt = false;
    bool poolRebuilt = false;

    int teamNumber(int row) const;
    CTradeSide side(int which) const;
    // Slots of a team's named players, by line.
    std::vector<int> namedSlots(int row) const;
    std::vector<int> namedFreeAgents() const;
    int selectedPoolSlot() const;
    int selectedFreeAgent() const;
    void readInjuries();
    void refreshTradeRosters();
};

// A line of the details field: the player's season per game, percentages and counts.
std::string playerDetailsLine(const CPlayer& player);

}  // namespace brellion
