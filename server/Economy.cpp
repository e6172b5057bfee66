#include "server/Economy.h"

#include "model/Growth.h"

#include <algorithm>

namespace server::Economy {

int duelExp(int level) {
    // An enemy of one's own level makes a level. With less, a team of five falls behind the foes within the
    // hour.
    constexpr int slowestKind = 6;
    const auto total = [](int at) { return Growth::levelExp(at, slowestKind, 1); };
    return total(level + 1) - total(level);
}

int duelFame(int level) {
    return 9 + level;
}

int renown(int level) {
    return (level - 1) * (level + 4) / 2;
}

std::array<int, 3> contract(int level) {
    const int unit = 10 * (level + 4);
    return {unit, 3 * unit, 10 * unit};
}

Spoils spoils(const Boss& boss) {
    Spoils sum;
    for (const Fighter& member : boss.party) {
        sum.exp += duelExp(member.level);
        sum.fame += duelFame(member.level);
        sum.itemExp += 5 + member.level;
    }
    // A team battle has no duels, so it pays everything at the end.
    const auto share = [&](int amount) { return boss.teamBattle ? amount * 2 : amount / 2; };
    return {.exp = share(sum.exp), .fame = share(sum.fame), .itemExp = sum.itemExp};
}

int withArmyBonus(int coins, int armyLevel) {
    return coins + coins * (armyLevel - 1) / 20;
}

IntsBy<Bonus> bonuses(const Gear& gear, int level) {
    // Each level adds a tenth, and at least a point.
    IntsBy<Bonus> raised = gear.bonuses;
    for (int& bonus : raised.numbers)
        bonus += (level - 1) * ((bonus + 9) / 10);
    return raised;
}

int itemExpNeed(const Gear& gear, int level) {
    return 10 * gear.tier * gear.tier * level * (level + 1);
}

std::array<int, oreKinds> itemOreNeed(const Gear& gear, int level) {
    // The tier's own ore, and from the fourth and the seventh level the next two as well.
    std::array<int, oreKinds> need{};
    for (int step = 0; step < 3; ++step)
        need.at(gear.tier - 1 + step) = std::max(0, level - 3 * step);
    return need;
}

} // namespace server::Economy
