/*
 * Works out prices and rewards from plain numbers, keeping no state; input out of range is
 * clamped, refused or given the default range.
 */
#include "home/Prices.h"

#include "core/StringUtil.h"

// Level 2 costs 4000. A level below 0 is charged as level 0, and one above the highest as the
// highest.
int armyLevelCost(int level) {
    constexpr int costs[highestArmyLevel + 1] = {0,     1000,  4000,   9000,   16000,
                                                 50000, 72000, 147000, 320000, 729000};
    return costs[std::clamp(level, 0, highestArmyLevel)];
}

// Price 5 for 20 heads is 100, so type 2 costs 300. The products are taken in 64 bits and cut to
// the int range, so a huge army cannot overflow; a type outside 1 to 3 gives no price.
std::optional<int> teleportCost(int type, int headPrice, int heads) {
    constexpr std::int64_t factors[] = {10, 3, 1};
    if (type < 1 || type > std::ssize(factors))
        return std::nullopt;
    return saturate(factors[type - 1] * saturate(std::int64_t{headPrice} * heads));
}

// Both ends can come up. For type 1 the span is 21, so chance 47 leaves 5 and gives 55. The chance
// must not be negative, or the remainder would fall below the least amount.
int moneyInBed(int teleportType, int chance) {
    const auto between = [chance](int least, int most) { return least + chance % (most - least + 1); };
    switch (teleportType) {
    case 1: return between(50, 70);
    case 2: return between(40, 50);
    default: return between(21, 40);
    }
}
