// The start scene: the roads of the version check, and what happens when a file or the server is not there.
#include "account/StartScene.h"
#include "core/HostBridge.h"
#include "core/Time.h"
#include "journeys/fixture/Journey.h"
#include "support/SwappedPack.h"

namespace journey {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Launches the game into scripted version replies, damaged files and failing requests, and checks
// whether the start scene offers its buttons, shows a message or ends the game. launchHearing
// queues the reply before it launches, because the version request goes out during the start.
// seesButtons takes one button as the sign that the start menu is there. The tests about damage
// and failures note the saved table beforehand and compare it afterwards, since a start that fails
// must not alter the save.
struct Starting : Journey {
    bool seesButtons() { return has({.kind = Kind::button, .tag = StartScene::agreeOrWatchTag}); }
    void launchHearing(const std::string& versionReply) {
        wire().replaceNext("version", versionReply);
        launch();
        settle();
    }
};

TEST_F(Starting, ANewcomerMayReadThePolicyAndLeave) {
    for (const int language : {chinese, english}) {
        // Holding the reply keeps the scene in its checking state long enough to look at it.
        // Without that the buttons might already be there.
        wire().holdNext("version");
        launch({.language = language});
        wait();
        EXPECT_TRUE(sees(Text::startChecking));
        EXPECT_FALSE(seesButtons());
        checkLayout("start-checking");
        releaseAndSettle();
        EXPECT_FALSE(sees(Text::startChecking));
        checkLayout("start");

        press(StartScene::policyOrLoginTag);
        EXPECT_THAT(takeEvents(), ElementsAre("open " + Words(Text::policyAddress)));
        press(StartScene::quitOrCampaignTag);
        EXPECT_TRUE(hasEnded());
        // Opening the policy is not agreeing to it, so the flag is still 0 after leaving.
        EXPECT_EQ(ZvFunc::getIntegerForKey(HostKey::policyAgreed), 0);
    }
    EXPECT_EQ(wire().lastRequest("version").size(), 19u);
}

TEST_F(Starting, TheBackKeyAsksBeforeItQuits) {
    launch();
    settle();
    // The first round cancels and the second confirms. The check at the top of the second round
    // shows that cancelling kept the game running.
    for (const Text answer : {Text::cancel, Text::ok}) {
        EXPECT_FALSE(hasEnded());
        back();
        // A second press must not stack another box on the first.
        back();
        EXPECT_EQ(findAll({.className = "PopMsgLayer"}).size(), 1u);
        runUntilShown({.caption = answer});
        checkLayout("start-exit");
        press(answer);
    }
    EXPECT_TRUE(hasEnded());
}

TEST_F(Starting, TheVersionCheckDecidesTheWayOn) {
    enum class Then { buttons, quits, nothing };
    // With 202 the second field decides: 0 and 2 show the message and go on, 1 ends the game after
    // it, 3 shows neither message nor buttons. With 201 the text is taken from the fourth field,
    // and its percent signs must appear as they are. The last row has six fields where the others
    // have seven, so its 1 does not end the game.
    const struct {
        const char* reply;
        const char* message;
        Then then;
    } roads[] = {
        {"202^0^Update!^A notice^0^^share", "Update!", Then::buttons},
        {"202^2^Update!^A notice^0^^share", "Update!", Then::buttons},
        {"202^1^Update!^A notice^0^^share", "Update!", Then::quits},
        {"202^3^Update!^A notice^0^^share", nullptr, Then::nothing},
        {"201^1^Update!^100%s %n^0^^share", "100%s %n", Then::buttons},
        {"201^1^Update!^Notice^0^^share", nullptr, Then::buttons},
        {"202^1^Update!^A notice^0^short", nullptr, Then::buttons},
    };
    for (const auto& [reply, message, then] : roads) {
        SCOPED_TRACE(reply);
        launchHearing(reply);
        if (message) {
            EXPECT_TRUE(sees(message));
            EXPECT_FALSE(seesButtons());
            // The back key must not close the message, or the press on Close below would find
            // nothing.
            back();
            checkLayout("start-message");
            press(Text::close);
        }
        EXPECT_FALSE(has({.className = "PopMsgLayer"}));
        EXPECT_EQ(hasEnded(), then == Then::quits);
        EXPECT_EQ(seesButtons(), then == Then::buttons);
    }
}

TEST_F(Starting, TheOptionalFieldsAreKeptOnlyWhenTheyCame) {
    // Counted from 0, "share" is field 6 and "seven" field 7. In a reply of eight fields the
    // latter is not kept. In the next one, of twelve, it is, and so are the 1 and 3 at places 10
    // and 11, while "short" at place 9 is not.
    launchHearing("201^0^^^4^^share^seven");
    EXPECT_EQ(ZvFunc::getGString(TextSlot::shareText), "share");
    EXPECT_EQ(ZvFunc::getGString(TextSlot::versionField7), "");
    launchHearing("201^0^^^4^^share^seven^8^short^1^3");
    EXPECT_EQ(ZvFunc::getGString(TextSlot::versionField7), "seven");
    EXPECT_EQ(ZvFunc::getGString(TextSlot::versionField9), "");
    EXPECT_EQ(ZvFunc::getGInt(Slot::rankShowAll), 1);
    EXPECT_EQ(ZvFunc::getGInt(Slot::featureLevel), 3);
}

TEST_F(Starting, TheDeviceIsReportedOnceADay) {
    arrive();
    // The last report's date is stored, so a day has to pass before another is due.
    stayAway(std::chrono::days(1));
    wire().failNext("version");
    // The first start of the new day has a report to make, even though a version request fails.
    // The second finds that day already stored.
    for (const int state : {LoginState::toReport, LoginState::reported}) {
        restart();
        settle();
        EXPECT_EQ(ZvFunc::getGInt(Slot::loginState), state);
    }
    EXPECT_EQ(ZvFunc::getStringForKey(HostKey::lastReportDate), std::to_string(ZvFunc::getDateZV()));
}

TEST_F(Starting, ADamagedDataFileStopsTheGameAndSparesTheArmy) {
    arrive({.language = english});
    const std::string saved = ZvFunc::getStringForKey(HostKey::savedTable);
    // Drops the requests made on arrival, so that the check at the end proves the damaged starts
    // sent none.
    wire().clear();

    test::SwappedPack pack;
    // The second is the very table that holds the message.
    for (const char* file : {"fzv002.zvk", "fzv001.zvk"}) {
        launch({.language = english, .content = pack.with(file, "damaged")});
        settle();
        // The words are written out here because one of the damaged files is the table that texts
        // are looked up in.
        EXPECT_TRUE(sees("install the game again")) << describeScreen();
        checkLayout(std::string("start-damaged-") + file);
        press("Close");
        EXPECT_TRUE(hasEnded());
        EXPECT_EQ(ZvFunc::getStringForKey(HostKey::savedTable), saved);
    }
    EXPECT_THAT(wire().exchanges(), IsEmpty());
    // Takes out the faults that the damaged files left with the engine.
    engine::takeFaults();
}

TEST_F(Starting, AnUnreadableSaveIsLeftAsItIs) {
    arrive();
    const std::string saved = ZvFunc::getStringForKey(HostKey::savedTable);
    wire().clear();

    // One save is cut off after 40 characters, the other was not one to begin with. Both must
    // still be there unchanged after the game has ended.
    for (const auto& [language, damaged] : {std::pair{english, saved.substr(0, 40)}, {chinese, "?"}}) {
        ZvFunc::setStringForKey(HostKey::savedTable, damaged);
        launch({.language = language});
        settle();
        EXPECT_TRUE(sees(withLineBreaks(Text::saveUnreadable)));
        checkLayout("start-unreadable");
        press(Text::close);
        EXPECT_TRUE(hasEnded());
        EXPECT_EQ(ZvFunc::getStringForKey(HostKey::savedTable), damaged);
    }
    EXPECT_THAT(wire().exchanges(), IsEmpty());
}

TEST_F(Starting, AServerThatIsDownCostsNobodyTheirArmy) {
    arrive();
    const std::string saved = ZvFunc::getStringForKey(HostKey::savedTable);

    // The start gets past the failed version check, but the failed sync brings a message that ends
    // the game. The save must be the same as before, and the next sync goes through with it.
    wire().failNext("version");
    wire().failNext("sync");
    restart();
    enterHome();
    answer();
    EXPECT_TRUE(hasEnded());
    EXPECT_EQ(ZvFunc::getStringForKey(HostKey::savedTable), saved);

    comeBack();
    EXPECT_EQ(wire().lastReply("sync")[0], "0");
}

} // namespace
} // namespace journey
