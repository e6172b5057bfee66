// What a used tool does on the client. The server has applied it already, and names the effect and its
// amount, so that the unit, its record and the army's balances can follow without a sync.
#pragma once

#include "army/AttributeRows.h"

class HomeLink;

enum class ToolEffect {
    attack = 1,
    defence = 2,
    farAttack = 3,
    farDefence = 4,
    ceAttack = 5,
    ceDefence = 6,
    speed = 7,
    knowledge = 8,
    none = 9,
    luck = 10,
    exp = 11,
    money = 31,
    secondCurrency = 32,
    hp = 45,
    mp = 46,
    roleVip1 = 50,
    roleVip2 = 51,
    armyVip = 52,
    becomeSage = 68,
    becomeHero = 69,
};

/// Returns the attribute that has changed, if one has. An effect that is not listed above does nothing.
std::optional<Attribute> applyToolEffect(ToolEffect effect, int amount, RoleV2& role, HomeLink& home);

/// These change the role's record and leave the unit behind, so that whatever shows the unit is out of date.
constexpr bool changesKind(ToolEffect effect) {
    return effect == ToolEffect::becomeSage || effect == ToolEffect::becomeHero;
}
