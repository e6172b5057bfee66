#include "model/Growth.h"

#include "model/BattleRules.h"

#include <cmath>

namespace Growth {
namespace {

constexpr int everyAbilityPeriod = 5;
constexpr int knowledgePeriod = 4;

/// From level 17 on, the first six levels of every seventeen each add one talent to its ability.
constexpr int talentPeriod = 17;
constexpr std::array talentAbilities{Ability::attack,    Ability::defence,   Ability::ceAttack,
                                     Ability::ceDefence, Ability::farAttack, Ability::farDefence};

struct SkillLevel {
    int fromUses;
    int damagePlus;
};
constexpr SkillLevel skillLevels[] = {{0, 0},      {100, 5},     {500, 10},    {2000, 15},   {10000, 20},
                                      {50000, 30}, {200000, 45}, {500000, 60}, {999999, 100}};

/// The experience that level 2 needs, which sets the slope of the first part of the curve.
int curveFactor(int kind) {
    constexpr std::array byKind{108, 100, 102, 104, 106, 110, 105, 107, 107};
    constexpr int otherKinds = 105;
    return kind >= 1 && kind <= std::ssize(byKind) ? byKind[kind - 1] : otherKinds;
}

AbilityPoints gainsAt(int level, const RoleValues& role, AbilityPoints gains) {
    if (level % everyAbilityPeriod == 0) {
        for (int& gain : gains.numbers)
            addTo(gain, 1);
    }
    if (level % knowledgePeriod == 0)
        addTo(gains[Ability::knowledge], 1);
    if (const int talent = level % talentPeriod;
        level >= talentPeriod && talent < std::ssize(talentAbilities))
        addTo(gains[talentAbilities[talent]], role.talent(talent));
    return gains;
}

std::optional<Waza> drawWaza(const RoleValues& role, const Random& random) {
    std::int64_t total = 0;
    for (const Waza waza : allOf<Waza>)
        total += role.waza(waza);
    if (total >= maxWazaLevel * std::ssize(allOf<Waza>))
        return std::nullopt;

    // Four lots for each, but only one for the last: regeneration is the rare one. The total above leaves at
    // least one of them room to rise.
    constexpr unsigned lots = 45;
    constexpr unsigned lotsPerWaza = 4;
    for (;;) {
        const auto waza = static_cast<Waza>(static_cast<unsigned>(random()) % lots / lotsPerWaza);
        if (role.waza(waza) < maxWazaLevel)
            return waza;
    }
}

/// A level below 0 counts as 0, or the way up to the cap could take billions of steps.
int nextLevel(const RoleValues& role) {
    return std::max(role.level(), 0) + 1;
}

} // namespace

int levelExp(int level, int kind, int vipFlag) {
    // The curve is geometric at first, and then two parabolas, the second of them steeper.
    constexpr double ratio = 1.4;
    constexpr double lastGeometric = 14;
    constexpr double lastGentle = 50;

    const double capped = std::min(level, ZvFunc::Fu_getMaxLv(vipFlag));
    const double steps = std::min(capped, lastGeometric) - 1;
    double total = curveFactor(kind) * (1 - std::pow(ratio, steps)) / (1 - ratio);
    if (capped > lastGeometric)
        total += (capped - lastGeometric) * 5000 * (capped / 37 + 1);
    if (capped > lastGentle)
        total += (capped - lastGentle) * 10000 * ((capped - lastGentle) / 3.5 + 1);
    return saturate(total);
}

bool isFullLevel(const RoleValues& role) {
    return role.level() >= ZvFunc::Fu_getMaxLv(role.vipFlag());
}

bool hasEarnedLevel(const RoleValues& role) {
    return !isFullLevel(role) && role.exp() >= levelExp(nextLevel(role), role.kind(), role.vipFlag());
}

int vipFlagFor(int level) {
    if (level > ZvFunc::Fu_getMaxLv(1))
        return 2;
    return level > ZvFunc::Fu_getMaxLv(0) ? 1 : 0;
}

std::optional<LevelUp> levelUp(RoleValues& role, int vipFlag, const AbilityPoints& gainsPerLevel,
                               const Random& random) {
    if (role.level() >= ZvFunc::Fu_getMaxLv(vipFlag))
        return std::nullopt;
    role[RoleKey::level] = nextLevel(role);

    const LevelUp result{gainsAt(role.level(), role, gainsPerLevel),
                         random ? drawWaza(role, random) : std::nullopt};
    for (const Ability ability : allOf<Ability>)
        addTo(role[keyOf(ability)], result.gains[ability]);
    if (result.waza)
        ++role[keyOf(*result.waza)];
    return result;
}

int raiseAbility(RoleValues& role, Ability ability, int points) {
    int& value = role[keyOf(ability)];
    const std::int64_t before = value;
    value = std::min(saturatingAdd(value, points), maxAbility);
    return saturate(value - before);
}

int practiceNeed(const RoleValues& role, Practice practice, int capTier) {
    constexpr int plainNeed = 150;
    constexpr int vipNeed = 100;
    constexpr int needPerExcessPoint = 100;
    constexpr int limitPerTier = 100;
    constexpr int unlimitedTier = 20;

    // Beyond this limit, every point of the ability makes the next one dearer.
    int limit = 999;
    if (capTier >= unlimitedTier)
        limit = maxAbility;
    else if (capTier > 1)
        limit += limitPerTier * capTier;
    const std::int64_t excess = std::max(role.ability(abilityOf(practice)), limit) - limit;
    return saturate((role.vipFlag() > 0 ? vipNeed : plainNeed) + needPerExcessPoint * excess);
}

void becomeSage(RoleValues& role) {
    constexpr int sage = 8;
    const int row = role.oldId();
    role[RoleKey::kind] = sage;
    role[RoleKey::skillKind] = row == 38 ? 108 : sage;
    role[RoleKey::picture] = row == 35 || row == 38 ? 38 : sage;
}

void becomeHero(RoleValues& role) {
    constexpr int hero = 9;
    const int row = role.oldId();
    role[RoleKey::kind] = hero;
    role[RoleKey::skillKind] = row == 35 ? 107 : hero;
    role[RoleKey::picture] = row == 35 || row == 59 ? 39 : hero;
}

int skillLevel(int useCount) {
    const auto reached =
        std::ranges::count_if(skillLevels, [&](SkillLevel level) { return useCount >= level.fromUses; });
    return std::max(static_cast<int>(reached), 1);
}

int skillDamagePlus(int useCount) {
    return skillLevels[skillLevel(useCount) - 1].damagePlus;
}

} // namespace Growth
