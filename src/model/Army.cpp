#include "model/Army.h"

#include "core/ZvEnv.h"
#include "model/RecordText.h"

namespace {

/// The battles also ask with kinds 7 to 9, and then get the values that follow those of the elements.
std::string_view closenessKey(int element) {
    constexpr int valuesBeforeCloseness = 11;
    return EnvKey::armyValue(saturatingAdd(element, valuesBeforeCloseness));
}

} // namespace

namespace ZvFunc {

int Fu_getCloseValue(int element) {
    return std::clamp(shZvEvn.getIntegerForKey(closenessKey(element)), 0, maxCloseValue);
}

void Fu_setCloseValue(int element, int value) {
    shZvEvn.setIntegerForKey(closenessKey(element), std::clamp(value, 0, maxCloseValue));
}

void Fu_setAllCloseValue(std::string_view list) {
    const auto values = StringUtil::splitInts(list, itemSeparator);
    for (int i = 0; i < elementCount && i < std::ssize(values); ++i)
        Fu_setCloseValue(i + 1, values[i]);
}

int getVipLevel() {
    return shZvEvn.getIntegerForKey(EnvKey::vipLevel);
}

void setArmyVip(int level) {
    shZvEvn.setIntegerForKey(EnvKey::vipLevel, level);
}

int getVipRate(int /*vipFlag*/) {
    return getVipLevel() > 0 ? 2 : 1;
}

int getArmyPt(int n) {
    return std::min(shZvEvn.getIntegerForKey(EnvKey::armyValue(n)), getArmyPtMax(n));
}

int getArmyPtMax(int n) {
    if (n == 1 || n == 2)
        return 99999999;
    return n == 5 ? 9999999 : 9999;
}

} // namespace ZvFunc
