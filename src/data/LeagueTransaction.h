#pragma once

#include "data/LeagueFiles.h"
#include "data/LeagueLock.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

// One change of a league as one transaction across its files (.dta, .lge,
// .sch, .sta, and the calibration setting .cal). Use:
//
//     CLeagueTransaction tx(dataFolder, leagueName);     // takes the writer's lock
//     std::string& sta = tx.image(tx.files().statistics(), kStatisticsFileSize);
//     ... change sta in memory, or tx.write(path, offset, bytes), tx.replace(path, bytes) ...
//     tx.commit();                                      // all of it, or nothing
//
// Reads through image() see the transaction's own changes, so several writers of
// one file may share a transaction. commit() compares each file with what it
// was, writes the changed regions (path, offset, bytes, and the new size when it
// changes) completely to `<league>.jnl` with a checksum and a completion mark,
// flushes it to disk, then writes the regions into the files in place (so a
// file keeps its mode, owner and a symlink's target), flushes them and removes
// the journal. A process killed at any instant leaves a journal that is either
// incomplete (dropped on the next open: the league is as before) or complete
// (applied again on the next open: the league is as after). A transaction
// dropped without commit() changes nothing.
//
// Under a batch hold (CLeagueWriteLock with batch, the season run) the flushes
// are left to the end of the hold: still one transaction per change against a
// killed process, but a power cut may lose or tear what the run wrote since it
// began.
namespace brellion {

class CLeagueTransaction {
public:
    // Refused with CLeagueInUse when another program writes the league.
    CLeagueTransaction(std::string dataFolder, std::string leagueName);
    // The transaction of the league whose file this is (folder + league + extension).
    static CLeagueTransaction ofFile(const std::string& path);

    const std::string& dataFolder() const { return folder; }
    const std::string& leagueName() const { return league; }
    CLeagueFiles files() const { return {folder, league}; }

    // The file as this transaction leaves it so far: its bytes (none when it is
    // missing), grown with zero bytes to at least `minimumSize`.
    std::string& image(const std::string& path, std::size_t minimumSize = 0);
    // Whether the file exists, or will once committed.
    bool exists(const std::string& path);
    // The file becomes exactly `bytes` (created when missing).
    void replace(const std::string& path, std::string bytes);
    // `bytes` at `offset`, the file grown with zero bytes as far as needed.
    void write(const std::string& path, std::size_t offset, std::string_view bytes);

    // Throws CFileError naming the file when the journal cannot be written (full
    // disk, read-only folder, no permission): the league is then as before.
    void commit();

private:
    struct CStagedFile {
        bool existed = false;
        bool created = false;
        std::size_t size = 0;  // on disk
        std::string after;
    };

    std::string folder;
    std::string league;
    CLeagueWriteLock writer;
    std::map<std::string, CStagedFile> stagedFiles;  // by extension

    CStagedFile& staged(const std::string& path);
};

// Called whenever a league is opened (every command of the command line, the
// window's league commands and game starts, every transaction): a complete
// journal left by a dead writer is applied again, an incomplete one dropped,
// and temporary files of earlier runs are removed.
void recoverLeague(const std::string& folder, const std::string& league);

// For a reader that could not settle the league (a read-only folder), under its
// hold: the league as a complete journal of a dead writer leaves it, shown in
// this process's kept images of the files; the files stay as they are.
void showJournalToReader(const std::string& folder, const std::string& league);

}  // namespace brellion
