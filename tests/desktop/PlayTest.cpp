// The program `fivebanners` as a new player meets it: from launch into the home, and out again.
#include "account/StartScene.h"
#include "account/ZvCreateArmy.h"
#include "desktop/fixture/RealGame.h"
#include "journeys/fixture/Journey.h"
#include "ui/Dialogs.h"

namespace journey {
namespace {

using RealWindow = Journey;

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

} // namespace
} // namespace journey
