#pragma once

#include <string>

namespace brellion::test {

struct CCliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the built brellion-cli with `arguments` (a shell-quoted argument string).
CCliRun runCli(const std::string& arguments);

// The same run by a user whom the permissions of files and folders bind: when
// the tests run as root (in CI), for whom they do not count, as "nobody".
CCliRun runCliUnprivileged(const std::string& arguments);

// The argument quoted for the shell.
std::string shellQuote(const std::string& argument);

}  // namespace brellion::test
