// `fivebanners` and `fivebanners-drive` as a script meets them.
#include "desktop/PackFiles.h"
#include "support/Process.h"
#include "support/TempFolder.h"
#include "support/WithoutLocks.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

namespace {

using test::Process;
using testing::HasSubstr;
using testing::StartsWith;

const std::string game = FIVEBANNERS_BIN_DIR "/fivebanners";
const std::string driver = FIVEBANNERS_BIN_DIR "/fivebanners-drive";

// Waits for the program to end, then expects a failing status and exactly one line of errors that
// names the culprit. A second line, such as a usage text, fails the check.
void expectRefusal(Process& program, const std::string& culprit) {
    const Process::Result result = program.finish();
    EXPECT_GT(result.status, 0) << culprit;
    EXPECT_THAT(result.errors, HasSubstr(culprit));
    EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
}

void expectRefusal(const std::vector<std::string>& command, const std::string& culprit) {
    Process program(command);
    expectRefusal(program, culprit);
}

/// Without a display, where no refusal can be shown in a window.
class Programs : public testing::Test {
protected:
    void SetUp() override {
        // Programs started later inherit this environment, so they find no display either.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
    }
};

TEST_F(Programs, NameWhatTheyCannotUseInOneLine) {
    const test::TempFolder home;
    const test::TempFolder damaged;
    std::ofstream(damaged / "store") << "rubbish";
    const test::TempFolder unlockable;
    for (const std::string& program : {game, driver}) {
        const auto refuse = [&](std::string option, std::string value, const std::string& culprit) {
            // A usable home comes first, so that only the option under test can be at fault. Where
            // that option is "--home" itself, it appears twice and the later value is the one
            // refused.
            expectRefusal({program, "--home", home.path(), option, value}, culprit);
        };
        refuse("--colour", "red", "--colour");
        refuse("--window", "1280", "--window");
        // Well formed, but a width of zero is no window.
        refuse("--window", "0x720", "--window");
        refuse("--language", "Latin", "--language");
        refuse("--server", "ftp://example.org/", "--server");
        // Differs from an acceptable address only in the missing slash at the end; the line above
        // has the slash but the wrong scheme.
        refuse("--server", "http://example.org", "--server");
        refuse("--content", home / "nowhere", home / "nowhere");
        refuse("--home", damaged.path(), damaged / "store");
        // "store" is a file, so no folder can exist below it.
        refuse("--home", damaged / "store/below", damaged / "store/below");
        std::unique_ptr<Process> noLocks;
        test::withoutLocks([&] {
            // The program has to start inside the callback, where locks are withheld; the pointer
            // carries it out so that its result can be checked afterwards.
            noLocks =
                std::make_unique<Process>(std::vector<std::string>{program, "--home", unlockable.path()});
        });
        expectRefusal(*noLocks, "cannot lock " + unlockable.path());
        EXPECT_THAT(Process({program, "--help"}).finish().output, HasSubstr("--content"));
    }
    // Nor did they touch the folders that they refused.
    EXPECT_EQ(desktop::readFile(damaged / "store"), "rubbish");
    // Only "store" itself may be there: a leftover lock or temporary file would raise the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(damaged.path()), {}), 1);
    EXPECT_TRUE(std::filesystem::is_empty(unlockable.path()));
}

TEST_F(Programs, TheDriverAnswersEachLineAtOnceAndKeepsASecondGameOutUntilItEnds) {
    const test::TempFolder home;
    Process first({driver, "--home", home.path(), "--seed", "7"});
    first.writeLine("wait");
    // Reading the answer while the driver still runs shows that it does not hold replies back
    // until the end. It also makes sure that the driver has its home before the second game asks
    // for the same folder.
    EXPECT_THAT(first.readLine(), StartsWith(R"({"ok":true)"));
    expectRefusal({game, "--home", home.path()}, home.path());
    const Process::Result result = first.finish();
    EXPECT_EQ(result.status, 0) << result.errors;
    // The only answer was already read above, so nothing more may follow.
    EXPECT_EQ(result.output, "");

    // The same folder works again, so the first run gave it up on ending.
    const Process::Result again = Process({driver, "--home", home.path()}).finish();
    EXPECT_EQ(again.status, 0) << again.errors;
}

} // namespace
