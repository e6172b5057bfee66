// The army's standing, as the saved table holds it: its VIP level, its closeness to the six elements and its
// points. Writing changes the table in memory only. The army's roles are in model/Lists.h.
#pragma once

#include <cstdint>
#include <string_view>

namespace ZvFunc {

inline constexpr int elementCount = 6;
inline constexpr int maxCloseValue = 99999999;

/// Closeness to element 1 to 6, from 0 to maxCloseValue.
int Fu_getCloseValue(int element);
void Fu_setCloseValue(int element, int value);
/// From up to six numbers joined by "_".
void Fu_setAllCloseValue(std::string_view list);

/// -1 until the server has sent it.
int getVipLevel();
void setArmyVip(int level);
/// The factor on a duel's rewards. It follows the army's VIP level, whatever the role's flag.
int getVipRate(int vipFlag);

/// How many roles an army may own.
constexpr int roleLimit(bool vip) {
    return vip ? 198 : 99;
}

/// The saved value ARMY_Pn, at most its maximum.
int getArmyPt(int n);
int getArmyPtMax(int n);

/// No role is ever busy.
constexpr bool isInWork(int /*roleId*/) {
    return false;
}

/// Hooks for checking that nobody tampered with experience. The server does that, so they do nothing.
constexpr int initCaningValue(int value) {
    return value;
}
constexpr void saveCaningValue() {}

/// The two experience totals that most request lines carry.
constexpr std::int64_t getTotalExpFromKey() {
    return 0;
}
constexpr std::int64_t getMaxDiffExpFromKey() {
    return 0;
}

} // namespace ZvFunc
