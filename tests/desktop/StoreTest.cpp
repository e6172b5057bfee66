/*
 * Checks what the desktop store keeps, mostly by writing through a Store or Shell, letting it go
 * and opening the same folder again, so that what is read back must come from the file. Owners of
 * a folder exclude each other, so one has to end before the next opens, while a store that may
 * only look is let in beside an owner or a damaged file and leaves the disk as it was. Obstacles
 * in the folder, altered bytes and a killed process bring about the failures.
 */
#include "desktop/Store.h"

#include "core/Settings.h"
#include "desktop/PackFiles.h"
#include "desktop/Shell.h"
#include "engine/Log.h"
#include "support/TempFolder.h"
#include "support/WithoutLocks.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <thread>

namespace desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;
using testing::HasSubstr;
using Reason = Store::Refusal::Reason;

/// Opening the folder throws a refusal of this reason, which names the place at fault.
void expectRefusal(const std::string& home, Reason reason, const std::string& place) {
    // A store that opens after all is reported as a failure, and an exception of another type
    // passes through and fails the calling test.
    try {
        Store store(home);
        ADD_FAILURE() << home << " was not refused";
    } catch (const Store::Refusal& refusal) {
        EXPECT_EQ(refusal.reason, reason) << refusal.what();
        EXPECT_EQ(refusal.place, place);
        EXPECT_THAT(refusal.what(), HasSubstr(place));
    }
}

// The members are initialised in this order: home is built from folder, and file from home.
class StoreTest : public testing::Test {
protected:
    const test::TempFolder folder;
    const std::string home = folder / "data/fivebanners";
    const std::string file = home + "/store";
};

TEST_F(StoreTest, KeepsEveryKindOfValueForItsOwnerAlone) {
    // Holds quotes, a backslash, a line break, a byte that is not valid UTF-8, a Chinese character
    // and a zero byte. The s suffix keeps the full length, where a plain literal would end at the
    // zero.
    const std::string awkward = "\"quoted\" \\ two\nlines \xFF 云\0end"s;
    {
        Shell shell(home, {}, {});
        EXPECT_EQ(shell.setStringForKeyZV("a key", awkward), 0);
        shell.setStringForKeyZV("empty", "");
        shell.setIntegerForKeyZV("number", INT_MIN);
        shell.setBoolForKeyZV("flag", false);
    }
    // The first shell went with its block, which frees the folder and leaves the file as the only
    // source of these values.
    Shell shell(home, {}, {});
    EXPECT_EQ(shell.getStringForKeyZV("a key", ""), awkward);
    // The fallbacks differ from what was stored, so a lost value cannot pass for a kept one.
    EXPECT_EQ(shell.getStringForKeyZV("empty", "absent"), "");
    EXPECT_EQ(shell.getIntegerForKeyZV("number", 0), INT_MIN);
    EXPECT_FALSE(shell.getBoolForKeyZV("flag", true));
    EXPECT_EQ(shell.getIntegerForKeyZV("absent", 5), 5);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// A child process writes ever higher counts and reports those that were stored through a pipe,
// until it is killed. The file must then hold a whole value, no older than the last one reported.
TEST_F(StoreTest, SurvivesAKillAtAnyMoment) {
    // Makes the value long enough for a half-written one to show: its end would be missing.
    const std::string padding(100'000, 'x');
    for (int round = 0; round < 25; ++round) {
        int written[2];
        ASSERT_EQ(pipe(written), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            Store store(home);
            for (int count = 0; store.set("count", std::to_string(count) + padding); ++count)
                if (write(written[1], &count, sizeof count) < 0)
                    break;
            // Leaves without running the test framework's own ending a second time in the child.
            _exit(1);
        }
        // The parent must give up its writing end, or the loop that empties the pipe would never
        // see its end and would wait for ever.
        close(written[1]);
        int confirmed = -1;
        // Waits for the first report, so that there is a value to find whenever the kill comes.
        EXPECT_GT(read(written[0], &confirmed, sizeof confirmed), 0);
        // Moves the kill from 0 to 24 * 370 = 8880 microseconds after the first report, to hit
        // different points of a write.
        std::this_thread::sleep_for(round * 370us);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // Reads on to the last report that the child made before it died.
        while (read(written[0], &confirmed, sizeof confirmed) > 0) {
        }
        close(written[0]);

        const std::string value = Store(home).get("count").value();
        EXPECT_TRUE(value.ends_with(padding));
        // One more than the last report is right too: the kill may fall between the storing of a
        // count and its report.
        EXPECT_THAT(std::stoi(value), testing::AnyOf(confirmed, confirmed + 1));
    }
}

TEST_F(StoreTest, RefusesADamagedFileAndLeavesItAlone) {
    Store(home).set("password", "secret");
    const std::string sound = readFile(file).value();
    std::string changed = sound;
    // Changes the case of one letter, so the length and the layout stay sound and only the content
    // is off.
    changed[sound.find("secret")] = 'S';
    // In turn: an empty file, an altered value, a file cut off before its checksum, and one with
    // something after its end.
    for (const std::string& damaged :
         {""s, changed, sound.substr(0, sound.find("checksum")), sound + "more"}) {
        std::ofstream(file) << damaged;
        // These are not the permissions that the store gives its file, so a file that was replaced
        // or adjusted would show.
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
        expectRefusal(home, Reason::damaged, file);
        // The window that says so reads what it can, and writes nothing.
        EXPECT_EQ(Store(home, Store::Access::look).get("password"), std::nullopt);
        EXPECT_EQ(readFile(file), damaged);
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::group_read);
        EXPECT_FALSE(fs::exists(file + ".new"));
        // The file is read-only by now, and the next round has to create it anew to write to it.
        fs::remove(file);
    }
    // A folder where the file should be counts as damage as well.
    fs::create_directory(file);
    expectRefusal(home, Reason::damaged, file);
}

TEST_F(StoreTest, RefusesAFolderItCannotMakeOrLockAndLeavesItAsItWas) {
    const std::string below = folder / "a file";
    std::ofstream(below) << "not a folder";
    const std::string homeBelowAFile = below + "/fivebanners";
    expectRefusal(homeBelowAFile, Reason::unusable, homeBelowAFile);
    EXPECT_EQ(Store(homeBelowAFile, Store::Access::look).get("password"), std::nullopt);
    EXPECT_EQ(readFile(below), "not a folder");

    Store(home).set("password", "secret");
    const std::string written = readFile(file).value();
    // While no lock can be had, an owner is refused, but a store that only looks needs none and
    // still reads the value.
    test::withoutLocks([&] {
        expectRefusal(home, Reason::unlockable, home);
        EXPECT_EQ(Store(home, Store::Access::look).get("password"), "secret");
    });
    EXPECT_EQ(readFile(file), written);
    // The store file is alone in the folder: the refused opening left nothing beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(home), {}), 1);
}

TEST_F(StoreTest, RefusesAFolderItMayNotWriteIn) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write in any folder; a home below a file stands in for it";
    fs::create_directories(home);
    // The folder can still be entered and listed, but nothing can be created in it.
    fs::permissions(home, fs::perms::owner_read | fs::perms::owner_exec);
    expectRefusal(home, Reason::unusable, home);
    EXPECT_TRUE(fs::is_empty(home));
    fs::permissions(home, fs::perms::owner_all);
}

TEST_F(StoreTest, ReportsAFailedWriteAndMakesUpForItLater) {
    std::string log;
    // The sink writes to a local string, so the former one has to be back before this test
    // returns.
    const auto sinkBefore = engine::setLogSink([&](engine::LogLevel, std::string_view line) { log += line; });
    {
        Shell shell(home, {}, {});
        // A folder of this name stands in the way of the new file that a write needs, and makes
        // the write fail.
        fs::create_directory(file + ".new");
        EXPECT_EQ(shell.setStringForKeyZV("password", "secret"), -1);
        EXPECT_THAT(shell.store().problem(), HasSubstr(file));
        fs::remove(file + ".new");
        EXPECT_EQ(shell.setStringForKeyZV("password", "secret"), 0);
        EXPECT_EQ(shell.store().problem(), "");

        fs::create_directory(file + ".new");
        EXPECT_EQ(shell.setStringForKeyZV("last", "words"), -1);
        // The way is free again, but nothing more is set: only the end of the shell can still
        // bring the last value to the file.
        fs::remove(file + ".new");
    }
    EXPECT_EQ(Store(home).get("last"), "words");
    engine::setLogSink(sinkBefore);
    EXPECT_THAT(log, HasSubstr(file));
    EXPECT_EQ(Store(home).get("password"), "secret");
}

TEST_F(StoreTest, ASecondStoreOnTheFolderMayOnlyLook) {
    Store owner(home);
    owner.set("language", "1");
    const std::string written = readFile(file).value();
    expectRefusal(home, Reason::inUse, home);

    {
        Store guest(home, Store::Access::look);
        EXPECT_EQ(guest.get("language"), "1");
        // Succeeds for the guest alone: it reads its own change back, while the file keeps the
        // owner's value.
        EXPECT_TRUE(guest.set("language", "2"));
        EXPECT_EQ(guest.get("language"), "2");
    }
    EXPECT_EQ(readFile(file), written);
    EXPECT_FALSE(fs::exists(file + ".new"));
    EXPECT_TRUE(owner.set("language", "3"));
    EXPECT_EQ(Store(home, Store::Access::look).get("language"), "3");
}

TEST_F(StoreTest, TheLanguageComesFromTheLocaleUnlessItIsGiven) {
    // LC_ALL takes precedence over LC_MESSAGES, so one from the surroundings would hide the value
    // set next.
    unsetenv("LC_ALL");
    setenv("LC_MESSAGES", "zh_TW.UTF-8", true);
    EXPECT_EQ(Shell(home, {}, {}).getLanguageCode(), 1);
    EXPECT_EQ(Shell(home, 2, {}).getLanguageCode(), 2);
    setenv("LC_ALL", "de_DE.UTF-8", true);
    EXPECT_EQ(Shell(home, {}, {}).getLanguageCode(), 2);
}

TEST_F(StoreTest, OpensWebAddressesAndThePagesOfThePackOnly) {
    const std::string packFolder = folder / "my pack 云";
    fs::create_directories(packFolder);
    for (const char* name : {Settings::fileName, "help-en.html"})
        std::ofstream(packFolder + '/' + name) << "x";
    const PackFiles pack(packFolder);
    std::vector<std::string> opened;
    // The opener only notes the addresses, so the test starts no browser.
    Shell shell(home, {}, {.open = [&](const std::string& url) { opened.push_back(url); }},
                Store::Access::own, &pack);

    for (const char* refused : {"help-en.html/", "../help-en.html", "file:///etc/passwd", "missing.html", "",
                                "http://example.org/a page", "javascript:alert(1)"})
        shell.openUrlZV(refused);
    EXPECT_THAT(opened, testing::IsEmpty());
    shell.openUrlZV("https://example.org/five-banners/");
    shell.openUrlZV("help-en.html");
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/five-banners/",
                                             fileUrl(packFolder + "/help-en.html")));
    // The slashes stay, a space becomes %20, and the Chinese character becomes its three UTF-8
    // bytes.
    EXPECT_EQ(fileUrl("/a b/云/c.html"), "file:///a%20b/%E4%BA%91/c.html");
    EXPECT_EQ(fileUrl("relative/../x.html"), fileUrl(fs::current_path() / "x.html"));
}

} // namespace
} // namespace desktop
