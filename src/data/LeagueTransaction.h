#pragma once

#include "data/LeagueFiles.h"
#include "data/LeagueLock.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One change of a league as one transaction across its files (.dta, .lge,
// .sch, .sta, the calibration setting .cal, and the game archive .db). Use:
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
// flushes it and the folder to disk, then writes the regions into the files in
// place (so a file keeps its mode, owner and a symlink's target), flushes them,
// marks the journal applied, and removes it, flushing the folder again. A
// process killed or a power cut at any instant leaves a journal that is either
// incomplete (dropped on the next open: the league is as before) or complete
// (applied again on the next open: the league is as after); a journal marked
// applied is never applied again, so one whose removal a power cut undid cannot
// overwrite newer files. A transaction dropped without commit() changes nothing.
//
// Under a batch hold (CLeagueWriteLock with batch, the season run) changes are
// committed in groups, as a write-ahead log commits: each change is appended to
// the group's journal and kept in memory (the process reads the league from its
// kept file images), and the files are not touched until the group closes,
// after kGroupChanges changes or a second, when the change alters a file's size
// or a file not kept in memory, and when the hold ends. Closing flushes the
// journal and the folder, then writes and flushes the files as above. A killed
// process loses at most the change it was making; a power cut at most the
// group not yet closed, and never tears one. Until the group closes, other
// programs wait to read the league, and this one writes the league's files
// only through transactions.
//
// Each offset and size of a journal is bounded by its file's layout: a journal
// reaching past it is damaged, and dropped. The archive's part of a change is
// its operations, applied in one SQLite transaction after the files are written
// and flushed and before the journal is marked applied (see data/Archive.h).
namespace brellion {

// A change whose journal is complete and flushed but which could not be written
// into the files: it is saved, and the next open of the league completes it.
class CLeagueChangeSaved : public CFileError {
public:
    using CFileError::CFileError;
};

// One file's changes as the journal keeps them.
struct CJournalRegion {
    std::size_t offset = 0;
    std::string bytes;
};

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
    // `bytes` at `offset`, the file grown with zero bytes as far as needed (and
    // to at least `minimumSize`). Within a file kept in memory (data/file_io.h)
    // only the bytes written are staged, not a copy of the whole file: a
    // season's game changes a few hundred bytes of files of hundreds of kilobytes.
    void write(const std::string& path, std::size_t offset, std::string_view bytes, std::size_t minimumSize = 0);
    // An operation of the game archive (data/Archive.h), made with the rest of
    // the change: journaled with it and applied once its files are written.
    void archive(std::string operation);

    // Throws CFileError naming the file when the journal cannot be written or
    // flushed (full disk, read-only folder, no permission, a failing disk): the
    // league is then as before (under a batch hold: with the group's earlier
    // changes). Throws CLeagueChangeSaved when the journal is safe but the files
    // could not be written.
    void commit();

private:
    struct CStagedFile {
        bool existed = false;
        bool created = false;
        bool imaged = false;   // `after` holds the whole file
        std::size_t size = 0;  // on disk
        long long keptSize = -2;  // of the kept image when first written in place (-1: none kept, -2: not looked at yet)
        std::string after;
        // In-place writes into the kept image, in order, while no whole image is staged.
        std::vector<CJournalRegion> patches;
    };

    std::string folder;
    std::string league;
    CLeagueWriteLock writer;
    std::map<std::string, CStagedFile, std::less<>> stagedFiles;  // by extension
    std::vector<std::string> archiveOperations;

    CStagedFile& staged(const std::string& path);
    // The whole file in `after`, with the writes staged so far.
    std::string& wholeImage(const std::string& path, CStagedFile& file);
    std::vector<CJournalRegion> stagedRegions(const std::string& path, CStagedFile& file);
};

struct CJournalChange {
    std::string extension;
    std::vector<CJournalRegion> regions;
    long long newSize = -1;  // -1: the size stays
};

// One change of the league, as one unit of a journal holds it.
using CJournalChanges = std::vector<CJournalChange>;

// A journal's bytes: its mark, then each change as a unit with its length,
// checksum and completion mark.
std::string encodeJournal(const std::vector<CJournalChanges>& units);

// The complete units of a journal in order: a torn unit ends it, a damaged one
// (or one that names anything but the league's own files and its calibration
// setting, or reaches past a file's layout) drops the whole journal, and one
// marked applied has none left to apply.
std::vector<CJournalChanges> decodeJournal(std::string_view bytes);

// Called whenever a league is opened (every command of the command line, the
// window's league commands and game starts, every transaction): a complete
// journal left by a dead writer is applied again, an incomplete one dropped,
// and temporary files of earlier runs are removed.
void recoverLeague(const std::string& folder, const std::string& league);

// Closes the group of changes a batch hold of this process has pending on the
// league (nothing when none is): called when a season run ends, to report how
// its last games reached the disk. Throws as commit() does.
void closeLeagueGroup(const std::string& folder, const std::string& league);
// For a reader that could not settle the league (a read-only folder), under its
// hold: the league as a complete journal of a dead writer leaves it, shown in
// this process's kept images of the files; the files stay as they are.
void showJournalToReader(const std::string& folder, const std::string& league);

}  // namespace brellion
