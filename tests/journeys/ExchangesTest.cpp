// The home's dealings with the server: sign-in, army level, tips, chats, teleports and picks.
#include "core/ZvEnv.h"
#include "home/Residents.h"
#include "home/ZvHead.h"
#include "journeys/fixture/Journey.h"
#include "model/Lists.h"

namespace journey {
namespace {

using Do = SceneAction::Kind;
using testing::Contains;
using testing::ElementsAre;

constexpr int smallTent = 3;

class Exchanges : public Journey {
protected:
    // The coins are changed on the server after the arrival has made the army, and comeBack brings
    // them into the game. The bars are shown because the tests press buttons and read numbers
    // there.
    void arriveWith(int coins, Launch how = {}) {
        arrive(how);
        changeArmy([coins](server::Army& army) { army.coins = coins; });
        comeBack();
        showBars();
    }

    // Compares the game's own sum with the stored one and with the text in the head bar. The bar
    // must be on the screen, or its text is not found.
    void expectMoneyAsOnServer() {
        EXPECT_EQ(money(), storedArmy().coins);
        EXPECT_THAT(texts("ZvHead"), Contains(std::to_string(money())));
    }

    /// Expects a dialog with these words, and closes it.
    void expectNotice(const std::string& words, const std::string& shotName = {}) {
        // A reply may still be on its way, so the screen has to come to rest first. The dialog is
        // closed at the end, which lets the next step begin on the map.
        settle();
        EXPECT_TRUE(sees(words)) << words << '\n' << describeScreen();
        if (!shotName.empty())
            checkLayout(shotName);
        answer();
    }

    // The buttons exist only after the resident has been tapped, and the resident depends on the
    // place, so go there first.
    void ask(ZvBtnList::Button button) {
        tapResident();
        pressAndSettle(button, "ZvBtnList");
    }

    void teleport() {
        use(Do::teleport, smallTent);
        answer(Text::ok);
    }
};

class InBothLanguages : public Exchanges, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Exchanges, InBothLanguages, testing::Values(chinese, english));

TEST_P(InBothLanguages, TheSignInPaysOnceADay) {
    // The army starts with nothing, so any money afterwards comes from the sign-in.
    arriveWith(0, {.language = GetParam()});
    walkTo(Place::square);
    use(Do::signIn);
    EXPECT_GT(money(), 0);
    press(Tag::closed, "ZvSign"); // the head bar stands aside for the panel
    expectMoneyAsOnServer();

    // The resident's service in the square is the sign-in too. The second one on the same day pays
    // nothing and shows the words of the server.
    ask(ZvBtnList::service);
    expectNotice(wire().lastReply("sign-in").at(1), "home-signed-already");
    expectMoneyAsOnServer();

    // A reply that counts no days has no panel, whatever the one before counted.
    const int before = money();
    // Gives 7 coins and 2 gems and leaves the fields in between empty. The server itself has
    // booked nothing, so the game must be 2 gems ahead of the store.
    wire().replaceNext("sign-in", "0^ok^7^^^^^^^^^2^And gems^e");
    use(Do::signIn);
    expectNotice(filled(Text::signInReward, 7) + "\nAnd gems");
    EXPECT_EQ(money(), before + 7);
    EXPECT_EQ(shZvEvn.getIntegerForKey(EnvKey::diamonds), storedArmy().gems + 2);
}

TEST_P(InBothLanguages, TheArmyRisesAsFarAsItCanPay) {
    // 5000 coins pay the 4000 for level 2 and leave 1000, which is too little for the 9000 that
    // level 3 costs.
    arriveWith(5000, {.language = GetParam()});
    press(ZvHead::levelUpTag, "ZvHead");
    answer(Text::no);
    EXPECT_EQ(wire().count("army-level"), 0);

    pressAndSettle(ZvHead::levelUpTag, "ZvHead");
    EXPECT_TRUE(sees(filled(Text::armyLevelOffer, 2, 4000)));
    checkLayout("home-level-offer");
    answer(Text::armyLevelUp);
    expectNotice(filled(Text::armyLevelRaised, 2), "home-level-raised");
    EXPECT_EQ(money(), 1000);
    expectMoneyAsOnServer();

    press(ZvHead::levelUpTag, "ZvHead");
    expectNotice(filled(Text::armyLevelTooDear, 3, 9000), "home-level-too-dear");
    // Set in the game alone, to reach the highest level without paying for all those below it.
    shZvEvn.setIntegerForKey(EnvKey::armyLevel, 9);
    press(ZvHead::levelUpTag, "ZvHead");
    expectNotice(filled(Text::armyLevelHighest), "home-level-highest");
}

TEST_P(InBothLanguages, EveryResidentTakesATipAndSomeChat) {
    arriveWith(3300, {.language = GetParam()});
    for (int place = 1; place <= Place::last; ++place) {
        const Resident* resident = residentOfScene(place);
        // Some places have no resident and are passed over.
        if (!resident)
            continue;
        const std::string name = "home-resident-" + std::to_string(place);
        jumpTo(place);
        tapResident();
        checkLayout(name);
        press(ZvBtnList::close, "ZvBtnList");

        ask(ZvBtnList::tip);
        checkLayout(name + "-tip");
        answer(Text::ok);
        // The reply counts the elements from 1, while the texts and the stored closeness start at
        // 0. Element 3 is thus kindFirst + 2 and closeness[2].
        const int element = std::stoi(wire().lastReply("tip").at(2));
        const Text kind = Text::kindFirst + (element - 1);
        // A resident with an element of its own must get that one. For the others value_or
        // compares the kind with itself, so any element will do.
        EXPECT_EQ(kind, resident->tipElement.value_or(kind));
        EXPECT_EQ(ZvFunc::Fu_getCloseValue(element), storedArmy().closeness.at(element - 1));
        expectNotice(filled(Text::tipPaid, kind, ZvFunc::Fu_getCloseValue(element)), name + "-tipped");
        expectMoneyAsOnServer();

        if (resident->service == Resident::Service::chat) {
            ask(ZvBtnList::service);
            EXPECT_EQ(wire().lastRequest("message").at(6), std::to_string(resident->chatTopic));
            const std::string line = wire().lastReply("message").at(2);
            // A chat line is split at '#', and the first part is waited for. Without a '#', find
            // gives npos and substr takes the whole line.
            runUntilShown({.text = line.substr(0, line.find('#'))});
            checkLayout(name + "-chat");
            passBubbles();
        }
        EXPECT_TRUE(home().isIdle());
    }
    // Still in the last place of the loop. The tips paid on the way have left less than the 500
    // asked here.
    ask(ZvBtnList::tip);
    expectNotice(filled(Text::tipTooDearGrotto, 500), "home-tip-too-dear");
}

TEST_P(InBothLanguages, ATeleportLeadsToAGuardedCampWhoseBedIsRobbedOnce) {
    arriveWith(1000, {.language = GetParam()});
    walkTo(Place::portals);
    use(Do::teleport, smallTent);
    checkLayout("home-teleport-offer");
    answer(Text::ok);
    ASSERT_EQ(scene(), Place::enemyCamp);
    const Fields request = wire().lastRequest("teleport");
    // Fields 6 to 9 hold the tent, a 1, the price and an empty field. The price must be what the
    // army has lost: with 700 of the 1000 coins left it would be 300.
    EXPECT_THAT(Fields(request.begin() + 6, request.begin() + 10),
                ElementsAre("3", "1", std::to_string(1000 - money()), ""));
    expectMoneyAsOnServer();
    EXPECT_TRUE(sees(wire().lastReply("teleport").at(4)));
    use(Do::move, Place::enemyHall);
    expectNotice(filled(Text::wayBlocked));

    changeArmy([](server::Database& db, const server::World&, server::Army&) {
        // Marks the raid as won on the server, which spares the test a battle. Until then the way
        // to the hall is blocked.
        db.run("UPDATE raids SET won = 1");
    });
    jumpTo(Place::enemyHall);
    const int before = money();
    use(Do::robBed);
    expectNotice(wire().lastReply("pick").at(1), "home-robbed");
    EXPECT_GT(money(), before);
    expectMoneyAsOnServer();
    // The bed has been robbed, so the second try must not even send a request.
    use(Do::robBed);
    EXPECT_EQ(wire().count("pick"), 1);
    walkTo(Place::enemyPortals);
    use(Do::goHome);
    EXPECT_EQ(scene(), Place::camp);
}

TEST_F(Exchanges, NobodyTeleportsWithoutMoneyOrOnWatch) {
    arriveWith(0);
    walkTo(Place::portals);
    use(Do::teleport, 1);
    expectNotice(filled(Text::teleportTooDearFirst, 10 * ZvFunc::getGInt(Slot::headPrice)),
                 "home-teleport-too-dear");
    // On watch the refusal comes before any question of money, and neither of the two attempts may
    // reach the server.
    comeBack(PlayMode::watch);
    walkTo(Place::portals);
    use(Do::teleport, 1);
    EXPECT_TRUE(sees(filled(Text::raidNeedsCampaign)));
    checkLayout("home-teleport-on-watch");
    answer(Text::cancel);
    EXPECT_EQ(wire().count("teleport"), 0);
}

TEST_F(Exchanges, AFindIsPickedOnceAndOnlyWhenNobodyWatches) {
    arrive();
    jumpTo(Place::stelePeak);
    // The place still has its guards here, so the find can't be taken.
    use(Do::pick, Pick::stele);
    expectNotice(filled(Text::pickGuarded));

    for (const auto& [place, kind] :
         {std::pair{Place::stelePeak, Pick::stele}, std::pair{Place::banditDen, Pick::chest},
          std::pair{Place::grotto, Pick::mushroom}}) {
        wire().clear();
        // Leaving for the town first makes the next jump ask for the scene again. The replacement
        // is set after this jump, so that it meets the place of the find, which then has nobody in
        // it.
        jumpTo(Place::town);
        wire().replaceNext("scene", "0^ok^^e");
        jumpTo(place);
        use(Do::pick, kind);
        const Fields reply = wire().lastReply("pick");
        expectNotice(reply.at(1), "home-picked");
        // The reply counts the ores from 1, the lists from 0. Ore 2 of the reply is therefore at
        // index 1.
        const int ore = std::stoi(reply.at(2)) - 1;
        EXPECT_EQ(ZvFunc::G_getOreNum(ore), storedArmy().ore.at(ore));
        EXPECT_THAT(texts("ZvFoot"), Contains(std::to_string(ZvFunc::G_getOreNum(ore))));
        use(Do::pick, kind);
        EXPECT_EQ(wire().count("pick"), 1);
    }
}

TEST_F(Exchanges, AnArmyThatRefusesBattleIsAskedOnceAndLeavesTheHomeInPlay) {
    arriveWith(1000);
    walkTo(Place::portals);
    teleport();
    // Holding the reply leaves time for a second tap on the boss while the first is still being
    // answered.
    wire().holdNext("enemy-army");
    wire().editNext("enemy-army", [](Fields& reply) {
        // Replaces only the header, up to the first '#', with one that refuses battle. The rest of
        // the field stays as the server sent it.
        reply.at(3) = ZvBossData{.m_nFightKind = ZvBossData::refusesBattle}.genHeaderString() +
                      reply.at(3).substr(reply.at(3).find('#'));
    });
    tapBoss();
    passBubbles();
    tapBoss();
    EXPECT_FALSE(has({.className = "PopMsgLayer"})) << "a second bubble would lead to a second battle";
    releaseAndSettle();
    EXPECT_TRUE(home().isIdle());
    walkTo(Place::enemyHill);
}

TEST_F(Exchanges, EveryFailureIsToldAndLeadsBackToTheMap) {
    struct Case {
        const char* path;
        int scene;
        std::function<void()> start;
        Text failure;
        // True where the words of a refusal by the server are shown, false where the general
        // failure text stands in for them.
        bool showsRefusal = true;
        // A reply that reports success but can't be used. For some paths it has too few fields,
        // and for the tip it names an element, 99, that does not exist.
        const char* tooShort = "0";
    };
    const auto accept = [&](auto open, Text button) {
        // Copies open and button, because the function is called long after accept has returned
        // and its parameters are gone.
        return [=, this] {
            open();
            answer(button);
        };
    };
    const Case cases[] = {
        {"sign-in", Place::square, [&] { use(Do::signIn); }, Text::noAnswer},
        {"army-level", Place::camp, accept([&] { press(ZvHead::levelUpTag, "ZvHead"); }, Text::armyLevelUp),
         Text::noAnswer},
        {"tip", Place::teahouse, accept([&] { ask(ZvBtnList::tip); }, Text::ok), Text::noAnswer, true,
         "0^ok^99^1^1^e"},
        {"message", Place::teahouse, [&] { ask(ZvBtnList::service); }, Text::noAnswer, false},
        {"teleport", Place::portals, [&] { teleport(); }, Text::dataUnavailable, true, "0^ok^1^2^3^4^5"},
        {"enemy-army", Place::portals,
         [&] {
             // This teleport gets its proper reply, since only the request of the case under test
             // is spoiled. It costs money at each attempt, which is why the army arrives with so
             // much.
             teleport();
             tapBoss();
             passBubbles();
         },
         Text::dataUnavailable, true, "0^ok^2^3^4^5^6^7^8^9^10^11^12^13^14^15"},
        {"pick", Place::enemyHall, [&] { use(Do::robBed); }, Text::noAnswer},
    };
    arriveWith(100'000);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.path);
        const auto attempt = [&] {
            // Going through the town makes each attempt enter its place afresh, whatever the last
            // one left behind.
            jumpTo(Place::town);
            jumpTo(each.scene);
            each.start();
        };
        const auto expectTold = [&](const std::string& words) {
            attempt();
            expectNotice(words);
            // The home must be free for the next action and its button switched on again, or the
            // player would be stuck after the failure.
            EXPECT_TRUE(home().isIdle() && *find({.tag = ZvMyHome::headToggleTag}).enabled);
            expectMoneyAsOnServer();
        };
        wire().failNext(each.path);
        expectTold(filled(each.failure));
        wire().replaceNext(each.path, each.tooShort);
        expectTold(filled(each.failure));
        wire().replaceNext(each.path, "8001^Not today^e");
        expectTold(each.showsRefusal ? "Not today" : filled(each.failure));

        // The end of the login comes without words of its own, so the game uses its own text. The
        // game is over then, and comeBack and showBars prepare it for the next case.
        wire().replaceNext(each.path, "8055^^e");
        attempt();
        expectNotice(filled(Text::relogin));
        EXPECT_TRUE(hasEnded());
        comeBack();
        showBars();
    }
}

} // namespace
} // namespace journey
