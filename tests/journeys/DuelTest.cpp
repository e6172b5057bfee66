// The one-against-one battle, played against the stand-in.
#include "journeys/Battlefield.h"

namespace journey {
namespace {

using testing::Contains;
using testing::ElementsAre;
using ZvFunc::format;

using Duel = Battlefield;
// A TEST_P on this fixture runs once in each of the two languages, which it hands to raiseArmy
// through GetParam(). The TEST_F tests use the fixture directly and run once.
class DuelScreens : public BattlefieldInBoth {};
INSTANTIATE_TEST_SUITE_P(, DuelScreens, testing::Values(english, chinese));

constexpr server::Fighter monk{11, 12};
constexpr server::Fighter seasonedScholar{39, 99};

// The buttons of the two panels.
constexpr int ask = 6001, plead = 6002, fortune = 6005;
// A fighter's button has this number plus its slot, so slot 2 is 6002, the same as plead. A tag
// therefore means something only together with the panel that is open.
constexpr int firstFighter = 6000;

// Finds by picture and not by tag, so it matches as many buttons as the page of skills shows. The
// tests also use it as the sign that orders can be given.
const Query skillButtons{.picture = "btnskill.png"};

TEST_P(DuelScreens, ABandIsBeatenOneByOneAndTheArmyKeepsItsGains) {
    raiseArmy({monk}, true, GetParam());
    jumpTo(Place::bamboo);
    // Takes away what was recorded on the way here, so that the music expected below can only come
    // from the challenge.
    takeEvents();
    challenge("imp");
    EXPECT_THAT(takeEvents(), Contains("music mu01.mp3"));
    EXPECT_FALSE(has({.className = "ZvProfile"}));
    checkLayout("duel-opening");
    // The wait for one state begins where the last one ended, so this also checks the order: the
    // player greets, the enemy greets, then the turn is announced.
    for (const BattleState state :
         {BattleState::playerGreeting, BattleState::enemyGreeting, BattleState::turnBox}) {
        fightUntilShown(state);
        tick(150);
        checkLayout("duel-state-" + std::to_string(static_cast<int>(state)));
    }
    EXPECT_TRUE(sees(filled(Text::turnBox, 1, 30)));
    EXPECT_EQ(enemy(0).roleId(), 5) << "the companion comes before the boss";

    fightUntilShown(BattleState::duelEndBox);
    checkLayout("duel-level-up");
    // The battle works on fighters of its own. The one in the field has already risen in level
    // here, while the role in G_aRoleData still has level 1 until the report is answered.
    EXPECT_GT(fighter().level(), 1);
    EXPECT_EQ(fighter().m_nCurHp, fighter().m_nMaxHp);
    EXPECT_EQ(G_aRoleData[0].level(), 1) << "nothing is written back before the report";
    fightUntilShown(BattleState::newcomerGreeting);
    // The beaten enemy keeps its index and is just hidden, so the next one is enemy(1) and not a
    // new enemy(0).
    EXPECT_FALSE(enemy(0).isVisible());
    EXPECT_TRUE(enemy(1).isVisible());

    fightUntilShown(BattleState::resultBox);
    checkLayout("duel-victory");
    EXPECT_TRUE(fight());
    EXPECT_THAT(takeEvents(), Contains("music mu00.mp3"));
    EXPECT_EQ(wire().lastRequest("report").size(), 30u);
    EXPECT_EQ(reported(Report::victors), "1") << "the monk never acted";
    // Both members of the band count as heads, yet the leader's wins rise by 1 below, since a win
    // is counted for the battle and not for a duel.
    EXPECT_EQ(reported(Report::heads), "2");
    EXPECT_EQ(G_aRoleData[0][RoleKey::wins], 1);
    EXPECT_EQ(G_aRoleData[1][RoleKey::wins], 0);
    EXPECT_GT(money(), plenty);
    // The experience of the battle is set back to 0 once the report is booked. After a report that
    // fails it stays above 0, as AReportThatFailsTwiceBooksNothing shows.
    EXPECT_EQ(ZvFunc::G_lnExpOneBattle, 0);
    expectArmyKept();
}

// Follows one blow tick by tick through the state playerAttacks. The enemy's HP must stay the same
// for as long as that state lasts, and the loss is looked for after it.
TEST_F(Duel, AStrikeWindsUpClashesLandsAndOnlyThenHurts) {
    raiseArmy({});
    engage(Place::meadow, "farmhand");
    fighter().setBattleAdjust(Stat::attack, 50);
    const int hp = enemy().m_nCurHp;
    press(skillButtons);
    EXPECT_FALSE(has(skillButtons));

    // The pictures that the fighter goes through, by the number of the frame.
    std::vector<int> frames;
    // Stops at the first tick of the attack, so the distance below is measured before the blow has
    // moved anybody.
    ASSERT_TRUE(watchUntil([&] { return battle()->state() == BattleState::playerAttacks; }));
    EXPECT_EQ(fighter().position().x, enemy().position().x - 216) << "a close blow is struck from close by";
    int length = 0;
    for (; battle()->state() == BattleState::playerAttacks; ++length) {
        const std::string& picture = fighter().texture().name;
        // The number of the frame follows the first underscore, so a name such as "x_11.png" gives
        // the part "11.png". Without an underscore, npos + 1 wraps to 0 and the whole name is
        // taken.
        const int frame = StringUtil::toInt(picture.substr(picture.find('_') + 1));
        // A picture stays for several ticks, so a frame is noted only when it differs from the
        // last one noted. Frames up to 2 are left out, as they are not part of the sequence
        // expected below.
        if (frame > 2 && (frames.empty() || frames.back() != frame))
            frames.push_back(frame);
        ASSERT_EQ(enemy().m_nCurHp, hp);
        // Takes a picture at ticks 5, 30, 55 and so on, named strike-005, strike-030, strike-055.
        if (length % 25 == 5)
            checkLayout(format("strike-%03d", length));
        tick();
    }
    EXPECT_THAT(frames, ElementsAre(11, 12, 13, 14, 15, 16, 17, 18));
    // The length was counted in ticks by the loop above. The parts add up to 280, so 274 to 286 is
    // accepted.
    EXPECT_NEAR(length, 60 + 120 + 100, 6);
    tick(40);
    checkLayout("strike-damage");
    // The number on the screen must be the HP that were really lost. With 100 before and 70 after,
    // it would read -30.
    EXPECT_TRUE(sees(format("-%d", hp - enemy().m_nCurHp)));
    EXPECT_TRUE(sees(format(Text::cardHp, enemy().m_nCurHp, hp)));
    EXPECT_EQ(fighter().m_nCurMp, fighter().m_nMaxMp - battle()->players()[0].skill().m_nMpCost);
}

TEST_F(Duel, TricksCureTheTeamAndEndEveryBuff) {
    raiseArmy({seasonedScholar}, false, english);
    // This must come before engage, which takes the fighters from these roles. The leader enters
    // the battle fallen, and the scholar at index 1 does the casting.
    G_aRoleData[0].m_nCurHp = G_aRoleData[0].m_nMaxHp = 0;
    engage(Place::meadow, "rascal");
    // Keeps the enemy alive for however many turns the casts below take.
    enemy().m_nCurHp = plenty;
    // Plays whole turns until the cast shows the wanted word, as one cast need not succeed. It
    // returns 40 ticks after the hit, while the word is still on the screen. The skill must stand
    // on one of the pages, because the search turns them until it sees the name.
    const auto cast = [this](const std::string& skill, Text word) {
        do {
            watchUntilChoice();
            while (!sees(skill))
                press(Text::nextSkillPage);
            tap(find({.text = skill}));
            watchUntil([&] { return battle()->state() == BattleState::playerHitShown; });
            tick(40);
        } while (!sees(word));
    };

    fighter(1).m_nCurHp = 100;
    cast("Mend", Text::hitCure);
    checkLayout("strike-cure");
    // The cure gives back at least a tenth of the maximum. With a maximum of 1000, the 100 set
    // above must become 200 or more.
    EXPECT_GE(fighter(1).m_nCurHp, 100 + fighter(1).m_nMaxHp / 10);
    EXPECT_EQ(fighter(0).m_nCurHp, 0) << "the fallen are not revived";

    // Read before the adjustment is made, so that it is the plain value to which Calm must bring
    // the enemy back.
    const int attack = enemy().getBattlePower(Stat::attack);
    enemy().setBattleAdjust(Stat::attack, 200);
    cast("Calm", Text::clear);
    EXPECT_EQ(enemy().getBattlePower(Stat::attack), attack);
}

// The leader falls first and the second fighter takes the field at index 1. The battle is lost
// when that one has fallen too.
TEST_F(Duel, EveryFighterFallsInTurnAndTheDefeatIsReported) {
    raiseArmy({{5, 1}});
    engage(Place::banditDen, "bigHu");
    fightUntilShown(BattleState::duelEndBox);
    checkLayout("duel-fighter-beaten");
    fightUntilShown(BattleState::newcomerGreeting);
    EXPECT_TRUE(fighter(1).isVisible());
    fightUntilShown(BattleState::resultBox);
    EXPECT_TRUE(sees(withLineBreaks(Text::defeat)));
    EXPECT_FALSE(fight());
    EXPECT_EQ(reported(Report::result), "2");
    // Nobody is left standing, so the list of victors is empty and there is no live role, which
    // getLiveFightRole tells by -1.
    EXPECT_EQ(reported(Report::victors), "");
    EXPECT_EQ(ZvFunc::getLiveFightRole(), -1);
    EXPECT_EQ(G_aRoleData[1][RoleKey::defeats], 1);
    expectArmyKept();
}

TEST_F(Duel, ItIsLostWhenTheThirtiethTurnEndsUndecided) {
    raiseArmy({});
    engage(Place::meadow, "rascal");
    // With so many HP on both sides neither can fall within 30 turns, so the limit alone ends the
    // battle. It is reported with result 2, the same as a defeat.
    fighter().m_nCurHp = enemy().m_nCurHp = plenty;
    EXPECT_FALSE(fight());
    EXPECT_EQ(reported(Report::result), "2");
    EXPECT_EQ(reported(Report::turns), "30");
}

TEST_P(DuelScreens, FleeingKeepsOnlyTheWoundsAndIsPossibleOnlyAtAChoice) {
    raiseArmy({}, false, GetParam());
    engage(Place::bamboo, "monk");
    const auto isAsked = [this] { return sees(withLineBreaks(Text::askFlee)); };
    // The back key closes the property panel that is open and must not go on to raise the question
    // about fleeing.
    for (const Text whom : {Text::inspectEnemy, Text::inspectFighter}) {
        pressAndSettle(whom);
        checkLayout("duel-property");
        back();
        EXPECT_FALSE(isAsked() || has({.className = "ZvPropertyV2"}));
    }
    // While the blows of the turn are running the back key does nothing. The question can come up
    // again at the next choice.
    giveOrders();
    back();
    EXPECT_FALSE(isAsked());
    watchUntilChoice();
    // Two presses must bring up one question. A second one lying beneath it would still be seen
    // after the single cancel below.
    back();
    back();
    settle();
    checkLayout("duel-flee");
    answer(Text::cancel);
    EXPECT_FALSE(isAsked());

    // A turn has been fought by now, so the leader is wounded. The check further down that these
    // HP are below the maximum makes sure that there was a wound to keep.
    const int hp = fighter().m_nCurHp;
    flee();
    EXPECT_EQ(battle(), nullptr);
    EXPECT_EQ(wire().count("report"), 0);
    EXPECT_EQ(G_aRoleData[0].m_nCurHp, hp);
    EXPECT_LT(hp, G_aRoleData[0].m_nMaxHp);
    EXPECT_EQ(G_aRoleData[0].exp(), 0);
    EXPECT_EQ(ZvFunc::G_lnExpOneBattle, 0);
    // The same enemy can be challenged again, so the flight has left the home in working order.
    challenge("monk");
}

TEST_P(DuelScreens, AChangeOfFighterCostsNoTurnAndBringsItsOwnPagesOfSkills) {
    raiseArmy({seasonedScholar, monk}, false, GetParam());
    engage(Place::bamboo, "monk");
    // Waits for a choice or for the announcement of a turn, whichever comes first. A change that
    // cost a turn would reach the announcement, and the next line would then fail at once. The
    // ASSERT leaves the lambda alone, not the test.
    const auto changeTo = [this](int slot) {
        press(Text::changeFighter);
        checkLayout("duel-change");
        press(firstFighter + slot);
        ASSERT_TRUE(
            watchUntil([&] { return battle()->isChoosing() || battle()->state() == BattleState::turnBox; }));
        EXPECT_TRUE(battle()->isChoosing());
        EXPECT_TRUE(has({.text = fighter(slot).getName(), .within = "ZvProfile"}));
    };
    press(Text::changeFighter);
    // Slot 0 is already in the field and slot 3 has nobody, so just the scholar and the monk can
    // be chosen.
    for (const int slot : {0, 1, 2, 3})
        EXPECT_EQ(find({.kind = Kind::button, .tag = firstFighter + slot}).enabled, slot == 1 || slot == 2);
    press(Text::close);

    const Point start = fighter(0).position();
    changeTo(1);
    EXPECT_EQ(fighter(1).position(), start) << "before the first strike nobody walks";
    // The buttons are counted before the page is turned, so the first number belongs to the page
    // that the scholar comes in with.
    std::vector<std::size_t> buttonsByPage;
    for (int turned = 0; turned < 4; ++turned) {
        buttonsByPage.push_back(findAll(skillButtons).size());
        checkLayout("duel-skills-" + std::to_string(turned));
        press(Text::nextSkillPage);
    }
    EXPECT_THAT(buttonsByPage, ElementsAre(1, 5, 5, 1));

    changeTo(0);
    giveOrders();
    watchUntilChoice();
    // After the first turn the leader no longer needs to stand at the starting point. A newcomer
    // takes the place where the leader stands now.
    const Point battlePoint = fighter(0).position();
    changeTo(2);
    EXPECT_FALSE(fighter(0).isVisible());
    EXPECT_EQ(fighter(2).position(), battlePoint);
    EXPECT_TRUE(fight());
    // The scholar came in and left again before any orders were given, so two of the three
    // fighters are named.
    EXPECT_EQ(reported(Report::victors), "1_4");
}

TEST_P(DuelScreens, AnEnemyWhoIsWonOverJoinsTheReserve) {
    raiseArmy({}, false, GetParam());
    engage(Place::meadow, "rascal");
    // The last of the prices is what the fortune offer costs.
    const int price = battle()->enemies()[0].m_aContractMoney.back();
    press(Text::persuade);
    checkLayout("duel-persuasion");
    press(fortune);
    // The offer itself costs 10 HP, taken at once and before the enemy has answered.
    EXPECT_EQ(fighter().m_nCurHp, fighter().m_nMaxHp - 10);
    // The expectation sits inside the condition, so it is checked again at each look until the
    // duel ends.
    ASSERT_TRUE(watchUntil([&] {
        EXPECT_FALSE(has(skillButtons)) << "there is no fleeing or striking while the two talk";
        return battle()->state() == BattleState::duelEndBox;
    }));
    settle();
    checkLayout("duel-persuaded");
    // The price is only promised so far. It is taken from the money when the report is booked.
    EXPECT_EQ(money(), plenty);

    EXPECT_TRUE(fight());
    EXPECT_EQ(reported(Report::recruits), "41");
    EXPECT_EQ(reported(Report::victors), "1");
    // Field 4 of the reply is the money won. With a price of 1000 and 300 won, the army would end
    // with 700 less than it began with.
    EXPECT_EQ(money(), plenty - price + std::stoi(wire().lastReply("report").at(4)));
    expectArmyKept();
    walkTo(Place::barracks);
    use(SceneAction::Kind::reserveList);
    ASSERT_EQ(G_aRoleDataYobi.size(), 1u);
    EXPECT_EQ(G_aRoleDataYobi[0].oldId(), 41);
}

TEST_F(Duel, AnOfferNeedsTheHpTheMpAndMoneyThatIsNotYetPromised) {
    raiseArmy({});
    jumpTo(Place::bamboo);
    // The bosses are changed between the jump and the challenge, so that the battle is made from
    // the changed members. The last part of the price, 60000, belongs to the fortune offer.
    for (ZvBossData& boss : G_aBossData) {
        for (BossMember& member : boss.members) {
            member.m_nRecruitRate = 1;
            member.m_strContractMoney = "1-2-60000";
        }
    }
    challenge("imp");
    watchUntilChoice();
    press(Text::persuade);
    press(fortune);
    watchUntilChoice();
    ASSERT_TRUE(enemy(1).isVisible());

    // The first enemy was promised 60000, which has not been paid yet. What is left of the money
    // must not stretch to a second 60000, although the money itself has not gone down.
    press(Text::persuade);
    press(fortune);
    EXPECT_TRUE(sees(Text::persuadeNoMoney));
    checkLayout("duel-offer-refused");
    // The panel stays open after a refusal for want of money, so the next offer is pressed without
    // opening it again.
    fighter().m_nCurMp = 0;
    press(plead);
    EXPECT_TRUE(sees(Text::persuadeNoMp));
    // 19 HP are enough for one offer, which costs 10 and leaves 9. That is too few for the next,
    // which is turned down and takes nothing, so 9 remain at the end.
    fighter().m_nCurHp = 19;
    press(ask);
    ASSERT_TRUE(watchUntilChoice()) << "a refusal leads back to the choice";
    press(Text::persuade);
    press(ask);
    EXPECT_TRUE(sees(Text::persuadeNoHp));
    EXPECT_EQ(fighter().m_nCurHp, 9);
}

TEST_P(DuelScreens, AFighterWhoSpendsItsLastHpOnAnOfferWinsButSharesNothing) {
    raiseArmy({}, false, GetParam());
    engage(Place::meadow, "rascal");
    // The offer takes exactly these 10 HP. The enemy is won over and the battle with it, but the
    // leader is at 0 and so gets no share and no win.
    fighter().m_nCurHp = 10;
    press(Text::persuade);
    press(fortune);
    fightUntilShown(BattleState::resultBox);
    // The words of a victory that fewer than two share hold for nobody too.
    const Fields reply = wire().lastReply("report");
    EXPECT_TRUE(sees(filled(Text::victoryAlone, std::stoi(reply.at(2)), std::stoi(reply.at(3)))));
    checkLayout("duel-victory-nobody-shares");
    EXPECT_TRUE(fight());
    EXPECT_EQ(reported(Report::recruits), "41");
    EXPECT_EQ(reported(Report::victors), "");
    EXPECT_EQ(G_aRoleData[0][RoleKey::wins], 0);
    expectArmyKept();
}

TEST_P(DuelScreens, AFighterWithoutFameLosesNoneOfIt) {
    raiseArmy({}, false, GetParam());
    engage(Place::banditDen, "bigHu");
    // Set on the fighter in the battle, since a change to the role would not reach it after
    // engage.
    fighter()[RoleKey::fame] = 0;
    const int experience = fighter().exp();
    fightUntilShown(BattleState::duelEndBox);
    EXPECT_EQ(fighter().fame(), 0);
    const std::string& name = fighter().getName();
    const std::string words = texts("PopMsgLayer").at(0);
    bool worded = false;
    // Neither the wording, one of ten, nor the turn of the defeat is known here, so all 300 pairs
    // are tried. The last argument is the fame lost, which must read 0. More words may follow, as
    // only the beginning is compared.
    for (int row = 0; row < 10; ++row)
        for (int turn = 1; turn <= 30; ++turn)
            worded = worded || words.starts_with(filled(Text::duelLostFirst + row, name, enemy().getName(),
                                                        turn, name, fighter().exp() - experience, 0));
    EXPECT_TRUE(worded) << words;
    checkLayout("duel-lost-without-fame");
    EXPECT_FALSE(fight());
}

TEST_F(Duel, AReportWhoseReplyIsLostIsSentAgainAndBookedOnce) {
    raiseArmy({}, true);
    engage(Place::meadow, "rascal");
    // The first reply gets lost and the second is held back, so the battle stands still during the
    // repeat and the words about sending can be seen.
    wire().loseNext("report");
    wire().holdNext("report");
    fightUntil([&] { return wire().isHolding(); });
    EXPECT_TRUE(sees(Text::reportSending));
    checkLayout("duel-reporting");
    wire().release();
    EXPECT_TRUE(fight());
    EXPECT_FALSE(sees(Text::reportSending));
    ASSERT_EQ(wire().count("report"), 2);
    // The repeat must equal the first request in all its fields. If it differed, it could not be
    // told from the report of another battle.
    EXPECT_EQ(wire().requests("report")[0], wire().requests("report")[1]);
    expectArmyKept();
}

TEST_F(Duel, AReportThatFailsTwiceBooksNothing) {
    raiseArmy({}, true);
    const std::string before = ZvFunc::getAllRoleDataTxt();
    engage(Place::meadow, "rascal");
    // The two attempts fail in different ways: the first gets no proper reply, the second one that
    // starts with 0 but has too few fields. There is no third attempt.
    wire().failNext("report");
    wire().replaceNext("report", "0^too^short^500");
    fightUntilShown(BattleState::resultBox);
    EXPECT_TRUE(sees(withLineBreaks(Text::reportFailed)));
    checkLayout("duel-report-failed");
    fight();
    EXPECT_EQ(wire().count("report"), 2);
    EXPECT_EQ(money(), plenty);
    EXPECT_EQ(ZvFunc::getAllRoleDataTxt(), before);
    EXPECT_GT(ZvFunc::G_lnExpOneBattle, 0);
    expectArmyKept();
}

TEST_F(Duel, ADamageNumberThatClosesAfterTheEndChangesNothing) {
    raiseArmy({}, true);
    engage(Place::meadow, "rascal");
    fightUntilShown(BattleState::duelEndBox);
    const int fame = fighter().fame();
    const int experience = fighter().exp();
    // Calls by hand what a damage number calls when it closes, as if one were still open when the
    // duel ended. Fame and experience must not be counted twice.
    battle()->bloodShowEnd();
    EXPECT_EQ(fighter().fame(), fame) << "the duel was settled once";
    EXPECT_EQ(fighter().exp(), experience);

    fightUntilShown(BattleState::resultBox);
    // The same late call while the result is shown must neither move the battle to another state
    // nor send a second report.
    battle()->bloodShowEnd();
    EXPECT_EQ(battle()->state(), BattleState::resultBox);
    EXPECT_TRUE(fight());
    EXPECT_EQ(wire().count("report"), 1);
}

TEST_F(Duel, AReportAfterTheLoginHasEndedLeadsOutOfTheGame) {
    raiseArmy({}, true);
    engage(Place::meadow, "rascal");
    wire().replaceNext("report", "8055^gone");
    // Waits until the report is sent and not for the result box, since this reply leads to a login
    // message instead. Answering it ends the game.
    fightUntil([&] { return wire().count("report") > 0; });
    settle();
    checkLayout("duel-relogin");
    answer();
    EXPECT_TRUE(hasEnded());
}

TEST_F(Duel, AUnitWithoutSkillsStrikesAPlainBlowAndABossWithoutABandIsNoBattle) {
    raiseArmy({});
    jumpTo(Place::meadow);
    // No skills belong to this kind, so a single button for the plain blow remains. It must be set
    // before the challenge, which makes the fighter from the role.
    G_aRoleData[0][RoleKey::skillKind] = 999;
    challenge("rascal");
    watchUntilChoice();
    EXPECT_EQ(findAll(skillButtons).size(), 1u);
    EXPECT_TRUE(fightUntil([&] { return enemy().m_nCurHp < enemy().m_nMaxHp; }));
    watchUntilChoice();
    flee();

    // A boss without members is tapped and speaks, but no battle follows. The challenge to another
    // boss afterwards shows that the map still takes taps.
    G_aBossData[0].members = {};
    tapBoss(0);
    passBubbles();
    tick(2);
    EXPECT_EQ(battle(), nullptr);
    challenge("farmhand");
}

} // namespace
} // namespace journey
