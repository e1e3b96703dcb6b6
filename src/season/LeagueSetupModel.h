#pragma once

#include "data/LeagueFile.h"
#include "data/Prompt.h"
#include "data/RosterFile.h"
#include "data/ScheduleFile.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The "Set Teams in League" dialog without its toolkit: a private copy of the
// current league (teams, controls, conferences and divisions, playoff format,
// series lengths, injuries) that OK writes as a new or edited league.
namespace brellion {

constexpr int kMaxDivisionTeams = 8;
constexpr int kMaxGroupNameLength = 16;  // league, conference, division and team names

// What one OK of the League setup writes. Kept in one piece so that the whole
// save can become one change of the league.
struct CLeagueSetupWrite {
    enum class ESchedule { Keep, Blank, Reuse };

    std::string folder;
    std::string league;
    ESchedule schedule = ESchedule::Keep;
    CScheduleGrid reusedMatchups;  // with every result 0, for Reuse
    CLeagueDef def;
    CRosterData roster;  // written to both halves
};

void writeLeagueSetup(const CLeagueSetupWrite& write);

// The playoff formats the dialog offers for divisions of these sizes, in the
// dialog's order.
std::vector<std::string> offeredPlayoffFormats(const std::array<int, 4>& divisionSizes);
// The lines of round list `round` (0..3) for a format chosen with these divisions.
std::vector<std::string> offeredRoundSeries(const std::string& format, const std::array<int, 4>& divisionSizes,
                                            int round);

class CLeagueSetupModel {
public:
    static constexpr const char* kTitle = "Set Teams in League";
    static constexpr const char* kLeagueNotCreated = "League not created";
    static constexpr const char* kCancelQuestion = "Are you sure you want to cancel?";
    static constexpr const char* kOverwriteQuestion =
        "The league %1 already exists. Are you sure you want to overwrite?  ";
    static constexpr const char* kUnassignedQuestion =
        "All teams have not been assigned to divisions.\n Do you still want to exit?";
    static constexpr const char* kTooFewTeams = "A league must contain at least two teams.\n";
    static constexpr const char* kSaveQuestion = "Are you sure you want to save the league %1?\n";
    static constexpr const char* kReuseScheduleQuestion =
        "The just created league %1 contains the same number of teams as the league %2.\n"
        "Do you want to use the existing schedule for league %2.";

    static const std::vector<std::string>& offeredTeamNames();
    static const std::vector<std::string>& conferenceChoices();
    static const std::vector<std::string>& divisionChoices();

    // Reads the current league's files; a missing league file is reported with
    // "League not created".
    CLeagueSetupModel(std::string dataFolder, std::string currentLeague, CPrompt& prompt, bool copyPlayerData = true);

    const std::string& leagueName() const { return name; }
    const std::string& teamText() const { return comboText; }
    const std::vector<std::string>& currentTeams() const { return teams; }
    int selectedTeam() const { return selected; }
    // The Control list: the selected team's control, or nothing.
    std::vector<std::string> controlLines() const;
    const std::array<std::string, 2>& conferenceNames() const { return conferences; }
    const std::array<std::string, 4>& divisionNames() const { return divisionTitles; }
    const std::vector<std::string>& divisionTeams(int division) const { return divisions[division]; }
    const std::vector<std::string>& playoffFormats() const { return formats; }
    int selectedFormat() const { return formatRow; }
    const std::string& chosenFormat() const { return formatText; }
    const std::vector<std::string>& roundLines(int round) const { return rounds[round]; }
    int selectedRound(int round) const { return roundRows[round]; }
    bool injuries() const { return injuriesOn; }
    bool copyPlayerData() const { return copyData; }
    bool addEnabled() const { return !inProgress; }
    bool deleteEnabled() const { return !inProgress; }

    // What the caller takes back.
    bool seasonInProgress() const { return inProgress; }
    bool saved() const { return savedConfirmed; }
    bool leagueWritten() const { return written; }
    int previousTeamCount() const { return previousCount; }
    int newTeamCount() const { return newCount; }
    const std::string& currentLeague() const { return current; }
    // How OK wrote the schedule file: kept, blank, or the current league's matchups.
    CLeagueSetupWrite::ESchedule scheduleWritten() const { return scheduleChoice; }
    // The team names in the saved league's order, 32 places.
    const std::array<std::string, kMaxTeams>& savedTeamNames() const { return savedNames; }

    // Events. Indexes outside their list are ignored.
    void setLeagueName(const std::string& text) { name = text; }
    void setTeamText(const std::string& text) { comboText = text; }
    void setConferenceName(int conference, const std::string& text);
    void setDivisionName(int division, const std::string& text);
    void setInjuries(bool on) { injuriesOn = on; }
    void setCopyPlayerData(bool on) { copyData = on; }
    void selectTeam(int row);
    void clickControl();
    void pressAdd(CPrompt& prompt);
    void pressDelete();
    // A division list receives the input focus.
    void enterDivision(int division);
    void doubleClickDivision(int division, int row);
    // The playoff format list receives the input focus.
    void focusPlayoffFormats();
    void selectFormat(int row);
    void selectRound(int round, int row);
    // True when the dialog closes.
    bool pressOk(CPrompt& prompt);
    bool pressCancel(CPrompt& prompt);

private:
    std::string folder;
    std::string current;
    std::string name;
    std::string comboText;
    CLeagueDef def;
    CScheduleGrid schedule;
    CRosterData roster;
    std::optional<std::string> rosterProblem;

    std::vector<std::string> teams;
    std::vector<ETeamControl> controls;
    int selected = -1;
    std::array<std::string, 2> conferences{"Eastern", "Western"};
    std::array<std::string, 4> divisionTitles{"Atlantic", "Central", "Midwest", "Pacific"};
    std::array<std::vector<std::string>, 4> divisions;
    std::vector<std::string> formats;
    int formatRow = -1;
    std::string formatText;
    std::array<std::vector<std::string>, kPlayoffRounds> rounds;
    std::array<int, kPlayoffRounds> roundRows{-1, -1, -1, -1};
    bool injuriesOn = false;
    bool copyData = true;

    bool inProgress = false;
    bool savedConfirmed = false;
    bool written = false;
    int previousCount = 0;
    int newCount = 0;
    CLeagueSetupWrite::ESchedule scheduleChoice = CLeagueSetupWrite::ESchedule::Keep;
    std::array<std::string, kMaxTeams> savedNames;

    void load(CPrompt& prompt);
    std::array<int, 4> divisionSizes() const;
    int totalAssigned() const;
    bool inAnyDivision(const std::string& team) const;
    void rebuildFormats();
    void fillRounds();
    // The playoff format list rebuilt after a team change: the chosen format is lost.
    void resetFormats();
    std::optional<std::string> inputProblem() const;
    // Step 2 of OK: the questions. Empty to go on and save; otherwise whether the dialog closes.
    std::optional<bool> confirmSave(CPrompt& prompt);
    void save(CPrompt& prompt);
    CLeagueDef newDefinition() const;
    CRosterData rearrangedRoster(const CLeagueDef& saved) const;
};

}  // namespace brellion
