#include "battle/Formation.h"

#include "battle/StrikeRules.h"
#include "model/BattleRules.h"

namespace {

using Fighters = std::array<Quarry, sideSlots>;

/// The categories of ZvFunc::getRoleKind() that are less troubled by distance.
namespace Category {
constexpr int skirmisher = 2; ///< shots carry one column further
constexpr int marksman = 3;   ///< shots lose nothing
constexpr int caster = 4;     ///< spells lose nothing
} // namespace Category

struct Tactic {
    Stat stat;
    bool highest;
};

/// The tactics 1 to 8.
constexpr Tactic statTactics[] = {{Stat::speed, true},       {Stat::attack, true},    {Stat::farAttack, true},
                                  {Stat::ceAttack, true},    {Stat::luck, true},      {Stat::defence, false},
                                  {Stat::farDefence, false}, {Stat::ceDefence, false}};

// A low value counts only below these, and a high one only above 0.
constexpr int statCeiling = 99999;
constexpr int hpCeiling = 999999;

/// The first living fighter of a column whose value beats `mark` and all the others'.
int bestOfColumn(const Fighters& fighters, bool front, int mark, bool highest, auto valueOf) {
    int best = noSlot;
    for (int slot = 0; slot < sideSlots; ++slot) {
        const int value = valueOf(fighters[slot]);
        if (isFront(slot) == front && fighters[slot].hp > 0 && (highest ? value > mark : value < mark)) {
            best = slot;
            mark = value;
        }
    }
    return best;
}

/// The front column shields the back one altogether.
int targetByStat(const Fighters& fighters, Tactic tactic) {
    const auto bestOf = [&](bool front) {
        return bestOfColumn(fighters, front, tactic.highest ? 0 : statCeiling, tactic.highest,
                            [&](const Quarry& fighter) { return fighter.stats[tactic.stat]; });
    };
    const int front = bestOf(true);
    return front != noSlot ? front : bestOf(false);
}

/// A fighter at the back takes half the damage, so it is the easier prey only with less than half the HP.
int getMinHpRole(const Fighters& fighters) {
    const auto hpOf = [](const Quarry& fighter) { return fighter.hp; };
    const int front = bestOfColumn(fighters, true, hpCeiling, false, hpOf);
    const int back = bestOfColumn(fighters, false, hpCeiling, false, hpOf);
    if (front == noSlot || back == noSlot)
        return std::max(front, back);
    return fighters[front].hp > 2 * fighters[back].hp ? back : front;
}

} // namespace

std::vector<AttackSpeed> inActingOrder(std::vector<AttackSpeed> entries) {
    std::ranges::stable_sort(entries, compare_AttackSpeed);
    return entries;
}

int getAttackDistance(int slot, int targetSlot) {
    return 1 + !isFront(slot) + !isFront(targetSlot);
}

int getAttackPowerByDistance(int distance) {
    return 1 << (distance - 1);
}

int getAttackPowerByPos(int slot, int targetSlot) {
    return getAttackPowerByDistance(getAttackDistance(slot, targetSlot));
}

int getAttackAreaPower(int kind, int skillType, int slot, int targetSlot) {
    if (targetSlot < 0 || targetSlot >= sideSlots)
        return 10 * getAttackAreaPower(kind, skillType, slot, 0) +
               getAttackAreaPower(kind, skillType, slot, frontSlots);
    const int category = ZvFunc::getRoleKind(kind);
    if ((category == Category::marksman && skillType == SkillType::far) ||
        (category == Category::caster && skillType == SkillType::ce))
        return 1;
    if (category == Category::skirmisher && skillType == SkillType::far)
        return getAttackPowerByDistance(std::max(getAttackDistance(slot, targetSlot) - 1, 1));
    return getAttackPowerByPos(slot, targetSlot);
}

int getTargetByTactics(int tactic, const Fighters& fighters) {
    const bool byStat = tactic >= 1 && tactic <= std::ssize(statTactics);
    const int target = byStat ? targetByStat(fighters, statTactics[tactic - 1]) : getMinHpRole(fighters);
    if (target != noSlot)
        return target;
    const auto standing = std::ranges::find_if(fighters, [](const Quarry& each) { return each.hp > 0; });
    return standing == fighters.end() ? noSlot : static_cast<int>(standing - fighters.begin());
}
