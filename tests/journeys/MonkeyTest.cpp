// Lets monkeys loose on the game, each in a process of its own, so that one that crashes, leaks or hangs can
// still be asked for its seed and its last inputs. An ordinary run is short. For a long one, under asan:
//
//     export FIVEBANNERS_MONKEY_SEED=100 FIVEBANNERS_MONKEY_RUNS=500 FIVEBANNERS_MONKEY_INPUTS=2000
//     build/asan/tests/journeys-tests --gtest_filter=Monkeys.*
//
// FIVEBANNERS_MONKEY_LINES is how much of a failed run is shown.
#include "journeys/monkey/Monkey.h"
#include "core/StringUtil.h"
#include "engine/Log.h"
#include "server/Sheet.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace journey {
namespace {

constexpr std::size_t linesShown = 40;

[[noreturn]] void playAndExit(int seed, int inputs, const test::TempFolder& folder) {
    // So that nothing is left behind after a crash.
    setenv("TMPDIR", folder.path().c_str(), 1);
    alarm(120 + inputs / 20);
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    int status = EXIT_SUCCESS;
    try {
        Trail trail(folder / "trail");
        Monkey(seed, trail).play(inputs);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        status = EXIT_FAILURE;
    }
    std::exit(status); // which is when leaks are looked for
}

TEST(Monkeys, CannotBreakTheGame) {
    const int firstSeed = setting("FIVEBANNERS_MONKEY_SEED", 1);
    const int runs = setting("FIVEBANNERS_MONKEY_RUNS", 4);
    const int inputs = setting("FIVEBANNERS_MONKEY_INPUTS", 800);

    int inputsMade = 0;
    std::map<std::string, int> reached;
    for (int seed = firstSeed; seed < firstSeed + runs; ++seed) {
        const test::TempFolder folder;
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0)
            playAndExit(seed, inputs, folder);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        const std::vector<std::string> lines = StringUtil::split(server::readFile(folder / "trail"), '\n');
        std::set<std::string> screens;
        for (const std::string& line : lines) {
            inputsMade += line.starts_with(Trail::input);
            if (line.starts_with(Trail::screen) && screens.insert(line).second)
                ++reached[line.substr(Trail::screen.size())];
        }
        const std::size_t shown =
            std::min<std::size_t>(lines.size(), setting("FIVEBANNERS_MONKEY_LINES", linesShown));
        EXPECT_EQ(status, 0) << "the monkey of seed " << seed << ", given " << inputs
                             << " inputs, ended with:\n"
                             << StringUtil::join(std::span(lines).last(shown), '\n');
    }

    std::printf("%d inputs; the screens and paths, with the runs that reached them:\n", inputsMade);
    for (const auto& [screen, count] : reached)
        std::printf("%s: %d, ", screen.c_str(), count);
    std::puts("");
    EXPECT_GE(inputsMade, runs * inputs * 9 / 10);
}

} // namespace
} // namespace journey
