// league_check FOLDER LEAGUE: whether a league's files agree (each team's
// statistics against its games in the schedule) and its archive holds every
// played game once and no other; prints the first disagreement and exits 1.
// The consistency check of scripts/reliability.py.
#include "support/LeagueChecks.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: league_check FOLDER LEAGUE\n");
        return 2;
    }
    std::string folder = argv[1];
    if (!folder.ends_with('/')) folder += '/';
    try {
        for (const std::string& problem : {brellion::test::filesDisagreement(folder, argv[2]),
                                           brellion::test::archiveDisagreement(folder, argv[2])})
            if (!problem.empty()) {
                std::printf("%s\n", problem.c_str());
                return 1;
            }
    } catch (const std::exception& error) {
        std::printf("%s\n", error.what());
        return 1;
    }
    return 0;
}
