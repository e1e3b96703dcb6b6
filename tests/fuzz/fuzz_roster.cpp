#include "data/RosterFile.h"
#include "FuzzSupport.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace {

using namespace brellion;

// Both halves read, plain and tolerant, and a half written from what was read
// reads back as the same half.
void checkHalves(std::string_view image) {
    for (auto half : {ERosterHalf::A, ERosterHalf::B})
        for (bool tolerant : {false, true}) {
            // Two images for the whole run: a fresh one per check would be mapped and unmapped each time.
            static std::string written(kRosterFileSize, '\0');
            static std::string again(kRosterFileSize, '\0');
            std::fill(written.begin(), written.end(), '\0');
            std::fill(again.begin(), again.end(), '\0');
            encodeHalf(written, half, decodeRosterData(image, half, tolerant));
            encodeHalf(again, half, decodeRosterData(written, half, false));
            fuzz::requireSame(written, again, "the roster half's round trip");
        }
}

// A half reads its team names and its records; the records are checked one by
// one, so a whole half is checked only for team names new to the run, and of
// those for one in 64 (a whole check reads and writes 2,300 records).
std::string teamNames(std::string_view image) {
    constexpr std::size_t kTeamNameSize = 32;
    std::string names;
    for (auto half : {ERosterHalf::A, ERosterHalf::B})
        for (int team = 1; team <= kMaxTeams; ++team) {
            const std::size_t at = std::min(playerRecordOffset(half, team, 1) - kTeamNameSize, image.size());
            names.append(image.substr(at, kTeamNameSize)).push_back('\0');
        }
    return names;
}

// The record at `offset` read for its slot, plain and tolerant, written and
// read again, writes the same bytes.
void checkRecord(std::string_view image, std::size_t offset, int slot) {
    if (fuzz::unchangedFromBase(image, offset, kPlayerRecordSize)) return;
    const std::string_view bytes = image.substr(std::min(offset, image.size()), kPlayerRecordSize);
    if (!fuzz::firstSeen(bytes, slot * 1000 + static_cast<int>(bytes.size()))) return;
    for (bool tolerant : {false, true}) {
        std::string written(kPlayerRecordSize, '\0');
        writePlayerRecord(written, 0, slot, readPlayerRecord(image, offset, slot, tolerant));
        std::string again(kPlayerRecordSize, '\0');
        writePlayerRecord(again, 0, slot, readPlayerRecord(written, 0, slot, false));
        fuzz::requireSame(written, again, "the player record's round trip");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    brellion::fuzz::useSparseImages(".dta");
    return 0;
}

// A whole roster file (or a sparse one, see useSparseImages): each player
// record of both halves, as the halves are read, reads back as written
// (records seen before, or unchanged from the base of a sparse input, are not
// checked again); some inputs with new team names have their whole halves
// checked so.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view image = fuzz::imageOf({reinterpret_cast<const char*>(data), size});
    for (auto half : {ERosterHalf::A, ERosterHalf::B}) {
        for (int team = 1; team <= kMaxTeams; ++team)
            for (int slot = 1; slot <= kTeamSlots; ++slot) checkRecord(image, playerRecordOffset(half, team, slot), slot);
        for (int n = 1; n <= kFreeAgentSlots; ++n) checkRecord(image, freeAgentRecordOffset(half, n), n);
    }
    const std::string names = teamNames(image);
    if (fuzz::firstSeen(names, -1) && std::hash<std::string>{}(names) % 64 == 0) checkHalves(image);
    decodeTotals(image);
    return 0;
}
