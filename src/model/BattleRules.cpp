#include "model/BattleRules.h"

#include <cmath>

namespace {

/// From its level on, a role draws on this fraction of the closeness.
struct LevelShare {
    int fromLevel;
    int times;
    int over;
};
constexpr LevelShare levelShares[] = {
    {150, 1, 1},    {140, 95, 100}, {130, 90, 100}, {120, 85, 100},
    {110, 80, 100}, {100, 70, 100}, {80, 60, 100},  {70, 1, 3},
    {60, 1, 4},     {50, 1, 5},     {40, 1, 6},     {30, 1, 7},
    {20, 1, 8},     {10, 1, 10},    {5, 1, 15},     {std::numeric_limits<int>::min(), 1, 20}};

struct Matchup {
    int kind;
    int strongElement;
    int weakElement;
};
constexpr Matchup matchups[] = {{1, 2, 1}, {2, 1, 2}, {3, 6, 4}, {4, 3, 5}, {5, 4, 6}, {6, 5, 3}};

/// The hit bonus of an attacker who is more than so many times as lucky as the defender, the ratio being the
/// attacker's luck over one more than the defender's. It is worked out in single precision and compared with
/// these exact thresholds, so a luck of 120 against 99 (a ratio of 1.2, a hair above it in single precision)
/// already earns the third bonus.
struct HitBonus {
    double aboveRatio;
    int percent;
};
constexpr HitBonus hitBonuses[] = {{2, 25}, {1.5, 20}, {1.2, 12}, {1, 8}};
constexpr int leastHitBonus = 6;

constexpr int leastCriticalBonus = -15;
constexpr int mostCriticalBonus = 60;
constexpr int luckPerCriticalPercent = 20;
constexpr int highestPenalisedTier = 20;

} // namespace

namespace ZvFunc {

int Fu_getDamage(int attack, int defence, int power, int attackerLevel, int defenderLevel,
                 int attackerCloseness, int defenderCloseness) {
    constexpr double sharePerPoint = 0.02;
    constexpr double damagePerPoint = 0.5;
    constexpr int closenessPerDamage = 10;

    const double base = power + std::max(static_cast<double>(attackerLevel) - defenderLevel, 0.0);
    const double lead = static_cast<double>(attack) - defence;
    const int damage =
        saturate(lead >= 0 ? base + std::ceil(base * lead * sharePerPoint) + lead * damagePerPoint
                           : std::ceil(base / (1 - lead * sharePerPoint)));
    const auto closer = std::max<std::int64_t>(std::int64_t{attackerCloseness} - defenderCloseness, 0);
    return saturatingAdd(damage, closer / closenessPerDamage);
}

int Fu_adjustFriendship(int closeness, int element, int kind, int level, int oldId) {
    std::int64_t value = element == kind ? closeness : closeness / 2;
    switch (Fu_isMainRole(oldId)) {
    case leaderRoleId: break;
    case keeperRoleId: value = value * 4 / 5; break;
    default: value /= 3;
    }
    const LevelShare& share =
        *std::ranges::find_if(levelShares, [&](const LevelShare& each) { return level >= each.fromLevel; });
    return saturate(value * share.times / share.over);
}

int Fu_isMainRole(int oldId) {
    if (oldId == 1 || oldId == 35 || oldId == 36)
        return leaderRoleId;
    if (oldId == 2 || oldId == 37 || oldId == 38)
        return keeperRoleId;
    return 0;
}

int Fu_getKeDi(int kind, int element) {
    for (const Matchup& matchup : matchups) {
        if (matchup.kind == kind && matchup.strongElement == element)
            return Advantage::strong;
        if (matchup.kind == kind && matchup.weakElement == element)
            return Advantage::weak;
    }
    return Advantage::none;
}

int Fu_getMaxLv(int vipFlag) {
    switch (vipFlag) {
    case 2: return 199;
    case 1: return 150;
    default: return 99;
    }
}

int getSuccessPlus(int attackerLuck, int defenderLuck) {
    const float ratio = static_cast<float>(attackerLuck) / (static_cast<float>(defenderLuck) + 1);
    for (const HitBonus& bonus : hitBonuses) {
        if (ratio > bonus.aboveRatio)
            return bonus.percent;
    }
    return leastHitBonus;
}

int getBaojiPlus(int attackerLuck, int defenderLuck, int capTier, int /*defenderCapTier*/, int clipCount) {
    if (capTier <= highestPenalisedTier && clipCount > 0)
        return leastCriticalBonus;
    const int bonus = saturate((std::int64_t{attackerLuck} - defenderLuck) / luckPerCriticalPercent);
    return std::clamp(bonus, leastCriticalBonus, mostCriticalBonus);
}

int getRoleKind(int kind) {
    constexpr std::array categories{1, 1, 2, 3, 4, 2, 1, 2, 1, 3};
    return kind >= 0 && kind < std::ssize(categories) ? categories[kind] : 1;
}

int getHeadNum(int level) {
    constexpr int levelsPerHead = 10;
    return level / levelsPerHead + 1;
}

int getTotalHeadNum(std::span<const ZvRoleData> roles) {
    int total = 0;
    for (const ZvRoleData& role : roles)
        addTo(total, getHeadNum(role.level()));
    return total;
}

int getMaxLvInTeam(std::span<const ZvRoleData> roles) {
    int highest = 0;
    for (const ZvRoleData& role : roles)
        highest = std::max(highest, role.level());
    return highest;
}

} // namespace ZvFunc
