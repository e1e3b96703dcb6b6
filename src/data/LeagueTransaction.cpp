#include "data/LeagueTransaction.h"

#include "data/Archive.h"
#include "data/Checksum.h"
#include "data/LeagueFile.h"
#include "data/LeagueFiles.h"
#include "data/RosterFile.h"
#include "data/ScheduleFile.h"
#include "data/StatisticsFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <iterator>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace brellion {

namespace {

constexpr std::string_view kMagic = "BRELLION-JOURNAL-2\n";
constexpr std::string_view kFirstMagic = "BRELLION-JOURNAL-1\n";
// Written over the magic once the journal's changes are in the files and flushed.
constexpr std::string_view kAppliedMagic = "BRELLION-APPLIED-2\n";
static_assert(kMagic.size() == kAppliedMagic.size());
constexpr std::string_view kCompleteMark = "COMPLETE\n";
// Unchanged runs shorter than this stay inside one region: fewer, larger writes.
constexpr std::size_t kRegionGap = 32;
// A season run's group closes after this many changes (games) or this long.
constexpr std::size_t kGroupChanges = 256;
constexpr auto kGroupAge = std::chrono::seconds(1);
// The calibration settings are JSON (with the estimated statistics of a few hundred
// players at most), the as-played option one line of it; the other files have fixed layouts.
constexpr std::size_t kCalibrationFileLimit = 64u << 10;
// The real results: a line of at most 26 bytes for every slot of the grid and the playoffs.
constexpr std::size_t kRealResultsFileLimit = 256u << 10;
// A reset's journal holds whole files; anything far longer is not ours.
constexpr std::size_t kJournalLimit = 16u << 20;
// One game's archive operation: both box scores and rosters, a few kilobytes.
constexpr std::size_t kArchiveOperationLimit = 1u << 20;

// The archive's change in a journal is its operations, one region each, in order.
bool isArchive(const CJournalChange& change) { return change.extension == kArchiveExtension; }


// The error comes as an argument because close() and unlink() may change errno between the failure
// and this call.
[[noreturn]] void failOn(const std::string& what, const std::string& path, int error) {
    throw CFileError(what + " " + path + ": " + std::strerror(error));
}

// The largest a file of the league can be by its layout.
std::size_t layoutLimit(const std::string& extension) {
    if (extension == kRosterExtension) return kRosterFileSize;
    if (extension == kLeagueExtension) return kLeagueFileSize;
    if (extension == kScheduleExtension) return kScheduleFileEnd;
    if (extension == kStatisticsExtension) return kStatisticsFileSize;
    if (extension == kRealResultsExtension) return kRealResultsFileLimit;
    if (extension == kArchiveExtension) return kArchiveOperationLimit;
    return kCalibrationFileLimit;
}

bool withinLayout(const CJournalChange& change) {
    const std::size_t limit = layoutLimit(change.extension);
    if (isArchive(change))
        return change.newSize == -1 && std::all_of(change.regions.begin(), change.regions.end(), [](const CJournalRegion& region) {
                   return region.offset == 0 && validArchiveOperation(region.bytes);
               });
    if (change.newSize > static_cast<long long>(limit)) return false;
    return std::all_of(change.regions.begin(), change.regions.end(), [limit](const CJournalRegion& region) {
        return region.offset <= limit && region.bytes.size() <= limit - region.offset;
    });
}

// Test hooks, read only here: BRELLION_KILL_AT_WRITE=N kills the process just
// before the N-th write or flush step of the journal code (counted over the
// whole run), BRELLION_FAIL_AT_WRITE=N makes that step fail as on a full disk
// (a write) or a failing one (a flush). BRELLION_WRITE_LOG=FILE appends every
// write, truncation and removal to FILE in order, with a mark after each change
// is committed ("C") and each time changes become durable ("D"), and each
// operation of an archive transaction ("A") once it is committed ("E"), so
// that a test can rebuild what a power cut would leave.
int writeStepsUntil(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : 0;
}

enum class EStep { Write, Flush };

// Every write and flush of the journal code passes here first; returns the
// error to report instead (0: go on).
int beforeStep(EStep kind) {
    static const int killAt = writeStepsUntil("BRELLION_KILL_AT_WRITE");
    static const int failAt = writeStepsUntil("BRELLION_FAIL_AT_WRITE");
    static int step = 0;
    ++step;
    if (step == killAt) ::raise(SIGKILL);
    if (step != failAt) return 0;
    return kind == EStep::Write ? ENOSPC : EIO;
}

// "W path offset size\n" and the bytes, "T path size\n", "U path\n", "C\n", "D\n",
// "A path 0 size\n" and the operation, "E\n".
void logStep(char op, const std::string& path = {}, long long offset = 0, std::string_view bytes = {}) {
    static const char* const logPath = std::getenv("BRELLION_WRITE_LOG");
    if (!logPath) return;
    char numbers[48] = "";
    if (op == 'W' || op == 'A') std::snprintf(numbers, sizeof numbers, " %lld %zu", offset, bytes.size());
    if (op == 'T') std::snprintf(numbers, sizeof numbers, " %lld", offset);
    std::string entry(1, op);
    if (!path.empty()) entry.append(1, ' ').append(path);
    entry.append(numbers).append(1, '\n').append(bytes);
    const int fd = ::open(logPath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    if (::write(fd, entry.data(), entry.size()) < 0) std::perror(logPath);
    ::close(fd);
}

bool writeAt(int fd, const std::string& path, const char* data, std::size_t size, off_t offset) {
    if (const int injected = beforeStep(EStep::Write)) {
        errno = injected;
        return false;
    }
    logStep('W', path, offset, std::string_view(data, size));
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, data + done, size - done, offset + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool truncateTo(int fd, const std::string& path, long long size) {
    if (const int injected = beforeStep(EStep::Write)) {
        errno = injected;
        return false;
    }
    logStep('T', path, size);
    return ::ftruncate(fd, size) == 0;
}

bool flushDescriptor(int fd) {
    if (const int injected = beforeStep(EStep::Flush)) {
        errno = injected;
        return false;
    }
    return ::fsync(fd) == 0;
}

// The file's data on disk; "Cannot write" since what was written is not safe.
void flushFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) failOn("Cannot write", path, errno);
    const bool flushed = flushDescriptor(fd);
    const int saved = errno;
    ::close(fd);
    if (!flushed) failOn("Cannot write", path, saved);
}

// The folder's entries on disk: a journal created or removed.
void flushFolder(const std::string& folder) {
    const std::string name = folder.empty() ? "." : folder;
    const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) failOn("Cannot flush the folder", name, errno);
    const bool flushed = flushDescriptor(fd);
    const int saved = errno;
    ::close(fd);
    if (!flushed) failOn("Cannot flush the folder", name, saved);
}

// Collects the changed bytes into regions, joining those close together.
class CRegionCollector {
public:
    // Only a reference to `after` is kept, so the string must outlive the collector and stay
    // unchanged until finish() has copied the last region from it.
    explicit CRegionCollector(const std::string& after) : after(after) {}

    void changed(std::size_t offset) {
        if (open && offset < end + kRegionGap) {
            end = offset + 1;
            return;
        }
        close();
        open = true;
        start = offset;
        end = offset + 1;
    }
    std::vector<CJournalRegion> finish(std::size_t compared) {
        close();
        if (after.size() > compared) regions.push_back(CJournalRegion{compared, after.substr(compared)});
        return std::move(regions);
    }

private:
    const std::string& after;
    std::vector<CJournalRegion> regions;
    bool open = false;
    std::size_t start = 0;
    std::size_t end = 0;

    void close() {
        if (open) regions.push_back(CJournalRegion{start, after.substr(start, end - start)});
        open = false;
    }
};

// Compares one stretch of the file as it was with `after` from `offset` on.
void compareStretch(CRegionCollector& collector, const char* before, std::size_t size, std::size_t offset,
                    const std::string& after) {
    constexpr std::size_t kBlock = 64;
    for (std::size_t i = 0; i < size; i += kBlock) {
        const std::size_t block = std::min(kBlock, size - i);
        // Equal blocks are skipped with one memcmp(), and a differing block is walked byte by
        // byte. The stretch must lie within `after`; both calls in changedRegions() cap its length
        // for that reason.
        if (std::memcmp(before + i, after.data() + offset + i, block) == 0) continue;
        for (std::size_t j = i; j < i + block; ++j)
            if (before[j] != after[offset + j]) collector.changed(offset + j);
    }
}

// The changed stretches of `after` against the file as it is (under the
// writer's lock, what the transaction read): from memory when the file's bytes
// are kept, else streamed through one small buffer rather than kept as a second
// image; growth is one region at the end.
std::vector<CJournalRegion> changedRegions(const std::string& path, const std::string& after) {
    CRegionCollector collector(after);
    if (const std::string* kept = keptFileImage(path)) {
        const std::size_t compared = std::min(kept->size(), after.size());
        compareStretch(collector, kept->data(), compared, 0, after);
        return collector.finish(compared);
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return collector.finish(0);
    char buffer[1 << 16];
    std::size_t compared = 0;
    while (compared < after.size()) {
        const ssize_t n = ::pread(fd, buffer, std::min(sizeof buffer, after.size() - compared),
                                  static_cast<off_t>(compared));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        compareStretch(collector, buffer, static_cast<std::size_t>(n), compared, after);
        compared += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return collector.finish(compared);
}

// In-place writes into the kept image as the regions they change: writes that
// touch are joined, each byte as the last write left it, and a stretch the
// writes left as the image has it is dropped.
std::vector<CJournalRegion> changedInPlace(const std::string& kept, const std::vector<CJournalRegion>& writes) {
    std::vector<std::pair<std::size_t, std::size_t>> bounds;  // [start, end)
    for (const CJournalRegion& write : writes) bounds.emplace_back(write.offset, write.offset + write.bytes.size());
    std::sort(bounds.begin(), bounds.end());
    std::vector<CJournalRegion> spans;
    for (const auto& [start, end] : bounds) {
        if (!spans.empty() && start <= spans.back().offset + spans.back().bytes.size()) {
            const std::size_t spanEnd = spans.back().offset + spans.back().bytes.size();
            if (end > spanEnd) spans.back().bytes.append(kept, spanEnd, end - spanEnd);
        } else {
            spans.push_back(CJournalRegion{start, kept.substr(start, end - start)});
        }
    }
    for (const CJournalRegion& write : writes) {
        CJournalRegion& span = *std::prev(std::upper_bound(spans.begin(), spans.end(), write.offset,
                                                           [](std::size_t offset, const CJournalRegion& candidate) {
                                                               return offset < candidate.offset;
                                                           }));
        span.bytes.replace(write.offset - span.offset, write.bytes.size(), write.bytes);
    }
    spans.erase(std::remove_if(spans.begin(), spans.end(),
                               [&kept](const CJournalRegion& span) {
                                   return kept.compare(span.offset, span.bytes.size(), span.bytes) == 0;
                               }),
                spans.end());
    return spans;
}

// Least significant byte first, whatever the machine: 258 becomes 02 01 and six zero bytes.
// CJournalReader::number() reads the same order.
void appendNumber(std::string& out, unsigned long long value) {
    for (int i = 0; i < 8; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// One change as the journal holds it: the length of its body, the body, the
// body's checksum and the completion mark.
std::string encodeUnit(const CJournalChanges& changes) {
    std::size_t size = 8;
    for (const CJournalChange& change : changes) {
        size += 24 + change.extension.size();
        for (const CJournalRegion& region : change.regions) size += 16 + region.bytes.size();
    }
    std::string body;
    body.reserve(size);  // a game's unit is a few kilobytes: one allocation, not a dozen
    appendNumber(body, changes.size());
    for (const CJournalChange& change : changes) {
        appendNumber(body, change.extension.size());
        body += change.extension;
        appendNumber(body, static_cast<unsigned long long>(change.newSize));
        appendNumber(body, change.regions.size());
        for (const CJournalRegion& region : change.regions) {
            appendNumber(body, region.offset);
            appendNumber(body, region.bytes.size());
            body += region.bytes;
        }
    }
    CChecksum sum;
    sum.add(body.data(), body.size());
    std::string unit;
    unit.reserve(body.size() + 16 + kCompleteMark.size());
    appendNumber(unit, body.size());
    unit += body;
    appendNumber(unit, sum.result());
    unit += kCompleteMark;
    return unit;
}

// Reads the journal's fields; any shortfall ends the reading.
class CJournalReader {
public:
    explicit CJournalReader(std::string_view bytes) : bytes(bytes) {}

    std::optional<unsigned long long> number() {
        // `position` never passes the end, so this subtraction cannot wrap. text() likewise
        // compares the size with what is left, since adding a huge size to `position` could
        // overflow.
        if (bytes.size() - position < 8) return std::nullopt;
        unsigned long long value = 0;
        for (int i = 0; i < 8; ++i)
            value |= static_cast<unsigned long long>(static_cast<unsigned char>(bytes[position + i])) << (8 * i);
        position += 8;
        return value;
    }
    std::optional<std::string> text(unsigned long long size) {
        if (size > bytes.size() - position) return std::nullopt;
        std::string value(bytes.substr(position, size));
        position += size;
        return value;
    }
    std::size_t offset() const { return position; }

private:
    std::string_view bytes;
    std::size_t position = 0;
};

// The files a transaction stages images of.
bool knownExtension(const std::string& extension) {
    return extension == kCalibrationExtension || extension == kRealResultsExtension || extension == kAsPlayedExtension ||
           std::find(kLeagueFileExtensions.begin(), kLeagueFileExtensions.end(), extension) != kLeagueFileExtensions.end();
}

// The changes of one unit; nothing when it names anything but the league's own
// files and its calibration setting, or reaches past a file's layout.
std::optional<CJournalChanges> decodeChanges(std::string_view body) {
    CJournalReader reader(body);
    CJournalChanges changes;
    const auto fileCount = reader.number();
    if (!fileCount || *fileCount > kLeagueFileExtensions.size() + 2) return std::nullopt;
    for (unsigned long long f = 0; f < *fileCount; ++f) {
        CJournalChange change;
        const auto nameSize = reader.number();
        const auto name = nameSize ? reader.text(*nameSize) : std::nullopt;
        const auto newSize = reader.number();
        const auto regionCount = reader.number();
        if (!name || !(knownExtension(*name) || *name == kArchiveExtension) || !newSize || !regionCount)
            return std::nullopt;
        change.extension = *name;
        change.newSize = static_cast<long long>(*newSize);
        for (unsigned long long r = 0; r < *regionCount; ++r) {
            const auto offset = reader.number();
            const auto size = reader.number();
            auto data = size ? reader.text(*size) : std::nullopt;
            if (!offset || !data) return std::nullopt;
            change.regions.push_back(CJournalRegion{*offset, std::move(*data)});
        }
        if (change.newSize < -1 || !withinLayout(change)) return std::nullopt;
        changes.push_back(std::move(change));
    }
    if (reader.offset() != body.size()) return std::nullopt;
    return changes;
}

// A journal of the first format, one change sealed at its end (its checksum
// covers the mark before the changes): left by an earlier version of the
// program, it can only be that version's last change, so applying it again is
// safe, and is what that version would have done.
std::vector<CJournalChanges> decodeFirstFormat(std::string_view bytes) {
    const std::size_t trailer = 8 + kCompleteMark.size();
    if (bytes.size() < kFirstMagic.size() + trailer) return {};
    if (bytes.substr(bytes.size() - kCompleteMark.size()) != kCompleteMark) return {};
    const std::string_view sealed = bytes.substr(0, bytes.size() - trailer);
    CChecksum sum;
    sum.add(sealed.data(), sealed.size());
    if (CJournalReader(bytes.substr(sealed.size(), 8)).number() != sum.result()) return {};
    std::optional<CJournalChanges> changes = decodeChanges(sealed.substr(kFirstMagic.size()));
    if (!changes) return {};
    return {std::move(*changes)};
}

// The complete units of a journal in order: a torn unit ends it (its writer
// stopped there), a damaged one drops the whole journal, and one marked
// applied has none left to apply.
std::vector<CJournalChanges> decodeUnits(std::string_view bytes) {
    std::vector<CJournalChanges> units;
    if (bytes.size() > kJournalLimit) return units;
    if (bytes.substr(0, kFirstMagic.size()) == kFirstMagic) return decodeFirstFormat(bytes);
    if (bytes.substr(0, kMagic.size()) != kMagic) return units;
    CJournalReader reader(bytes.substr(kMagic.size()));
    for (;;) {
        const auto size = reader.number();
        const auto body = size ? reader.text(*size) : std::nullopt;
        const auto checksum = reader.number();
        const auto mark = reader.text(kCompleteMark.size());
        if (!body || !checksum || !mark || *mark != kCompleteMark) return units;
        CChecksum sum;
        sum.add(body->data(), body->size());
        if (sum.result() != *checksum) return units;
        std::optional<CJournalChanges> changes = decodeChanges(*body);
        if (!changes) return {};
        units.push_back(std::move(*changes));
    }
}

// In two steps, so that a kill between them leaves a torn unit.
bool writeInTwo(int fd, const std::string& path, const std::string& bytes, off_t offset) {
    const std::size_t half = bytes.size() / 2;
    return writeAt(fd, path, bytes.data(), half, offset) &&
           writeAt(fd, path, bytes.data() + half, bytes.size() - half, offset + static_cast<off_t>(half));
}

int createJournal(const std::string& path) {
    logStep('T', path, 0);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) failOn("Cannot write", path, errno);
    return fd;
}

// A journal whose changes will not be made: the league stays as its files are.
void discardJournal(const std::string& path) {
    logStep('U', path);
    ::unlink(path.c_str());
}

void removeJournal(const std::string& folder, const std::string& path, bool synced) {
    if (const int injected = beforeStep(EStep::Write)) failOn("Cannot delete", path, injected);
    logStep('U', path);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) failOn("Cannot delete", path, errno);
    if (synced) flushFolder(folder);
}

void markApplied(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) failOn("Cannot write", path, errno);
    const bool marked = writeAt(fd, path, kAppliedMagic.data(), kAppliedMagic.size(), 0) && flushDescriptor(fd);
    const int saved = errno;
    ::close(fd);
    if (!marked) failOn("Cannot write", path, saved);
}

// The next read of this process goes to the files.
void forgetKeptImages(const CLeagueFiles& files) {
    for (const char* extension : kLeagueFileExtensions) keptFileWritten(files.withExtension(extension), nullptr);
}

// Blocks for the file's growth, reserved before the journal so that a full
// disk is found while the league is still as before. The size stays.
void reserveGrowth(const std::string& path, const CJournalChange& change) {
    if (change.newSize <= 0) return;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return;  // created by the apply; the folder's room was shown by the journal
        failOn("Cannot write", path, errno);
    }
    const int result = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, change.newSize);
    const int saved = errno;
    ::close(fd);
    if (result != 0 && saved != EOPNOTSUPP && saved != ENOSYS) failOn("Cannot write", path, saved);
}

// Room on the folder's disk for the journal and the files the change creates,
// in whole blocks (the growth of existing files is reserved first): a new
// league on a nearly full disk is refused while nothing is written.
void checkRoom(const std::string& folder, const std::string& journal, const std::vector<std::size_t>& newFiles) {
    struct statvfs disk {};
    if (::statvfs(folder.empty() ? "." : folder.c_str(), &disk) != 0 || disk.f_frsize == 0) return;
    unsigned long long blocks = 0;
    for (const std::size_t size : newFiles) blocks += (size + disk.f_frsize - 1) / disk.f_frsize;
    if (blocks > disk.f_bavail) failOn("Cannot write", journal, ENOSPC);
}

// Files that exist but cannot be written are refused before the journal.
void checkWritable(const std::string& path) {
    if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0) failOn("Cannot write", path, errno);
}

void applyChange(const std::string& path, const CJournalChange& change) {
    keptFileWritten(path, nullptr);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) failOn("Cannot write", path, errno);
    bool done = true;
    for (const CJournalRegion& region : change.regions)
        done = done && writeAt(fd, path, region.bytes.data(), region.bytes.size(), static_cast<off_t>(region.offset));
    if (done && change.newSize >= 0) done = truncateTo(fd, path, change.newSize);
    const int saved = errno;
    ::close(fd);
    if (!done) failOn("Cannot write", path, saved);
}

// The archive's operations, once the files hold their games as played: a
// kill before the archive's commit leaves them to the journal's next replay,
// one after it applies them again over themselves.
void archiveChanges(const std::string& path, const std::vector<std::string>& operations, bool synced) {
    if (const int injected = beforeStep(EStep::Write)) failOn("Cannot write", path, injected);
    applyArchiveOperations(path, operations, synced);
    for (const std::string& operation : operations) logStep('A', path, 0, operation);
    logStep('E');
}

// What every journal goes through once it is complete and on disk: its changes
// into the files, which are flushed (and the folder, for a file created), then
// the journal marked applied and removed.
void completeJournal(const std::string& folder, const std::string& league, const std::vector<CJournalChanges>& units,
                     bool synced) {
    const CLeagueFiles files(folder, league);
    std::vector<std::string> written;
    std::vector<std::string> archived;
    for (const CJournalChanges& changes : units)
        for (const CJournalChange& change : changes) {
            if (isArchive(change)) {
                for (const CJournalRegion& region : change.regions) archived.push_back(region.bytes);
                continue;
            }
            applyChange(files.withExtension(change.extension), change);
            if (std::find(written.begin(), written.end(), change.extension) == written.end())
                written.push_back(change.extension);
        }
    if (synced) {
        for (const std::string& extension : written) flushFile(files.withExtension(extension));
        flushFolder(folder);
    }
    if (!archived.empty()) archiveChanges(files.archive(), archived, synced);
    if (synced) markApplied(files.journal());
    removeJournal(folder, files.journal(), synced);
}

// Past the journal's flush a failure leaves the change to the next open, and
// says so: the league will be as after.
void completeSavedJournal(const std::string& folder, const std::string& league, const std::vector<CJournalChanges>& units,
                          bool synced) {
    const CLeagueFiles files(folder, league);
    try {
        completeJournal(folder, league, units, synced);
    } catch (const CFileError& error) {
        forgetKeptImages(files);
        throw CLeagueChangeSaved(std::string(error.what()) + "; the change is saved in " + files.journal() +
                                 " and will be completed when the league is next opened");
    }
}

// One change on its own: journaled, flushed, written.
void commitAtOnce(const std::string& folder, const std::string& league, const CJournalChanges& changes, bool synced) {
    const CLeagueFiles files(folder, league);
    CLeagueApplyLock apply(folder, league);
    const std::string journal = files.journal();
    const std::string encoded = std::string(kMagic) + encodeUnit(changes);
    std::vector<std::size_t> newFiles{encoded.size()};
    for (const CJournalChange& change : changes) {
        if (isArchive(change)) continue;
        const std::string path = files.withExtension(change.extension);
        checkWritable(path);
        reserveGrowth(path, change);
        if (change.newSize > 0 && !fileExists(path)) newFiles.push_back(static_cast<std::size_t>(change.newSize));
    }
    checkRoom(folder, journal, newFiles);
    const int fd = createJournal(journal);
    bool written = writeInTwo(fd, journal, encoded, 0);
    if (written && synced) written = flushDescriptor(fd);
    const int saved = errno;
    ::close(fd);
    if (!written) {
        discardJournal(journal);
        failOn("Cannot write", journal, saved);
    }
    logStep('C');
    if (synced) {
        try {
            flushFolder(folder);
        } catch (const CFileError&) {
            discardJournal(journal);
            throw;
        }
    }
    logStep('D');
    completeSavedJournal(folder, league, {changes}, synced);
}

// The changes of a batch hold journaled since its group opened: in the journal
// and in the kept file images, not yet in the files.
struct CPendingGroup {
    // Other programs neither read the league nor settle the journal meanwhile.
    std::unique_ptr<CLeagueApplyLock> apply;
    int fd = -1;
    off_t end = 0;
    std::vector<CJournalChanges> units;
    std::chrono::steady_clock::time_point opened;
};

// Process-wide like the holds the groups live under.
std::mutex& groupsMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, CPendingGroup>& pendingGroups() {  // by journal path
    static std::map<std::string, CPendingGroup> groups;
    return groups;
}

bool groupPending(const std::string& journal) {
    const std::lock_guard<std::mutex> guard(groupsMutex());
    return pendingGroups().count(journal) > 0;
}

// A group's changes as one, written once each: per file the union of their
// regions, each byte as the last change left it (a group's changes keep every
// file's size). A power cut while it is written leaves the journal's changes
// to replay in order over it, which ends the same.
CJournalChanges mergedChanges(const std::vector<CJournalChanges>& units) {
    std::map<std::string, std::vector<std::pair<std::size_t, std::size_t>>> spans;  // [start, end) by extension
    CJournalChange archived{kArchiveExtension, {}, -1};
    for (const CJournalChanges& changes : units)
        for (const CJournalChange& change : changes)
            if (isArchive(change))
                archived.regions.insert(archived.regions.end(), change.regions.begin(), change.regions.end());
            else
                for (const CJournalRegion& region : change.regions)
                spans[change.extension].emplace_back(region.offset, region.offset + region.bytes.size());
    CJournalChanges merged;
    for (auto& [extension, list] : spans) {
        std::sort(list.begin(), list.end());
        CJournalChange change{extension, {}, -1};
        for (const auto& [start, end] : list) {
            if (!change.regions.empty() && start <= change.regions.back().offset + change.regions.back().bytes.size())
                change.regions.back().bytes.resize(std::max(change.regions.back().bytes.size(), end - change.regions.back().offset));
            else
                change.regions.push_back(CJournalRegion{start, std::string(end - start, '\0')});
        }
        merged.push_back(std::move(change));
    }
    for (const CJournalChanges& changes : units)
        for (const CJournalChange& change : changes) {
            if (isArchive(change)) continue;
            auto& regions = std::find_if(merged.begin(), merged.end(), [&change](const CJournalChange& file) {
                                return file.extension == change.extension;
                            })->regions;
            for (const CJournalRegion& region : change.regions) {
                const auto span = std::prev(std::upper_bound(regions.begin(), regions.end(), region.offset,
                                                             [](std::size_t offset, const CJournalRegion& candidate) {
                                                                 return offset < candidate.offset;
                                                             }));
                span->bytes.replace(region.offset - span->offset, region.bytes.size(), region.bytes);
            }
        }
    if (!archived.regions.empty()) merged.push_back(std::move(archived));
    return merged;
}

// Under groupsMutex. A group not yet on disk is dropped when its flush fails:
// the league is then as the last group left it.
void closeGroup(const std::string& folder, const std::string& league, bool synced) {
    const CLeagueFiles files(folder, league);
    const auto found = pendingGroups().find(files.journal());
    if (found == pendingGroups().end()) return;
    const CPendingGroup group = std::move(found->second);
    pendingGroups().erase(found);
    const bool flushed = group.units.empty() || !synced || flushDescriptor(group.fd);
    const int saved = errno;
    ::close(group.fd);
    if (group.units.empty()) {
        discardJournal(files.journal());
        return;
    }
    if (!flushed) {
        discardJournal(files.journal());
        forgetKeptImages(files);
        failOn("Cannot write", files.journal(), saved);
    }
    if (synced) {
        try {
            flushFolder(folder);
        } catch (const CFileError&) {
            discardJournal(files.journal());
            forgetKeptImages(files);
            throw;
        }
    }
    logStep('D');
    std::vector<CJournalChanges> merged;
    merged.push_back(mergedChanges(group.units));  // moved, where a braced list would copy it
    completeSavedJournal(folder, league, merged, synced);
}

bool keptInMemory(const CLeagueFiles& files, const CJournalChanges& changes) {
    return std::all_of(changes.begin(), changes.end(), [&files](const CJournalChange& change) {
        return isArchive(change) || (change.newSize < 0 && keptFileImage(files.withExtension(change.extension)));
    });
}

// Under groupsMutex: the change appended to the group's journal. A change that
// cannot be journaled is refused with the group's earlier changes kept.
void commitInGroup(const std::string& folder, const std::string& league, const CJournalChanges& changes, bool synced) {
    const CLeagueFiles files(folder, league);
    const std::string journal = files.journal();
    auto found = pendingGroups().find(journal);
    if (found == pendingGroups().end()) {
        CPendingGroup opened;
        opened.apply = std::make_unique<CLeagueApplyLock>(folder, league);
        opened.fd = createJournal(journal);
        opened.opened = std::chrono::steady_clock::now();
        found = pendingGroups().emplace(journal, std::move(opened)).first;
    }
    CPendingGroup& group = found->second;
    for (const CJournalChange& change : changes)
        if (!isArchive(change)) checkWritable(files.withExtension(change.extension));
    const std::string unit = (group.end == 0 ? std::string(kMagic) : std::string()) + encodeUnit(changes);
    if (!writeInTwo(group.fd, journal, unit, group.end)) {
        const int saved = errno;
        closeGroup(folder, league, synced);
        failOn("Cannot write", journal, saved);
    }
    group.end += static_cast<off_t>(unit.size());
    group.units.push_back(changes);
    logStep('C');
    if (group.units.size() >= kGroupChanges || std::chrono::steady_clock::now() - group.opened >= kGroupAge)
        closeGroup(folder, league, synced);
}

// Under the apply lock: finishes or drops what a dead writer left.
void replayJournal(const std::string& folder, const std::string& league) {
    const std::string path = CLeagueFiles(folder, league).journal();
    if (!fileExists(path)) return;
    const std::vector<CJournalChanges> units = decodeUnits(readAll(path, kJournalLimit + 1));
    if (units.empty())
        removeJournal(folder, path, true);
    else
        completeJournal(folder, league, units, true);
}

// A journal is only looked at under the apply lock: a live writer may be
// writing it. This process's own pending group is its own to close.
void settleJournal(const std::string& folder, const std::string& league) {
    const std::string journal = CLeagueFiles(folder, league).journal();
    if (::access(journal.c_str(), F_OK) != 0 || groupPending(journal)) return;
    CLeagueApplyLock apply(folder, league);
    replayJournal(folder, league);
}

// "<league>.sta.tmp-XXXXXX": what the whole-file replacement of earlier versions
// left when it was killed.
bool leftoverTemporary(const std::string& name, const std::string& league) {
    for (const char* extension : kLeagueFileExtensions) {
        const std::string prefix = league + extension + ".tmp-";
        // Exactly six characters must follow the prefix: for a league "abc", "abc.sta.tmp-" has 12
        // characters, so a match has 18.
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) return true;
    }
    return false;
}

void removeLeftoverTemporaries(const std::string& folder, const std::string& league) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir))
        if (leftoverTemporary(entry->d_name, league)) ::unlink((folder + entry->d_name).c_str());
    ::closedir(dir);
}

}  // namespace

// `writer` is built from the members `folder` and `league`, not from the moved-from parameters, so
// those two must stay declared before it in the class.
CLeagueTransaction::CLeagueTransaction(std::string dataFolder, std::string leagueName)
    : folder(std::move(dataFolder)), league(std::move(leagueName)), writer(folder, league) {
    // What a dead writer left is settled before anything is read for this change.
    settleJournal(folder, league);
}

CLeagueTransaction CLeagueTransaction::ofFile(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // The dot must lie in the file name, not in a folder: "a.b/abc" is refused, while
    // "data/abc.sta" gives the folder "data/" and the league "abc".
    if (dot == std::string::npos || dot < nameStart) throw std::invalid_argument("not a league file: " + path);
    return CLeagueTransaction(path.substr(0, nameStart), path.substr(nameStart, dot - nameStart));
}

CLeagueTransaction::CStagedFile& CLeagueTransaction::staged(const std::string& path) {
    const std::size_t prefix = folder.size() + league.size();
    const bool ofLeague = path.size() > prefix && path.compare(0, folder.size(), folder) == 0 &&
                          path.compare(folder.size(), league.size(), league) == 0;
    const std::string_view extension = ofLeague ? std::string_view(path).substr(prefix) : std::string_view();
    auto found = stagedFiles.find(extension);
    if (found != stagedFiles.end()) return found->second;
    if (!ofLeague || !knownExtension(std::string(extension)))
        throw std::invalid_argument("not a file of the league " + league + ": " + path);
    CStagedFile& file = stagedFiles[std::string(extension)];
    const long long size = fileSize(path);
    file.existed = size >= 0;
    file.size = file.existed ? static_cast<std::size_t>(size) : 0;
    return file;
}

std::string& CLeagueTransaction::wholeImage(const std::string& path, CStagedFile& file) {
    if (file.imaged) return file.after;
    file.after = file.existed ? readAll(path) : std::string();
    file.size = file.after.size();
    for (const CJournalRegion& patch : file.patches) file.after.replace(patch.offset, patch.bytes.size(), patch.bytes);
    file.patches.clear();
    file.imaged = true;
    return file.after;
}

// The regions the change makes in the file: against the file as it is (under
// the writer's lock, what the transaction read), or for in-place writes,
// against the kept image they were made in.
std::vector<CJournalRegion> CLeagueTransaction::stagedRegions(const std::string& path, CStagedFile& file) {
    const std::string* kept = file.imaged ? nullptr : keptFileImage(path);
    const bool keptHoldsPatches =
        kept && std::all_of(file.patches.begin(), file.patches.end(), [kept](const CJournalRegion& patch) {
            return patch.offset + patch.bytes.size() <= kept->size();
        });
    // The kept image may have gone meanwhile (a group closed): the file is read then.
    if (!file.imaged && !file.patches.empty() && !keptHoldsPatches) wholeImage(path, file);
    if (file.imaged) return changedRegions(path, file.after);
    if (file.patches.empty()) return {};
    std::vector<CJournalRegion> regions = changedInPlace(*kept, file.patches);
    file.patches.clear();
    return regions;
}

std::string& CLeagueTransaction::image(const std::string& path, std::size_t minimumSize) {
    CStagedFile& file = staged(path);
    wholeImage(path, file);
    if (file.after.size() < minimumSize) {
        file.after.resize(minimumSize, '\0');
        file.created = true;
    }
    return file.after;
}

bool CLeagueTransaction::exists(const std::string& path) {
    const CStagedFile& file = staged(path);
    return file.existed || file.created;
}

void CLeagueTransaction::replace(const std::string& path, std::string bytes) {
    CStagedFile& file = staged(path);
    file.after = std::move(bytes);
    file.patches.clear();
    file.imaged = true;
    file.created = true;
}

void CLeagueTransaction::write(const std::string& path, std::size_t offset, std::string_view bytes,
                               std::size_t minimumSize) {
    CStagedFile& file = staged(path);
    if (file.keptSize == -2) {
        const std::string* kept = keptFileImage(path);
        file.keptSize = kept ? static_cast<long long>(kept->size()) : -1;
    }
    // Whether the kept image is still there is seen again when the change is committed.
    const auto kept = static_cast<std::size_t>(std::max(file.keptSize, 0LL));
    if (!file.imaged && file.keptSize >= 0 && kept == file.size && offset + bytes.size() <= kept && minimumSize <= kept) {
        file.patches.push_back(CJournalRegion{offset, std::string(bytes)});
        return;
    }
    std::string& image = this->image(path, std::max(minimumSize, offset + bytes.size()));
    image.replace(offset, bytes.size(), bytes);
}

void CLeagueTransaction::archive(std::string operation) { archiveOperations.push_back(std::move(operation)); }

void CLeagueTransaction::commit() {
    CJournalChanges changes;
    for (auto& [extension, file] : stagedFiles) {
        CJournalChange change{extension, stagedRegions(files().withExtension(extension), file), -1};
        if (!file.imaged) {
            file.patches = change.regions;  // into the kept image once committed
            if (!change.regions.empty()) changes.push_back(std::move(change));
            continue;
        }
        if (file.after.size() != file.size || (!file.existed && file.created))
            change.newSize = static_cast<long long>(file.after.size());
        if (!withinLayout(change))
            throw CFileError("Cannot write " + files().withExtension(extension) + ": the change reaches past the file's layout");
        if (!change.regions.empty() || change.newSize >= 0) changes.push_back(std::move(change));
    }
    if (!archiveOperations.empty()) {
        CJournalChange archived{kArchiveExtension, {}, -1};
        for (std::string& operation : archiveOperations) archived.regions.push_back(CJournalRegion{0, std::move(operation)});
        changes.push_back(std::move(archived));
    }
    archiveOperations.clear();
    if (changes.empty()) return;
    const ELeagueSync sync = leagueSync(folder, league);
    if (sync == ELeagueSync::EachChange) {
        commitAtOnce(folder, league, changes, true);
    } else {
        const std::lock_guard<std::mutex> guard(groupsMutex());
        const bool synced = sync == ELeagueSync::Groups;
        if (keptInMemory(files(), changes)) {
            commitInGroup(folder, league, changes, synced);
        } else {
            // Sizes and files outside memory are read from disk: the group goes first.
            closeGroup(folder, league, synced);
            commitAtOnce(folder, league, changes, synced);
        }
    }
    for (auto& [extension, file] : stagedFiles) {
        if (!file.imaged) {
            for (const CJournalRegion& region : file.patches)
                keptFilePatched(files().withExtension(extension), region.offset, region.bytes);
            file.patches.clear();
            file.keptSize = -2;
            continue;
        }
        file.size = file.after.size();
        file.existed = file.existed || file.created;
        if (file.existed) keptFileWritten(files().withExtension(extension), &file.after);
    }
}

void recoverLeague(const std::string& folder, const std::string& league) {
    removeLeftoverTemporaries(folder, league);
    settleJournal(folder, league);
}

void closeLeagueGroup(const std::string& folder, const std::string& league) {
    const std::lock_guard<std::mutex> guard(groupsMutex());
    closeGroup(folder, league, leagueSync(folder, league) == ELeagueSync::Groups);
}

std::string encodeJournal(const std::vector<CJournalChanges>& units) {
    std::string journal(kMagic);
    for (const CJournalChanges& changes : units) journal += encodeUnit(changes);
    return journal;
}

std::vector<CJournalChanges> decodeJournal(std::string_view bytes) { return decodeUnits(bytes); }

void showJournalToReader(const std::string& folder, const std::string& league) {
    const CLeagueFiles files(folder, league);
    if (!fileExists(files.journal())) return;
    for (const CJournalChanges& changes : decodeJournal(readAll(files.journal(), kJournalLimit + 1)))
        for (const CJournalChange& change : changes) {
            if (isArchive(change)) continue;  // a reader sees the archive without the journal's games
            const std::string path = files.withExtension(change.extension);
            std::string image = fileExists(path) ? readAll(path) : std::string();
            for (const CJournalRegion& region : change.regions) {
                if (image.size() < region.offset + region.bytes.size())
                    image.resize(region.offset + region.bytes.size());
                image.replace(region.offset, region.bytes.size(), region.bytes);
            }
            if (change.newSize >= 0) image.resize(static_cast<std::size_t>(change.newSize));
            keptFileWritten(path, &image);
        }
}

}  // namespace brellion
