// Entering the home: the sync, the story, the bars and the ways out.
#include "core/CsvUtil.h"
#include "core/Format.h"
#include "core/HostBridge.h"
#include "core/Tables.h"
#include "core/Time.h"
#include "core/ZvEnv.h"
#include "home/ZvHead.h"
#include "journeys/fixture/Journey.h"
#include "model/Lists.h"
#include "model/PlayerV2.h"
#include "ui/Scenes.h"

namespace journey {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::StartsWith;

namespace SyncReply {
// Where the fields that the tests below rewrite stand in the server's reply to a sync, counted
// from 0.
enum { money = 2, notice = 9, ores = 12, savedTable = 15, roles = 16 };
} // namespace SyncReply

// Holds what the story tests share: arriveWithStory plants a stage of the test's own, readStory
// pages through whatever stage is playing, and roleIn tells who stands in a slot.
class Home : public Journey {
protected:
    // Figures of the story are tagged from firstRoleTag up, so slot 1 is firstRoleTag + 1. The
    // cast is unchecked: the tag must belong to a PlayerV2.
    int roleIn(int slot) {
        return static_cast<PlayerV2*>(find({.tag = ZvMyHome::firstRoleTag + slot}).node)->oldId();
    }

    /// Founds an army whose first stage is these rows: stage, slot, role, step, x, y, facing and text.
    void arriveWithStory(std::vector<std::string> rows) {
        launch();
        // Nothing may settle between here and the swap of the table, or the home could start on
        // the stage that ships with the game.
        foundArmy();
        // The row of column numbers goes in front, one number for each of the eight values of a
        // step, so that callers pass only the steps.
        rows.insert(rows.begin(), "0,1,2,3,4,5,6,7");
        // In the cache, since the start refuses a pack whose files were changed.
        const_cast<CsvTable&>(ZvFunc::getTable(Table::campaignStages)) = CsvTable(rows);
        settle();
        // The sync brings a notice, which has to be answered before the stage can be watched.
        answer();
    }

    /// Reads each page of the story to its end, and checks it.
    void readStory(const std::string& name) {
        const Query bubble{.picture = PopUpPicture::bubble};
        for (int page = 0; has(bubble); ++page) {
            // Text counts as complete once it is not empty and ten ticks have left it as it was.
            // The first round always runs, since nothing has been read yet, so a page is compared
            // with itself at least once.
            for (std::vector<std::string> before; before != texts("PopMsgLayer") || before.empty(); tick(10))
                before = texts("PopMsgLayer");
            checkLayout(name + '-' + std::to_string(page));
            tap(find(bubble));
            // The next bubble needs time to open. Without this the outer loop could find none and
            // take the story for finished.
            settle();
        }
    }
};

// Holds the first sync back to look at the home while it waits, then lets it through and follows
// the army through its first stage and a restart.
TEST_F(Home, ANewArmyIsSyncedPlaysItsFirstStageAndIsStillThereNextTime) {
    launch();
    // Set before the founding, because founding the army leads straight into the home and its
    // sync.
    wire().holdNext("sync");
    foundArmy();
    tick(5);
    EXPECT_TRUE(sees(Text::syncing));
    for (const NodeInfo& button : findAll({.kind = Kind::button}))
        EXPECT_FALSE(*button.enabled) << button.tag;
    checkLayout("home-syncing");
    // The few ticks above need not have brought the request to the server, and only a request that
    // is held can be released.
    runUntil([&] { return wire().isHolding(); });
    releaseAndSettle();

    const Fields request = wire().lastRequest("sync");
    ASSERT_EQ(request.size(), 18u);
    EXPECT_THAT(Fields(request.begin() + 14, request.end()), ElementsAre("1", "1", "1", "0"));
    EXPECT_FALSE(sees(Text::syncing));
    EXPECT_EQ(roleIn(0), shZvEvn.getIntegerForKey(EnvKey::firstRoleId));
    EXPECT_EQ(roleIn(1), shZvEvn.getIntegerForKey(EnvKey::secondRoleId));
    checkLayout("home-synced");

    // Drops the events gathered so far, so that the music found below was started during the
    // story.
    takeEvents();
    passStory();
    EXPECT_THAT(takeEvents(), Contains("music mu00.mp3"));
    EXPECT_EQ(wire().lastRequest("progress").at(7), "10_1");
    // The guest in slot 1 leaves when the stage is over, although the sync had put him there.
    EXPECT_FALSE(has({.tag = ZvMyHome::firstRoleTag + 1}));

    restart();
    enterHome();
    settle();
    EXPECT_EQ(shZvEvn.getStringForKey(EnvKey::armyName), usualArmyName);
    EXPECT_EQ(shZvEvn.getIntegerForKey(EnvKey::stage), 1);
    EXPECT_NE(roleIn(1), shZvEvn.getIntegerForKey(EnvKey::secondRoleId))
        << "the next stage has its own guest";
}

// The parameters are the language and the play mode, in that order.
class Story : public Home, public testing::WithParamInterface<std::tuple<int, int>> {};

// Each round starts the game anew and reads one stage. The loop goes on while every round has
// added exactly one saved progress. The round that saves nothing ends it, yet is still counted:
// with three saves, the fourth round leaves stage at 4 and the stored stage at 3, hence the stage
// - 1 below.
TEST_P(Story, PlaysFromItsFirstStageToItsLast) {
    const auto [language, mode] = GetParam();
    launch({.language = language});
    foundArmy();
    settle();
    int stage = 0;
    for (int saves = 0; saves == wire().count("progress"); ++saves, ++stage) {
        restart();
        enterHome(mode);
        answer();
        EXPECT_EQ(roleIn(0), G_aRoleData.front().oldId());
        readStory(ZvFunc::format("story-%d-%d", mode, stage));
        EXPECT_TRUE(home().isIdle());
    }
    EXPECT_GT(stage, 2);
    EXPECT_EQ(storedArmy().stage, stage - 1);
}

// Two languages by two modes make four runs, and each plays its story from the start.
INSTANTIATE_TEST_SUITE_P(Home, Story,
                         testing::Combine(testing::Values(chinese, english),
                                          testing::Values(PlayMode::campaign, PlayMode::watch)));

TEST_F(Home, StoryStepsForAMissingFigureAreSkipped) {
    // Only slot 0 is given a figure, by the first row. The rows for slots 1, 2, 7 and -1 have
    // nobody to act on, the last two being odd slot numbers as well. "Alone" must still be
    // reached.
    arriveWithStory({"0,0,1,1,200,-386,3,-", "0,1,0,2,0,0,0,Nobody", "0,1,0,3,0,0,2,-", "0,2,0,21,0,0,0,-",
                     "0,7,0,2,0,0,0,Nobody", "0,-1,0,3,0,0,2,-", "0,0,0,2,0,0,0,Alone", "0,0,0,10,0,0,0,-"});
    runUntilShown({.text = "Alone"});
    // A second layer would mean that one of the "Nobody" lines had been spoken after all.
    EXPECT_EQ(findAll({.className = "PopMsgLayer"}).size(), 1u);
    passBubbles();
    EXPECT_EQ(storedArmy().stage, 1);
    walkTo(Place::hall);
}

TEST_F(Home, AFigureThatCannotBeMadeStopsTheStageButNotTheGame) {
    // No figure can be made for role 99, so the closing row is never reached and no progress is
    // sent.
    arriveWithStory({"0,1,99,1,200,-386,3,-", "0,0,0,10,0,0,0,-"});
    EXPECT_EQ(wire().count("progress"), 0);
    walkTo(Place::hall);
}

// Each case sets the time of the last sync by hand, enters the home again and counts the requests.
TEST_F(Home, SyncsOnEntryOnlyMoreThanFiveMinutesAfterTheLastSyncOrWhenTheClockWentBack) {
    arrive();
    const struct {
        const char* name;
        std::int64_t sinceLast;
        bool syncs;
    } cases[] = {
        {"200 s after the last", 200, false},
        {"300 s after the last: not yet more than 300", 300, false},
        {"301 s after the last", 301, true},
        {"a clock put back before the last", -60, true},
    };
    for (const auto& [name, sinceLast, syncs] : cases) {
        SCOPED_TRACE(name);
        const int before = wire().count("sync");
        std::int64_t now = 0;
        // The game's own clock, and a home entered anew.
        inGame([&] {
            now = ZvFunc::getSecondZV();
            // For 301 the last sync lies 301 s back. For -60 it lies a minute ahead of the clock,
            // as after the clock was put back.
            HomeLink::m_time_last = now - sinceLast;
            Scenes::show(Scenes::home);
        });
        settle();
        EXPECT_EQ(wire().count("sync"), before + (syncs ? 1 : 0));
        // A sync stamps the time anew. Without one the stamp must stay as it was set, or entering
        // the home often would put the next sync off for ever.
        EXPECT_EQ(HomeLink::m_time_last, syncs ? now : now - sinceLast);
        if (syncs)
            answer();
    }
}

// Seven ways for a sync to go wrong: no reply, replies that are refused or too short, a list of
// roles that cannot be read, and a demand to log in again. All must end the game with the password
// still stored.
TEST_F(Home, AFailedSyncSaysSoQuitsAndKeepsTheArmy) {
    arrive();
    const std::string password = shZvEvn.getStringForKey(EnvKey::password);
    const std::pair<std::function<void()>, Text> failures[] = {
        {[&] { wire().failNext("sync"); }, Text::serverUnreachable},
        {[&] { wire().replaceNext("sync", "0"); }, Text::serverUnreachable},
        {[&] { wire().replaceNext("sync", "8001^Not today^e"); }, Text::serverUnreachable},
        {[&] { wire().editNext("sync", [](Fields& reply) { reply.resize(18); }); }, Text::serverUnreachable},
        {[&] { wire().editNext("sync", [](Fields& reply) { reply[SyncReply::roles] = ""; }); },
         Text::dataUnavailable},
        {[&] { wire().editNext("sync", [](Fields& reply) { reply[SyncReply::roles] = "1_2"; }); },
         Text::dataUnavailable},
        {[&] { wire().replaceNext("sync", "8055^^e"); }, Text::relogin},
    };
    for (const auto& [arrange, text] : failures) {
        // Armed before the restart, because entering the home sends the sync at once. Each
        // arrangement serves one request, so the cases do not spill into one another.
        arrange();
        restart();
        enterHome();
        settle();
        EXPECT_TRUE(sees(withLineBreaks(text))) << describeScreen();
        // Named after the text, so the cases that show the same dialog are held to the same
        // layout.
        checkLayout("home-sync-failed-" + std::to_string(static_cast<int>(text)));
        answer();
        EXPECT_TRUE(hasEnded());
    }
    // With no failure armed, the same army must get in again.
    comeBack();
    EXPECT_EQ(shZvEvn.getStringForKey(EnvKey::password), password);
    EXPECT_TRUE(home().isIdle());
}

TEST_F(Home, TheServersTableHasTheLastWordAndAShortOreListIsIgnored) {
    launch();
    wire().editNext("sync", [](Fields& reply) {
        reply[SyncReply::money] = "5";
        reply[SyncReply::notice] = "Good-morning";
        reply[SyncReply::ores] = "1_2_3_4";
    });
    foundArmy();
    settle();
    EXPECT_TRUE(sees("Good\nmorning"));
    // The 5 in the reply's own money field loses to the coins of the saved table.
    EXPECT_EQ(shZvEvn.getIntegerForKey(EnvKey::money), storedArmy().coins);
    // Four ores are sent where five kinds are kept, so the whole list is dropped rather than
    // filled in part. The count stays at -1, which the bar shows as 0.
    EXPECT_EQ(ZvFunc::G_getOreNum(0), -1);
    EXPECT_EQ(std::ranges::count(texts("ZvFoot"), "0"), oreKindCount);
    EXPECT_EQ(ZvFunc::getStringForKey(HostKey::lastReportDate).size(), 8u);
}

TEST_F(Home, AStageWhoseProgressWasLostPlaysAgain) {
    wire().failNext("progress");
    arrive();
    walkTo(Place::hall);
    // The stage played again sends its progress again, and this time the server demands a new
    // login. That the dialog appears shows that the reply was heeded.
    wire().replaceNext("progress", "8055^^e");
    comeBack();
    EXPECT_EQ(wire().lastRequest("progress").at(7), "10_1");
    EXPECT_TRUE(sees(withLineBreaks(Text::relogin)));
}

TEST_F(Home, TheReloginDialogCanOnlyQuit) {
    arrive();
    wire().replaceNext("scene", "8055^^e");
    use(SceneAction::Kind::move, Place::meadow);
    EXPECT_TRUE(sees(withLineBreaks(Text::relogin)));
    back();
    // The back key must neither close the dialog nor lay a second one over it.
    EXPECT_EQ(findAll({.className = "PopMsgLayer"}).size(), 1u);
    answer();
    EXPECT_TRUE(hasEnded());
}

TEST_F(Home, TheBackKeyAsksOnceAndDoesNotFreeTheMenusOfARunningSync) {
    launch();
    wire().holdNext("sync");
    foundArmy();
    runUntil([&] { return wire().isHolding(); });
    back();
    back();
    EXPECT_EQ(findAll({.className = "PopMsgLayer"}).size(), 1u);
    answer(Text::cancel);
    // Cancelling closes only the question. The sync is still held, and menus freed now would let
    // the player walk off before the army is known.
    EXPECT_FALSE(*find({.tag = ZvMyHome::headToggleTag}).enabled);
    wire().release();
    passStory();

    back();
    runUntilShown({.caption = Text::ok});
    checkLayout("home-exit");
    answer(Text::ok);
    EXPECT_TRUE(hasEnded());
}

TEST_F(Home, TheBarsShowTheArmyHoweverRich) {
    for (const auto& [language, name] : {std::pair{english, "WWWWW"}, std::pair{chinese, "云川第一军"}}) {
        arrive({.language = language, .window = {1024, 768}, .home = name}, name);
        // The coins come close to 2,147,483,647, the most that a signed 32-bit number holds, and
        // the ores run from one digit to six, to try the width of the bars.
        changeArmy([](server::Army& army) {
            army.coins = 2'000'000'000;
            army.gems = 123'456;
            army.vip = 1;
            army.ore = {1, 22, 333, 4444, 999'999};
        });
        comeBack();
        EXPECT_FALSE(has({.className = "ZvHead"}) || has({.className = "ZvFoot"}) ||
                     has({.className = "ZvSideBar"}));
        showBars();
        press(ZvMyHome::footToggleTag);
        EXPECT_THAT(texts("ZvHead"), IsSupersetOf({name, "2000000000", "123456", "2/198"}));
        EXPECT_THAT(texts("ZvFoot"), IsSupersetOf({"1", "22", "333", "4444", "999999"}));

        // "none." has five characters and stays hidden; "2027-01-31" has ten and is shown.
        for (const std::string date : {"none.", "2027-01-31"}) {
            shZvEvn.setStringForKey(EnvKey::vipDate, date);
            home().resetHeader(HeadItem::vipDate);
            EXPECT_EQ(sees(date), date.size() > 5);
        }
        checkLayout("home-bars-rich");
    }
}

TEST_F(Home, TheSideBarSwitchesSoundSharesAndLeadsHome) {
    arrive();
    showBars();
    takeEvents();
    press({.picture = "icosoundon1.png"});
    press({.picture = "icoeffon1.png"});
    pressSideBar(ZvSideBar::share);
    pressSideBar(ZvSideBar::help);
    // The match is exact, so the effects button, pressed between music and share, must send no
    // event of its own.
    EXPECT_THAT(takeEvents(),
                ElementsAre("music off", StartsWith("share "), "open " + packPage(Words(Text::helpAddress))));

    pressSideBar(ZvSideBar::home);
    EXPECT_TRUE(sees(Text::alreadyHome));
    answer();
    walkTo(Place::town);
    pressSideBar(ZvSideBar::home);
    checkLayout("home-go-home");
    answer(Text::no);
    EXPECT_EQ(scene(), Place::town);
    pressSideBar(ZvSideBar::home);
    answer(Text::ok);
    EXPECT_EQ(scene(), Place::camp);

    // Both switches outlive a return to the game: the effects are still off, and pressing the
    // music button starts the music.
    comeBack();
    showBars();
    EXPECT_TRUE(has({.picture = "icoeffoff1.png"}));
    takeEvents();
    press({.picture = "icosoundoff1.png"});
    EXPECT_THAT(takeEvents(), ElementsAre("music mu00.mp3"));
}

} // namespace
} // namespace journey
