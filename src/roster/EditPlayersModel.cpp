/*
 * Holds a private working copy of a league's teams and free agents and lets one record at a time
 * be edited as text. showCurrentPlayer copies the selected record into the field buffers, and
 * storeFields writes them back. Changing team or slot, or pressing OK, runs the same sequence:
 * acceptFields checks the buffers, storeFields writes them while the old selection still stands,
 * and only then does the selection move or the save start. The roster files are written from
 * pressOk alone, through saveRosters.
 */
#include "roster/EditPlayersModel.h"

#include "data/ratings.h"
#include "roster/TradeModel.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace brellion {

namespace {

// The fields that may hold an estimate, and their marks.
struct CEstimatedField {
    int CPlayer::*field;
    EEstimatedStat stat;
};

// Fields are matched by member pointer, so fieldEstimated can get from a control id to its mark
// through editFields() without a second table of ids.
constexpr CEstimatedField kEstimatedFields[] = {
    {&CPlayer::offRebounds, kEstimatedOffRebounds},
    {&CPlayer::steals, kEstimatedSteals},
    {&CPlayer::blocks, kEstimatedBlocks},
    {&CPlayer::turnovers, kEstimatedTurnovers},
};

}  // namespace

const std::vector<CEditField>& editFields() {
    // The row order is also the index into the model's numbers array, which has a fixed size of
    // 25. A new row needs a larger array there, and moving a row changes which problem is reported
    // first.
    static const std::vector<CEditField> fields = {
        {1003, "G", "games", &CPlayer::games, 1, 99, 1},
        {1035, "Min", "minutes", &CPlayer::minutes, 1, 9999, 1},
        {1036, "Fgm", "fgm", &CPlayer::fgMade, 0, 9999, 0},
        {1037, "Fga", "fga", &CPlayer::fgAttempted, 0, 9999, 0},
        {1038, "Ftm", "ftm", &CPlayer::ftMade, 0, 9999, 0},
        {1039, "Fta", "fta", &CPlayer::ftAttempted, 0, 9999, 0},
        {1040, "3Fgm", "3fgm", &CPlayer::threeMade, 0, 999, 0},
        {1041, "3Fga", "3fga", &CPlayer::threeAttempted, 0, 999, 0},
        {1049, "OReb", "oreb", &CPlayer::offRebounds, 0, 999, 0},
        {1050, "Reb", "reb", &CPlayer::rebounds, 0, 9999, 0},
        {1051, "Ast", "ast", &CPlayer::assists, 0, 9999, 0},
        {1052, "Stl", "stl", &CPlayer::steals, 0, 999, 0},
        {1053, "To", "to", &CPlayer::turnovers, 0, 999, 0},
        {1054, "Blk", "blk", &CPlayer::blocks, 0, 999, 0},
        {1055, "Pf", "pf", &CPlayer::fouls, 0, 999, 0},
        {1067, "Movement", "off-movement", &CPlayer::offMovement, 1, 9, 1},
        {1068, "Penetration", "off-penetration", &CPlayer::offPenetration, 1, 9, 1},
        {1069, "Post", "off-post", &CPlayer::offPost, 1, 9, 1},
        {1070, "Transition", "off-transition", &CPlayer::offTransition, 1, 9, 1},
        {1092, "Movement", "def-movement", &CPlayer::defMovement, 1, 9, 1},
        {1093, "Penetration", "def-penetration", &CPlayer::defPenetration, 1, 9, 1},
        {1090, "Post", "def-post", &CPlayer::defPost, 1, 9, 1},
        {1091, "Transition", "def-transition", &CPlayer::defTransition, 1, 9, 1},
        {1094, "Clutch", "clutch", &CPlayer::clutch, 1, 3, 2},
        {1095, "Consistency", "consistency", &CPlayer::consistency, 1, 3, 2},
    };
    return fields;
}

namespace {

// Indexed by depth list, 0 for PG to 4 for C, the same order as positions().
constexpr int CPlayer::*kDepthFields[kDepthLists] = {&CPlayer::depthPG, &CPlayer::depthSG, &CPlayer::depthSF,
                                                     &CPlayer::depthPF, &CPlayer::depthC};

// More than 14 records per team are loaded and reset with the rosters, but the slot list stops
// here, so the rest cannot be selected in the dialog.
constexpr int kTeamSlotsOffered = 14;

// The index of a field in editFields(), or -1.
int fieldIndex(int id) {
    const auto& fields = editFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].id == id) return static_cast<int>(i);
    return -1;
}

// The whole text as a decimal integer (blanks around it allowed).
std::optional<long long> parseInteger(const std::string& text) {
    // " 12 " gives 12, while "", "12a" and "1 2" give nothing. A leading sign is accepted.
    const char* begin = text.c_str();
    char* end = nullptr;
    while (*begin == ' ') ++begin;
    if (*begin == '\0') return std::nullopt;
    // On overflow strtoll returns the nearest long long limit, which the range check in
    // fieldProblem then refuses, so no separate errno test is needed.
    const long long value = std::strtoll(begin, &end, 10);
    while (*end == ' ') ++end;
    // Text left after the number and its trailing blanks means that the whole entry is refused,
    // not cut to its leading digits.
    if (*end != '\0' || end == begin) return std::nullopt;
    return value;
}

std::string rangeMessage(const CEditField& field) {
    // Large enough for the sentence with two ints of full width; snprintf would cut a longer text,
    // not overrun the buffer.
    char text[96];
    std::snprintf(text, sizeof text, "Please enter an integer between %d and %d.", field.minimum, field.maximum);
    return text;
}

// Returns the first exact match. Case and blanks count, which matters for the padded " C" in
// positions().
int indexOf(const std::vector<std::string>& items, const std::string& text) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == text) return static_cast<int>(i);
    return -1;
}

}  // namespace

const std::vector<std::string>& CEditPlayersModel::positions() {
    static const std::vector<std::string> items = {"PG", "SG", "SF", "PF", " C"};
    return items;
}

const std::vector<std::string>& CEditPlayersModel::depthItems() {
    // The index is the value stored in the player's depth fields: 0 for not listed, 1 to 4 for the
    // order, 5 for "ok". Reordering the texts would change the meaning of stored records.
    static const std::vector<std::string> items = {"-----", "1st", "2nd", "3rd", "4th", "ok"};
    return items;
}

// Members are initialised in the order the class declares them, so folder and league must stay
// declared before estimated, which is read with them. The two string parameters have been moved
// from by then and must not be used in the body.
CEditPlayersModel::CEditPlayersModel(std::string dataFolder, std::string leagueName, const CLeagueAverages& averages)
    : folder(std::move(dataFolder)),
      league(std::move(leagueName)),
      averages(averages),
      estimated(readEstimatedStats(folder, league)) {
    const CRosterData fileRosters = readAllTeams(CLeagueFiles(folder, league).roster(), ERosterHalf::A, true);
    set.rosters.teamNames = leagueTeamNames(folder, league);
    // Teams are numbered from 1, and a number without a name gets no list row. With names at 1, 2
    // and 4, teamNumbers becomes {1, 2, 4} for rows 0 to 2, while the records of team 3 are still
    // loaded.
    for (int t = 1; t <= kMaxTeams; ++t) {
        const std::string& teamName = set.rosters.teamNames[t];
        if (!teamName.empty()) {
            teamLines.push_back(teamName);
            teamNumbers.push_back(t);
        }
        for (int s = 1; s <= kTeamSlots; ++s) {
            CPlayer player = fileRosters.teams[t][s];
            rateLoadedPlayer(player, averages.lgProduction48);
            // The minutes as read are kept apart from the working set, because later edits
            // overwrite them there and saveRosters is given both.
            minutesAtOpen[t][s] = player.minutes;
            set.rosters.teams[t][s] = player;
        }
    }
    // Must be added after the named teams: freeAgentsRow() is the size of teamNumbers, so this
    // line has to be the one just past them.
    teamLines.push_back(kFreeAgentsText);
    loadFreeAgents(fileRosters.freeAgents);
    showCurrentPlayer();
}

// Shared by opening and resetting, so both rate the agents before packing them. Index 0 is not
// used.
void CEditPlayersModel::loadFreeAgents(const std::array<CPlayer, kFreeAgentSlots + 1>& agents) {
    set.rosters.freeAgents = agents;
    for (int n = 1; n <= kFreeAgentSlots; ++n) rateLoadedPlayer(set.rosters.freeAgents[n], averages.lgProduction48);
    packFreeAgents(set);
}

std::vector<std::string> CEditPlayersModel::slots() const {
    const int count = freeAgentsShown() ? kFreeAgentSlots : kTeamSlotsOffered;
    std::vector<std::string> lines;
    for (int s = 1; s <= count; ++s) lines.push_back(std::to_string(s));
    return lines;
}

int CEditPlayersModel::teamRowOf(const std::string& teamName) const { return indexOf(teamLines, teamName); }

unsigned CEditPlayersModel::shownEstimates() const { return estimatedStatsOf(estimated, currentRecord().name); }

bool CEditPlayersModel::fieldEstimated(int id) const {
    const int index = fieldIndex(id);
    if (index < 0) return false;
    // Only the four fields in kEstimatedFields can be marked, so other numeric fields fall through
    // to false.
    for (const CEstimatedField& estimate : kEstimatedFields)
        if (estimate.field == editFields()[index].field) return (shownEstimates() & estimate.stat) != 0;
    return false;
}

// A figure typed over an estimate is the user's: its mark goes. A renamed
// player keeps his other marks under his new name.
void CEditPlayersModel::keepEstimatedMarks(const CPlayer& before, const CPlayer& after) {
    // If blocks go from 40 to 52 and turnovers stay the same, the blocks mark is cleared and the
    // turnovers mark survives.
    unsigned marks = estimatedStatsOf(estimated, before.name);
    if (!marks) return;
    for (const CEstimatedField& estimate : kEstimatedFields)
        if (before.*estimate.field != after.*estimate.field) marks &= ~static_cast<unsigned>(estimate.stat);
    // Without a change of marks or name, estimatesChanged stays as it was, and pressOk can pass
    // null instead of the estimates.
    if (marks == estimatedStatsOf(estimated, after.name) && before.name == after.name) return;
    // The old entry goes before the new one is written, so this works for an unchanged name too
    // and a rename leaves nothing behind. When the last mark is cleared, no entry is written.
    estimated.erase(before.name);
    if (marks) estimated[after.name] = marks;
    estimatesChanged = true;
}

std::string CEditPlayersModel::estimatedNote() const {
    const unsigned marks = shownEstimates();
    return marks ? "Estimated, not recorded in the season's file: " + estimatedStatsText(marks) : "";
}

std::string CEditPlayersModel::fieldText(int id) const {
    const int index = fieldIndex(id);
    return index < 0 ? std::string() : numbers[index];
}

int CEditPlayersModel::takeFocusField() {
    const int id = focusField;
    focusField = 0;
    return id;
}

// Text is kept as typed, even when it is out of range, because a half-typed number must be
// allowed; fieldProblem judges it later. Unknown ids are ignored.
void CEditPlayersModel::setFieldText(int id, const std::string& text) {
    if (id == kNameFieldId) {
        name = text;
        return;
    }
    const int index = fieldIndex(id);
    if (index >= 0) numbers[index] = text;
}

void CEditPlayersModel::selectPosition(int index) {
    // A position of -1 can only come from showCurrentPlayer, when the record's text is not in the
    // list; a choice made here cannot produce it.
    if (index >= 0 && index < static_cast<int>(positions().size())) position = index;
}

void CEditPlayersModel::selectDepth(int list, int index) {
    if (list >= 0 && list < kDepthLists && index >= 0 && index < static_cast<int>(depthItems().size()))
        depth[list] = index;
}

std::optional<CFieldProblem> CEditPlayersModel::fieldProblem() const {
    // The name is checked before the numbers and only for length, so an empty name passes.
    if (name.size() > kMaxNameLength) return CFieldProblem{kNameFieldId, "Please enter no more than 16 characters."};
    const auto& fields = editFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto value = parseInteger(numbers[i]);
        if (!value || *value < fields[i].minimum || *value > fields[i].maximum)
            return CFieldProblem{fields[i].id, rangeMessage(fields[i])};
    }
    return std::nullopt;
}

bool CEditPlayersModel::acceptFields(CPrompt& prompt) {
    const auto problem = fieldProblem();
    if (!problem) return true;
    // The name has no row in editFields(), so its index is -1 and an overlong name stays as typed
    // for the user to shorten. A number is replaced: "7" in Clutch becomes "2".
    const int index = fieldIndex(problem->id);
    if (index >= 0) numbers[index] = std::to_string(editFields()[index].putBack);
    focusField = problem->id;
    prompt.message(problem->message);
    return false;
}

const CPlayer* CEditPlayersModel::playerAt(int slotRow) const {
    const int slot = slotRow + 1;
    // The row is checked before the arrays are indexed, since callers may pass a row from outside
    // the list.
    if (slotRow < 0 || slotRow >= static_cast<int>(slots().size())) return nullptr;
    const CPlayer& player =
        freeAgentsShown() ? set.rosters.freeAgents[slot] : set.rosters.teams[teamNumbers[teamRow]][slot];
    return player.isEmpty() ? nullptr : &player;
}

const CPlayer& CEditPlayersModel::currentRecord() const {
    // Must be tested first: the free agents' row is one past the end of teamNumbers.
    if (freeAgentsShown()) return set.rosters.freeAgents[slotNumber];
    return set.rosters.teams[teamNumbers[teamRow]][slotNumber];
}

CPlayer& CEditPlayersModel::currentRecord() {
    // Casting const away is allowed here because this overload runs on a non-const object; it
    // keeps the choice of record in one place.
    return const_cast<CPlayer&>(std::as_const(*this).currentRecord());
}

void CEditPlayersModel::showCurrentPlayer() {
    const CPlayer& player = currentRecord();
    name = player.name;
    position = indexOf(positions(), player.position);
    const auto& fields = editFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int value = player.*fields[i].field;
        // An empty slot still offers one game and one minute, the least a player can have.
        const bool leastOne = fields[i].field == &CPlayer::games || fields[i].field == &CPlayer::minutes;
        // Both fields have a minimum of 1, so a shown 0 would make acceptFields refuse to leave
        // the slot.
        numbers[i] = std::to_string(leastOne && value == 0 ? 1 : value);
    }
    for (int list = 0; list < kDepthLists; ++list) {
        const int value = player.*kDepthFields[list];
        // A value without a list line, such as 9, becomes -1, which putFieldsInto takes as a sign
        // to leave the record alone.
        depth[list] = value >= 0 && value < static_cast<int>(depthItems().size()) ? value : -1;
    }
    activeChecked = player.active > 0;
}

// Only fields that passed their checks are stored; a position or depth the lists
// do not offer keeps the record's value.
void CEditPlayersModel::putFieldsInto(CPlayer& player) const {
    player.slot = slotNumber;
    player.name = name;
    if (position >= 0) player.position = positions()[position];
    const auto& fields = editFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (const auto value = parseInteger(numbers[i])) player.*fields[i].field = static_cast<int>(*value);
    for (int list = 0; list < kDepthLists; ++list)
        if (depth[list] >= 0) player.*kDepthFields[list] = depth[list];
    player.active = activeChecked ? 1 : 0;
}

void CEditPlayersModel::storeFields() {
    CPlayer& player = currentRecord();
    // The copy must be taken before the fields go in, because keepEstimatedMarks compares the old
    // figures and name with the new ones.
    const CPlayer before = player;
    putFieldsInto(player);
    computeRawRatings(player, 2);
    keepEstimatedMarks(before, player);
}

bool CEditPlayersModel::selectTeam(int row, CPrompt& prompt) {
    if (row < 0 || row >= static_cast<int>(teamLines.size())) return false;
    if (!acceptFields(prompt)) return false;
    // The old player is stored while teamRow still points at him. Storing after the change would
    // write his fields over a player of the new team. A refusal leaves selection and record
    // untouched.
    storeFields();
    teamRow = row;
    // A team offers slots 1 to 14 only: coming from a free agent above them, slot 1.
    if (!freeAgentsShown() && slotNumber > kTeamSlotsOffered) slotNumber = 1;
    showCurrentPlayer();
    return true;
}

bool CEditPlayersModel::selectSlot(int row, CPrompt& prompt) {
    if (row < 0 || row >= static_cast<int>(slots().size())) return false;
    if (!acceptFields(prompt)) return false;
    // The same order as in selectTeam: store under the old slotNumber, then move, then refill the
    // fields from the new record.
    storeFields();
    slotNumber = row + 1;
    showCurrentPlayer();
    return true;
}

void CEditPlayersModel::pressCalculate(CPrompt& prompt) {
    if (!acceptFields(prompt)) return;
    CPlayer player = currentRecord();
    // The typed statistics go into the copy first so that the ratings are calculated from what is
    // on screen, not from the last stored figures. The final redisplay brings the new ratings into
    // the fields.
    putFieldsInto(player);
    calculateRatings(player);
    currentRecord() = player;
    showCurrentPlayer();
}

// Runs without acceptFields, so a slot can be cleared even while its fields hold invalid text. The
// emptied record is in the working set at once but reaches the file only through pressOk.
void CEditPlayersModel::pressClear() {
    CPlayer fresh = emptySlot(slotNumber);
    fresh.games = 1;
    fresh.minutes = 1;
    fresh.clutch = 1;
    fresh.consistency = 1;
    fresh.active = 0;
    currentRecord() = fresh;
    showCurrentPlayer();
}

void CEditPlayersModel::pressResetRosters(CPrompt& prompt) {
    if (!prompt.askYesNo(kResetQuestion)) return;
    // Half B holds the original data, while the constructor reads half A. Text typed but not yet
    // stored is dropped, and the team names from the league file are kept.
    const CRosterData original = readAllTeams(CLeagueFiles(folder, league).roster(), ERosterHalf::B, true);
    for (int t = 1; t <= kMaxTeams; ++t)
        for (int s = 1; s <= kTeamSlots; ++s) {
            CPlayer player = original.teams[t][s];
            rateLoadedPlayer(player, averages.lgProduction48);
            player.team = original.teamNames[t];
            player.computeTrueRating(player.injuryGames);
            set.rosters.teams[t][s] = player;
        }
    loadFreeAgents(original.freeAgents);
    // Runs after loadFreeAgents, which replaces the whole array; true ratings computed earlier
    // would be lost with the old records.
    for (int n = 1; n <= kFreeAgentSlots; ++n) {
        CPlayer& agent = set.rosters.freeAgents[n];
        if (!agent.isEmpty()) agent.computeTrueRating(agent.injuryGames);
    }
    resetFlag = true;
    showCurrentPlayer();
}

// Starts from the records as last stored; text still waiting in the fields is not part of the
// working set.
CTradeModel CEditPlayersModel::openTrading() const {
    return CTradeModel(folder, league, averages.lgProduction48, set);
}

void CEditPlayersModel::takeBackTrading(const CTradeModel& trade) {
    // The whole set is replaced while teamRow and slotNumber stay, so the same slot may now hold
    // another player and the fields must be refilled.
    set = trade.workingSet();
    showCurrentPlayer();
}

bool CEditPlayersModel::pressOk(CPrompt& prompt) {
    if (teamRow < 0 || slotNumber < 1) return false;
    if (!acceptFields(prompt)) return false;
    // Stored before the question is asked, so answering No keeps the dialog open with the edits in
    // the working set and nothing saved.
    storeFields();
    if (!prompt.askYesNo(kSaveQuestion)) return false;
    saveRosters(folder, league, set, minutesAtOpen, averages, resetFlag, estimatesChanged ? &estimated : nullptr);
    return true;
}

bool CEditPlayersModel::pressCancel(CPrompt& prompt) { return prompt.askYesNo(kCancelQuestion); }

}  // namespace brellion
