/*
 * Exercises the whole-file helpers on real files in a temporary folder: creating, reading,
 * measuring, replacing and preparing an image for patching. Replacement is tested hardest, because
 * a reader must find either the old bytes or the new ones even when the writer dies midway.
 */
#include "data/file_io.h"
#include "support/ExpectThrowMsg.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace brellion {
namespace {

TEST(FileIo, EnsureCreatesZerosOnceAndKeepsAnExistingFile) {
    test::CTempDir dir;
    const std::string path = dir.file("a.sch");
    EXPECT_TRUE(ensureFile(path, 64000));
    EXPECT_EQ(readAll(path), std::string(64000, '\0'));
    replaceFile(path, "kept");
    // The existing file is left at its four bytes, not padded to the size asked for.
    EXPECT_FALSE(ensureFile(path, 64000));
    EXPECT_EQ(readAll(path), "kept");
}

TEST(FileIo, MissingFileIsAClearError) {
    test::CTempDir dir;
    EXPECT_THROW_MSG(readAll(dir.file("none.dta")), CFileError,
                     "Cannot open " + dir.file("none.dta") + ": No such file or directory");
    // Asking for the size of a missing file gives -1 and does not throw, unlike reading it.
    EXPECT_EQ(fileSize(dir.file("none.dta")), -1);
}

TEST(FileIo, ReplacementLeavesNoTemporaryFiles) {
    test::CTempDir dir;
    replaceFile(dir.file("x.sta"), "one");
    replaceFile(dir.file("x.sta"), "two");
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        (void)entry;
        ++count;
    }
    EXPECT_EQ(count, 1);
    EXPECT_EQ(readAll(dir.file("x.sta")), "two");
}

TEST(FileIo, PatchImageGrowsWithZerosAndStartsEmptyForAMissingFile) {
    test::CTempDir dir;
    EXPECT_EQ(readForPatch(dir.file("m"), 4), std::string(4, '\0'));
    replaceFile(dir.file("m"), "ab");
    // The length is given because a string built from the literal alone would end at the first
    // zero byte.
    EXPECT_EQ(readForPatch(dir.file("m"), 4), std::string("ab\0\0", 4));
}

// A writer killed at random moments must leave one whole version or the other.
TEST(FileIo, KilledWriterLeavesAWholeFile) {
    test::CTempDir dir;
    const std::string path = dir.file("k.sta");
    // Both versions have the same length, so a mixture shows only in the comparison of the bytes.
    const std::string versionA(288000, 'a');
    const std::string versionB(288000, 'b');
    // The file must exist before the first round, or a child killed before its first replacement
    // would leave nothing to read.
    replaceFile(path, versionA);
    // The delay grows from 2 ms to 30.5 ms, so the kills fall at different points of the writing.
    for (int round = 0; round < 20; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no end, which keeps the child from running on into the parent's checks.
            for (int i = 0;; ++i) replaceFile(path, i % 2 ? versionA : versionB);
        }
        ::usleep(2000 + 1500 * round);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string bytes = readAll(path);
        EXPECT_TRUE(bytes == versionA || bytes == versionB) << "round " << round;
    }
}

}  // namespace
}  // namespace brellion

namespace brellion {
namespace {

TEST(FileIo, AReadWithALimitStopsThere) {
    test::CTempDir dir;
    replaceFile(dir.file("padded.sch"), std::string(200000, 'p'));
    EXPECT_EQ(readAll(dir.file("padded.sch"), 74734), std::string(74734, 'p'));
    EXPECT_EQ(readAll(dir.file("padded.sch")).size(), 200000u);
}

}  // namespace
}  // namespace brellion
