/*
 * Works out prices and finds from fixed tables; an army level out of range is clamped, but an
 * unknown tent type gets no price.
 */
#include "model/Prices.h"

#include "core/StringUtil.h"

int armyLevelCost(int level) {
    constexpr int costs[highestArmyLevel + 1] = {0,     1000,  4000,   9000,   16000,
                                                 50000, 72000, 147000, 320000, 729000};
    return costs[std::clamp(level, 0, highestArmyLevel)];
}

std::optional<int> teleportCost(int type, int headPrice, int heads) {
    constexpr std::int64_t factors[] = {10, 3, 1};
    if (type < 1 || type > std::ssize(factors))
        return std::nullopt;
    return saturate(factors[type - 1] * saturate(std::int64_t{headPrice} * heads));
}

int mostMoneyInBed(int teleportType) {
    return teleportType == 1 ? 70 : teleportType == 2 ? 50 : 40;
}

int moneyInBed(int teleportType, int chance) {
    const int least = teleportType == 1 ? 50 : teleportType == 2 ? 40 : 21;
    // The + 1 makes the top reachable: for type 1, a chance of 20 gives 70, and 21 gives 50 again.
    return least + chance % (mostMoneyInBed(teleportType) - least + 1);
}
