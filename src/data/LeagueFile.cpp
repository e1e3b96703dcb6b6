/*
 * Converts a league definition to and from a fixed-layout image of 4004 bytes and moves that image
 * to and from disk. Encoding and decoding spell out the same offsets separately, so a change to
 * one needs the same change in the other. Writing goes through a league transaction, either one
 * opened and committed here or one the caller commits. Reading decodes again only when the path or
 * the bytes differ from the calling thread's last read.
 */
#include "data/LeagueFile.h"

#include "data/LeagueTransaction.h"
#include "data/file_io.h"
#include "data/fixed_field.h"

#include <algorithm>

namespace brellion {

namespace {

// Team number n starts at 160 + 72 * (n - 1), so team 3 is at 304; 32 records end at 2464, short
// of the injuries number at 4000.
constexpr std::size_t kTeamRecordsOffset = 160;
constexpr std::size_t kTeamRecordSize = 72;
constexpr std::size_t kInjuriesOffset = 4000;
constexpr std::size_t kTeamCountOffset = 4002;

}  // namespace

int CLeagueDef::teamNumber(const std::string& name) const {
    // teamCount can be set freely and may exceed the array, hence the min. Of two equal names the
    // first wins.
    for (int i = 0; i < std::min(teamCount, kMaxTeams); ++i)
        if (teams[i].name == name) return i + 1;
    return 0;
}

const std::string& CLeagueDef::teamName(int number) const {
    // Static because the result is a reference, which must outlive the call.
    static const std::string none;
    return number >= 1 && number <= std::min(teamCount, kMaxTeams) ? teams[number - 1].name : none;
}

CLeagueTeamNames CLeagueDef::teamNames() const {
    CLeagueTeamNames names;
    for (int t = 0; t < kMaxTeams; ++t) names[t] = teams[t].name;
    return names;
}

std::string encodeLeague(const CLeagueDef& def) {
    std::string image(kLeagueFileSize, '\0');
    writeText(image, 0, 32, def.playoffFormat);
    for (int round = 0; round < kPlayoffRounds; ++round) writeText(image, 32 + 8 * round, 8, def.roundSeries[round]);
    for (int c = 0; c < 2; ++c) writeText(image, 64 + 16 * c, 16, def.conferenceName[c]);
    for (int d = 0; d < 4; ++d) writeText(image, 96 + 16 * d, 16, def.divisionName[d]);
    // The clamped count is also the one stored: a teamCount of 40 writes 32 records and the number
    // 32.
    const int count = std::clamp(def.teamCount, 0, kMaxTeams);
    for (int i = 0; i < count; ++i) {
        const std::size_t record = kTeamRecordsOffset + kTeamRecordSize * i;
        writeText(image, record, 32, def.teams[i].name);
        writeText(image, record + 32, 8, controlText(def.teams[i].control));
        writeText(image, record + 40, 16, def.teams[i].conference);
        writeText(image, record + 56, 16, def.teams[i].division);
    }
    writeNumber(image, kInjuriesOffset, 2, def.injuries);
    writeNumber(image, kTeamCountOffset, 2, count);
    return image;
}

CLeagueDef decodeLeague(std::string_view image) {
    CLeagueDef def;
    // Read first because it bounds the team loop below; the clamp keeps a damaged count from
    // indexing past the array.
    def.teamCount = std::clamp(readNumber(image, kTeamCountOffset, 2), 0, kMaxTeams);
    def.playoffFormat = readText(image, 0, 32);
    for (int round = 0; round < kPlayoffRounds; ++round) def.roundSeries[round] = readText(image, 32 + 8 * round, 8);
    for (int c = 0; c < 2; ++c) def.conferenceName[c] = readText(image, 64 + 16 * c, 16);
    for (int d = 0; d < 4; ++d) def.divisionName[d] = readText(image, 96 + 16 * d, 16);
    for (int i = 0; i < def.teamCount; ++i) {
        const std::size_t record = kTeamRecordsOffset + kTeamRecordSize * i;
        def.teams[i].name = readText(image, record, 32);
        // A word other than the two is read as the computer's, as a new team is.
        def.teams[i].control = controlOfText(readText(image, record + 32, 8)).value_or(ETeamControl::Simulate);
        def.teams[i].conference = readText(image, record + 40, 16);
        def.teams[i].division = readText(image, record + 56, 16);
    }
    def.injuries = readNumber(image, kInjuriesOffset, 2);
    return def;
}

void writeLeagueFile(const std::string& folder, const std::string& leagueName, const CLeagueDef& def) {
    CLeagueTransaction tx(folder, leagueName);
    writeLeagueFile(tx, def);
    tx.commit();
}

// The commit is left to the caller, so the league file can go into the same transaction as other
// changes.
void writeLeagueFile(CLeagueTransaction& tx, const CLeagueDef& def) {
    tx.replace(tx.files().league(), encodeLeague(def));
}

bool readLeagueFile(const std::string& folder, const std::string& leagueName, CLeagueDef& def) {
    const std::string path = CLeagueFiles(folder, leagueName).league();
    if (!fileExists(path)) return false;
    std::string read;
    const std::string& image = fileBytesOrBlank(path, 0, read);
    // Every game start reads it: the last decoding is kept by its bytes, per thread.
    struct CDecoded {
        std::string path;
        std::string image;
        CLeagueDef def;
    };
    thread_local CDecoded last;
    // There is one entry per thread, so reading two leagues in turn decodes each time.
    if (last.path != path || last.image != image) last = CDecoded{path, image, decodeLeague(image)};
    // A copy, so the caller may change its def without altering the kept one.
    def = last.def;
    return true;
}

}  // namespace brellion
