/*
 * Gives a role's numbers their text names, turns the numbers of equipment types and tools into
 * keys, and writes a role as text for the server. Nearly all of it rests on the order of RoleKey:
 * the names and the runs that are summed both follow it, so a key that moves there must move in
 * the names too.
 */
#include "model/RoleValues.h"

#include "model/RecordText.h"

namespace {

// Indexed by RoleKey, so "m_nLevel" stands at 7 like RoleKey::level. The assertion below checks
// only the number of names; two that are swapped would still compile.
constexpr std::string_view names[] = {
    "m_nID",           "m_nBmp",          "vip_flag",        "ro_index",        "m_nFightFlag",
    "m_nFightNo",      "m_nSkillKind",    "m_nLevel",        "m_nKind",         "m_nAttack",
    "m_nDefence",      "m_nCeAttack",     "m_nCeDefence",    "m_nFarAttack",    "m_nFarDefence",
    "m_nKnowledge",    "m_nSpeed",        "m_nLucky",        "m_nWeaponID",     "m_nArmorID",
    "m_nShieldID",     "m_nHelmetID",     "m_nAcceID",       "m_nAttackType",   "m_nExp",
    "m_nMingSheng",    "m_nOldID",        "m_nPartyID",      "m_nSurrend1",     "m_nSurrend2",
    "m_nSurrend3",     "m_nSurrend4",     "m_nSound1",       "m_nSound2",       "waza1",
    "waza2",           "waza3",           "waza4",           "waza5",           "waza6",
    "waza7",           "waza8",           "waza9",           "waza10",          "waza11",
    "waza12",          "m_nSingleExp1",   "m_nSingleExp2",   "m_nSingleExp3",   "m_nSingleExp4",
    "m_nSingleExp5",   "m_nSingleExp6",   "m_nWin",          "m_nFail",         "m_nSkillCount1",
    "m_nSkillCount2",  "m_nSkillCount3",  "m_nSkillCount4",  "m_nSkillCount5",  "m_nSkillCount6",
    "m_nSkillCount7",  "m_nSkillCount8",  "m_nSkillCount9",  "m_nSkillCount10", "m_nSkillCount11",
    "m_nSkillCount12", "m_nSkillCount13", "m_nSkillCount14", "m_nSkillCount15", "m_nSkillCount16",
    "m_nSkillCount17", "m_nSkillCount18", "m_nSkillCount19", "m_nSkillCount20", "m_nShoeID",
    "m_nLegID",        "m_nAcce2ID",      "m_nAcce3ID",      "m_nAcce4ID",      "m_nAcce5ID",
    "m_nAcce6ID",      "m_nYubei1",       "m_nYubei2",       "m_nYubei3",       "m_nTianFu1",
    "m_nTianFu2",      "m_nTianFu3",      "m_nTianFu4",      "m_nTianFu5",      "m_nTianFu6",
    "m_nTianFu7",      "m_nTianFu8",      "m_nTianFu9",      "m_nYubei4"};
static_assert(std::size(names) == allOf<RoleKey>.size());

/// A checksum, so it wraps around rather than sticking at a limit.
int sum(const RoleValues& role, std::span<const RoleKey> keys) {
    // Unsigned, because overflow of a signed int is undefined: 2147483647 + 1 must come out as
    // -2147483648.
    unsigned total = 0;
    for (const RoleKey key : keys)
        total += static_cast<unsigned>(role[key]);
    return static_cast<int>(total);
}

// Sums `count` neighbouring keys from `first` on. The run must end within RoleKey, as subspan()
// does not check it.
int sum(const RoleValues& role, RoleKey first, std::size_t count) {
    return sum(role, std::span(allOf<RoleKey>).subspan(static_cast<std::size_t>(first), count));
}

} // namespace

// The value of the argument plays no part; only its type matters.
std::span<const std::string_view> keyNames(RoleKey) {
    return names;
}

// Types are neither slot numbers nor free of gaps: type 2 is the shoes, which are slot 5 in
// equipmentKeys, and 4 to 6 and 10 fill no slot.
std::optional<RoleKey> equipmentKeyOfType(int type) {
    switch (type) {
    case 1: return RoleKey::weapon;
    case 2: return RoleKey::shoes;
    case 3: return RoleKey::legs;
    case 7: return RoleKey::helmet;
    case 8: return RoleKey::armour;
    case 9: return RoleKey::shield;
    case 11: return RoleKey::accessory1;
    case 12: return RoleKey::accessory2;
    case 13: return RoleKey::accessory3;
    case 14: return RoleKey::accessory4;
    case 15: return RoleKey::accessory5;
    case 16: return RoleKey::accessory6;
    default: return std::nullopt;
    }
}

std::optional<Ability> singleAbility(int number) {
    using enum Ability;
    // Differs from the enum, so a cast will not do: number 0 is attack here, but knowledge in
    // Ability.
    constexpr std::array order{attack,    defence,   farAttack, farDefence, ceAttack,
                               ceDefence, knowledge, speed,     luck};
    return isKey<Ability>(number) ? std::optional(order[number]) : std::nullopt;
}

int RoleValues::talent(int index) const {
    // Without the upper bound, index 9 would read reserved4, the key right after the talents.
    return index >= 0 && index < talentCount ? (*this)[RoleKey::talent1 + index] : 0;
}

int RoleValues::equipment(int slot) const {
    // Goes through equipmentKeys because the slots are scattered over RoleKey: accessory1 in slot
    // 4 lies far from the shoes in slot 5.
    return slot >= 0 && slot < equipmentSlotCount ? (*this)[equipmentKeys[slot]] : 0;
}

std::string RoleValues::genSaveString() const {
    return joinItems(numbers);
}

std::string RoleValues::getAblitySumString() const {
    const RoleValues& role = *this;
    // Five plain values and then six sums, in a fixed order. The equipment needs its list of keys,
    // while the other groups are unbroken runs.
    return joinItems(roleId(), role[RoleKey::fightNo], level(), exp(), fame(),
                     sum(role, RoleKey::attack, allOf<Ability>.size()),
                     sum(role, RoleKey::waza1, allOf<Waza>.size()),
                     sum(role, RoleKey::practice1, allOf<Practice>.size()),
                     sum(role, RoleKey::skillCount1, skillSlotCount),
                     sum(role, RoleKey::talent1, talentCount), sum(role, equipmentKeys));
}
