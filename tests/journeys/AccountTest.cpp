// Founding an army, logging in to it from elsewhere, and changing its settings.
#include "account/StartScene.h"
#include "account/ZvCreateArmy.h"
#include "core/Format.h"
#include "core/HostBridge.h"
#include "core/ZvEnv.h"
#include "journeys/fixture/Journey.h"
#include "model/Lists.h"
#include "support/Process.h"

namespace journey {
namespace {

// Drives the account screens by typing into boxes and pressing buttons, then checks three places:
// the screen, what the game has stored on the device, and what went over the wire. Many tests take
// the whole stored table before a step and compare it afterwards, so that a change to a single key
// shows. Replies are held, failed or replaced on the wire before the press that sends the request,
// since the settings apply to the next one. A different home stands for a second machine with
// nothing stored, and a restart shows what really outlived the process.
struct Account : Journey {
    static std::string saved(std::string_view key) { return shZvEvn.getStringForKey(key); }
    static std::string store() { return ZvFunc::getStringForKey(HostKey::savedTable); }

    // Boxes count from 0 in the order in which the screen yields them. at() throws when the screen
    // has fewer, so a wrong screen fails here and not later.
    NodeInfo box(int index) { return findAll({.kind = Kind::input}).at(index); }
    void openCreation(Launch how = {}) {
        launch(std::move(how));
        settle();
        press(StartScene::agreeOrWatchTag);
    }
    /// Fills in the two boxes of either mode, and presses its button.
    void submit(const std::string& first, const std::string& second) {
        type(box(0), first);
        type(box(1), second);
        press(ZvCreateArmy::okTag);
        wait();
    }
    void openLoginElsewhere() {
        // A home of its own holds no army, so the creation mode comes up first and the mode button
        // has to turn it to login.
        openCreation({.home = "elsewhere"});
        press(ZvCreateArmy::modeTag);
    }
    /// The status line blinks after an attempt at creation.
    void expectStatus(const Words& words) { EXPECT_NO_THROW(runUntilShown({.text = words}, 120)); }

    void openSettings() { pressSideBar(ZvSideBar::settings); }
    bool settingsAreOpen() { return has({.className = "ZvSetSceneV2"}); }
    void toggleLanguage() { press({.className = "MenuItemToggle", .within = "ZvSetSceneV2"}); }
    void saveSettings(const std::string& password, const std::string& email = {}) {
        // The password's box is drawn last.
        type(box(1), password);
        type(box(0), email);
        pressAndSettle(Tag::ok);
    }
};

struct AccountIn : Account, testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Language, AccountIn, testing::Values(chinese, english));

TEST_P(AccountIn, ANewArmyIsStillThereAfterARestart) {
    const std::string name = GetParam() == chinese ? "云川第一军" : "Oak";
    openCreation({.language = GetParam()});
    checkLayout("create-empty");
    // Turned to login and back again, so that the army is founded on a screen that has been
    // through both modes.
    press(ZvCreateArmy::modeTag);
    checkLayout("login");
    press(ZvCreateArmy::modeTag);
    press(ZvCreateArmy::mainRoleTag + 1);
    for (int step = 0; step < 4; ++step)
        press(ZvCreateArmy::defRoleTag + 2);
    submit(name, "Acorn");
    settle();
    // The test never chooses this password. It reads it from the store and expects the same one on
    // the screen.
    EXPECT_TRUE(sees(saved(EnvKey::password)));
    checkLayout("create-password");
    answer();
    passStory();

    restart();
    settle();
    checkLayout("start-with-army");
    EXPECT_EQ(ZvFunc::getGInt(Slot::policyAgreed), 1);
    EXPECT_EQ(saved(EnvKey::armyName), name);
    EXPECT_EQ(saved(EnvKey::homeName), "Acorn");
    // The rows that the role choices made above must lead to: each play mode has its own first
    // fighter after the restart.
    constexpr int lastLeader = 36, secondKeeper = 37;
    for (const auto& [mode, row] :
         {std::pair{PlayMode::campaign, lastLeader}, {PlayMode::watch, secondKeeper}}) {
        comeBack(mode);
        ASSERT_TRUE(ZvFunc::getFighter(0));
        EXPECT_EQ(ZvFunc::getFighter(0)->oldId(), row);
    }
}

TEST_F(Account, BadInputIsNeverSent) {
    using enum ZvCreateArmy::Mode;
    const std::tuple<ZvCreateArmy::Mode, const char*, const char*, Text> cases[] = {
        {creation, "", "Acorn", Text::armyNameRefused},  {creation, "Oak", "", Text::homeNameRefused},
        {creation, "Oak", "A^b", Text::homeNameRefused}, {login, "O#k", "secret", Text::armyNameRefused},
        {login, "Oak", "", Text::passwordMissing},       {login, "Oak", "a^b", Text::passwordRefused},
    };
    openCreation();
    for (const auto& [mode, first, second, objection] : cases) {
        // The screen stays open between cases, so the button is pressed only when the mode
        // differs: once here, between the third case and the fourth.
        if (mode != ZvCreateArmy::m_LoginRegFlag)
            press(ZvCreateArmy::modeTag);
        submit(first, second);
        EXPECT_TRUE(sees(objection)) << describeScreen();
        // Typing in a box must take the objection away, or the next case could see a stale one and
        // pass.
        type(box(0), "Ash");
        EXPECT_FALSE(sees(objection));
    }
    EXPECT_EQ(wire().count("create") + wire().count("login"), 0);
    press(ZvCreateArmy::modeTag);
    // The third case typed "A^b" as the home name. Later cases retyped only the first box or
    // worked in login mode, whose "a^b" must not have replaced it.
    EXPECT_EQ(box(1).text, "A^b");
    back();
    EXPECT_TRUE(has({.className = "StartScene"}));
}

TEST_F(Account, TheHomeNameThatIsStoredIsTheOneThatWasSent) {
    openCreation();
    // With the reply held back, the box can be changed while the request is out. The store must
    // then take "Acorn" from the request and not "A#b" from the box.
    wire().holdNext("create");
    submit("Oak", "Acorn");
    type(box(1), "A#b");
    releaseAndSettle();
    restart();
    EXPECT_EQ(saved(EnvKey::homeName), "Acorn");
}

TEST_F(Account, AReplyThatComesAfterThePlayerLeftIsStillKept) {
    openCreation();
    wire().holdNext("create");
    submit("Oak", "Acorn");
    // The creation screen is gone before the reply is released, so keeping the army cannot depend
    // on that screen.
    back();
    wire().release();
    enterHome();
    passStory();
    // The first field of a reply is "0" on success. The refusals that these tests put in place
    // start with another number.
    EXPECT_EQ(wire().lastReply("sync")[0], "0");
}

TEST_F(Account, AFailedLoginOrCreationLeavesTheStoredArmyAlone) {
    arrive();
    restart();
    settle();
    const std::string before = store();
    press(StartScene::policyOrLoginTag);

    // The paths must stand in this order: the screen opens in login mode, and the press at the end
    // of each round turns it to creation.
    for (const char* path : {"login", "create"}) {
        SCOPED_TRACE(path);
        submit("Oak", "wrong"); // the wrong password, and then a name that is taken
        expectStatus(wire().lastReply(path).at(1));
        wire().failNext(path);
        submit("Ash", "Key");
        expectStatus(Text::noAnswer);
        // It starts with "0" like a success but has too few fields, and must count as no answer.
        wire().replaceNext(path, "0^short^1");
        submit("Ash", "Key");
        expectStatus(Text::noAnswer);
        // A refusal with a percent directive, a byte that is not valid UTF-8 and a very long run
        // of letters. The "%s" must appear as written, not be filled in as a format.
        wire().replaceNext(path, "8055^100%s \xff" + std::string(5000, 'W'));
        submit("Ash", "Key");
        expectStatus("100%s");
        checkLayout(std::string(path) + "-refused");
        press(ZvCreateArmy::modeTag);
    }
    // Eight attempts, four on each path, have left no trace.
    EXPECT_EQ(store(), before);
    press(ZvCreateArmy::backTag);
    enterHome();
    passStory();
    EXPECT_EQ(wire().lastReply("sync")[0], "0");
}

TEST_F(Account, ALoginElsewhereEndsTheFirstSession) {
    arrive();
    // A process holds one game, so the second machine is the driver program. This one shows it where to tap.
    std::vector<std::string> script{"wait"};
    // Only the centre of the node is noted, so the script holds as long as the driver program lays
    // out these screens as this process does.
    const auto noteTap = [&](const NodeInfo& node) {
        script.push_back(ZvFunc::format("tap %f %f", node.box.centre().x, node.box.centre().y));
    };
    restart();
    settle();
    // Looked up now, because the press below leaves the start screen, while the script needs this
    // button only after its login.
    const NodeInfo campaign = find({.tag = StartScene::quitOrCampaignTag});
    noteTap(find({.tag = StartScene::agreeOrWatchTag}));
    press(StartScene::policyOrLoginTag);
    noteTap(find({.tag = ZvCreateArmy::modeTag}));
    for (const auto& [index, key] : {std::pair{0, EnvKey::armyName}, {1, EnvKey::password}}) {
        noteTap(box(index));
        script.push_back("type " + saved(key));
    }
    noteTap(find({.tag = ZvCreateArmy::okTag}));
    script.push_back("wait");
    noteTap(campaign);
    script.push_back("wait");

    // This session has to begin before the second machine logs in, or it would not be the one that
    // is ended.
    comeBack();
    const std::string firstSession = storedArmy().session;
    const test::TempFolder elsewhere;
    test::Process second(
        {FIVEBANNERS_BIN_DIR "/fivebanners-drive", "--home", elsewhere.path(), "--server", serverUrl()});
    for (const std::string& command : script)
        second.writeLine(command);
    const test::Process::Result result = second.finish();
    // If the session is unchanged, the other login did not happen and the rest would prove
    // nothing. The output of the driver program tells why.
    ASSERT_NE(storedArmy().session, firstSession) << result.output << result.errors;

    const std::string before = store();
    openSettings();
    saveSettings("eight888");
    EXPECT_TRUE(sees(withLineBreaks(Text::relogin)));
    checkLayout("settings-relogin");
    answer();
    EXPECT_TRUE(hasEnded());
    EXPECT_EQ(store(), before);
    comeBack();
    EXPECT_EQ(wire().lastReply("sync")[0], "0");
}

TEST_F(Account, AChangedPasswordLogsInFromElsewhere) {
    arrive();
    const std::string old = saved(EnvKey::password);
    openSettings();
    saveSettings("oak.tree-1", "oak@example.org");
    EXPECT_FALSE(settingsAreOpen());
    restart();
    EXPECT_EQ(saved(EnvKey::password), "oak.tree-1");

    openLoginElsewhere();
    submit("Oak", old);
    // The old password is refused, so this home still has no army name.
    EXPECT_EQ(saved(EnvKey::armyName), "");
    submit("Oak", "oak.tree-1");
    enterHome();
    passStory();
    openSettings();
    // The address was typed in the other home, so here it can only have come from the server.
    EXPECT_TRUE(sees("oak@example.org"));
}

TEST_P(AccountIn, AChangedLanguageQuitsAndHoldsFromTheNextStart) {
    const bool fromChinese = GetParam() == chinese;
    arrive({.language = GetParam()});
    openSettings();
    checkLayout("settings");
    press(Tag::ok);
    EXPECT_FALSE(settingsAreOpen());

    openSettings();
    toggleLanguage();
    pressAndSettle(Tag::ok);
    // Going back must not dismiss the message, as the answer below is still given to it.
    back();
    checkLayout("settings-language");
    answer();
    EXPECT_TRUE(hasEnded());
    // A change of language alone is not sent. With a password it is, as the last test shows.
    EXPECT_EQ(wire().count("settings"), 0);

    restart();
    settle();
    EXPECT_TRUE(sees(fromChinese ? "Campaign" : "出征")) << describeScreen();
}

TEST_F(Account, SettingsThatAreNotSavedChangeNothing) {
    arrive({.language = english});
    const std::string before = store();
    openSettings();
    toggleLanguage();

    // Seven characters are refused here, while "eight888", with one more, gets past this check
    // below.
    saveSettings("seven77");
    EXPECT_TRUE(sees(Text::passwordRefused));
    checkLayout("settings-refused");
    // The note and the refusal name each mark that a password may hold; the comma, which no text may hold,
    // goes by its name.
    for (const char mark : std::string_view("!\"#$%&'()*+-./:;<=>?@[\\]^_`{|}~"))
        for (const Text row : {Text::passwordNote, Text::passwordRefused})
            if (ZvFunc::isCanInput(std::string("a1") + mark)) {
                // Only marks that the input check accepts after "a1" are looked for, so the two
                // texts are held to the rule that the code applies.
                EXPECT_NE(Words(row).find(mark), std::string::npos) << mark;
            }
    saveSettings("eight888", "a#b");
    EXPECT_TRUE(sees(Text::emailRefused));
    EXPECT_EQ(wire().count("settings"), 0);
    wire().failNext("settings");
    saveSettings("eight888");
    EXPECT_TRUE(sees(Text::networkFailed));
    wire().replaceNext("settings", "7^Not today");
    // Held as well as replaced, so that back() comes while the request is out. The refusal must
    // still be shown.
    wire().holdNext("settings");
    saveSettings("eight888");
    back();
    releaseAndSettle();
    EXPECT_TRUE(sees("Not today"));
    EXPECT_EQ(store(), before);
    EXPECT_EQ(ZvFunc::getIntegerForKey(HostKey::language), 0);

    saveSettings("eight888");
    const Fields request = wire().lastRequest("settings");
    // The fields are strings, so + joins them: "2" and "1" give "21", not 3.
    EXPECT_EQ(request.at(5) + request.at(10), "21") << "the old language, and the new";
    answer();
    EXPECT_TRUE(hasEnded());
    EXPECT_NE(store(), before);
}

} // namespace
} // namespace journey
