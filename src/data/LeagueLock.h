#pragma once

#include "data/file_io.h"

#include <string>

// One writer at a time per league, and no reader in the middle of a change.
// Both live in `<league>.lock` beside the league's files as open-file-description
// locks on two bytes: byte 0 is held by the writer for the whole of its change
// (a dialog's save, a season run), byte 1 exclusively while a transaction writes
// its journal and applies it, and shared by readers that want a settled league.
// The kernel drops both when the process dies, so a killed program never leaves
// the league locked. Holds taken again inside one process are counted, so the
// season run's hold and the transactions inside it do not collide. While this
// process holds a league either way, its files' bytes stay in memory between
// reads (see keepFileImage): a season or a bench does not read them per game.
namespace brellion {

// "the league NAME is in use by another program"
class CLeagueInUse : public CFileError {
public:
    using CFileError::CFileError;
};

enum class ELockWait { Fail, Wait };

// The writer's hold (byte 0). Refused with CLeagueInUse when another program
// holds it, unless asked to wait. `batch`: the transactions under this hold are
// committed in groups (a season run: see CLeagueTransaction); the hold's end
// closes the last group.
class CLeagueWriteLock {
public:
    CLeagueWriteLock(const std::string& folder, const std::string& league, ELockWait wait = ELockWait::Fail,
                     bool batch = false);
    ~CLeagueWriteLock();
    CLeagueWriteLock(const CLeagueWriteLock&) = delete;
    CLeagueWriteLock& operator=(const CLeagueWriteLock&) = delete;

private:
    std::string folder;
    std::string league;
    std::string path;
    bool batch;
};

// A reader's hold (byte 1, shared): while it lasts no transaction applies, so
// every file read shows the same settled league. Waits for a transaction in
// progress, which takes milliseconds.
class CLeagueReadLock {
public:
    CLeagueReadLock(const std::string& folder, const std::string& league);
    ~CLeagueReadLock();
    CLeagueReadLock(const CLeagueReadLock&) = delete;
    CLeagueReadLock& operator=(const CLeagueReadLock&) = delete;

private:
    std::string path;
};

// The transaction's hold (byte 1, exclusive) while it journals and applies; a
// reader's shared hold of this process is turned into it and back.
class CLeagueApplyLock {
public:
    CLeagueApplyLock(const std::string& folder, const std::string& league);
    ~CLeagueApplyLock();
    CLeagueApplyLock(const CLeagueApplyLock&) = delete;
    CLeagueApplyLock& operator=(const CLeagueApplyLock&) = delete;

private:
    std::string path;
};

// How the transactions of this process on the league reach the disk: each
// change flushed (no batch hold), in groups (a batch hold), or in groups left
// to the system to write out (a batch hold asked to skip the flushes).
enum class ELeagueSync { EachChange, Groups, None };
ELeagueSync leagueSync(const std::string& folder, const std::string& league);
// For the batch hold in force: speed over safety (a power cut may then tear
// the league; a killed process still leaves it whole).
void skipLeagueFlushes(const std::string& folder, const std::string& league);

}  // namespace brellion
