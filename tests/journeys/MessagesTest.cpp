// The sign-in board, the information centre, the rankings, the camp's log and the message writer.
#include "account/ZvInfoRank.h"
#include "account/ZvInfoSceneV2.h"
#include "account/ZvMyInfoSceneV2.h"
#include "account/ZvSign.h"
#include "core/ZvEnv.h"
#include "desktop/PackFiles.h"
#include "journeys/fixture/Journey.h"
#include "journeys/fixture/Layout.h"
#include "model/BattleRules.h"
#include "model/Lists.h"
#include "server/Roles.h"

#include <filesystem>

namespace journey {
namespace {

using testing::ElementsAre;
using Act = SceneAction::Kind;

/// What no format, no decoder and no label may stumble over.
const std::string hostile = "100%s%n\xff\xe4" + std::string(3000, 'W');

// The steps that the tests below share. A test prepares the server's database through changeArmy,
// plays by touches, and judges by the screen and by the requests that wire() has seen. The
// database has to be changed before the panel that shows the data is opened, or before comeBack()
// where the game's own copy of the army matters.
struct Messages : Journey {
    bool isEnabled(int tag) { return *find({.kind = Kind::button, .tag = tag}).enabled; }
    void openInHall(Act panel) {
        walkTo(Place::hall);
        use(panel);
    }
    /// The back key closes the panel, and the map takes touches again.
    void expectToLeave(const std::string& panel) {
        // Walking to a place other than the present one proves that no closed panel still swallows
        // touches, so the target depends on where the player stands: the hall from the camp, the
        // camp from anywhere else.
        back();
        EXPECT_FALSE(has({.className = panel}));
        EXPECT_FALSE(has({.className = "PopMsgLayer"}));
        walkTo(scene() == Place::camp ? Place::hall : Place::camp);
    }
    /// The button of the log's row that has this caption.
    Query rowButton(int row, Text caption) {
        // The buttons of one row share a tag, so the caption is needed to tell reading from
        // revenge.
        return {.kind = Kind::button, .tag = ZvMyInfoSceneV2::firstRowTag + row, .caption = caption};
    }
    void pushInRow(int row, Text caption) { pressAndSettle(rowButton(row, caption)); }
    /// Books so many raids by an army of the computer's, each with a message.
    void sufferRaids(int count) {
        // The raids are numbered from 1 and lie an hour apart, and the log lists the latest first.
        // Of seven raids, five to a page, the first page shows 7 to 3 and the second shows 2 and
        // 1.
        changeArmy([&](server::Database& db, const server::World&, server::Army& army) {
            const int raider = db.number("SELECT id FROM armies WHERE rival != ''");
            for (int raid = 1; raid <= count; ++raid) {
                // Every third raid is already avenged: of seven, these are 3 and 6.
                db.run("INSERT INTO raids (id, raider, target, way, avenged) VALUES (?, ?, ?, 3, ?)", raid,
                       raider, army.id, raid % 3 == 0);
                db.run(
                    "INSERT INTO events (raid, kind, time, trophies, coins, ore) VALUES (?, ?, ?, 4, 30, 2)",
                    raid, raid % 3, 1'800'000'000 + raid * 3600);
                // Odd raids carry a message and even ones do not, so raid 6 has neither a message
                // to read nor a revenge to take, and both its buttons must be disabled.
                if (raid % 2 == 1)
                    db.run("INSERT INTO messages VALUES (?, 1800000000, ?)", raid,
                           "Note " + std::to_string(raid));
            }
        });
    }
    /// The middle tent leads to camps about as strong as the raiders, and to a player's before any other.
    void takeMiddleTent() {
        walkTo(Place::portals);
        use(Act::teleport, 2);
        answer(Text::ok);
    }
    /// From the next sync on, the leader fells any keeper of the same level.
    void trainLeader() {
        changeArmy([](server::Database& db, const server::World&, server::Army& army) {
            ZvRoleData leader = server::findRole(db, army.id, leaderRoleId).value();
            for (const RoleKey key : {RoleKey::attack, RoleKey::defence, RoleKey::ceDefence, RoleKey::speed})
                leader[key] += 200;
            server::saveRole(db, army.id, leader);
        });
    }
    // ASSERT leaves just this function, not the test that calls it, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void beatGuardOf(const std::string& armyName) {
        ASSERT_EQ(scene(), Place::enemyCamp);
        ASSERT_EQ(ZvFunc::getGString(TextSlot::targetArmyName), armyName);
        challenge(0);
        ASSERT_TRUE(fight());
    }
    // Replies are left for the caller to judge, and the writer must be open, since its input is
    // looked up on the screen.
    void post(const std::string& words) {
        type(find({.kind = Kind::input}), words);
        pressAndSettle(Tag::ok);
    }
};

// Tests of this fixture run once in each language, as captions differ in length and layout; those
// of the plain fixture run once.
struct MessagesIn : Messages, testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Language, MessagesIn, testing::Values(chinese, english));

TEST_P(MessagesIn, TheSignInBoardTicksTheDaysSoFar) {
    arrive({.language = GetParam()});
    // Seven earlier days and the one signed by opening the board make the eight ticks expected
    // below.
    changeArmy([](server::Army& army) { army.signIns = 7; });
    jumpTo(Place::square);
    use(Act::signIn);
    EXPECT_EQ(findAll({.picture = "duihao.png"}).size(), 8u);
    const Rect first = find({.tag = ZvSign::firstRewardTag, .within = "ZvSign"}).box;
    const Rect sixth = find({.tag = ZvSign::firstRewardTag + 5, .within = "ZvSign"}).box;
    // The sixth reward starts a second row: it has the x of the first and its top lies one unit
    // below the first's lower edge.
    EXPECT_EQ(sixth.at(Anchor::topLeft), first.origin - Point(0, 1));
    const std::vector<NodeInfo> rewards = findAll({.kind = Kind::label, .within = "ZvSign"});
    // A tick is compared with the labels that have the same parent, thus with the words of its own
    // reward, and by the extent of the text.
    for (const NodeInfo& tick : findAll({.picture = "duihao.png"}))
        for (const NodeInfo& reward : rewards)
            EXPECT_FALSE(reward.parent == tick.parent && tick.box.overlaps(textInScene(reward)))
                << "the tick covers " << *reward.text;
    checkLayout("sign-in-board");
    // The back key must leave this board open: the next two presses look for their buttons inside
    // it.
    back();
    pressAndSettle(ZvSign::firstRewardTag, "ZvSign");
    pressAndSettle(Tag::closed, "ZvSign");
    walkTo(Place::town);
}

TEST_P(MessagesIn, TheNewsAndTheGuideAreReadPageByPage) {
    arrive({.language = GetParam()});
    pressSideBar(ZvSideBar::infoCentre);
    // The first round reads the news, which the panel opens with. The press at the end of the
    // round turns to the guide for the second one.
    for (const std::string tab : {"news", "guide"}) {
        EXPECT_FALSE(isEnabled(Tag::textPages.previous));
        std::set<std::vector<std::string>> pages;
        for (int page = 1;; ++page) {
            EXPECT_TRUE(sees(std::to_string(page) + '/'));
            // insert() reports whether the text is new, so a next button that leaves the same page
            // standing, or leads back to an earlier one, fails here.
            EXPECT_TRUE(pages.insert(texts("ScrollingText")).second);
            checkLayout("info-" + tab + std::to_string(page));
            // The last page is known by its disabled next button, and the number of pages need not
            // be known beforehand.
            if (!isEnabled(Tag::textPages.next))
                break;
            pressAndSettle(Tag::textPages.next);
        }
        EXPECT_GT(pages.size(), 1u);
        pressAndSettle(ZvInfoSceneV2::guideTab);
    }
    // Drops the events gathered so far, so that the list below holds what the two tabs opened and
    // nothing else.
    takeEvents();
    pressAndSettle(ZvInfoSceneV2::websiteTab);
    pressAndSettle(ZvInfoSceneV2::helpTab);
    EXPECT_THAT(takeEvents(), ElementsAre("open " + Words(Text::websiteAddress),
                                          "open " + packPage(Words(Text::helpAddress))));
    expectToLeave("ZvInfoSceneV2");
}

/// The path of a file URL.
std::string pathOf(std::string_view url) {
    url.remove_prefix(std::string_view("file://").size());
    std::string path;
    for (std::size_t i = 0; i < url.size(); ++i)
        if (url[i] == '%' && i + 2 < url.size()) {
            // Two hexadecimal digits make one byte, so a letter of several bytes comes together
            // over several rounds. Digits that are not hexadecimal make stoi throw.
            path += static_cast<char>(std::stoi(std::string(url.substr(i + 1, 2)), nullptr, 16));
            // Skips the two digits; the loop itself steps over the percent sign.
            i += 2;
        } else {
            path += url[i];
        }
    return path;
}

TEST_P(MessagesIn, HelpIsAPageOfTheInstalledGameInItsLanguage) {
    arrive({.language = GetParam()});
    pressSideBar(ZvSideBar::infoCentre);
    takeEvents();
    pressAndSettle(ZvInfoSceneV2::helpTab);
    const std::vector<std::string> events = takeEvents();
    ASSERT_THAT(events, ElementsAre(testing::StartsWith("open file:///")));
    const std::string page = pathOf(events[0].substr(std::string_view("open ").size()));
    // equivalent() asks whether both paths lead to the same directory, so a different spelling or
    // a symbolic link does no harm.
    EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::path(page).parent_path(), FIVEBANNERS_PACK_DIR));

    // An unreadable page becomes an empty text, which fails the expectations below instead of
    // ending the test with an exception.
    const std::string html = desktop::readFile(page).value_or("");
    EXPECT_THAT(html,
                testing::HasSubstr(GetParam() == chinese ? "<html lang=\"zh-CN\">" : "<html lang=\"en\">"));
    // It calls the buttons and places what the game calls them.
    for (const Text words : {Text::playCampaign, Text::playWatch, Text::persuade, Text::changeFighter,
                             Text::joinTeam, Text::equipmentTab, Text::signMarsh, Text::signGrotto})
        EXPECT_THAT(html, testing::HasSubstr(Words(words))) << Words(words);
    checkLayout("info-help");
    expectToLeave("ZvInfoSceneV2");
}

TEST_F(Messages, TheInformationCentreShowsWhateverItIsGiven) {
    arrive();
    // The reply is held back so that the back key is pressed while the panel is still waiting. The
    // loading notice must survive that key.
    wire().holdNext("message");
    pressSideBar(ZvSideBar::infoCentre);
    back();
    EXPECT_TRUE(sees(Text::loading));
    releaseAndSettle();

    const struct {
        std::string reply;
        std::vector<std::string> shown; ///< page, title and body, as far as they are not empty
    } cases[] = {
        {"0^^Title.One. Two.^11", {"1/3", "Title", "One. Two."}},
        {"0^^No stop^5", {"1/1", "No stop", "No stop"}},
        {"0^^.Body", {"0/0", ".Body"}},
        {"0^^^0", {"0/0"}},
        {"0^^", {"0/0"}}, // an empty page, and no short reply
        {"0^short", {"0/0", Words(Text::messageFailed)}},
        {"8055^Go away", {"0/0", "Go away"}},
    };
    // The title is what precedes the first full stop, and a text without one serves as both title
    // and body. The last field counts entries at five to a page: 11 give three pages, 5 give one,
    // and a missing count gives none.
    for (const auto& [reply, expected] : cases) {
        wire().replaceNext("message", reply);
        pressAndSettle(ZvInfoSceneV2::newsTab);
        // The panel's own five captions come first in the list, so what follows them is what the
        // reply brought.
        constexpr int captions = 5;
        const auto all = texts("ZvInfoSceneV2");
        EXPECT_EQ(std::vector(all.begin() + captions, all.end()), expected);
    }
    checkLayout("info-empty");

    // The count is the largest int, so rounding it up to whole pages must not overflow.
    wire().replaceNext("message", "0^^" + hostile + "^2147483647");
    pressAndSettle(ZvInfoSceneV2::newsTab);
    checkLayout("info-hostile");
    auto* body = shown<ScrollingText>();
    const engine::Point middle = body->sceneBox().centre();
    const float top = body->offset();
    // The hostile text is long enough to scroll. A drag of 100 units must move it by as much,
    // within one unit for rounding.
    drag(middle, middle + Point{0, 100});
    EXPECT_NEAR(body->offset(), top + 100, 1);
    checkLayout("info-scrolled");
    expectToLeave("ZvInfoSceneV2");
}

TEST_P(MessagesIn, TheRankingsArePagedAndSorted) {
    arrive({.language = GetParam()});
    // With this fortune the army leads the order by money, which is checked at the end, but not
    // the one by trophies that the panel opens with.
    changeArmy([](server::Army& army) { army.coins = 123'456'789, army.vip = 1; });
    openInHall(Act::rankings);
    const auto leader = [this] { return *findAll({.tag = 9901, .within = "RankCard"}).front().text; };
    const std::string byTrophies = leader();
    EXPECT_NE(byTrophies, usualArmyName);
    // The button of the order in force is disabled.
    EXPECT_FALSE(isEnabled(ZvInfoRank::firstOrderTag));
    checkLayout("rankings");

    pressAndSettle(Tag::listPages.next);
    EXPECT_TRUE(sees("2/"));
    EXPECT_NE(leader(), byTrophies);
    checkLayout("rankings-second");
    pressAndSettle(Tag::listPages.previous);
    EXPECT_EQ(leader(), byTrophies);

    // Leaves the first page, so that the change of order below is seen to return to it.
    pressAndSettle(Tag::listPages.next);
    std::vector<std::string> kinds;
    // Field 9 of the request names the order: button 7 sends 17, and so on down to 12 for button
    // 2, while button 1 sends 1. Counting down ends at the order by money.
    for (int order = 7; order >= 1; --order) {
        pressAndSettle(ZvInfoRank::firstOrderTag + order);
        EXPECT_TRUE(sees("1/"));
        kinds.push_back(wire().lastRequest("rankings").at(9));
    }
    EXPECT_THAT(kinds, ElementsAre("17", "16", "15", "14", "13", "12", "1"));
    EXPECT_EQ(leader(), usualArmyName);
    checkLayout("rankings-money");
    expectToLeave("ZvInfoRank");
}

TEST_F(Messages, TheRankingsOutlastBadReplies) {
    constexpr int sun = ZvInfoRank::firstOrderTag + 2;
    // Must be set before arrive(), during which the version is asked for. With the reply cut to
    // seven fields, button 1 is missing and the panel opens with order 12 instead.
    wire().editNext("version", [](Fields& fields) { fields.resize(7); });
    arrive();
    // One failure is made good by a second request, hence the count of two.
    wire().failNext("rankings");
    openInHall(Act::rankings);
    EXPECT_EQ(wire().count("rankings"), 2);
    EXPECT_EQ(wire().lastRequest("rankings").at(9), "12");
    EXPECT_FALSE(has({.tag = sun - 1, .within = "ZvInfoRank"}));

    const auto cards = texts("RankCard");
    // Two bad replies are needed, one for the request and one for its repetition, before the panel
    // gives up. The cards shown until then must stay.
    wire().replaceNext("rankings", "3^refused");
    wire().replaceNext("rankings", "0^^5^short");
    pressAndSettle(sun + 1);
    EXPECT_TRUE(sees(Text::networkFailed));
    EXPECT_EQ(texts("RankCard"), cards);
    pressAndSettle(Tag::listPages.previous);
    EXPECT_TRUE(sees("1/")) << "it asks for the first page again";

    wire().replaceNext("rankings", "0^^1^1_" + hostile + "_2147483647_1_4_1_-2147483648_1_c^" + hostile);
    pressAndSettle(sun + 2);
    EXPECT_EQ(texts("RankCard").size(), 4u) << "all but the standing";
    checkLayout("rankings-hostile");
    // The reply holds a record, yet no card may appear.
    wire().replaceNext("rankings", "0^^0^1_Oak_1_0_0_1_5_1_c^Nobody");
    pressAndSettle(sun + 3);
    EXPECT_TRUE(texts("RankCard").empty());
    checkLayout("rankings-empty");
    const int asked = wire().count("rankings");
    wire().replaceNext("rankings", "0^^0^^");
    wire().replaceNext("rankings", "0^^0^^");
    pressAndSettle(sun + 4);
    EXPECT_EQ(wire().count("rankings"), asked + 2) << "a ranking without a subtitle is short";
    EXPECT_TRUE(sees(Text::networkFailed));

    // Here this status ends the game, whereas the information centre and the log show a line of
    // text for it and stay open.
    wire().replaceNext("rankings", "8055^ended");
    pressAndSettle(sun);
    answer();
    EXPECT_TRUE(hasEnded());
}

TEST_P(MessagesIn, TheLogIsPagedAndItsMessagesAreRead) {
    arrive({.language = GetParam()});
    openInHall(Act::ownInformation);
    // An empty log is news, not trouble: it is not written in red on the slip of an error.
    const auto status = [this] {
        // The first value tells whether the line is red, the second whether the slip of an error
        // lies behind it. The cast is unchecked, so the class named here has to be a label.
        const NodeInfo label = find({.className = "StatusLine"});
        return std::pair{static_cast<engine::Label*>(label.node)->color() == Ink::red,
                         has({.picture = "statusback.png", .within = "ZvMyInfoSceneV2"})};
    };
    EXPECT_TRUE(sees(Text::eventLogEmpty));
    EXPECT_EQ(status(), std::pair(false, false));
    checkLayout("log-empty");
    pressAndSettle(Tag::cancel);
    wire().failNext("message");
    use(Act::ownInformation);
    EXPECT_TRUE(sees(Text::messageFailed));
    EXPECT_EQ(status(), std::pair(true, true));
    pressAndSettle(Tag::cancel);

    sufferRaids(7);
    use(Act::ownInformation);
    EXPECT_TRUE(sees("1/2"));
    // Row 1 of the first page is raid 6, which has no message and is already avenged.
    EXPECT_FALSE(*find(rowButton(1, Text::readMessage)).enabled);
    EXPECT_FALSE(*find(rowButton(1, Text::revenge)).enabled);
    checkLayout("log");

    pressAndSettle(Tag::textPages.next);
    // The second page holds raids 2 and 1, so it has no third row.
    EXPECT_FALSE(has(rowButton(2, Text::revenge)));
    // The first reply is lost, and the message must still arrive by a repeated request. The back
    // key then leaves it open until it is answered.
    wire().loseNext("read-message");
    pushInRow(1, Text::readMessage);
    back();
    EXPECT_TRUE(sees("Note 1"));
    checkLayout("log-message");
    answer();
    // Row 0 is raid 2, which is not avenged yet. Declining must send no teleport, as the last line
    // checks.
    pushInRow(0, Text::revenge);
    checkLayout("log-revenge");
    answer(Text::no);
    expectToLeave("ZvMyInfoSceneV2");
    EXPECT_EQ(wire().count("teleport"), 0);
}

TEST_F(Messages, TheLogOutlastsBadReplies) {
    arrive();
    std::string page;
    // Seven records come in one reply, but a page has room for five, so the surplus must be
    // dropped.
    for (int record = 0; record < 7; ++record)
        page += "noon_1_" + hostile + "_Elm_0_0_4_5_6_0_ref_1#";
    wire().replaceNext("message", "0^^" + page + "^7");
    openInHall(Act::ownInformation);
    EXPECT_EQ(findAll({.caption = Text::revenge}).size(), 5u);
    checkLayout("log-hostile");

    wire().replaceNext("message", "8055^ended");
    // The failed page leaves the old rows in place, which is why row 4 can still be pressed.
    pressAndSettle(Tag::textPages.next);
    EXPECT_TRUE(sees(Text::messageFailed));
    pushInRow(4, Text::readMessage);
    EXPECT_EQ(wire().count("read-message"), 2) << "the server knows of no such message";
    EXPECT_TRUE(sees(Text::noAnswer));
    wire().replaceNext("read-message", "0^^Oak^noon^" + hostile);
    pushInRow(0, Text::readMessage);
    checkLayout("log-hostile-message");
    answer();
    expectToLeave("ZvMyInfoSceneV2");
}

TEST_F(Messages, ARevengeNeedsTheLeaderAndTheFare) {
    arrive();
    sufferRaids(1);
    // The raid is booked first, then the game is entered in the mode that may not take revenge.
    comeBack(PlayMode::watch);
    openInHall(Act::ownInformation);
    pushInRow(0, Text::revenge);
    EXPECT_TRUE(sees(withLineBreaks(Text::raidNeedsCampaign)));
    checkLayout("log-keeper");
    answer(Text::cancel);
    expectToLeave("ZvMyInfoSceneV2");

    comeBack();
    // Worked out after comeBack(), because both factors come from the game's own data.
    const int fare = ZvFunc::getGInt(Slot::headPrice) * ZvFunc::getTotalHeadNum(G_aRoleData);
    openInHall(Act::ownInformation);
    // One coin short must be refused and the exact fare accepted. The money is set in the game's
    // environment, while the coins compared at the end are read with storedArmy().
    shZvEvn.setIntegerForKey(EnvKey::money, fare - 1);
    pushInRow(0, Text::revenge);
    EXPECT_FALSE(has({.caption = Text::ok}));
    checkLayout("log-too-dear");
    answer();
    shZvEvn.setIntegerForKey(EnvKey::money, fare);
    const int coins = storedArmy().coins;
    pushInRow(0, Text::revenge);
    answer(Text::ok);
    EXPECT_EQ(scene(), Place::enemyCamp);
    EXPECT_EQ(storedArmy().coins, coins - fare);
}

TEST_F(Messages, ARevengeSendsItsFareBeforeItsHeadsAndNamesTheRaidOfItsRow) {
    arrive();
    // More heads make the fare differ from the price of a single head, and the second raid gives a
    // number other than 1.
    recruit(server::Team::campaign, 2);
    sufferRaids(2);
    comeBack();
    const int heads = ZvFunc::getTotalHeadNum(G_aRoleData);
    const int fare = ZvFunc::getGInt(Slot::headPrice) * heads;
    std::string raider;
    changeArmy([&](server::Database& db, const server::World&, server::Army&) {
        raider = std::to_string(db.number("SELECT raider FROM raids WHERE id = 2"));
    });
    // Were two of these values equal, swapped fields would pass unnoticed.
    ASSERT_EQ(std::set<std::string>({std::to_string(fare), std::to_string(heads), raider, "2"}).size(), 4u)
        << "each field can be told apart";
    openInHall(Act::ownInformation);
    pushInRow(0, Text::revenge); // the latest raid
    answer(Text::ok);
    EXPECT_EQ(scene(), Place::enemyCamp);

    // A tent's sends the heads first.
    const Fields request = wire().lastRequest("teleport");
    ASSERT_EQ(request.size(), 15u);
    // The end is exclusive, so these are fields 6 to 9: the kind of teleport, the fare, the heads
    // and the raider. Field 12 names the raid.
    EXPECT_THAT(
        Fields(request.begin() + 6, request.begin() + 10),
        ElementsAre(std::to_string(revengeTeleport), std::to_string(fare), std::to_string(heads), raider));
    EXPECT_EQ(request[12], "2");
}

TEST_P(MessagesIn, AMessageIsCheckedAndLeftOnce) {
    arrive({.language = GetParam()});
    takeMiddleTent();
    jumpTo(Place::enemyHall);
    use(Act::writeMessage);
    checkLayout("writer");

    std::string thirtyCharacters;
    // Each of these characters takes three bytes in UTF-8, so the 90 bytes are accepted just if
    // the limit of 30 counts characters.
    for (int i = 0; i < 30; ++i)
        thirtyCharacters += "茶";
    // Refused are an empty message, one with the underscore that separates fields in the server's
    // records, and one of 31 characters.
    for (const std::string& refused : {std::string(), std::string("a_b"), thirtyCharacters + 'a'}) {
        post(refused);
        EXPECT_TRUE(sees(Text::writeMessageRefused));
    }
    checkLayout("writer-refused");
    wire().replaceNext("write-message", "7^Not today");
    post(thirtyCharacters);
    EXPECT_TRUE(sees("Not today"));
    // Both the request and its repetition go unanswered. With the refusal before, that makes three
    // requests, so the messages refused above were never sent.
    wire().loseNext("write-message", 2);
    pressAndSettle(Tag::ok);
    EXPECT_TRUE(sees(Text::noAnswer));
    EXPECT_EQ(wire().count("write-message"), 3);

    // The words are still in the input after the failure, so pressing again sends them. Once they
    // are accepted, the writer no longer opens.
    pressAndSettle(Tag::ok);
    EXPECT_EQ(wire().lastRequest("write-message").at(12), thirtyCharacters);
    use(Act::writeMessage);
    EXPECT_FALSE(has({.className = "ZvUserMsg"}));
}

TEST_F(Messages, ARaidIsLoggedWithItsMessageAndAvenged) {
    // Ash has to exist before Oak takes the tent that leads to a player's camp. Each army has a
    // home of its own, so both can be played in turn.
    arrive({.language = english, .home = "second"}, "Ash");
    trainLeader();
    arrive({.home = "first"}, "Oak");
    trainLeader();
    // Fetches the trained leader before the fight.
    comeBack();
    takeMiddleTent();
    ASSERT_NO_FATAL_FAILURE(beatGuardOf("Ash"));
    walkTo(Place::enemyHall);
    use(Act::writeMessage);
    post("Thanks for the tea, Ash");

    // Returns to Ash's home, where the raid by Oak must now stand in the log.
    launch({.language = english, .home = "second"});
    enterHome();
    passStory();
    openInHall(Act::ownInformation);
    EXPECT_TRUE(sees("Oak of Acorn beat your guard")) << describeScreen();
    pushInRow(0, Text::readMessage);
    EXPECT_TRUE(sees("Oak\nThanks for the tea, Ash"));
    checkLayout("raid-message");
    answer();
    pushInRow(0, Text::revenge);
    answer(Text::ok);
    ASSERT_NO_FATAL_FAILURE(beatGuardOf("Oak"));
    EXPECT_GT(storedArmy().trophies, 0);

    // The log is read afresh after the revenge, so the disabled button reflects what the server
    // has stored.
    comeBack();
    openInHall(Act::ownInformation);
    EXPECT_FALSE(*find(rowButton(0, Text::revenge)).enabled) << "a raid is avenged once";
}

} // namespace
} // namespace journey
