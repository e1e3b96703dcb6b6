/*
 * Holds the state and rules of the dialog that sets a league's teams, divisions, controls and
 * playoff format, and writes the outcome. Loading fills the team list and the four division lists;
 * the division sizes decide which playoff formats are offered, and format and sizes together
 * decide the series offered for each round. OK checks the input, asks for confirmation where
 * needed, builds a new definition with a roster in the same team order, and hands both to
 * writeLeagueSetup as one transaction. Once the season has results, adding, deleting and moving
 * teams is refused.
 */
#include "season/LeagueSetupModel.h"

#include "data/Archive.h"
#include "data/LeagueName.h"
#include "data/LeagueTransaction.h"
#include "data/file_io.h"
#include "data/message_text.h"
#include "data/sorted_list.h"

#include <algorithm>
#include <utility>

namespace brellion {

namespace {

// With perDivision false the group is a conference, that is a pair of divisions.
struct CFormat {
    const char* text;
    bool perDivision;
    int teams;  // qualifiers per group
};

// The texts are stored in the league file and compared exactly when it is loaded, so a changed
// text no longer matches leagues already saved. The dialog lists the formats in this order.
constexpr CFormat kFormats[] = {
    {"1 team per division", true, 1},     {"2 teams per division", true, 2},
    {"4 teams per division", true, 4},    {"1 team per conference", false, 1},
    {"2 teams per conference", false, 2}, {"4 teams per conference", false, 4},
    {"8 teams per conference", false, 8},
};

constexpr const char* kSeriesTexts[] = {"1 of 1", "2 of 3", "3 of 5", "4 of 7"};

// The playoff teams a group of `size` teams can send.
int qualifiers(int size) {
    // Each result is a power of two and smaller than the group, so at least one team stays out: 3
    // teams send 2, 6 send 4, 12 send 8.
    if (size <= 1) return 0;
    if (size == 2) return 1;
    if (size <= 5) return 2;
    if (size <= 11) return 4;
    return 8;
}

// The team names in the current league's roster keep only 24 characters.
constexpr std::size_t kRosterNameLength = 24;

// Every group sends the same number of teams, so the smallest group sets the limit. Empty groups
// do not count: 8, 0, 5, 6 gives 5.
int smallestNonEmpty(std::initializer_list<int> sizes, int whenAllEmpty) {
    int smallest = 0;
    for (int size : sizes)
        if (size > 0 && (smallest == 0 || size < smallest)) smallest = size;
    return smallest == 0 ? whenAllEmpty : smallest;
}

// Multiplies the qualifiers by the groups that have teams. "2 teams per division" with sizes 5, 5,
// 4, 4 gives 2 * 4 = 8; "4 teams per conference" with 8, 7, 0, 0 gives 4 * 1 = 4. An empty or
// unknown format gives 0.
int playoffTeams(const std::string& format, const std::array<int, 4>& sizes) {
    for (const CFormat& candidate : kFormats) {
        if (format != candidate.text) continue;
        if (candidate.perDivision)
            return candidate.teams * static_cast<int>(std::count_if(sizes.begin(), sizes.end(), [](int s) { return s > 0; }));
        const int conferences = (sizes[0] + sizes[1] > 0 ? 1 : 0) + (sizes[2] + sizes[3] > 0 ? 1 : 0);
        return candidate.teams * conferences;
    }
    return 0;
}

// A record without a name is written back blank, not with the tolerant read's
// stand-in values, so that saving a league unchanged leaves its roster file as it was.
CPlayer namedOrBlank(const CPlayer& player) { return player.isEmpty() ? CPlayer{} : player; }

bool validRow(int row, std::size_t size) { return row >= 0 && row < static_cast<int>(size); }

// Finds the first exact match, or gives -1, which validRow rejects.
int rowOf(const std::vector<std::string>& lines, const std::string& text) {
    const auto found = std::find(lines.begin(), lines.end(), text);
    return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
}

std::string tooLong(const char* what, const std::string& text) {
    return std::string("The ") + what + " name \"" + text + "\" is longer than 16 characters.";
}

}  // namespace

// The league, schedule and roster files of one OK are one change of the league.
void writeLeagueSetup(const CLeagueSetupWrite& write) {
    using ESchedule = CLeagueSetupWrite::ESchedule;
    CLeagueTransaction tx(write.folder, write.league);
    // Any other choice leaves both the schedule file and the archive alone, as when a league is
    // saved under its own name.
    if (write.schedule == ESchedule::Reuse)
        writeScheduleGrid(tx, write.reusedMatchups, true);
    else if (write.schedule == ESchedule::Blank)
        tx.replace(tx.files().schedule(), std::string(kBlankScheduleSize, '\0'));
    // A schedule without results has no game played: the archive's season goes with them.
    if (write.schedule == ESchedule::Reuse || write.schedule == ESchedule::Blank) tx.archive(archiveClearSeasonOperation());
    writeLeagueFile(tx, write.def);
    const std::string rosterPath = tx.files().roster();
    // Both halves of the roster file receive the same roster.
    writeHalf(tx, rosterPath, ERosterHalf::A, write.roster);
    writeHalf(tx, rosterPath, ERosterHalf::B, write.roster);
    // Must stay last, when the league, schedule and roster changes are all in the transaction.
    tx.commit();
}

// With sizes 5, 6, 6, 7 the smallest division has 5 teams and allows 2 qualifiers, and the smaller
// conference has 11 and allows 4. That offers 1 or 2 teams per division and 1, 2 or 4 per
// conference.
std::vector<std::string> offeredPlayoffFormats(const std::array<int, 4>& sizes) {
    const int divisionCount = static_cast<int>(std::count_if(sizes.begin(), sizes.end(), [](int s) { return s > 0; }));
    // With no division or three in use, no format is offered.
    if (divisionCount != 1 && divisionCount != 2 && divisionCount != 4) return {};
    const int perDivision = qualifiers(smallestNonEmpty({sizes[0], sizes[1], sizes[2], sizes[3]}, 8));
    const int perConference = qualifiers(smallestNonEmpty({sizes[0] + sizes[1], sizes[2] + sizes[3]}, 16));
    std::vector<std::string> formats;
    for (const CFormat& format : kFormats) {
        // A single division is the whole of its conference, so the conference formats would only
        // repeat the division ones.
        if (!format.perDivision && divisionCount == 1) continue;
        if ((format.perDivision ? perDivision : perConference) >= format.teams) formats.push_back(format.text);
    }
    return formats;
}

// Rounds count from 0, and round 0 needs at least 2 teams, then 4, 8 and 16. With 8 teams, rounds
// 0 to 2 offer the four series and round 3 offers "None".
std::vector<std::string> offeredRoundSeries(const std::string& format, const std::array<int, 4>& sizes, int round) {
    static constexpr int kMoreThan[] = {1, 3, 7, 15};
    static constexpr int kNoneAt[] = {-1, 2, 4, 8};  // "None" up to this size, beyond the below-2 rule
    const int teams = playoffTeams(format, sizes);
    if (teams > kMoreThan[round]) return {std::begin(kSeriesTexts), std::end(kSeriesTexts)};
    bool none = teams < 2;
    // Looks at the earlier rounds too, so a bracket that has ended stays ended: 4 teams give
    // "None" in round 2 and again in round 3. A count such as 6 matches no entry and gives an
    // empty list in round 2.
    for (int earlier = 1; earlier <= round; ++earlier) none = none || teams == kNoneAt[earlier];
    return none ? std::vector<std::string>{"None"} : std::vector<std::string>{};
}

// These are suggestions: pressAdd does not compare its text with them. The list is built at the
// first call and shared by later ones.
const std::vector<std::string>& CLeagueSetupModel::offeredTeamNames() {
    static const std::vector<std::string> names = {
        "Hawks",  "Celtics", "Hornets", "Bulls", "Cavaliers", "Mavericks", "Nuggets", "Pistons", "Warriors", "Rockets",
        "Pacers", "Clippers", "Lakers", "Heat",  "Bucks",     "Wolves",    "Nets",    "Knicks",  "Magic",    "76ers",
        "Suns",   "Blazers", "Kings",   "Spurs", "Sonics",    "Raptors",   "Jazz",    "Grizzlies", "Wizards"};
    return names;
}

const std::vector<std::string>& CLeagueSetupModel::conferenceChoices() {
    static const std::vector<std::string> names = {"Eastern", "Western"};
    return names;
}

const std::vector<std::string>& CLeagueSetupModel::divisionChoices() {
    static const std::vector<std::string> names = {"Atlantic", "Central", "Midwest", "Pacific"};
    return names;
}

CLeagueSetupModel::CLeagueSetupModel(std::string dataFolder, std::string currentLeague, CPrompt& prompt,
                                     bool copyPlayerData)
    : folder(std::move(dataFolder)), current(std::move(currentLeague)), name(current), copyData(copyPlayerData) {
    load(prompt);
}

// The steps depend on each other: the division titles must be set before teams are sorted into
// divisions, the divisions before formats are offered, and the format before the rounds are
// filled.
void CLeagueSetupModel::load(CPrompt& prompt) {
    schedule = readScheduleGrid(folder, current);
    inProgress = schedule.seasonInProgress();
    if (readLeagueFile(folder, current, def)) {
        conferences = def.conferenceName;
        divisionTitles = def.divisionName;
        injuriesOn = def.injuries != 0;
    } else {
        prompt.message(kLeagueNotCreated);
    }
    // A missing roster file reads as a blank one; it is created only when OK saves.
    const std::string rosterPath = CLeagueFiles(folder, current).roster();
    // Kept rather than reported here; inputProblem returns it first, so OK cannot write back a
    // roster that was not read properly.
    rosterProblem = rosterFileProblem(rosterPath);
    roster = fileExists(rosterPath) ? readAllTeams(rosterPath, ERosterHalf::A, true)
                                    : decodeRosterData(std::string(kRosterFileSize, '\0'), ERosterHalf::A, true);
    for (std::string& team : roster.teamNames) team = team.substr(0, std::min(team.size(), kRosterNameLength));

    for (int i = 0; i < def.teamCount; ++i) {
        const CLeagueTeamEntry& entry = def.teams[i];
        teams.push_back(entry.name);
        controls.push_back(entry.control);
        ++previousCount;
        // A team goes into the first division whose title matches its entry. Without a match it
        // stays in teams alone and counts as unassigned when OK is pressed.
        for (int d = 0; d < 4; ++d) {
            if (divisionTitles[d].empty() || divisionTitles[d] != entry.division) continue;
            divisions[d].insert(sortedPlace(divisions[d], entry.name), entry.name);
            break;
        }
    }
    selected = teams.empty() ? -1 : 0;
    rebuildFormats();
    // Looked up after rebuildFormats, which resets the row. A saved format that the division sizes
    // no longer allow is not taken over.
    formatRow = rowOf(formats, def.playoffFormat);
    if (formatRow >= 0) formatText = def.playoffFormat;
    fillRounds();
    // fillRounds has preselected row 0, or -1 for an empty list. A saved "3 of 5" is row 2 and
    // replaces it; a saved text that is not offered gives -1 and leaves the preselection.
    for (int r = 0; r < kPlayoffRounds; ++r) roundRows[r] = std::max(roundRows[r], rowOf(rounds[r], def.roundSeries[r]));
}

std::vector<std::string> CLeagueSetupModel::controlLines() const {
    if (!validRow(selected, teams.size())) return {};
    return {controlText(controls[selected])};
}

void CLeagueSetupModel::setConferenceName(int conference, const std::string& text) {
    if (conference >= 0 && conference < 2) conferences[conference] = text;
}

void CLeagueSetupModel::setDivisionName(int division, const std::string& text) {
    if (division >= 0 && division < 4) divisionTitles[division] = text;
}

void CLeagueSetupModel::selectTeam(int row) {
    if (validRow(row, teams.size())) selected = row;
}

// Does not test inProgress: who runs a team can be changed during the season too.
void CLeagueSetupModel::clickControl() {
    if (!validRow(selected, teams.size())) return;
    controls[selected] = otherControl(controls[selected]);
}

// A name already listed changes nothing. One that is too long keeps its text in the box for
// correction.
void CLeagueSetupModel::pressAdd(CPrompt& prompt) {
    if (inProgress || rowOf(teams, comboText) >= 0) return;
    if (comboText.size() > static_cast<std::size_t>(kMaxGroupNameLength)) {
        prompt.message(tooLong("team", comboText));
        return;
    }
    // A full league or an empty text adds nothing, yet the lines below still run. A new team
    // belongs to no division until enterDivision places it.
    if (teams.size() < static_cast<std::size_t>(kMaxTeams) && !comboText.empty()) {
        teams.push_back(comboText);
        controls.push_back(ETeamControl::Simulate);
    }
    comboText.clear();
    selected = -1;
    resetFormats();
}

void CLeagueSetupModel::pressDelete() {
    if (inProgress || !validRow(selected, teams.size())) return;
    // Copied, not referenced, because the entry is erased before the name is looked up in the
    // divisions.
    const std::string team = teams[selected];
    teams.erase(teams.begin() + selected);
    // teams and controls share their row numbers and must shrink together.
    controls.erase(controls.begin() + selected);
    for (std::vector<std::string>& division : divisions) {
        const int row = rowOf(division, team);
        if (row >= 0) division.erase(division.begin() + row);
    }
    selected = teams.empty() ? -1 : 0;
    resetFormats();
}

void CLeagueSetupModel::enterDivision(int division) {
    if (inProgress || division < 0 || division >= 4 || !validRow(selected, teams.size())) return;
    std::vector<std::string>& list = divisions[division];
    const std::string& team = teams[selected];
    // A team can be in one division at a time; to move it, it must first be taken out by
    // doubleClickDivision.
    if (list.size() >= static_cast<std::size_t>(kMaxDivisionTeams) || inAnyDivision(team)) return;
    list.insert(sortedPlace(list, team), team);
    rebuildFormats();
}

// Takes the team out of the division only; it stays in the league's team list as unassigned.
void CLeagueSetupModel::doubleClickDivision(int division, int row) {
    if (inProgress || division < 0 || division >= 4 || !validRow(row, divisions[division].size())) return;
    divisions[division].erase(divisions[division].begin() + row);
    rebuildFormats();
}

void CLeagueSetupModel::focusPlayoffFormats() { rebuildFormats(); }

void CLeagueSetupModel::selectFormat(int row) {
    if (!validRow(row, formats.size())) return;
    formatRow = row;
    formatText = formats[row];
    fillRounds();
}

void CLeagueSetupModel::selectRound(int round, int row) {
    if (round >= 0 && round < kPlayoffRounds && validRow(row, rounds[round].size())) roundRows[round] = row;
}

std::array<int, 4> CLeagueSetupModel::divisionSizes() const {
    std::array<int, 4> sizes{};
    for (int d = 0; d < 4; ++d) sizes[d] = static_cast<int>(divisions[d].size());
    return sizes;
}

int CLeagueSetupModel::totalAssigned() const {
    const std::array<int, 4> sizes = divisionSizes();
    return sizes[0] + sizes[1] + sizes[2] + sizes[3];
}

bool CLeagueSetupModel::inAnyDivision(const std::string& team) const {
    return std::any_of(divisions.begin(), divisions.end(),
                       [&team](const std::vector<std::string>& list) { return rowOf(list, team) >= 0; });
}

// Drops the selected row but leaves formatText and the round lists alone. resetFormats clears
// those as well.
void CLeagueSetupModel::rebuildFormats() {
    formats = offeredPlayoffFormats(divisionSizes());
    formatRow = -1;
}

// Preselects the first series of each round, so earlier round choices are lost whenever the format
// is chosen again.
void CLeagueSetupModel::fillRounds() {
    for (int r = 0; r < kPlayoffRounds; ++r) {
        rounds[r] = offeredRoundSeries(formatText, divisionSizes(), r);
        roundRows[r] = rounds[r].empty() ? -1 : 0;
    }
}

void CLeagueSetupModel::resetFormats() {
    rebuildFormats();
    formatText.clear();
    fillRounds();
}

bool CLeagueSetupModel::pressCancel(CPrompt& prompt) { return inProgress || prompt.askYesNo(kCancelQuestion); }

// Gives the first problem found, or nothing when the input can be saved.
std::optional<std::string> CLeagueSetupModel::inputProblem() const {
    if (rosterProblem) return rosterProblem;
    if (auto problem = leagueNameProblem(name)) return problem;
    if (name.size() > static_cast<std::size_t>(kMaxGroupNameLength)) return tooLong("league", name);
    // The name may have been changed to that of another league, whose roster file the save would
    // replace.
    if (auto problem = rosterFileProblem(CLeagueFiles(folder, name).roster())) return problem;
    for (const std::string& conference : conferences)
        if (conference.size() > static_cast<std::size_t>(kMaxGroupNameLength)) return tooLong("conference", conference);
    for (int d = 0; d < 4; ++d) {
        if (divisionTitles[d].size() > static_cast<std::size_t>(kMaxGroupNameLength))
            return tooLong("division", divisionTitles[d]);
        // enterDivision keeps to this limit, but load takes over however many teams the file puts
        // in a division.
        if (divisions[d].size() > static_cast<std::size_t>(kMaxDivisionTeams))
            return "The division \"" + divisionTitles[d] + "\" holds " + std::to_string(divisions[d].size()) +
                   " teams; a division holds at most 8.";
    }
    return std::nullopt;
}

bool CLeagueSetupModel::pressOk(CPrompt& prompt) {
    if (auto problem = inputProblem()) {
        prompt.message(*problem);
        return false;
    }
    // A running season saved under its own name is written without questions, since its teams
    // cannot have changed.
    if (!inProgress || name != current) {
        if (auto closes = confirmSave(prompt)) return *closes;
    }
    save(prompt);
    return true;
}

// An empty result means go on and save. Otherwise nothing is saved, and the value tells whether
// the dialog closes.
std::optional<bool> CLeagueSetupModel::confirmSave(CPrompt& prompt) {
    if (fileExists(CLeagueFiles(folder, name).league()) && !prompt.askYesNo(insertStrings(kOverwriteQuestion, {name})))
        return false;
    // Some team is in no division, say 12 listed and 11 assigned. A yes closes the dialog without
    // saving, a no keeps it open.
    if (static_cast<int>(teams.size()) != totalAssigned()) return prompt.askYesNo(kUnassignedQuestion);
    if (teams.size() < 2) {
        prompt.message(kTooFewTeams);
        return false;
    }
    if (!prompt.askYesNo(insertStrings(kSaveQuestion, {name}))) return false;
    savedConfirmed = true;
    return std::nullopt;
}

void CLeagueSetupModel::save(CPrompt& prompt) {
    using ESchedule = CLeagueSetupWrite::ESchedule;
    const int total = totalAssigned();
    CLeagueSetupWrite write;
    write.folder = folder;
    write.league = name;
    if (name != current) {
        // Matchups hold team numbers, so they can be carried over only if the number of teams is
        // the same. With a different count the question is not asked and the schedule starts
        // blank.
        const bool reuse = total == previousCount && prompt.askYesNo(insertStrings(kReuseScheduleQuestion, {name, current}));
        write.schedule = reuse ? ESchedule::Reuse : ESchedule::Blank;
        scheduleChoice = write.schedule;
        write.reusedMatchups = schedule;
        write.reusedMatchups.clearResults();
    }
    written = true;
    write.def = newDefinition();
    // Encoding and decoding gives the definition as the file will hold it, so the roster is
    // matched against the names that a later read will see.
    const CLeagueDef savedDef = decodeLeague(encodeLeague(write.def));
    write.roster = rearrangedRoster(savedDef);
    newCount = total;
    for (int i = 0; i < kMaxTeams; ++i) savedNames[i] = i < savedDef.teamCount ? savedDef.teams[i].name : "";
    writeLeagueSetup(write);
}

// Numbers the teams division by division, in the order of each list, so a team's number can differ
// from the one it had. Teams in no division are left out.
CLeagueDef CLeagueSetupModel::newDefinition() const {
    CLeagueDef saved;
    saved.playoffFormat = formatText;
    // A round without a valid selection is saved as an empty text.
    for (int r = 0; r < kPlayoffRounds; ++r) saved.roundSeries[r] = validRow(roundRows[r], rounds[r].size()) ? rounds[r][roundRows[r]] : "";
    saved.conferenceName = conferences;
    saved.divisionName = divisionTitles;
    for (int d = 0; d < 4; ++d) {
        for (const std::string& team : divisions[d]) {
            // Leaves the inner loop only; the following divisions stop at the same test.
            if (saved.teamCount >= kMaxTeams) break;
            const int row = rowOf(teams, team);
            saved.teams[saved.teamCount++] =
                CLeagueTeamEntry{team, row >= 0 ? controls[row] : ETeamControl::Simulate, conferences[d / 2], divisionTitles[d]};
        }
    }
    saved.injuries = injuriesOn ? 1 : 0;
    return saved;
}

// Moves each team's players to its new number by looking up the name in the roster as loaded. If
// Heat was team 5 and is now team 2, the players of 5 go to 2. A team not found there gets a blank
// place, and players of a team that has left the league are not carried over.
CRosterData CLeagueSetupModel::rearrangedRoster(const CLeagueDef& saved) const {
    CRosterData rearranged;
    for (int place = 1; place <= kMaxTeams; ++place) {
        if (place > saved.teamCount) continue;
        const std::string& team = saved.teams[place - 1].name;
        for (int old = 1; old <= kMaxTeams; ++old) {
            if (roster.teamNames[old] != team) continue;
            rearranged.teamNames[place] = team;
            for (int slot = 1; slot < kTeamSlots; ++slot) rearranged.teams[place][slot] = namedOrBlank(roster.teams[old][slot]);
            break;
        }
    }
    // Free agents belong to no team and keep their slots.
    for (int agent = 1; agent <= kFreeAgentSlots; ++agent)
        rearranged.freeAgents[agent] = namedOrBlank(roster.freeAgents[agent]);
    return rearranged;
}

}  // namespace brellion
