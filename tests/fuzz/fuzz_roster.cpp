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
            const CRosterData read = decodeRosterData(image, half, tolerant);
            std::string written(kRosterFileSize, '\0');
            encodeHalf(written, half, read);
            std::string again(kRosterFileSize, '\0');
            encodeHalf(again, half, decodeRosterData(written, half, false));
            fuzz::requireSame(written, again, "the roster half's round trip");
        }
}

// The record at `offset` read for its slot, plain and tolerant, written and
// read again, writes the same bytes.
void checkRecord(std::string_view image, std::size_t offset, int slot) {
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

// A whole roster file: each player record of both halves, as the halves are
// read, reads back as written (records seen before are not checked again);
// one input in 64, chosen by its bytes, has its whole halves checked so, team
// names and totals included.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view image(reinterpret_cast<const char*>(data), size);
    for (auto half : {ERosterHalf::A, ERosterHalf::B}) {
        for (int team = 1; team <= kMaxTeams; ++team)
            for (int slot = 1; slot <= kTeamSlots; ++slot) checkRecord(image, playerRecordOffset(half, team, slot), slot);
        for (int n = 1; n <= kFreeAgentSlots; ++n) checkRecord(image, freeAgentRecordOffset(half, n), n);
    }
    if (std::hash<std::string_view>{}(image) % 64 == 0) checkHalves(image);
    decodeTotals(image);
    return 0;
}
