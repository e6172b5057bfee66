// The story's first errand: tire the Rascal out in the Meadow and talk him into joining. Whichever leader and
// keeper a new army starts with, and whichever of the leader's skills the player strikes with, no roll of
// the dice may floor him before he is worn down to the fifth of his HP at which he listens.
#include "journeys/Battlefield.h"
#include "journeys/newcomer/Newcomer.h"

#include "battle/StrikeRules.h"
#include "model/Army.h"

namespace journey {
namespace {

constexpr int candidates = 3;
constexpr int pairs = candidates * candidates;
constexpr int rascalRow = 41;
/// Plus a PersuasionOption.
constexpr int firstChoiceTag = 6000;

bool isWornDown(const RoleV2& unit) {
    return 5 * unit.m_nCurHp <= unit.m_nMaxHp;
}

/// The most that this skill can take from the foe under any roll: every spread, a hit, and a critical hit
/// if the luck of the two leaves room for one.
int hardestStrike(const BattleLayer& battle, const Combatant& fighter, int index, const Combatant& foe) {
    const ZvSkill& skill = fighter.m_aSkills[index];
    const Clash clash = clashOf(skill.m_nSkillType);
    const Strike strike{.skill = skill,
                        .skillBonus = fighter.unit->getDamagePlusBySkillLv(index),
                        .striker = battle.partyOf(fighter, clash.attack, skill.m_nElement),
                        .struck = battle.partyOf(foe, clash.defence, skill.m_nElement)};
    constexpr int spreads = 11, yes = 0, no = 99;
    int hardest = 0;
    for (int spread = 0; spread < spreads; ++spread) {
        for (const int critical : {yes, no}) {
            const std::array draws{spread, yes, critical};
            std::size_t next = 0;
            hardest = std::max(hardest, resolveStrike(strike, [&] { return draws.at(next++); }).damage);
        }
    }
    return hardest;
}

/// Leader and keeper, counted from 0, as leader * 3 + keeper. The languages take turns.
class FirstRecruit : public Newcomer, public testing::WithParamInterface<int> {
protected:
    int leader() const { return GetParam() / candidates; }
    int keeper() const { return GetParam() % candidates; }
    int language() const { return GetParam() % 2 == 0 ? english : chinese; }
};
INSTANTIATE_TEST_SUITE_P(, FirstRecruit, testing::Range(0, pairs));

TEST_P(FirstRecruit, NoNewLeaderFloorsTheRascalBeforeHeCanBeTalkedRound) {
    begin({.language = language(), .seed = static_cast<std::uint32_t>(GetParam() + 1)}, leader(), keeper());
    walkTo(Place::meadow);
    challenge("rascal");
    ASSERT_TRUE(watchUntilChoice());
    const Combatant& self = battle()->players()[0];
    const Combatant& rascal = battle()->enemies()[0];
    ASSERT_EQ(rascal.unit->roleId(), rascalRow);
    const int skills = static_cast<int>(self.m_aSkills.size());
    ASSERT_GE(skills, 2) << "a new leader has two skills";

    // Each skill in turn, the free one when the other cannot be paid for, until he is worn down.
    for (int turn = 0; !isWornDown(*rascal.unit); ++turn) {
        for (int index = 0; index < skills; ++index)
            EXPECT_LT(hardestStrike(*battle(), self, index, rascal), rascal.unit->m_nCurHp)
                << self.m_aSkills[index].getName() << " could floor him from " << rascal.unit->m_nCurHp;
        int index = turn % skills;
        if (self.m_aSkills[index].m_nMpCost > self.unit->m_nCurMp)
            index = 0;
        press(self.m_aSkills[index].getName());
        ASSERT_TRUE(watchUntilChoice()) << "the duel ended on turn " << turn + 1;
        ASSERT_TRUE(rascal.isAlive());
    }
    checkLayout("duel-rascal-worn-down");

    const PersuasionAttempt asking{.code = rascal.m_nRecruitRate,
                                   .fighterFame = self.unit->fame(),
                                   .enemyFame = rascal.unit->fame(),
                                   .fighterHp = self.unit->m_nCurHp,
                                   .enemyHp = rascal.unit->m_nCurHp,
                                   .enemyMaxHp = rascal.unit->m_nMaxHp};
    EXPECT_EQ(foregoneResult(asking), std::nullopt);
    EXPECT_GE(persuasionChance(asking), rascal.m_nRecruitRate * 4 / 5) << "he listens at his best";
    // A plain request, which he may still refuse, and then a fortune, which he all but never does.
    const auto talkedRound = [&] { return battle()->state() == BattleState::duelEndBox; };
    for (const PersuasionOption option : {PersuasionOption::ask, PersuasionOption::fortune}) {
        press(Text::persuade);
        press(firstChoiceTag + static_cast<int>(option));
        if (watchUntil([&] { return battle()->isChoosing() || talkedRound(); }) && talkedRound())
            break;
    }
    ASSERT_TRUE(talkedRound());
    settle();
    checkLayout("duel-rascal-joins");
    EXPECT_TRUE(fight());
    EXPECT_EQ(wire().lastRequest("report").at(Report::recruits), std::to_string(rascalRow));
    walkTo(Place::barracks);
    use(SceneAction::Kind::reserveList);
    ASSERT_EQ(G_aRoleDataYobi.size(), 1u);
    EXPECT_EQ(G_aRoleDataYobi[0].oldId(), rascalRow);
    checkLayout("reserve-rascal");
}

} // namespace
} // namespace journey
