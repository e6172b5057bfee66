/*
 * Runs the launched game against the fake platform and checks what the core keeps for a whole run:
 * screen geometry, numbered slots, language, sound, clock and menus. Tests act through the core's
 * free functions and then read either the values back or the platform's list of events. State
 * lives outside the fixture, so several tests relaunch or restart to show that one run leaves
 * nothing to the next.
 */
#include "core/Anchors.h"
#include "core/CoreFixture.h"
#include "core/HostBridge.h"
#include "core/Setup.h"
#include "core/Slots.h"
#include "core/Sound.h"
#include "core/TextUtil.h"
#include "core/Time.h"
#include "core/ZvEnv.h"
#include "engine/Menu.h"
#include "engine/Random.h"

using namespace ZvFunc;
using engine::director;
using engine::Point;
using testing::AnyOf;
using testing::ElementsAre;

namespace {

int outsideState = 0;
// The hook is registered when the program loads, before any test runs. It stands for state that
// another part of the program wants cleared between runs.
const ResetHook resetOutsideState{[] { outsideState = 0; }};

void expectNear(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01);
    EXPECT_NEAR(actual.y, expected.y, 0.01);
}

} // namespace

using App = CoreFixture;

TEST_F(App, ShowsTheWholeBoxOnEveryScreen) {
    const struct {
        engine::Size screen;
        // The 720 by 480 box is fitted by the tighter side: 1280 by 720 pixels gives min(1280/720,
        // 720/480) = 1.5 pixels a point, so 853.333 by 480 points are visible. The window is the
        // smallest 3:2 area that covers them, here 853.333 by 568.889.
        Point window, visible;
    } cases[] = {
        {{960, 640}, {720, 480}, {720, 480}},
        {{1280, 720}, {853.333, 568.889}, {853.333, 480}},
        {{1024, 768}, {810, 540}, {720, 540}},
    };
    for (const auto& [screen, window, visible] : cases) {
        relaunch(screen);
        expectNear(getCenterWin(), window * 0.5f);
        expectNear(rightTop() - leftBottom(), visible);
        expectNear(getCenterDesion(), window * 0.5f);
        // The box stays centred on the screen, so its corners lie 360 and 240 points from the
        // centre.
        expectNear(getZeroDesion(), center() - Point(360, 240));
        expectNear(leftTopDesion(), center() + Point(-360, 240));
        // A cell measures 24 points, so 36 points are 1.5 cells.
        expectNear(pixelToCell(leftBottom() + Point(36, 0)), {1.5, 0});
        expectNear(cellToPixel(1, 2), leftBottom() + Point(24, 48));
    }
}

TEST_F(App, IsSetUpOnceARunAndLeavesNothingToTheNext) {
    // An address among the launch options goes before the one in the text table, which the last
    // launch of this test falls back to.
    launch({.serverAddress = "http://other/"});
    EXPECT_EQ(getUrlZV(path), "http://other/version");
    setGInt(Slot::battleKind, BattleKind::team);
    setGString(TextSlot::fightRef, "ref");
    G_setFighterID(0, 3);
    G_setOreNum(0, 7);
    shZvEvn.setStringForKey(EnvKey::armyName, "Herons");
    G_S_lnMaxExp = G_nFmMode = outsideState = 1;
    bEff = false;
    // A second setup within the same run must not wipe what the run has stored.
    initStatic();
    EXPECT_EQ(shZvEvn.getStringForKey(EnvKey::armyName), "Herons");

    // There is no launch after this restart, so the values below come from the reset itself and
    // not from a new setup.
    platform.restart();
    EXPECT_EQ(getGInt(Slot::battleKind), 0);
    EXPECT_EQ(getGString(TextSlot::fightRef), "");
    EXPECT_EQ(G_getFighterID(0), -1);
    EXPECT_EQ(G_getOreNum(0), -1);
    EXPECT_EQ(shZvEvn.getStringForKey(EnvKey::armyName), "");
    EXPECT_EQ(G_S_lnMaxExp + G_nFmMode + outsideState, 0);
    EXPECT_TRUE(IsEffOn());

    launch();
    EXPECT_EQ(getUrlZV(path), "http://game/version");
    EXPECT_NE(director().textures().find("button.png"), nullptr);
    EXPECT_THAT(engine::takeFaults(), testing::IsEmpty());
}

TEST_F(App, SeedsChanceFromTheClockUnlessGivenASeed) {
    const auto firstDraw = [&](LaunchOptions options) {
        // The clock moves on before every launch. Equal draws with seed 5 therefore cannot come
        // from an equal time, and the unseeded launches have different times to start from.
        platform.time += std::chrono::seconds(1);
        relaunch({720, 480}, options);
        return engine::nextRandom();
    };
    EXPECT_EQ(firstDraw({.seed = 5}), firstDraw({.seed = 5}));
    EXPECT_NE(firstDraw({}), firstDraw({}));
}

TEST_F(App, ComesBackFromTheBackgroundWithMusicExceptAtTheStart) {
    launch();
    for (const int scene : {SceneNumber::none, SceneNumber::start, SceneNumber::home, SceneNumber::duel}) {
        nSceneNumNow = scene;
        director().enterBackground();
        EXPECT_TRUE(director().isPaused());
        director().enterForeground();
        EXPECT_FALSE(director().isPaused());
    }
    // The first two scenes add nothing. Coming back at home starts the music; at the duel it goes
    // off in the background and starts again.
    EXPECT_THAT(platform.events, ElementsAre("music mu00.mp3", "music off", "music mu00.mp3"));
}

TEST_F(App, NumbersOutOfRangeReadAsEmptyAndAreNotWritten) {
    launch();
    for (const int number : {-1, 75}) {
        setGInt(Slot{number}, 5);
        setGString(TextSlot{number}, "x");
        EXPECT_EQ(getGInt(Slot{number}), 0);
        EXPECT_EQ(getGString(TextSlot{number}), "");
    }
    // The highest place is 4, as the call after the loop shows, so 5 is the first number beyond
    // it.
    for (const int number : {-1, 5}) {
        G_setFighterID(number, 3);
        G_setOreNum(number, 3);
        EXPECT_EQ(G_getFighterID(number), -1);
        EXPECT_EQ(G_getOreNum(number), -1);
        EXPECT_EQ(G_plusOreNum(number, 3), 0);
    }
    G_setFighterID(4, 3);
    EXPECT_EQ(G_getFighterOrder(3), 4);
    // An empty place also holds -1, so a search for fighter -1 must not report the first empty
    // place as its order.
    EXPECT_EQ(G_getFighterOrder(-1), -1);
}

TEST_F(App, OreIsCountedOnlyOnceTheServerHasSentIt) {
    launch();
    // The count is -1 until it has been set. Adding to that would give 9, which would pass for a
    // real count, so the call returns 0 and changes nothing.
    EXPECT_EQ(G_plusOreNum(0, 10), 0);
    EXPECT_EQ(G_getOreNum(0), -1);
    G_setOreNum(0, 7);
    EXPECT_EQ(G_plusOreNum(0, 10), 17);
    // The sum stops at the largest int and does not wrap to a negative count.
    EXPECT_EQ(G_plusOreNum(0, INT32_MAX), INT32_MAX);
}

TEST_F(App, TakesTheChosenLanguageElseTheHostsElseEnglish) {
    launch();
    // A choice of 0 leaves the decision to the host. A choice that is not known, such as 3, gives
    // 2 even when the host reports 1.
    for (const auto& [chosen, host, language] : {std::tuple{0, 1, 1}, {0, 3, 2}, {1, 2, 1}, {3, 1, 2}}) {
        setIntegerForKey(HostKey::language, chosen);
        platform.language = host;
        getLanguageCodeFromSet();
        EXPECT_EQ(getGInt(Slot::languageCode), language) << chosen << ' ' << host;
    }
}

TEST_F(App, CleansTheSerialAndTheSharedText) {
    // The backtick becomes a colon and the serial is cut to 20 characters.
    platform.serial = "012`456789012345678901234";
    launch();
    EXPECT_EQ(getGString(TextSlot::deviceSerial), "012:4567890123456789");
    // Text without a backtick is replaced by the default from the table. In both texts the
    // backtick turns into a line break.
    for (const char* text : {"abcd", "ab`cd"}) {
        setGString(TextSlot::shareText, text);
        shareToSnsC();
    }
    EXPECT_THAT(platform.events, ElementsAre("share Join\nme", "share ab\ncd"));
}

TEST_F(App, PlaysOnlyWhatIsSwitchedOnAndNotSilent) {
    launch();
    // The numbers probe both ends of a gap: 14 and 31 are heard, 15 and 30 are not.
    for (const int effect : {0, 14, 15, 30, 31})
        playEff(effect);
    // For -1 the game picks one of two pieces itself, so the expected list accepts either.
    playMusic(-1);
    setMusicOn(false);
    setEffOn(false);
    playMusic(Music::home);
    resumeMusic();
    playEff(1);
    EXPECT_THAT(platform.events, ElementsAre("effect ef00.mp3", "effect ef14.mp3", "effect ef31.mp3",
                                             AnyOf("music mu01.mp3", "music mu02.mp3")));
    setEffOn(true);
    EXPECT_TRUE(getBoolForKey(HostKey::effectsOn));
    EXPECT_FALSE(getBoolForKey(HostKey::musicOn));
}

TEST_F(App, TellsTheLocalTime) {
    // The month counts from 0 and the year from 1900, so this is 3 February 2031. With -1 mktime
    // works out daylight saving itself, and the test holds in any time zone.
    std::tm local{
        .tm_sec = 6, .tm_min = 5, .tm_hour = 4, .tm_mday = 3, .tm_mon = 1, .tm_year = 131, .tm_isdst = -1};
    // The extra 999 milliseconds show that seconds are cut off and not rounded up to 07.
    platform.time =
        std::chrono::system_clock::from_time_t(std::mktime(&local)) + std::chrono::milliseconds(999);
    EXPECT_EQ(getDateZV(), 20310203);
    EXPECT_EQ(getDateTimeZV(), "20310203040506");
    EXPECT_EQ(getMillisecondNow(), getSecondZV() * 1000 + 999);
}

TEST_F(App, SwitchingAMenuLeavesItsIndependentItems) {
    launch();
    const auto menu = engine::make<engine::Menu>();
    // The tags 7776 and 7781 lie just outside the two independent ones, and an item without a tag
    // is switched like an ordinary one.
    for (const int tag : {engine::noTag, 7776, 7777, 7780, 7781})
        menu->addChild(engine::make<engine::MenuItemImage>(engine::ButtonPictures{"button.png"}, nullptr))
            ->setTag(tag);
    setMenuChildrenEnable(menu.get(), false);

    EXPECT_FALSE(menu->isEnabled());
    for (const engine::MenuItem* item : menu->items())
        EXPECT_EQ(item->isEnabled(), item->tag() == 7777 || item->tag() == 7780) << item->tag();
}
