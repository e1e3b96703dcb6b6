#include "data/LeagueTransaction.h"

#include "data/Checksum.h"
#include "data/LeagueFiles.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace brellion {

namespace {

constexpr std::string_view kMagic = "BRELLION-JOURNAL-1\n";
constexpr std::string_view kCompleteMark = "COMPLETE\n";
// Unchanged runs shorter than this stay inside one region: fewer, larger writes.
constexpr std::size_t kRegionGap = 32;

struct CRegion {
    std::size_t offset = 0;
    std::string bytes;
};

struct CFileChange {
    std::string extension;
    std::vector<CRegion> regions;
    long long newSize = -1;  // -1: the size stays
};

[[noreturn]] void failOn(const std::string& what, const std::string& path, int error) {
    throw CFileError(what + " " + path + ": " + std::strerror(error));
}

// Test hooks, read only here: BRELLION_KILL_AT_WRITE=N kills the process just
// before the N-th write step of the journal code (counted over the whole run),
// BRELLION_FAIL_AT_WRITE=N makes that step fail as on a full disk.
int writeStepsUntil(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : 0;
}

// Every write of the journal code passes here first; returns the error to
// report instead of writing (0: go on).
int beforeWriteStep() {
    static const int killAt = writeStepsUntil("BRELLION_KILL_AT_WRITE");
    static const int failAt = writeStepsUntil("BRELLION_FAIL_AT_WRITE");
    static int step = 0;
    ++step;
    if (step == killAt) ::raise(SIGKILL);
    return step == failAt ? ENOSPC : 0;
}

bool writeAt(int fd, const char* data, std::size_t size, off_t offset) {
    if (const int injected = beforeWriteStep()) {
        errno = injected;
        return false;
    }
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

// Collects the changed bytes into regions, joining those close together.
class CRegionCollector {
public:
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
    std::vector<CRegion> finish(std::size_t compared) {
        close();
        if (after.size() > compared) regions.push_back(CRegion{compared, after.substr(compared)});
        return std::move(regions);
    }

private:
    const std::string& after;
    std::vector<CRegion> regions;
    bool open = false;
    std::size_t start = 0;
    std::size_t end = 0;

    void close() {
        if (open) regions.push_back(CRegion{start, after.substr(start, end - start)});
        open = false;
    }
};

// Compares one stretch of the file as it was with `after` from `offset` on.
void compareStretch(CRegionCollector& collector, const char* before, std::size_t size, std::size_t offset,
                    const std::string& after) {
    constexpr std::size_t kBlock = 64;
    for (std::size_t i = 0; i < size; i += kBlock) {
        const std::size_t block = std::min(kBlock, size - i);
        if (std::memcmp(before + i, after.data() + offset + i, block) == 0) continue;
        for (std::size_t j = i; j < i + block; ++j)
            if (before[j] != after[offset + j]) collector.changed(offset + j);
    }
}

// The changed stretches of `after` against the file as it is (under the
// writer's lock, what the transaction read): from memory when the file's bytes
// are kept, else streamed through one small buffer rather than kept as a second
// image; growth is one region at the end.
std::vector<CRegion> changedRegions(const std::string& path, const std::string& after) {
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

void appendNumber(std::string& out, unsigned long long value) {
    for (int i = 0; i < 8; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

std::string encodeJournal(const std::vector<CFileChange>& changes) {
    std::string out(kMagic);
    appendNumber(out, changes.size());
    for (const CFileChange& change : changes) {
        appendNumber(out, change.extension.size());
        out += change.extension;
        appendNumber(out, static_cast<unsigned long long>(change.newSize));
        appendNumber(out, change.regions.size());
        for (const CRegion& region : change.regions) {
            appendNumber(out, region.offset);
            appendNumber(out, region.bytes.size());
            out += region.bytes;
        }
    }
    CChecksum sum;
    sum.add(out.data(), out.size());
    appendNumber(out, sum.result());
    out += kCompleteMark;
    return out;
}

// Reads the journal's fields; any shortfall or absurd count makes it incomplete.
class CJournalReader {
public:
    explicit CJournalReader(std::string_view bytes) : bytes(bytes) {}

    std::optional<unsigned long long> number() {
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

bool knownExtension(const std::string& extension) {
    return extension == kCalibrationExtension ||
           std::find(kLeagueFileExtensions.begin(), kLeagueFileExtensions.end(), extension) != kLeagueFileExtensions.end();
}

// The changes of a complete journal; nothing when it is incomplete or damaged
// (a journal only ever names the league's own files and its calibration setting).
std::optional<std::vector<CFileChange>> decodeJournal(std::string_view bytes) {
    const std::size_t trailer = 8 + kCompleteMark.size();
    if (bytes.size() < kMagic.size() + trailer || bytes.substr(0, kMagic.size()) != kMagic ||
        bytes.substr(bytes.size() - kCompleteMark.size()) != kCompleteMark)
        return std::nullopt;
    const std::string_view body = bytes.substr(0, bytes.size() - trailer);
    CChecksum sum;
    sum.add(body.data(), body.size());
    CJournalReader checksum(bytes.substr(body.size(), 8));
    if (checksum.number() != sum.result()) return std::nullopt;
    CJournalReader reader(body.substr(kMagic.size()));
    std::vector<CFileChange> changes;
    const auto fileCount = reader.number();
    if (!fileCount || *fileCount > kLeagueFileExtensions.size() + 1) return std::nullopt;
    for (unsigned long long f = 0; f < *fileCount; ++f) {
        CFileChange change;
        const auto nameSize = reader.number();
        const auto name = nameSize ? reader.text(*nameSize) : std::nullopt;
        const auto newSize = reader.number();
        const auto regionCount = reader.number();
        if (!name || !knownExtension(*name) || !newSize || !regionCount) return std::nullopt;
        change.extension = *name;
        change.newSize = static_cast<long long>(*newSize);
        for (unsigned long long r = 0; r < *regionCount; ++r) {
            const auto offset = reader.number();
            const auto size = reader.number();
            auto data = size ? reader.text(*size) : std::nullopt;
            if (!offset || !data || *offset > (1ull << 40)) return std::nullopt;
            change.regions.push_back(CRegion{*offset, std::move(*data)});
        }
        changes.push_back(std::move(change));
    }
    if (reader.offset() != body.size() - kMagic.size()) return std::nullopt;
    return changes;
}

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void writeJournal(const std::string& path, const std::string& bytes, bool synced) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) failOn("Cannot write", path, errno);
    // In two steps, so that a kill between them leaves an incomplete journal.
    const std::size_t half = bytes.size() / 2;
    bool written = writeAt(fd, bytes.data(), half, 0) && writeAt(fd, bytes.data() + half, bytes.size() - half, half);
    if (written && synced) written = ::fsync(fd) == 0;
    const int saved = errno;
    ::close(fd);
    if (!written) {
        ::unlink(path.c_str());
        failOn("Cannot write", path, saved);
    }
}

// Blocks for the file's growth, reserved before the journal so that a full
// disk is found while the league is still as before. The size stays.
void reserveGrowth(const std::string& path, const CFileChange& change) {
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

void applyChange(const std::string& path, const CFileChange& change, bool synced) {
    keptFileWritten(path, nullptr);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) failOn("Cannot write", path, errno);
    bool done = true;
    for (const CRegion& region : change.regions)
        done = done && writeAt(fd, region.bytes.data(), region.bytes.size(), static_cast<off_t>(region.offset));
    if (done && change.newSize >= 0) {
        if (const int injected = beforeWriteStep()) {
            errno = injected;
            done = false;
        } else {
            done = ::ftruncate(fd, change.newSize) == 0;
        }
    }
    if (done && synced) done = ::fsync(fd) == 0;
    const int saved = errno;
    ::close(fd);
    if (!done) failOn("Cannot write", path, saved);
}

void applyChanges(const std::string& folder, const std::string& league, const std::vector<CFileChange>& changes,
                  bool synced) {
    const CLeagueFiles files(folder, league);
    for (const CFileChange& change : changes) applyChange(files.withExtension(change.extension), change, synced);
    if (synced) syncFolder(folder);
}

// Under the apply lock: finishes or drops what a dead writer left.
void replayJournal(const std::string& folder, const std::string& league) {
    const std::string path = CLeagueFiles(folder, league).journal();
    if (!fileExists(path)) return;
    const std::string bytes = readAll(path);
    if (const auto changes = decodeJournal(bytes)) applyChanges(folder, league, *changes, true);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) failOn("Cannot delete", path, errno);
}

// A journal is only looked at under the apply lock: a live writer may be
// writing it.
void settleJournal(const std::string& folder, const std::string& league) {
    if (::access(CLeagueFiles(folder, league).journal().c_str(), F_OK) != 0) return;
    CLeagueApplyLock apply(folder, league);
    replayJournal(folder, league);
}

// "<league>.sta.tmp-XXXXXX": what the whole-file replacement of earlier versions
// left when it was killed.
bool leftoverTemporary(const std::string& name, const std::string& league) {
    for (const char* extension : kLeagueFileExtensions) {
        const std::string prefix = league + extension + ".tmp-";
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

CLeagueTransaction::CLeagueTransaction(std::string dataFolder, std::string leagueName)
    : folder(std::move(dataFolder)), league(std::move(leagueName)), writer(folder, league) {
    // What a dead writer left is settled before anything is read for this change.
    settleJournal(folder, league);
}

CLeagueTransaction CLeagueTransaction::ofFile(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    if (dot == std::string::npos || dot < nameStart) throw std::invalid_argument("not a league file: " + path);
    return CLeagueTransaction(path.substr(0, nameStart), path.substr(nameStart, dot - nameStart));
}

CLeagueTransaction::CStagedFile& CLeagueTransaction::staged(const std::string& path) {
    const std::string prefix = folder + league;
    const std::string extension = path.size() > prefix.size() ? path.substr(prefix.size()) : std::string();
    if (path.compare(0, prefix.size(), prefix) != 0 || !knownExtension(extension))
        throw std::invalid_argument("not a file of the league " + league + ": " + path);
    auto found = stagedFiles.find(extension);
    if (found != stagedFiles.end()) return found->second;
    CStagedFile& file = stagedFiles[extension];
    file.existed = fileExists(path);
    if (file.existed) file.after = readAll(path);
    file.size = file.after.size();
    return file;
}

std::string& CLeagueTransaction::image(const std::string& path, std::size_t minimumSize) {
    CStagedFile& file = staged(path);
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
    file.created = true;
}

void CLeagueTransaction::write(const std::string& path, std::size_t offset, std::string_view bytes) {
    std::string& image = this->image(path, offset + bytes.size());
    image.replace(offset, bytes.size(), bytes);
}

void CLeagueTransaction::commit() {
    std::vector<CFileChange> changes;
    for (auto& [extension, file] : stagedFiles) {
        CFileChange change{extension, changedRegions(files().withExtension(extension), file.after), -1};
        if (file.after.size() != file.size || (!file.existed && file.created))
            change.newSize = static_cast<long long>(file.after.size());
        if (!change.regions.empty() || change.newSize >= 0) changes.push_back(std::move(change));
    }
    if (changes.empty()) return;
    CLeagueApplyLock apply(folder, league);
    const bool synced = !leagueWritesBatched(folder, league);
    const std::string journal = CLeagueFiles(folder, league).journal();
    const std::string encoded = encodeJournal(changes);
    std::vector<std::size_t> newFiles{encoded.size()};
    for (const CFileChange& change : changes) {
        const std::string path = files().withExtension(change.extension);
        checkWritable(path);
        reserveGrowth(path, change);
        if (change.newSize > 0 && !fileExists(path)) newFiles.push_back(static_cast<std::size_t>(change.newSize));
    }
    checkRoom(folder, journal, newFiles);
    writeJournal(journal, encoded, synced);
    if (synced) syncFolder(folder);
    applyChanges(folder, league, changes, synced);
    if (const int injected = beforeWriteStep()) failOn("Cannot delete", journal, injected);
    if (::unlink(journal.c_str()) != 0) failOn("Cannot delete", journal, errno);
    for (auto& [extension, file] : stagedFiles) {
        file.size = file.after.size();
        file.existed = file.existed || file.created;
        if (file.existed) keptFileWritten(files().withExtension(extension), &file.after);
    }
}

void recoverLeague(const std::string& folder, const std::string& league) {
    removeLeftoverTemporaries(folder, league);
    settleJournal(folder, league);
}

void showJournalToReader(const std::string& folder, const std::string& league) {
    const CLeagueFiles files(folder, league);
    if (!fileExists(files.journal())) return;
    const auto changes = decodeJournal(readAll(files.journal()));
    if (!changes) return;
    for (const CFileChange& change : *changes) {
        const std::string path = files.withExtension(change.extension);
        std::string image = fileExists(path) ? readAll(path) : std::string();
        for (const CRegion& region : change.regions) {
            if (image.size() < region.offset + region.bytes.size()) image.resize(region.offset + region.bytes.size());
            image.replace(region.offset, region.bytes.size(), region.bytes);
        }
        if (change.newSize >= 0) image.resize(static_cast<std::size_t>(change.newSize));
        keptFileWritten(path, &image);
    }
}

}  // namespace brellion
