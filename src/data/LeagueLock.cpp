#include "data/LeagueLock.h"

#include "data/LeagueFiles.h"
#include "data/LeagueTransaction.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace brellion {

namespace {

constexpr off_t kWriterByte = 0;
constexpr off_t kApplyByte = 1;

// The holds of this process on one league: one open file description carries
// all of them, since two descriptions of one process would lock each other out.
struct CHolds {
    int fd = -1;
    bool writable = false;
    bool madeLockFile = false;  // this process created the lock file
    std::string folder;
    std::string league;
    int writers = 0;
    int batches = 0;
    bool unflushed = false;
    int readers = 0;
    int appliers = 0;

    bool idle() const { return writers == 0 && readers == 0 && appliers == 0; }
};

// Process-wide by nature: the kernel keeps these locks per process.
std::map<std::string, CHolds>& holdsByPath() {
    static std::map<std::string, CHolds> holds;
    return holds;
}

// Guards the holds: a season run's worker thread and the window take them at once.
// A wait for another program's lock keeps it, so this process's other threads wait too.
std::mutex& holdsMutex() {
    static std::mutex mutex;
    return mutex;
}

bool setLock(int fd, off_t byte, short type, bool wait) {
    struct flock request {};
    request.l_type = type;
    request.l_whence = SEEK_SET;
    request.l_start = byte;
    request.l_len = 1;
    for (;;) {
        if (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &request) == 0) return true;
        if (errno == EINTR) continue;
        return false;
    }
}

// A read-only folder without a lock file has no writer either: readers then go
// without a hold (fd -1), writers are refused with the file named.
CHolds& holdsFor(const std::string& path, const std::string& folder, const std::string& league, bool forWriting) {
    CHolds& holds = holdsByPath()[path];
    if (holds.fd >= 0 && (holds.writable || !forWriting)) return holds;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    const bool made = fd >= 0;
    if (fd < 0 && errno == EEXIST) fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    const bool writable = fd >= 0;
    if (fd < 0 && !forWriting) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int saved = errno;
        if (holds.idle()) holdsByPath().erase(path);
        if (!forWriting) {
            CHolds& bare = holdsByPath()[path];
            bare.folder = folder;
            bare.league = league;
            return bare;
        }
        throw CFileError("Cannot write " + path + ": " + std::strerror(saved));
    }
    // A read-only description held only a reader's byte: it moves to the new one.
    if (holds.fd >= 0) ::close(holds.fd);
    holds.fd = fd;
    holds.writable = writable;
    holds.madeLockFile = holds.madeLockFile || made;
    holds.folder = folder;
    holds.league = league;
    if (holds.readers > 0) setLock(fd, kApplyByte, F_RDLCK, true);
    return holds;
}

bool leagueMade(const CHolds& holds) {
    const CLeagueFiles files(holds.folder, holds.league);
    for (const char* extension : kLeagueFileExtensions)
        if (fileExists(files.withExtension(extension))) return true;
    return fileExists(files.journal());
}

// A lock file this process made for a league that was not made (a refused
// import or setup) goes again. It is removed only under the writer's byte:
// a program that waited for it then finds its file gone and locks the new one.
void removeUnusedLockFile(const std::string& path, const CHolds& holds) {
    if (!holds.madeLockFile || !holds.writable || leagueMade(holds)) return;
    if (setLock(holds.fd, kWriterByte, F_WRLCK, false)) ::unlink(path.c_str());
}

// Whether the lock file the description holds is no longer the one at the path.
bool lockFileReplaced(int fd, const std::string& path) {
    struct stat held {};
    struct stat current {};
    if (::fstat(fd, &held) != 0 || ::stat(path.c_str(), &current) != 0) return true;
    return held.st_dev != current.st_dev || held.st_ino != current.st_ino;
}

void closeWhenIdle(const std::string& path) {
    auto found = holdsByPath().find(path);
    if (found == holdsByPath().end() || !found->second.idle()) return;
    if (found->second.fd >= 0) {
        removeUnusedLockFile(path, found->second);
        ::close(found->second.fd);
    }
    holdsByPath().erase(found);
}

// While this process holds the league, as its writer or as a reader, no other
// program changes its files: they need not be read again.
void keepLeagueFiles(const CHolds& holds, bool keep) {
    const CLeagueFiles files(holds.folder, holds.league);
    for (const char* extension : kLeagueFileExtensions) {
        const std::string path = files.withExtension(extension);
        if (keep)
            keepFileImage(path);
        else
            releaseFileImage(path);
    }
}

// The shared reader byte of this process, or none, once the last applier is done.
void settleApplyByte(CHolds& holds) {
    if (holds.fd < 0 || holds.appliers > 0) return;
    setLock(holds.fd, kApplyByte, holds.readers > 0 ? F_RDLCK : F_UNLCK, true);
}

}  // namespace

CLeagueWriteLock::CLeagueWriteLock(const std::string& folder, const std::string& league, ELockWait wait, bool batch)
    : folder(folder), league(league), path(CLeagueFiles(folder, league).lock()), batch(batch) {
    const std::lock_guard<std::mutex> guard(holdsMutex());
    CHolds* holds = &holdsFor(path, folder, league, true);
    while (holds->writers == 0) {
        if (!setLock(holds->fd, kWriterByte, F_WRLCK, wait == ELockWait::Wait)) {
            closeWhenIdle(path);
            throw CLeagueInUse("The league \"" + league + "\" is in use by another program");
        }
        if (!lockFileReplaced(holds->fd, path)) break;
        // Its maker removed the file while this waited: the lock that counts is the new file's.
        ::close(holds->fd);
        holds->fd = -1;
        holds->madeLockFile = false;
        holds = &holdsFor(path, folder, league, true);
    }
    if (holds->writers + holds->readers == 0) keepLeagueFiles(*holds, true);
    ++holds->writers;
    if (batch) ++holds->batches;
}

CLeagueWriteLock::~CLeagueWriteLock() {
    // A run that ended normally has closed its last group and reported how; one
    // that ended by an error has reported that, and the journal says the rest.
    if (batch) {
        try {
            closeLeagueGroup(folder, league);
        } catch (const CFileError&) {
        }
    }
    const std::lock_guard<std::mutex> guard(holdsMutex());
    CHolds& holds = holdsByPath()[path];
    if (batch && --holds.batches == 0) holds.unflushed = false;
    if (--holds.writers == 0) setLock(holds.fd, kWriterByte, F_UNLCK, false);
    if (holds.writers + holds.readers == 0) keepLeagueFiles(holds, false);
    closeWhenIdle(path);
}

CLeagueReadLock::CLeagueReadLock(const std::string& folder, const std::string& league)
    : path(CLeagueFiles(folder, league).lock()) {
    const std::lock_guard<std::mutex> guard(holdsMutex());
    CHolds& holds = holdsFor(path, folder, league, false);
    if (holds.writers + holds.readers == 0) keepLeagueFiles(holds, true);
    ++holds.readers;
    if (holds.fd >= 0 && holds.appliers == 0) setLock(holds.fd, kApplyByte, F_RDLCK, true);
}

CLeagueReadLock::~CLeagueReadLock() {
    const std::lock_guard<std::mutex> guard(holdsMutex());
    CHolds& holds = holdsByPath()[path];
    --holds.readers;
    if (holds.writers + holds.readers == 0) keepLeagueFiles(holds, false);
    settleApplyByte(holds);
    closeWhenIdle(path);
}

CLeagueApplyLock::CLeagueApplyLock(const std::string& folder, const std::string& league)
    : path(CLeagueFiles(folder, league).lock()) {
    const std::lock_guard<std::mutex> guard(holdsMutex());
    CHolds& holds = holdsFor(path, folder, league, true);
    if (holds.appliers == 0) setLock(holds.fd, kApplyByte, F_WRLCK, true);
    ++holds.appliers;
}

CLeagueApplyLock::~CLeagueApplyLock() {
    const std::lock_guard<std::mutex> guard(holdsMutex());
    CHolds& holds = holdsByPath()[path];
    --holds.appliers;
    settleApplyByte(holds);
    closeWhenIdle(path);
}

ELeagueSync leagueSync(const std::string& folder, const std::string& league) {
    const std::lock_guard<std::mutex> guard(holdsMutex());
    const auto found = holdsByPath().find(CLeagueFiles(folder, league).lock());
    if (found == holdsByPath().end() || found->second.batches == 0) return ELeagueSync::EachChange;
    return found->second.unflushed ? ELeagueSync::None : ELeagueSync::Groups;
}

void skipLeagueFlushes(const std::string& folder, const std::string& league) {
    const std::lock_guard<std::mutex> guard(holdsMutex());
    const auto found = holdsByPath().find(CLeagueFiles(folder, league).lock());
    if (found != holdsByPath().end() && found->second.batches > 0) found->second.unflushed = true;
}

}  // namespace brellion
