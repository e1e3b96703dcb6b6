/*
 * Runs the command-line program through the shell and collects its exit code and both output
 * streams. Standard output comes through a pipe, standard error through a scratch file read after
 * the program ends.
 */
#include "support/RunCli.h"

#include "support/TempDir.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#ifndef BRELLION_CLI_PATH
#define BRELLION_CLI_PATH "brellion-cli"
#endif

namespace brellion::test {

std::string shellQuote(const std::string& argument) {
    std::string quoted = "'";
    // A single quote closes the string, adds an escaped quote and reopens it: it's becomes
    // 'it'\''s'.
    for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

namespace {

// stderr goes to a file the shell opens before `launcher` starts the program.
CCliRun runCommandLine(const std::string& launcher, const std::string& arguments) {
    CTempDir scratch;
    const std::string errPath = scratch.file("stderr");
    const std::string command = launcher + BRELLION_CLI_PATH + " " + arguments + " 2>" + shellQuote(errPath);
    CCliRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    // Waits for the program to end, so the error file is complete when read below.
    const int status = ::pclose(pipe);
    // Death by a signal gives -1, as does a failed popen.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errPath);
    std::stringstream text;
    text << err.rdbuf();
    run.err = text.str();
    return run;
}

}  // namespace

CCliRun runCli(const std::string& arguments) { return runCommandLine("", arguments); }

CCliRun runCliUnprivileged(const std::string& arguments) {
    return runCommandLine(::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "", arguments);
}

}  // namespace brellion::test
