#include "data/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brellion {

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path) {
    throw CFileError(what + " " + path + ": " + std::strerror(errno));
}

bool writeFully(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string withSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

bool fileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

long long fileSize(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return -1;
    return static_cast<long long>(info.st_size);
}

bool ensureFile(const std::string& path, std::size_t size) {
    if (fileExists(path)) return false;
    replaceFile(path, std::string(size, '\0'));
    return true;
}

std::string readAll(const std::string& path, std::size_t limit) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail("Cannot open", path);
    std::string bytes;
    // One allocation of the right size: the data files are read several times a game.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
        bytes.reserve(std::min(static_cast<std::size_t>(info.st_size), limit));
    char chunk[65536];
    while (bytes.size() < limit) {
        ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, limit - bytes.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            int saved = errno;
            ::close(fd);
            errno = saved;
            fail("Cannot read", path);
        }
        if (n == 0) break;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

std::string readForPatch(const std::string& path, std::size_t minimumSize) {
    std::string image = fileExists(path) ? readAll(path) : std::string();
    if (image.size() < minimumSize) image.resize(minimumSize, '\0');
    return image;
}

// No fsync: the guarantee is against the process dying, and a season writes
// these files after every game.
void replaceFile(const std::string& path, const std::string& bytes) {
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
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        int saved = errno;
        ::unlink(temporary.c_str());
        errno = saved;
        fail("Cannot replace", path);
    }
}

void removeFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) fail("Cannot delete", path);
}

}  // namespace brellion
