// Who acts when, who reaches whom, and what an enemy chooses.
#include "battle/Formation.h"
#include "battle/SkillChoice.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(Tactics, TheFastestActFirstAndTiesKeepTheirPlaces) {
    // The tied player is passed in before the tied enemy although its slot number is higher, so
    // sorting by slot would fail here. The negative speed must sort as lowest.
    const AttackSpeed tied{2, Side::player, 55}, fastest{4, Side::player, 60}, tiedEnemy{0, Side::enemy, 55},
        sluggish{0, Side::player, -7};
    EXPECT_THAT(inActingOrder({sluggish, tied, fastest, tiedEnemy}),
                ElementsAre(fastest, tied, tiedEnemy, sluggish));
}

TEST(Tactics, DistanceDividesTheDamage) {
    struct Case {
        int kind;
        int skillType;
        std::array<int, 4> divisors; ///< front on front, front on back, back on front, back on back
    };
    // The four calls below use slots 0 and 2 as the front and 3 and 4 as the back, in the order of
    // the divisors. Kind 3 ignores distance, while kinds 4 and 5 show that the type of skill or
    // the attacker's own row can matter.
    const Case cases[] = {
        {1, SkillType::close, {1, 2, 2, 4}}, {1, SkillType::far, {1, 2, 2, 4}},
        {3, SkillType::far, {1, 1, 1, 1}},   {9, SkillType::close, {1, 2, 2, 4}},
        {4, SkillType::ce, {1, 1, 1, 1}},    {4, SkillType::far, {1, 2, 2, 4}},
        {5, SkillType::far, {1, 1, 1, 2}},   {2, SkillType::ce, {1, 2, 2, 4}},
    };
    for (const auto& [kind, type, divisors] : cases)
        EXPECT_EQ((std::array{getAttackAreaPower(kind, type, 0, 2), getAttackAreaPower(kind, type, 2, 3),
                              getAttackAreaPower(kind, type, 3, 0), getAttackAreaPower(kind, type, 4, 4)}),
                  divisors)
            << "kind " << kind << ", type " << type;
    // Without a target slot the answer packs two divisors into decimal digits: 1 for the front and
    // 2 for the back, the same as in the first case above.
    EXPECT_EQ(getAttackAreaPower(1, SkillType::close, 0, noSlot), 12) << "both columns at once";
}

TEST(Tactics, EachTacticFindsItsTarget) {
    struct Case {
        int tactic;
        std::array<int, sideSlots> hp;
        Stat stat;
        std::array<int, sideSlots> values;
        int target;
    };
    using enum Stat;
    // In tactic 0 a target at the back seems to count double: 240 becomes 480 and beats 500, while
    // 250 only ties and the earlier slot wins. Tactics 1 and 6 pass over the better value in slot
    // 3 for one in the front. Values left out of a list are 0, and fighters with 0 hit points are
    // not chosen.
    const Case cases[] = {
        {0, {500, 0, 0, 240, 0}, hp, {}, 3},
        {0, {500, 0, 0, 250, 0}, hp, {}, 0},
        {12, {9, 5, 5, 0, 0}, hp, {}, 1},
        {1, {1, 1, 1, 1, 1}, speed, {5, 9, 9, 50, 0}, 1},
        {2, {0, 0, 0, 1, 1}, attack, {90, 0, 0, 10, 20}, 4},
        {3, {1, 1, 1, 0, 0}, farAttack, {1, 2, 3}, 2},
        {4, {1, 0, 0, 1, 0}, ceAttack, {0, 0, 0, 7}, 3},
        {5, {1, 1, 1, 0, 0}, luck, {1, 3, 2}, 1},
        {6, {1, 1, 0, 1, 0}, defence, {300, 250, 0, 100}, 1},
        {7, {1, 1, 1, 0, 0}, farDefence, {3, 2, 1}, 2},
        {8, {1, 1, 1, 0, 0}, ceDefence, {3, 1, 1}, 1},
        // Nobody qualifies, so it is the first who stands.
        {2, {0, 0, 1, 1, 0}, attack, {}, 2},
        {0, {0, 999999, 0, 0, 0}, hp, {}, 1},
        {0, {}, hp, {}, noSlot},
    };
    for (const Case& each : cases) {
        std::array<Quarry, sideSlots> fighters;
        for (int slot = 0; slot < sideSlots; ++slot) {
            fighters[slot].hp = each.hp[slot];
            fighters[slot].stats[each.stat] = each.values[slot];
        }
        EXPECT_EQ(getTargetByTactics(each.tactic, fighters), each.target) << "case " << &each - cases;
    }
}

/// The skills numbered 2, 3, 5 and 12, each of which costs its number.
std::vector<ZvSkill> fourSkills() {
    // The tests expect positions in this list, not skill numbers: choice 2 is skill 5, and choice
    // 3 is skill 12.
    std::vector<ZvSkill> skills;
    for (const int number : {2, 3, 5, 12})
        skills.push_back({.m_nOrderNo = number, .m_nMpCost = number});
    return skills;
}

TEST(Tactics, AnEnemyFollowsItsOrderOfSkills) {
    struct Case {
        WhenUnusable whenUnusable;
        std::vector<int> order;
        int mp;
        std::vector<int> choices;
    };
    using enum WhenUnusable;
    // With useWeakerSkill, number 11 does not exist and falls to skill 5, while 12 at 4 points
    // falls to skill 3. With tryNextInOrder and 5 points, 12 is skipped for the 5 after it, then
    // comes 3, and the order starts again.
    const Case cases[] = {
        {useWeakerSkill, {12, 12, 2, 3, 1}, 99, {3, 3, 0, 1, 0, 3}},
        {useWeakerSkill, {12, 2}, 4, {1, 0, 1}},
        {useWeakerSkill, {11, 2000000000}, 99, {2, 3}},
        {tryNextInOrder, {3, 5, 0, 0, 0, 0, 0, 0}, 99, {1, 2, 0, 1}},
        {tryNextInOrder, {12, 5, 3}, 5, {2, 1, 2}},
    };
    for (const Case& each : cases) {
        // Made once for each case, since it carries the place in the order from one call to the
        // next.
        SkillOrder order{each.order};
        std::vector<int> choices(each.choices.size());
        for (int& choice : choices)
            choice = getEnemyAttackSkillByListOrder(fourSkills(), each.mp, order, each.whenUnusable);
        EXPECT_EQ(choices, each.choices);
    }
}

TEST(Tactics, WithoutAnOrderAnEnemyStepsDownFromItsStrongestSkill) {
    const auto fiveTurns = [](int mp) {
        std::vector<int> choices(5);
        // Stands for no earlier choice, so the first turn starts from the strongest skill that can
        // be paid for.
        int previous = -1;
        for (int& choice : choices)
            choice = previous = getEnemyAttackSkillByCsvOrder(fourSkills(), mp, previous);
        return choices;
    };
    EXPECT_THAT(fiveTurns(99), ElementsAre(3, 2, 1, 0, 3));
    // Four points pay for skills 2 and 3 only, so the choice alternates between positions 1 and 0.
    EXPECT_THAT(fiveTurns(4), ElementsAre(1, 0, 1, 0, 1));
    // When nothing can be paid for, the answer is still position 0, not a sign of failure.
    EXPECT_THAT(fiveTurns(0), ElementsAre(0, 0, 0, 0, 0));
}

} // namespace
