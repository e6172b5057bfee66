// What a used tool does on the client. The server has applied it already, and names the effect and its
// amount, so that the unit, its record and the army's balances can follow without a sync.
#pragma once

#include "army/AttributeRows.h"
#include "model/ToolEffect.h"

class HomeLink;

/// Returns the attribute that has changed, if one has. An effect that is unknown does nothing.
std::optional<Attribute> applyToolEffect(ToolEffect effect, int amount, RoleV2& role, HomeLink& home);

/// These change the role's record and leave the unit behind, so that whatever shows the unit is out of date.
constexpr bool changesKind(ToolEffect effect) {
    return effect == ToolEffect::becomeSage || effect == ToolEffect::becomeHero;
}
