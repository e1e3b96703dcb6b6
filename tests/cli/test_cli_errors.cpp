#include "data/LeagueFile.h"
#include "data/file_io.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace brellion {
namespace {

struct CRefusal {
    const char* arguments;
    const char* message;
};

// Wrong words on the command line are named; nothing is written.
TEST(CliErrors, MistakesAreNamedWithExitTwo) {
    // The last message has no program name in front and ends with a hint to --help, unlike the two
    // before it; both forms are expected as they stand.
    const CRefusal refusals[] = {
        {"foo", "brellion-cli: Unknown command \"foo\"; brellion-cli --help lists the commands\n"},
        {"--league '' standings", "brellion-cli: The league name is empty.\n"},
        {"season --games 0", "--games: Value 0 not in range 1 to 2147483647\nRun with --help for more information.\n"},
    };
    for (const CRefusal& refusal : refusals) {
        // A new home for each row keeps a file written by one from being blamed on the next.
        test::CTempDir home;
        const test::CCliRun run = test::runCli("--home " + test::shellQuote(home.path()) + " " + refusal.arguments);
        EXPECT_EQ(run.exitCode, 2) << refusal.arguments;
        EXPECT_EQ(run.err, refusal.message) << refusal.arguments;
        EXPECT_FALSE(fileExists(home.file("demo.lge"))) << refusal.arguments;
    }
}

// A league file damaged down to one team is named by the command that needs two
// (the bench plays the home folder's league only when it is named).
TEST(CliErrors, BenchNamesALeagueFileWithOneTeam) {
    test::CTempDir home;
    const std::string arguments = "--home " + test::shellQuote(home.path()) + " ";
    ASSERT_EQ(test::runCli(arguments + "make-demo").exitCode, 0);
    CLeagueDef league;
    ASSERT_TRUE(readLeagueFile(home.path(), "demo", league));
    league.teamCount = 1;
    writeLeagueFile(home.path(), "demo", league);
    const test::CCliRun run = test::runCli(arguments + "--league demo bench");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "brellion-cli: The league file " + home.file("demo.lge") + " names fewer than two teams.\n");
}

}  // namespace
}  // namespace brellion
