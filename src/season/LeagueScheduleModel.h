#pragma once

#include "data/LeagueFiles.h"
#include "data/Prompt.h"
#include "data/ScheduleFile.h"
#include "data/TeamControl.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The "League Schedule" dialog without its toolkit: the schedule one day at a
// time, editable before the season starts, with Reset and Start Playoffs. It
// edits a private copy; only Start Playoffs writes at once, the rest reaches the
// files through the Schedule command after the dialog closes.
namespace brellion {

struct CScheduleTeam {
    std::string name;
    int number = 0;
    ETeamControl control = ETeamControl::Simulate;
};

// A Visitor or Home entry picked by a first click, to be swapped by the next one.
struct CPickedEntry {
    bool homeList = false;
    int row = 0;
    std::string text;
};

class CLeagueScheduleModel {
public:
    static constexpr const char* kTitle = "League Schedule";
    static constexpr const char* kResetQuestion =
        "Are you sure you want to start the current season over again?\n"
        "(If a league game is in progress it will be changed to an exhibition game.)";
    static constexpr const char* kStartPlayoffsQuestion =
        "Are you sure you want end the regular season and start the playoffs?";
    static constexpr const char* kSaveQuestion = "Are you sure you want to save the schedule?";
    static constexpr const char* kCancelQuestion = "Are you sure you want to cancel?";

    // Reads the league and schedule files (and the playoff games once the
    // playoffs have started) and shows the day of the next game, else Oct 31.
    CLeagueScheduleModel(std::string dataFolder, std::string leagueName);

    const std::vector<std::string>& months() const { return monthTexts; }
    const std::vector<std::string>& days() const { return dayTexts; }
    int selectedMonth() const { return month; }
    int selectedDay() const { return day; }

    const std::vector<std::string>& teams() const { return teamList; }
    bool teamSelected(int index) const;
    const std::vector<std::string>& visitors() const { return visitorList; }
    const std::vector<std::string>& homes() const { return homeList; }
    const std::vector<std::string>& visitorScores() const { return visitorScoreList; }
    const std::vector<std::string>& homeScores() const { return homeScoreList; }
    const std::vector<std::string>& controls() const { return controlList; }
    int selectedVisitorRow() const { return visitorRow; }
    int selectedHomeRow() const { return homeRow; }
    const std::optional<CPickedEntry>& picked() const { return pickedEntry; }

    bool addToVisitorEnabled() const { return editButtonsEnabled; }
    bool addToHomeEnabled() const { return editButtonsEnabled; }
    bool removeEnabled() const { return editButtonsEnabled; }
    bool startPlayoffsEnabled() const { return startEnabled; }

    // What the caller takes back.
    const CScheduleGrid& grid() const { return schedule; }
    // The cell of the season game on that row of the selected day, when it has been played.
    std::optional<CGridPosition> playedGameAt(int row) const;
    std::string archivePath() const { return CLeagueFiles(folder, league).archive(); }
    bool seasonInProgress() const { return inProgress; }
    bool playoffsStarted() const { return playoffsOn; }
    bool resetDone() const { return resetChosen; }
    bool startedNow() const { return playoffsStartedNow; }
    bool accepted() const { return closedWithOk; }

    // Events. Indexes outside their list are ignored.
    void selectMonth(int index);
    void selectDay(int index);
    void setTeamSelected(int index, bool selected);
    void clickVisitor(int row);
    void clickHome(int row);
    void pressAddToVisitor();
    void pressAddToHome();
    void pressRemove();
    void pressReset(CPrompt& prompt);
    void pressStartPlayoffs(CPrompt& prompt);
    // True when the dialog closes.
    bool pressOk(CPrompt& prompt);
    bool pressCancel(CPrompt& prompt);

private:
    std::string folder;
    std::string league;
    std::array<CScheduleTeam, 33> teamTable;  // by team number; 0 unused
    CScheduleGrid schedule;
    std::vector<std::string> monthTexts;
    std::vector<std::string> dayTexts;
    int month = 0;
    int day = 30;
    int shownMonth = -1;
    int shownDay = -1;

    std::vector<std::string> teamList;
    std::vector<bool> teamSelection;
    std::vector<std::string> visitorList;
    std::vector<std::string> homeList;
    std::vector<std::string> visitorScoreList;
    std::vector<std::string> homeScoreList;
    std::vector<std::string> controlList;
    int visitorRow = -1;
    int homeRow = -1;
    std::optional<CPickedEntry> pickedEntry;

    bool editButtonsEnabled = true;
    bool startEnabled = true;
    bool inProgress = false;
    bool playoffsOn = false;
    bool resetChosen = false;
    bool playoffsStartedNow = false;
    bool closedWithOk = false;

    bool namesTeam(int number) const;
    int numberOf(const std::string& name) const;
    void loadPlayoffGames(std::optional<CGridPosition>& next);
    void storeShownDay();
    void showDay();
    void addShownGame(const CScheduleSlot& slot);
    void insertTeam(const std::string& name);
    void addSelectedTeams(std::vector<std::string>& list);
    void clickEntry(bool homeSide, int row);
};

}  // namespace brellion
