/*
 * Reads commands from standard input, one a line, and gives them all to a single driver, so each
 * acts on the state that the earlier ones left. The run ends with the input.
 */
#include "drive/Commands.h"

#include <iostream>

namespace {

/// Somebody else's server may never answer, and `tick` has to return all the same.
constexpr std::chrono::milliseconds patienceWithOtherServers{100};

void answerCommands(const desktop::Options& options) {
    drive::DriverSetup setup;
    if (!options.server.empty())
        setup.patience = patienceWithOtherServers;
    drive::Driver driver(options, setup);
    // std::endl flushes each answer, since a caller at a pipe may wait for it before sending the
    // next command.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << drive::answer(driver, line) << std::endl;
}

} // namespace

int main(int argc, char** argv) {
    const desktop::Program program{.name = "fivebanners-drive",
                                   .description =
                                       "Plays Five Banners without a display, a command at a time.",
                                   .footer = drive::describeCommands(),
                                   .takesSeed = true};
    return desktop::runProgram(program, argc, argv, answerCommands);
}
