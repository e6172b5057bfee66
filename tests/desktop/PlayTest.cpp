// The program `fivebanners` as a new player meets it: from launch into the home, and out again.
#include "account/StartScene.h"
#include "account/ZvCreateArmy.h"
#include "desktop/Window.h"
#include "desktop/fixture/RealGame.h"
#include "journeys/fixture/Journey.h"
#include "support/SwappedPack.h"
#include "ui/Dialogs.h"

#include <filesystem>

namespace journey {
namespace {

using RealWindow = Journey;
using HomeInUse = Journey;
using testing::HasSubstr;

TEST_F(RealWindow, ANewPlayerFoundsAnArmyReachesTheHomeAndQuits) {
    const test::VirtualDisplay display(960, 540);
    const test::TempFolder home;
    launch({.window = display.size()});
    settle();
    test::RealGame game(display, *this, home.path());

    game.press({.tag = StartScene::agreeOrWatchTag});
    game.type(findAll({.kind = Kind::input}).at(0), "Elm");
    game.type(findAll({.kind = Kind::input}).at(1), "Bark");
    game.press({.tag = ZvCreateArmy::okTag});
    game.press({.within = "PopMsgLayer"});
    runUntilShown({.className = "ZvMyHome"});
    game.press({.caption = Text::close, .within = "PopMsgLayer"});

    const engine::Rect screen = driver().director().visibleRect();
    game.await(screen);
    display.keepShot("window-home");

    game.resize(600, 500);
    game.await(screen);
    // Without a window manager, this is all that minimising comes to.
    display.toWindow({"windowunmap", "--sync"});
    ASSERT_FALSE(game.shows(screen));
    display.toWindow({"windowmap", "--sync", "windowfocus"});
    game.await(screen);
    display.keepShot("window-resized");

    game.escape();
    game.press({.tag = Answer::yes, .within = "PopMsgLayer"});
    const test::Process::Result result = game.process().finish();
    EXPECT_EQ(result.status, 0) << result.errors;

    server::Database db(home / "server.db");
    EXPECT_EQ(server::findArmy(db, "Elm").value().home, "Bark");
}

TEST_F(RealWindow, ASecondGameOnTheSameHomeSaysSoAndFails) {
    const test::VirtualDisplay display(960, 540);
    // The guide is the first game, and keeps the home folder to itself.
    launch(
        {.language = english, .window = display.size(), .firstScene = desktop::homeInUseScene(homeFolder())});
    settle();
    test::RealGame game(display, *this, homeFolder());

    game.await(driver().director().visibleRect());
    display.keepShot("window-home-in-use");
    game.press({.caption = Text::close, .within = "PopMsgLayer"});
    const test::Process::Result result = game.process().finish();
    EXPECT_GT(result.status, 0);
    EXPECT_THAT(result.errors, HasSubstr("another game is using " + homeFolder()));
    // Nor did it start a stand-in of its own on the first game's folder.
    EXPECT_FALSE(std::filesystem::exists(homeFolder() + "/server.db"));
}

TEST_F(HomeInUse, TheWordsNameTheFolderInEitherLanguageAndSurviveADamagedTable) {
    const std::string home = "/home/a-rather-long-user-name/.local/share/fivebanners";
    test::SwappedPack pack;
    for (const auto& [language, tableDamaged] :
         {std::pair{english, false}, {chinese, false}, {english, true}}) {
        launch({.language = language,
                .firstScene = desktop::homeInUseScene(home),
                .content = tableDamaged ? pack.with("fzv001.zvk", "damaged") : FIVEBANNERS_PACK_DIR});
        settle();
        const std::string words =
            tableDamaged ? "Another game is already using " + home : filled(Text::homeInUse, home);
        EXPECT_TRUE(sees(words)) << describeScreen();
        checkLayout(tableDamaged ? "home-in-use-damaged" : "home-in-use");
        press({.caption = tableDamaged ? Words("Close") : Words(Text::close), .within = "PopMsgLayer"});
        EXPECT_TRUE(hasEnded());
    }
    engine::takeFaults();
}

} // namespace
} // namespace journey
