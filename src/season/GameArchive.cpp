/*
 * Turns a finished game into an archive record and plays such a record again to get its box score,
 * score flow and play-by-play. On the way in, archivedGameOf gathers both sides' lines and period
 * points and, when the computer ran both sides, packs the inputs of the game's start into a byte
 * string beside the two rosters. On the way out, tellArchivedGame unpacks them, sets up a fresh
 * headless game through placeArchived, runs it from the same seed and compares the result with the
 * stored lines. encodeInputs and decodeInputs must agree field for field, and earlier formats stay
 * readable.
 */
#include "season/GameArchive.h"

#include "data/RosterFile.h"
#include "data/byte_codec.h"
#include "data/fixed_field.h"
#include "data/file_io.h"
#include "engine/GameContext.h"
#include "engine/GameSetup.h"
#include "engine/HeadlessGame.h"

#include <algorithm>
#include <map>
#include <utility>

namespace brellion {

namespace {

// 2: the home court's scale and both sides' defence constants added.
// 3: both starting fives (of a season played as it was) added.
constexpr long long kReplayFormat = 3;
constexpr std::size_t kTeamRecordsSize = kTeamSlots * kPlayerRecordSize;

// The order here is the order of the values in stored replays. Moving an entry would make older
// replays read one average into another, and the size check below can't notice that.
constexpr std::array<double CLeagueAverages::*, 10> kAverageFields = {
    &CLeagueAverages::lgFga48, &CLeagueAverages::lgThreeFga48, &CLeagueAverages::lgFta48,
    &CLeagueAverages::lgOreb48, &CLeagueAverages::lgStl48,     &CLeagueAverages::lgTo48,
    &CLeagueAverages::lgBlk48,  &CLeagueAverages::lgPf48,      &CLeagueAverages::lgProduction48,
    &CLeagueAverages::lgEvents48,
};
// Also in stored order. A new field goes at the end together with a new format number, because
// replays of format 1 are read as the leading 15 entries.
constexpr std::array<double CEngineTuning::*, 16> kTuningReals = {
    &CEngineTuning::paceScale,        &CEngineTuning::paceSpread,      &CEngineTuning::paceCenter,
    &CEngineTuning::minSecondsPerPossession, &CEngineTuning::maxSecondsPerPossession,
    &CEngineTuning::shootingFoulDraw, &CEngineTuning::foulDrawScale,   &CEngineTuning::twoAttempts48,
    &CEngineTuning::threeAttempts48,  &CEngineTuning::twoBlockShare,   &CEngineTuning::threeBlockShare,
    &CEngineTuning::outOfBoundsShare, &CEngineTuning::stealDrawRange,  &CEngineTuning::threeDrawScale,
    &CEngineTuning::matchupOffset,    &CEngineTuning::homeCourtScale,
};
// The reals a replay of the first format holds: those before the home court's.
constexpr std::size_t kFirstFormatTuningReals = 15;
// A field added to either is a replay input the lists above must carry.
static_assert(sizeof(CLeagueAverages) == kAverageFields.size() * sizeof(double));
// The one extra double is the room of the three flags with their padding. A further small flag may
// fit into that padding without tripping this check, so it has to be added to the encoder and
// decoder by hand.
static_assert(sizeof(CEngineTuning) == (kTuningReals.size() + 1) * sizeof(double));

// What a game's start took from the files and the league beside the rosters.
struct CReplayInputs {
    std::uint32_t seed = 0;
    EPlayType playType = EPlayType::League;
    bool homeCourt = true;
    bool injuriesOn = false;
    bool injuriesCount = true;
    // Indexed by game slot from 1, so entry 0 is unused. A slot without a statistics record keeps
    // 0.
    std::array<int, kGameSlots + 1> statInjury{};
    CLeagueAverages averages;
    CEngineTuning tuning;
    // Stays 0 for a replay of format 1, which doesn't hold it.
    CPerSide<double> defense{};
    CStartingFives startingFives{};  // from format 3 on
};

// A damaged archive's slot is none: the side starts as its chart says.
int startingSlot(ESide side, long long slot) {
    // The range is tested on the long long before the cast, so an oversized number can't wrap
    // round into a valid slot.
    const int first = firstSlotOf(side);
    return slot >= first && slot < first + kDressed ? static_cast<int>(slot) : 0;
}

// The format number goes first because the decoder needs it to know which fields follow. Any
// change to the fields or their order needs a new number and a branch in decodeInputs.
std::string encodeInputs(const CReplayInputs& inputs) {
    CByteWriter out;
    out.number(kReplayFormat);
    out.number(inputs.seed);
    out.number(static_cast<long long>(inputs.playType));
    out.number(inputs.homeCourt);
    out.number(inputs.injuriesOn);
    out.number(inputs.injuriesCount);
    for (int slot = 1; slot <= kGameSlots; ++slot) out.number(inputs.statInjury[slot]);
    for (const auto field : kAverageFields) out.real(inputs.averages.*field);
    out.number(inputs.tuning.supportFromRoster);
    out.number(inputs.tuning.minutesFromShare);
    out.number(inputs.tuning.asPlayed);
    for (const auto field : kTuningReals) out.real(inputs.tuning.*field);
    for (const ESide side : kBothSides) out.real(inputs.defense[side]);
    for (const ESide side : kBothSides)
        for (int f = 1; f <= kPositions; ++f) out.number(inputs.startingFives[side][f]);
    return out.bytes;
}

std::optional<CReplayInputs> decodeInputs(const std::string& bytes) {
    CByteReader in(bytes);
    const long long format = in.number();
    // A format newer than this code knows is refused rather than read with the wrong layout.
    if (format < 1 || format > kReplayFormat) return std::nullopt;
    CReplayInputs inputs;
    inputs.seed = static_cast<std::uint32_t>(in.number());
    inputs.playType = static_cast<EPlayType>(in.number());
    inputs.homeCourt = in.number() != 0;
    inputs.injuriesOn = in.number() != 0;
    inputs.injuriesCount = in.number() != 0;
    for (int slot = 1; slot <= kGameSlots; ++slot) inputs.statInjury[slot] = static_cast<int>(in.number());
    for (const auto field : kAverageFields) inputs.averages.*field = in.real();
    inputs.tuning.supportFromRoster = in.number() != 0;
    inputs.tuning.minutesFromShare = in.number() != 0;
    inputs.tuning.asPlayed = in.number() != 0;
    // Format 1 fills 15 reals and leaves homeCourtScale at the default of CEngineTuning; formats 2
    // and 3 fill all 16.
    const std::size_t reals = format == 1 ? kFirstFormatTuningReals : kTuningReals.size();
    for (std::size_t n = 0; n < reals; ++n) inputs.tuning.*kTuningReals[n] = in.real();
    if (format != 1)
        for (const ESide side : kBothSides) inputs.defense[side] = in.real();
    // Compares with the newest format, which is now 3. When kReplayFormat is raised, this has to
    // become a test for 3 or later, or replays of format 3 would leave their starting fives unread
    // and be refused below.
    if (format == kReplayFormat)
        for (const ESide side : kBothSides)
            for (int f = 1; f <= kPositions; ++f) inputs.startingFives[side][f] = startingSlot(side, in.number());
    // Damage is judged once, after all the reads, so nothing decoded above may be used before this
    // point. Leftover bytes also refuse the replay, since its length must fit its format exactly.
    if (!in.ok() || !in.atEnd()) return std::nullopt;
    return inputs;
}

// The team's fifteen records as the roster file holds them.
std::string teamRecords(const std::string& rosterPath, const std::string& team) {
    // Declared beside the image because the image may refer to it, so it has to live as long.
    std::string read;
    const std::string& image = fileBytesOrBlank(rosterPath, kRosterFileSize, read);
    // Where the team's block was last time, checked by its name: a season's
    // games would otherwise read every team's name twice a game.
    thread_local std::map<std::string, std::size_t> blocks;
    // A team not seen before on this thread gets 0, which is below the name width and so leads to
    // the search.
    std::size_t& block = blocks[team];
    const std::size_t nameWidth = 32;
    // The order of the tests matters: the first keeps the unsigned subtraction from wrapping, the
    // second keeps the block inside the image, and then the name is read. The key is the team
    // without the path, so a remembered place from another roster file is dropped when the name
    // there differs.
    if (block < nameWidth || block + kTeamRecordsSize > image.size() || readText(image, block - nameWidth, nameWidth) != team) {
        const std::optional<std::size_t> found = findTeamBlockIn(image, team);
        // An empty string tells archivedGameOf to keep the game without a replay.
        if (!found || *found + kTeamRecordsSize > image.size()) return {};
        block = *found;
    }
    return image.substr(block, kTeamRecordsSize);
}

// A team plays dozens of games with the same records: their checksum is kept
// beside them, per thread (a season run and the window may play at once).
unsigned long long teamRosterHash(const std::string& team, const std::string& records) {
    thread_local std::map<std::string, std::pair<std::string, unsigned long long>> last;
    auto& [kept, hash] = last[team];
    // A new entry has hash 0, which forces the first calculation. After that the full bytes are
    // compared, so any change to a record gives a new checksum.
    if (kept != records || hash == 0) {
        kept = records;
        hash = rosterHash(records);
    }
    return hash;
}

// Nobody chose a play or a substitution: the seed decided everything.
bool playedByComputer(const CGameContext& doc) {
    // All four flags are needed: a person who handled just the substitutions also made choices the
    // seed can't give again.
    return doc.computerVisitor && doc.computerHome && doc.computerSubsVisitor && doc.computerSubsHome;
}

CReplayInputs inputsOf(const CGameContext& doc) {
    CReplayInputs inputs;
    inputs.seed = doc.game.random.seed();
    inputs.playType = doc.playType;
    inputs.homeCourt = doc.homeCourtAdvantage;
    inputs.injuriesOn = doc.injuriesOn;
    inputs.injuriesCount = doc.injuriesCountForGame();
    // The statistics records as the game's start matched them to its slots.
    for (int slot = 1; slot <= kGameSlots; ++slot)
        if (const int record = doc.simList.recordOfSlot[slot]) inputs.statInjury[slot] = doc.simList.simList[record].statInjury;
    inputs.averages = doc.averages;
    inputs.tuning = doc.tuning;
    inputs.defense = doc.game.defense;
    inputs.startingFives = doc.startingFives;
    return inputs;
}

// Has to run before recordStatistics, which adds 48 seconds to both team lines once per side. Run
// afterwards, the team line would be archived with 2 x 48 = 96 seconds too many and would differ
// from the replay's.
std::vector<CArchivedLine> sideLines(const CGameContext& doc, ESide side) {
    std::vector<CArchivedLine> lines;
    const int first = firstSlotOf(side);
    for (int slot = first; slot < teamLineSlot(side); ++slot) {
        if (doc.game.players[slot].name.empty()) continue;
        // Slots are stored relative to the side, from 1, and the team's own line takes
        // kSlotsPerSide. archivedBox reverses this.
        CArchivedLine line{slot - first + 1, doc.game.box[slot]};
        line.line.name = doc.game.players[slot].name;
        lines.push_back(std::move(line));
    }
    CArchivedLine team{kSlotsPerSide, doc.game.box[teamLineSlot(side)]};
    team.line.name = side == ESide::Visitor ? doc.visitorName : doc.homeName;
    lines.push_back(std::move(team));
    return lines;
}

// Seconds since the tip at the end of period `period`.
int periodEnd(int period) {
    // Overtimes count on from the end of regulation: period kQuarters + 2 ends two overtime
    // lengths after it.
    if (period <= kQuarters) return period * kQuarterSeconds;
    return kRegulationSeconds + (period - kQuarters) * kOvertimeSeconds;
}

// What loadGameTeams and the league driver set up at the game's start, from the archive.
void placeArchived(CGameContext& doc, const CArchivedGame& game, const CReplayInputs& inputs) {
    // Averages and tuning are set before placeGameTeams, which takes them as arguments. Injuries
    // follow once the players are in their slots, and dressing the teams comes last, as it is told
    // whether those injuries count.
    doc.playType = inputs.playType;
    doc.visitorName = game.visitor().team;
    doc.homeName = game.home().team;
    doc.computerVisitor = doc.computerHome = doc.computerSubsVisitor = doc.computerSubsHome = true;
    doc.homeCourtAdvantage = inputs.homeCourt;
    doc.injuriesOn = inputs.injuriesOn;
    doc.averages = inputs.averages;
    doc.tuning = inputs.tuning;
    // Cleared first, so that the two archived defence constants are the only ones in the table.
    doc.strengths = {};
    doc.strengths.teamDefense[game.visitor().team] = inputs.defense[ESide::Visitor];
    doc.strengths.teamDefense[game.home().team] = inputs.defense[ESide::Home];
    CGameTeamsData data;
    // Entry 0 is a blank, because sides are numbered from 1; the rosters below follow the same
    // numbering.
    data.names = {"", game.visitor().team, game.home().team};
    data.rosters = {CTeamRoster{}, decodeTeam(game.visitor().roster, 0, false), decodeTeam(game.home().roster, 0, false)};
    placeGameTeams(doc.game, data, doc.averages, doc.tuning, doc.placedTeams);
    for (int slot = 1; slot <= kGameSlots; ++slot) doc.game.statInjury[slot] = inputs.statInjury[slot];
    doc.dressGameTeams(inputs.injuriesCount, inputs.startingFives);
}

bool sameLine(const CBoxLine& a, const CBoxLine& b) {
    CBoxLine left = a;
    CBoxLine right = b;
    // Names are left out here because boxMatches compares the players' names itself.
    left.name = right.name = {};
    left.energy = right.energy = 0;  // rest in hand is the engine's, not the box score's
    return left == right;
}

// A slot the archive has no line for stands as a default line with an empty name, so a player
// found just in the replay makes the match fail. Team slots have an empty player name in both
// boxes.
bool boxMatches(const CGameBox& told, const CArchivedGame& game) {
    const CGameBox archived = archivedBox(game);
    for (int slot = 1; slot <= kGameSlots; ++slot)
        if (told.players[slot].name != archived.players[slot].name || !sameLine(told.box[slot], archived.box[slot]))
            return false;
    return true;
}

}  // namespace

// Turns running scores into points per period, visitor at index 0 and home at 1. The flow must be
// in order of time. With 28-25 after the first period and 50-55 after the second, the second gives
// 22 and 30.
std::array<std::vector<int>, 2> periodPoints(const std::vector<CScorePoint>& scoreFlow, int periods,
                                             const CPerSide<int>& finalScore) {
    std::array<std::vector<int>, 2> points;
    CScorePoint before;
    std::size_t next = 0;
    for (int period = 1; period <= periods; ++period) {
        // A period without a step in the flow keeps the earlier score and so counts 0 points for
        // both sides.
        CScorePoint end = before;
        while (next < scoreFlow.size() && scoreFlow[next].second <= periodEnd(period)) end = scoreFlow[next++];
        // The last period closes on the final score given by the caller, even where the flow stops
        // short of it.
        if (period == periods) end = CScorePoint{end.second, finalScore[ESide::Visitor], finalScore[ESide::Home]};
        points[0].push_back(end.visitor - before.visitor);
        points[1].push_back(end.home - before.home);
        before = end;
    }
    return points;
}

CArchivedGame archivedGameOf(const CGameContext& doc, const CGridPosition& cell, const CPerSide<int>& score,
                             const CGameScreen& screen) {
    CArchivedGame game;
    game.kind = doc.playType == EPlayType::Playoff ? EArchivedKind::Playoff : EArchivedKind::Season;
    if (!isLeaguePlay(doc.playType)) game.kind = EArchivedKind::Exhibition;
    game.cell = cell;
    // The game's period is taken as one past the last one played: 6 means five periods, one of
    // them overtime. The result is never below kQuarters.
    game.periods = std::max(doc.game.period - 1, kQuarters);
    const std::string rosterPath = doc.files().roster();
    const auto points = periodPoints(screen.scoreFlow, game.periods, score);
    for (const ESide side : kBothSides) {
        CArchivedSide& archived = game.sides[sideNumber(side) - 1];
        archived.team = side == ESide::Visitor ? doc.visitorName : doc.homeName;
        archived.lines = sideLines(doc, side);
        archived.score = score[side];
        archived.periodPoints = points[sideNumber(side) - 1];
    }
    game.tieDecided = screen.tieDecided;
    // The replay stays empty here, which tellArchivedGame takes as a game that can't be told
    // again; lines and score are already in place.
    if (!playedByComputer(doc)) return game;
    std::array<std::string, 2> records;
    for (std::size_t side = 0; side < 2; ++side) {
        // Read from the file after the game, so the file must still hold the records of tip-off
        // for the replay to match. For league play, findLeagueGame takes a write lock that
        // recordGame lets go. Both teams are read before either is stored, so no game gets half
        // its rosters.
        records[side] = teamRecords(rosterPath, game.sides[side].team);
        if (records[side].empty()) return game;
    }
    for (std::size_t side = 0; side < 2; ++side) {
        CArchivedSide& archived = game.sides[side];
        archived.rosterHash = teamRosterHash(archived.team, records[side]);
        // Rosters are shared between games through their checksum: one the archive already holds
        // is stored as the checksum alone. Whoever loads the game must fill in the records again
        // before tellArchivedGame, which refuses an empty roster.
        if (!archiveHoldsRoster(doc.files().archive(), archived.rosterHash)) archived.roster = std::move(records[side]);
    }
    game.replay = encodeInputs(inputsOf(doc));
    return game;
}

CGameBox archivedBox(const CArchivedGame& game) {
    CGameBox box;
    for (int side = 0; side < 2; ++side)
        for (const CArchivedLine& line : game.sides[side].lines) {
            // A damaged slot number is skipped, as it would land in the other side's slots or
            // outside the arrays.
            if (line.slot < 1 || line.slot > kSlotsPerSide) continue;
            const int slot = side * kSlotsPerSide + line.slot;
            box.box[slot] = line.line;
            if (line.slot != kSlotsPerSide) box.players[slot].name = line.line.name;
        }
    return box;
}

std::optional<CToldGame> tellArchivedGame(const CArchivedGame& game) {
    // The sizes are checked before placeArchived hands the records to decodeTeam.
    if (game.replay.empty() || game.visitor().roster.size() != kTeamRecordsSize ||
        game.home().roster.size() != kTeamRecordsSize)
        return std::nullopt;
    const std::optional<CReplayInputs> inputs = decodeInputs(game.replay);
    if (!inputs) return std::nullopt;
    // The replay has a context of its own, so the document's current game isn't touched.
    CHeadlessGame replay;
    CToldGame told;
    const CGameResult result = replay.playGame(
        CGameSetup::placed([&](CGameContext& doc) { placeArchived(doc, game, *inputs); }), inputs->seed,
        [&](const CGameController& controller) {
            const CGame& g = replay.context.game;
            told.steps.push_back({g.period, g.clock, controller.screen.score, controller.screen.playText});
        });
    if (!result.started()) return std::nullopt;
    told.scoreFlow = replay.controller.screen.scoreFlow;
    for (int slot = 1; slot <= kGameSlots; ++slot) {
        if (slot % kSlotsPerSide != 0) told.box.players[slot].name = replay.context.game.players[slot].name;
        told.box.box[slot] = replay.context.game.box[slot];
    }
    // A replay that differs is still returned, with this flag false; the caller decides what to do
    // with it.
    told.matchesArchive = boxMatches(told.box, game);
    return told;
}

}  // namespace brellion
