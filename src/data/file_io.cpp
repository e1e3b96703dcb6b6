/*
 * Reads, creates, replaces and deletes whole files, and can keep the bytes of chosen files in
 * memory between uses. keepFileImage only registers a path; the next complete readAll fills its
 * image, later reads are served from it, and replacing, patching or deleting updates or drops it
 * until the last keeper releases it. One mutex guards the table of images but not the pointers and
 * references handed out, so callers must prevent changes while they use them. Failed system calls
 * mostly surface as CFileError.
 */
#include "data/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace brellion {

namespace {

// Takes the reason from errno, so callers save and restore it around any cleanup done before this
// call.
[[noreturn]] void fail(const std::string& what, const std::string& path) {
    throw CFileError(what + " " + path + ": " + std::strerror(errno));
}

bool writeFully(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take just part of the data, so the loop goes on from `done`; an interrupted
        // call is simply repeated. On false, errno still holds the reason.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// While `loaded` is false, `bytes` may hold outdated contents and must not be used; the entry then
// just records that the path is wanted.
struct CKeptFile {
    int keepers = 0;
    bool loaded = false;
    std::string bytes;
};

// Process-wide like the locks that make keeping sound.
std::mutex& keptFilesMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, CKeptFile>& keptFiles() {
    // Map entries do not move when others are added or erased, so a pointer to one file's bytes
    // survives changes to other paths.
    static std::map<std::string, CKeptFile> files;
    return files;
}

// The whole file, or its first `limit` bytes; `complete` tells whether that is the whole file.
std::string readFromFile(const std::string& path, std::size_t limit, bool& complete) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail("Cannot open", path);
    struct stat info {};
    // A failed fstat counts as size 0; the loop below then grows the buffer as needed.
    const std::size_t expected = ::fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
    // Read straight into a buffer of the file's size, plus one byte to see the end.
    std::string bytes(std::min(expected + 1, limit), '\0');
    std::size_t done = 0;
    complete = false;
    for (;;) {
        if (done == bytes.size()) {
            // Stopping at the limit leaves `complete` false, even if the file ends exactly there.
            // With no limit in the way, a 100-byte file gets a 101-byte buffer, and the second
            // read returns 0 and proves the end without growing it.
            if (done >= limit) break;
            bytes.resize(std::min(2 * done + 4096, limit));
        }
        ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            int saved = errno;
            ::close(fd);
            errno = saved;
            fail("Cannot read", path);
        }
        if (n == 0) {
            complete = true;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);
    return bytes;
}

}  // namespace

void keepFileImage(const std::string& path) {
    std::lock_guard<std::mutex> guard(keptFilesMutex());
    // Keepers are counted, so each call needs its own releaseFileImage.
    ++keptFiles()[path].keepers;
}

void releaseFileImage(const std::string& path) {
    std::lock_guard<std::mutex> guard(keptFilesMutex());
    auto found = keptFiles().find(path);
    // Dropping the last keeper frees the bytes, and pointers from keptFileImage to them become
    // invalid.
    if (found != keptFiles().end() && --found->second.keepers <= 0) keptFiles().erase(found);
}

const std::string* keptFileImage(const std::string& path) {
    std::lock_guard<std::mutex> guard(keptFilesMutex());
    auto found = keptFiles().find(path);
    return found != keptFiles().end() && found->second.loaded ? &found->second.bytes : nullptr;
}

// Null means the contents are no longer known: the path stays registered, but the next read goes
// to the disk.
void keptFileWritten(const std::string& path, const std::string* bytes) {
    std::lock_guard<std::mutex> guard(keptFilesMutex());
    auto found = keptFiles().find(path);
    if (found == keptFiles().end()) return;
    // The buffer stays allocated: these files are rewritten after every game.
    found->second.loaded = bytes != nullptr;
    if (bytes) found->second.bytes.assign(*bytes);
}

void keptFilePatched(const std::string& path, std::size_t offset, std::string_view bytes) {
    std::lock_guard<std::mutex> guard(keptFilesMutex());
    auto found = keptFiles().find(path);
    if (found == keptFiles().end() || !found->second.loaded) return;
    std::string& kept = found->second.bytes;
    // Subtracting avoids overflow in offset + size. In a 100-byte image, 10 bytes at 90 fit and 11
    // do not; a patch that does not fit drops the image instead of growing it.
    if (offset > kept.size() || bytes.size() > kept.size() - offset) {
        found->second.loaded = false;
        return;
    }
    kept.replace(offset, bytes.size(), bytes);
}

std::string withSeparator(std::string folder) {
    // An empty folder stays empty, as adding a separator would turn it into the root folder.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// A kept file's image is the file as this process knows it under the league's lock.
bool fileExists(const std::string& path) {
    if (keptFileImage(path)) return true;
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

long long fileSize(const std::string& path) {
    if (const std::string* kept = keptFileImage(path)) return static_cast<long long>(kept->size());
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return -1;
    return static_cast<long long>(info.st_size);
}

bool ensureFile(const std::string& path, std::size_t size) {
    // An existing file is left alone, whatever its size.
    if (fileExists(path)) return false;
    replaceFile(path, std::string(size, '\0'));
    return true;
}

std::string readAll(const std::string& path, std::size_t limit) {
    if (const std::string* kept = keptFileImage(path)) return kept->substr(0, limit);
    bool complete = false;
    std::string bytes = readFromFile(path, limit, complete);
    // Only a complete read may become the image; a shortened one would later pass for the whole
    // file.
    if (complete) {
        std::lock_guard<std::mutex> guard(keptFilesMutex());
        auto found = keptFiles().find(path);
        if (found != keptFiles().end()) {
            found->second.loaded = true;
            found->second.bytes.assign(bytes);
        }
    }
    return bytes;
}

std::string readAllOrBlank(const std::string& path, std::size_t blankSize) {
    // The blank size applies just to a missing file; a shorter existing one is returned unpadded,
    // unlike in readForPatch.
    return fileExists(path) ? readAll(path) : std::string(blankSize, '\0');
}

const std::string& fileBytesOrBlank(const std::string& path, std::size_t blankSize, std::string& read) {
    // The result refers either to the kept image or to `read`, so `read` must live as long as the
    // result is used.
    if (const std::string* kept = keptFileImage(path)) return *kept;
    read = readAllOrBlank(path, blankSize);
    return read;
}

std::string readForPatch(const std::string& path, std::size_t minimumSize) {
    std::string image = fileExists(path) ? readAll(path) : std::string();
    if (image.size() < minimumSize) image.resize(minimumSize, '\0');
    return image;
}

// No fsync: the guarantee is against the process dying, and a season writes
// these files after every game.
void replaceFile(const std::string& path, const std::string& bytes) {
    // The temporary file lies in the same folder, so the rename stays within one file system and
    // readers see either the old or the new contents. mkstemp creates it for the owner alone,
    // hence the wider mode set afterwards.
    std::string temporary = path + ".tmp-XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) fail("Cannot write", path);
    ::fchmod(fd, 0644);
    if (!writeFully(fd, bytes)) {
        int saved = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        errno = saved;
        fail("Cannot write", path);
    }
    ::close(fd);
    // Forgets the image before the rename, so if that fails the next read takes what is really on
    // the disk.
    keptFileWritten(path, nullptr);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        int saved = errno;
        ::unlink(temporary.c_str());
        errno = saved;
        fail("Cannot replace", path);
    }
    keptFileWritten(path, &bytes);
}

void removeFile(const std::string& path) {
    keptFileWritten(path, nullptr);
    // A file that is already missing counts as deleted.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) fail("Cannot delete", path);
}

}  // namespace brellion
