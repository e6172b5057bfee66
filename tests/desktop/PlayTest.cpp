// The program `fivebanners` as a new player meets it: from launch into the home, and out again.
#include "account/StartScene.h"
#include "account/ZvCreateArmy.h"
#include "core/Format.h"
#include "desktop/PackFiles.h"
#include "desktop/Window.h"
#include "desktop/fixture/RealGame.h"
#include "journeys/fixture/Journey.h"
#include "support/SwappedPack.h"
#include "ui/Dialogs.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace journey {
namespace {

using RealWindow = Journey;
using Refusals = Journey;
using Reason = desktop::Store::Refusal::Reason;
using testing::HasSubstr;

TEST_F(RealWindow, ANewPlayerFoundsAnArmyReachesTheHomeAndQuits) {
    const test::VirtualDisplay display(960, 540);
    const test::TempFolder home;
    // Starts a second copy of the game inside the test, at the window size of the real one. Inputs
    // are looked up in this copy, and its visible area is what the real window is compared with.
    launch({.window = display.size()});
    settle();
    // Declared after the display and the home folder, so it is destroyed before them.
    test::RealGame game(display, *this, home.path());

    game.press({.tag = StartScene::agreeOrWatchTag});
    game.type(findAll({.kind = Kind::input}).at(0), "Elm");
    game.type(findAll({.kind = Kind::input}).at(1), "Bark");
    game.press({.tag = ZvCreateArmy::okTag});
    game.press({.within = "PopMsgLayer"});
    // The home takes time to appear, so the test runs on until it is shown before closing the
    // message over it.
    runUntilShown({.className = "ZvMyHome"});
    game.press({.caption = Text::close, .within = "PopMsgLayer"});

    const engine::Rect screen = driver().director().visibleRect();
    game.await(screen);
    display.keepShot("window-home");

    // The new window has another shape than 960 by 540, but the same scene area must still appear
    // in it.
    game.resize(600, 500);
    game.await(screen);
    // Without a window manager, this is all that minimising comes to.
    display.toWindow({"windowunmap", "--sync"});
    // Proves that the window really vanished; otherwise the wait after mapping it again could
    // succeed on the old picture.
    ASSERT_FALSE(game.shows(screen));
    display.toWindow({"windowmap", "--sync", "windowfocus"});
    game.await(screen);
    display.keepShot("window-resized");

    game.escape();
    game.press({.tag = Answer::yes, .within = "PopMsgLayer"});
    // The database is opened only after the program has ended, so what is found there was saved by
    // a complete run.
    const test::Process::Result result = game.process().finish();
    EXPECT_EQ(result.status, 0) << result.errors;

    server::Database db(home / "server.db");
    // The first input was the army's name and the second its home's name.
    EXPECT_EQ(server::findArmy(db, "Elm").value().home, "Bark");
}

/// Every file and folder below this one, with the length and a hash of what each file holds.
std::map<std::string, std::string> contents(const std::string& folder) {
    // Keyed by path, so two snapshots compare with == and differ when an entry appears, vanishes
    // or changes its contents. The hashes are only good for comparison within one run of the
    // program, as std::hash promises no more.
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const auto bytes = desktop::readFile(entry.path());
        // An unreadable file gets an entry too, so that it still counts in the comparison.
        found[entry.path()] =
            entry.is_directory() ? "a folder"
            : bytes ? ZvFunc::format("%d bytes, hash %lld", bytes->size(), std::hash<std::string>()(*bytes))
                    : "unreadable";
    }
    return found;
}

/// A home folder that the game must refuse, as a player's machine may have it.
struct RefusedHome {
    // Also ends the name of the kept picture, so it must differ from row to row.
    std::string name;
    Reason reason;
    // What the game is told to use. It differs from the place for a damaged store, where the home
    // is the folder but the window names the file inside it.
    std::string home;
    std::string place; ///< the folder or file that the window names
    std::string line;  ///< what standard error says
    test::RealGame::Locks locks = test::RealGame::Locks::taken;
};

TEST_F(RealWindow, AGameRefusedItsHomeSaysWhyInTheWindowTouchesNothingThereAndFails) {
    const test::VirtualDisplay display(960, 540);
    const test::TempFolder machine;
    const std::string folders = machine / "a-folder-with-a-rather-long-name-for-the-army-of-the-vale";
    std::filesystem::create_directory(folders);
    std::ofstream(folders + "/a-file") << "not a folder";
    // The temporary store is gone at the end of this statement, so the folder holds a sound store
    // that nobody is using. Only the withheld lock can then make the game refuse it.
    desktop::Store(folders + "/unlockable").set("password", "secret");
    std::filesystem::create_directory(folders + "/damaged-store");
    std::ofstream(folders + "/damaged-store/store") << "rubbish";
    // This path runs through an ordinary file, so no folder can be created there.
    const std::string belowAFile = folders + "/a-file/fivebanners";
    const std::string damagedStore = folders + "/damaged-store/store";

    for (const RefusedHome& refused : {
             // The guide is the first game, and keeps its home folder to itself.
             RefusedHome{"in-use", Reason::inUse, homeFolder(), homeFolder(),
                         "another game is using " + homeFolder()},
             {"damaged", Reason::damaged, folders + "/damaged-store", damagedStore,
              damagedStore + " is damaged"},
             {"unusable", Reason::unusable, belowAFile, belowAFile,
              "cannot use the home folder " + belowAFile},
             {"unlockable", Reason::unlockable, folders + "/unlockable", folders + "/unlockable",
              "cannot lock " + folders + "/unlockable", test::RealGame::Locks::refused},
         }) {
        SCOPED_TRACE(refused.name);
        // The copy inside the test opens directly on the refusal scene and so shows what the real
        // window should show. The real program has to arrive there by itself, from the state of
        // its home folder.
        launch({.language = english,
                .window = display.size(),
                .firstScene = desktop::refusalScene(refused.reason, refused.place)});
        settle();
        // Both snapshots come after the copy has settled and before the real program starts, so
        // any difference later is the real program's doing.
        const auto before = contents(machine.path());
        const auto guideBefore = contents(homeFolder());
        test::RealGame game(display, *this, refused.home, refused.locks);

        game.await(driver().director().visibleRect());
        display.keepShot("window-refused-" + refused.name);
        game.press({.caption = Text::close, .within = "PopMsgLayer"});
        const test::Process::Result result = game.process().finish();
        // The refusal counts as a failure even though the player closed the window in the ordinary
        // way.
        EXPECT_GT(result.status, 0);
        EXPECT_THAT(result.errors, HasSubstr(refused.line));
        EXPECT_EQ(contents(machine.path()), before);
        // Nor did it start a stand-in of its own on the first game's folder.
        EXPECT_EQ(contents(homeFolder()), guideBefore);
    }
}

// Needs no real program: it launches the refusal scene inside the test for four reasons, two
// window sizes and three states of language and table, 24 launches in all.
TEST_F(Refusals, TheWordsNameThePlaceInEitherLanguageAndSurviveADamagedTable) {
    const std::string home = "/home/a-rather-long-user-name/.local/share/fivebanners";
    const std::string store = home + "/store";
    test::SwappedPack pack;
    // A pack whose text table cannot be read. The scene must then fall back on built-in English
    // words, so this case is paired with English only.
    const std::string damagedTable = pack.with("fzv001.zvk", "damaged");
    for (const auto& [kind, reason, place, row, builtIn] : {
             std::tuple{"in-use", Reason::inUse, home, Text::homeInUse,
                        "Another game is already using " + home},
             {"damaged", Reason::damaged, store, Text::storeDamaged, "The file " + store + " is damaged"},
             {"unusable", Reason::unusable, home, Text::homeUnusable,
              "This game cannot write in the folder " + home},
             {"unlockable", Reason::unlockable, home, Text::homeUnlockable,
              "This game cannot lock the folder " + home},
         })
        for (const engine::Size window : {engine::Size{1280, 720}, {960, 720}})
            for (const auto& [language, tableDamaged] :
                 {std::pair{english, false}, {chinese, false}, {english, true}}) {
                // Each launch gets its own name, such as "refused-in-use-1280-english". The width
                // is enough to tell the windows apart, as both are 720 high.
                const std::string name = ZvFunc::format("refused-%s-%.0f-%s", kind, window.width,
                                                        tableDamaged          ? "damaged-table"
                                                        : language == chinese ? "chinese"
                                                                              : "english");
                SCOPED_TRACE(name);
                launch({.language = language,
                        .window = window,
                        .firstScene = desktop::refusalScene(reason, place),
                        .content = tableDamaged ? damagedTable : FIVEBANNERS_PACK_DIR});
                settle();
                // With a sound table the expected words come from the table's row with the place
                // filled in; with a damaged one they are the built-in sentence.
                EXPECT_TRUE(sees(tableDamaged ? builtIn : filled(row, place))) << describeScreen();
                checkLayout(name);
                // The button's caption comes from the same table, so it needs its own fallback for
                // the player to be able to leave.
                press(
                    {.caption = tableDamaged ? Words("Close") : Words(Text::close), .within = "PopMsgLayer"});
                EXPECT_TRUE(hasEnded());
            }
    // Clears the faults recorded along the way, so that none are left over after this test.
    engine::takeFaults();
}

} // namespace
} // namespace journey
