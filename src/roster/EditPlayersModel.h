#pragma once

#include "data/CalibrationFile.h"
#include "data/LeagueAverages.h"
#include "data/Prompt.h"
#include "roster/RosterWorkingSet.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The "Create or Edit Players" dialog without its toolkit: the league's rosters
// and free agents edited one player at a time on a private copy, ratings
// calculated from the statistics, rosters reset to the original data, trades
// through the trade screen; OK saves it all as one change of the league.
namespace brellion {

class CTradeModel;

// A numeric edit field: its control, label, the player's field, the range it
// accepts and the value put back when it holds something else.
struct CEditField {
    int id;
    const char* label;
    const char* key;  // the field's name on the command line
    int CPlayer::*field;
    int minimum;
    int maximum;
    int putBack;
};

// The numeric fields in the order they are checked.
const std::vector<CEditField>& editFields();

constexpr int kNameFieldId = 1001;
constexpr std::size_t kMaxNameLength = 16;
constexpr int kDepthLists = 5;

// A field that holds what it may not, with the message naming the allowed range.
struct CFieldProblem {
    int id;
    std::string message;
};

class CEditPlayersModel {
public:
    static constexpr const char* kTitle = "Create or Edit Players";
    static constexpr const char* kResetQuestion =
        "Are you sure you want to reset the player data to the default original data?";
    static constexpr const char* kSaveQuestion = "Are you sure you want to save the player data?";
    static constexpr const char* kCancelQuestion =
        "Any changes made to the player data will be lost.\n Are you sure you want to cancel?";

    // Reads the league file and half A of the roster file; shows slot 1 of the first team.
    CEditPlayersModel(std::string dataFolder, std::string leagueName, const CLeagueAverages& averages);

    static const std::vector<std::string>& positions();
    static const std::vector<std::string>& depthItems();

    const std::vector<std::string>& teams() const { return teamLines; }
    int selectedTeam() const { return teamRow; }
    std::vector<std::string> slots() const;
    int selectedSlot() const { return slotNumber - 1; }
    bool freeAgentsShown() const { return teamRow == freeAgentsRow(); }
    // The list row of a team name, or of "Free Agents"; -1 when there is none.
    int teamRowOf(const std::string& name) const;

    const std::string& nameText() const { return name; }
    // The text of a numeric field; "" for an unknown id.
    std::string fieldText(int id) const;
    // The shown player's field holds an estimate of a statistic his season's
    // file did not record (by his name as stored), and the note saying which.
    // A figure typed over an estimate is no longer marked once OK saves it.
    bool fieldEstimated(int id) const;
    std::string estimatedNote() const;
    int positionIndex() const { return position; }
    int depthIndex(int list) const { return depth[list]; }
    bool active() const { return activeChecked; }
    std::string teamText() const { return teamLines[teamRow]; }
    const std::string& leagueText() const { return league; }
    const std::string& dataFolder() const { return folder; }
    // The working set's player in a line of the slot list (as last stored); null for an empty slot.
    const CPlayer* playerAt(int slotRow) const;
    // The field to focus after a refusal (0: none); taken once.
    int takeFocusField();

    const CRosterWorkingSet& workingSet() const { return set; }
    const CLeagueMinutes& minutesWhenOpened() const { return minutesAtOpen; }
    bool resetDone() const { return resetFlag; }

    // Field events: what the user typed or chose, held until the fields are stored.
    void setFieldText(int id, const std::string& text);
    void selectPosition(int index);
    void selectDepth(int list, int index);
    void setActive(bool checked) { activeChecked = checked; }

    // The first field that holds what it may not, in the order of the checks.
    std::optional<CFieldProblem> fieldProblem() const;

    // A change of team or slot: refused (false) while a field is out of range.
    bool selectTeam(int row, CPrompt& prompt);
    bool selectSlot(int row, CPrompt& prompt);
    void pressCalculate(CPrompt& prompt);
    void pressClear();
    void pressResetRosters(CPrompt& prompt);
    // The trade screen on the working set; whatever it holds when it closes comes back.
    CTradeModel openTrading() const;
    void takeBackTrading(const CTradeModel& trade);
    // True when the dialog closes: after saving, or when the user confirms Cancel.
    bool pressOk(CPrompt& prompt);
    bool pressCancel(CPrompt& prompt);

private:
    std::string folder;
    std::string league;
    CLeagueAverages averages;
    CEstimatedStats estimated;
    bool estimatesChanged = false;  // saved with the rosters
    CRosterWorkingSet set;
    CLeagueMinutes minutesAtOpen{};
    bool resetFlag = false;

    std::vector<std::string> teamLines;
    std::vector<int> teamNumbers;  // of the named teams, by list row
    int teamRow = 0;
    int slotNumber = 1;

    std::string name;
    int position = 0;
    std::array<std::string, 25> numbers;  // by editFields() order
    std::array<int, kDepthLists> depth{};
    bool activeChecked = true;
    int focusField = 0;

    int freeAgentsRow() const { return static_cast<int>(teamNumbers.size()); }
    CPlayer& currentRecord();
    const CPlayer& currentRecord() const;
    unsigned shownEstimates() const;
    void keepEstimatedMarks(const CPlayer& before, const CPlayer& after);
    void showCurrentPlayer();
    void storeFields();
    // Checks the fields; at the first failure puts its value back, reports the
    // range and marks the field for the focus.
    bool acceptFields(CPrompt& prompt);
    void putFieldsInto(CPlayer& player) const;
    void loadFreeAgents(const std::array<CPlayer, kFreeAgentSlots + 1>& agents);
};

}  // namespace brellion
