#include "core/Slots.h"

#include "core/StringUtil.h"

#include <array>

namespace {

constexpr int intSlotCount = 60;
constexpr int textSlotCount = 75;
constexpr int unset = -1;

std::array<int, intSlotCount> G_temp_Int{};
std::array<std::string, textSlotCount> G_temp_str;
std::array<int, fightSlotCount> G_aFightRole{unset, unset, unset, unset, unset};
std::array<int, oreKindCount> G_ORE_NUM{unset, unset, unset, unset, unset};

/// Null for a number out of range.
template <class Array>
auto* entry(Array& values, auto number) {
    const auto index = static_cast<std::size_t>(number);
    return index < values.size() ? &values[index] : nullptr;
}

int read(const auto& values, auto number, int absent) {
    const int* value = entry(values, number);
    return value ? *value : absent;
}

void write(auto& values, auto number, auto value) {
    if (auto* place = entry(values, number))
        *place = std::move(value);
}

} // namespace

namespace ZvFunc {

int getGInt(Slot slot) {
    return read(G_temp_Int, slot, 0);
}

void setGInt(Slot slot, int value) {
    write(G_temp_Int, slot, value);
}

void initGInt() {
    G_temp_Int.fill(0);
}

const std::string& getGString(TextSlot slot) {
    const std::string* text = entry(G_temp_str, slot);
    return text ? *text : StringUtil::empty;
}

void setGString(TextSlot slot, std::string text) {
    write(G_temp_str, slot, std::move(text));
}

void initGString() {
    G_temp_str = {};
}

void G_initFighterID() {
    G_aFightRole.fill(unset);
}

int G_getFighterID(int fightSlot) {
    return read(G_aFightRole, fightSlot, unset);
}

void G_setFighterID(int fightSlot, int roleIndex) {
    write(G_aFightRole, fightSlot, roleIndex);
}

int G_getFighterOrder(int roleIndex) {
    const auto found = std::ranges::find(G_aFightRole, roleIndex);
    return roleIndex < 0 || found == G_aFightRole.end() ? unset
                                                        : static_cast<int>(found - G_aFightRole.begin());
}

void G_initOreNum() {
    G_ORE_NUM.fill(unset);
}

int G_getOreNum(int kind) {
    return read(G_ORE_NUM, kind, unset);
}

void G_setOreNum(int kind, int count) {
    write(G_ORE_NUM, kind, count);
}

int G_plusOreNum(int kind, int amount) {
    int* count = entry(G_ORE_NUM, kind);
    if (!count || *count < 0)
        return 0;
    return *count = saturatingAdd(*count, amount);
}

} // namespace ZvFunc
