#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// The small file layer under every data file. Every write replaces the file
// atomically (a temporary file in the same folder renamed over the old one), so a
// crash or a kill at any instant leaves either the old file or the new one.
namespace brellion {

class CFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool fileExists(const std::string& path);

// The folder's name as league file paths are built from it: with its trailing
// separator (an empty name stays empty: the working folder).
std::string withSeparator(std::string folder);

// The file's length in bytes, or -1 when it does not exist.
long long fileSize(const std::string& path);

// Creates the file with `size` zero bytes when no file of that name exists; an
// existing file is left as it is. Returns true when it created the file.
bool ensureFile(const std::string& path, std::size_t size);

// The whole file, or its first `limit` bytes; throws CFileError when it cannot be opened.
std::string readAll(const std::string& path, std::size_t limit = static_cast<std::size_t>(-1));

// The file's bytes, or `blankSize` zero bytes when it does not exist: a missing
// file reads as the blank one a writer creates, and reading creates nothing.
std::string readAllOrBlank(const std::string& path, std::size_t blankSize);

// The same without a copy when the file is kept in memory: the kept bytes
// (valid until the next write of this process), else the file or blank bytes
// read into `read`.
const std::string& fileBytesOrBlank(const std::string& path, std::size_t blankSize, std::string& read);

// The image to patch for an in-place write: the file's bytes (none when it is
// missing), grown with zero bytes to at least `minimumSize`.
std::string readForPatch(const std::string& path, std::size_t minimumSize);

// Files whose bytes may stay in memory between reads because no other program
// can change them meanwhile: the league's files while this process holds the
// league's writer lock. readAll serves a kept file from memory after its first
// read, and every write of this process goes through keptFileWritten. Keeping is
// counted: a path is kept until each keepFileImage has its releaseFileImage.
void keepFileImage(const std::string& path);
void releaseFileImage(const std::string& path);
// The kept file's bytes when they are in memory, else null; valid until the
// next write of this process.
const std::string* keptFileImage(const std::string& path);
// After a write of this process: the file's new bytes, or null when they are
// not known (the next read goes to the file). Nothing for a file not kept.
void keptFileWritten(const std::string& path, const std::string* bytes);
// After an in-place write of this process within the file's size: `bytes` at
// `offset`. Nothing for a file not kept or not in memory (the next read goes to the file).
void keptFilePatched(const std::string& path, std::size_t offset, std::string_view bytes);

// Replaces the file (creating it when missing) with `bytes`, atomically.
void replaceFile(const std::string& path, const std::string& bytes);

// Removes the file; a missing file is not an error.
void removeFile(const std::string& path);

}  // namespace brellion
