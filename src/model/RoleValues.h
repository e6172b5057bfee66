// The 94 numbers that make a role, shared by the army's records, the units on the screen and the server.
// Any of them is `role[RoleKey::fame]`; those in everyday use also have a reader, as in `unit->level()`.
// Nothing here touches global state.
//
// "Far" is a ranged strike and "ce" a magic one. A "waza" is a special ability.
#pragma once

#include "model/NamedInts.h"

#include <optional>

/// The nine base abilities, in the order of level-up gains and of the battle report.
enum class Ability {
    knowledge,
    attack,
    defence,
    farAttack,
    farDefence,
    ceAttack,
    ceDefence,
    speed,
    luck,
    count
};
using AbilityPoints = IntsBy<Ability>;

/// The twelve special abilities, each of level 0 to 9. Row n + 1 of the waza table describes waza n.
enum class Waza {
    attack,
    defence,
    farAttack,
    farDefence,
    ceAttack,
    ceDefence,
    speed,
    mp,
    hp,
    luck,
    expGain,
    regeneration,
    count
};

/// The six abilities that rise by being used in battle.
enum class Practice { attack, defence, farAttack, farDefence, ceAttack, ceDefence, count };

/// What a unit brings to a battle, and what equipment adds to.
enum class Stat { mp, attack, defence, farAttack, farDefence, ceAttack, ceDefence, speed, luck, hp, count };

inline constexpr int equipmentSlotCount = 12;
inline constexpr int skillSlotCount = 20;
inline constexpr int talentCount = 9;

/// The identifiers of an army's two main roles.
inline constexpr int leaderRoleId = 1;
inline constexpr int keeperRoleId = 2;

/// In the order of the role's text forms. A run of numbered keys is reached as `RoleKey::talent1 + i`.
enum class RoleKey {
    id,      ///< on the server; for a unit made from the role table, its row
    picture, ///< selects the sprite sheet
    vipFlag, ///< 0, 1 or 2: sets the level cap and the stat caps
    roIndex,
    fightFlag, ///< in the fighting team when this is the play mode + 1
    fightNo,   ///< place in the fighting team, 1 to 5
    skillKind, ///< selects the rows of the skill table
    level,
    kind, ///< 1 to 9; the first six are also the elements
    attack,
    defence,
    ceAttack,
    ceDefence,
    farAttack,
    farDefence,
    knowledge,
    speed,
    luck,
    // Equipment slots hold the EquKey::id of the item worn, 0 or less for none.
    weapon,
    armour,
    shield,
    helmet,
    accessory1,
    attackType,
    exp,
    fame,
    oldId, ///< the row of the role table that the role comes from
    party,
    persuasion1,
    sound1 = persuasion1 + 4,
    sound2,
    waza1,
    practice1 = waza1 + static_cast<int>(Waza::count),
    wins = practice1 + static_cast<int>(Practice::count),
    defeats,
    skillCount1,
    shoes = skillCount1 + skillSlotCount,
    legs,
    accessory2,
    accessory3,
    accessory4,
    accessory5,
    accessory6,
    reserved1,
    reserved2,
    reserved3,
    talent1, ///< the first six add to attack, defence, ce attack, ce defence, far attack, far defence
    reserved4 = talent1 + talentCount,
    count
};
std::span<const std::string_view> keyNames(RoleKey);

constexpr RoleKey operator+(RoleKey first, int offset) {
    return static_cast<RoleKey>(static_cast<int>(first) + offset);
}

/// The twelve equipment slots, in slot order.
inline constexpr std::array<RoleKey, equipmentSlotCount> equipmentKeys{
    RoleKey::weapon,     RoleKey::armour,     RoleKey::shield,     RoleKey::helmet,
    RoleKey::accessory1, RoleKey::shoes,      RoleKey::legs,       RoleKey::accessory2,
    RoleKey::accessory3, RoleKey::accessory4, RoleKey::accessory5, RoleKey::accessory6};

/// The slot that equipment of this type fills; nothing for an unknown type.
std::optional<RoleKey> equipmentKeyOfType(int type);

constexpr RoleKey keyOf(Ability ability) {
    using enum RoleKey;
    constexpr std::array keys{knowledge, attack,    defence, farAttack, farDefence,
                              ceAttack,  ceDefence, speed,   luck};
    return keys[static_cast<std::size_t>(ability)];
}
constexpr RoleKey keyOf(Waza waza) {
    return RoleKey::waza1 + static_cast<int>(waza);
}
constexpr RoleKey keyOf(Practice practice) {
    return RoleKey::practice1 + static_cast<int>(practice);
}

constexpr Ability abilityOf(Practice practice) {
    return static_cast<Ability>(static_cast<int>(Ability::attack) + static_cast<int>(practice));
}
/// The ability that tools number 0 to 8: the six practised ones, then knowledge, speed and luck.
std::optional<Ability> singleAbility(int number);

struct RoleValues : NamedInts<RoleKey> {
    int roleId() const { return (*this)[RoleKey::id]; }
    int oldId() const { return (*this)[RoleKey::oldId]; }
    int picture() const { return (*this)[RoleKey::picture]; }
    int vipFlag() const { return (*this)[RoleKey::vipFlag]; }
    int skillKind() const { return (*this)[RoleKey::skillKind]; }
    int level() const { return (*this)[RoleKey::level]; }
    int kind() const { return (*this)[RoleKey::kind]; }
    int exp() const { return (*this)[RoleKey::exp]; }
    int fame() const { return (*this)[RoleKey::fame]; }
    int ability(Ability which) const { return (*this)[keyOf(which)]; }
    int waza(Waza which) const { return (*this)[keyOf(which)]; }
    int practice(Practice which) const { return (*this)[keyOf(which)]; }
    /// Talent 0 to 8, and the item in equipment slot 0 to 11; 0 for any other number.
    int talent(int index) const;
    int equipment(int slot) const;

    /// The 94 values joined by "_": the role's element of a battle report's role data.
    std::string genSaveString() const;
    /// Eleven numbers joined by "_" that sum the role up, for the server to check a report against.
    std::string getAblitySumString() const;
};
