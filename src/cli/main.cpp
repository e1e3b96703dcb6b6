/*
 * Hands the arguments and standard streams to runCli, returning its exit code.
 */
#include "cli/cli_command.h"

#include <iostream>

int main(int argc, char* argv[]) {
    return brellion::cli::runCli(argc, argv, std::cout, std::cerr);
}
