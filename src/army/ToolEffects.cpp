/*
 * Maps the effect named by the server to changes in the unit, its record and the army's balances.
 * Effects on the unit return the attribute whose row is to be redrawn, while those on balances,
 * the army or the role's kind return nothing.
 */
#include "army/ToolEffects.h"

#include "core/Slots.h"
#include "core/ZvEnv.h"
#include "model/Army.h"
#include "model/Lists.h"
#include "model/RoleV2.h"
#include "ui/HomeLink.h"

std::optional<Attribute> applyToolEffect(ToolEffect effect, int amount, RoleV2& role, HomeLink& home) {
    // The ability and the attribute that shows it are separate enumerations, so each case names
    // both.
    const auto raise = [&](Ability ability, Attribute shownAs) {
        role.plusSingleAbility(ability, amount, true);
        return shownAs;
    };
    const auto credit = [&](std::string_view balance, HeadItem item) {
        shZvEvn.plusValueByKey(balance, amount);
        home.resetHeader(item);
    };
    // The role's index counted from 1, as the two changes of kind take it: index 0 is passed as 1.
    const int position = ZvFunc::getGAIndex(role.roleId()) + 1;

    switch (effect) {
    case ToolEffect::attack: return raise(Ability::attack, Attribute::attack);
    case ToolEffect::defence: return raise(Ability::defence, Attribute::defence);
    case ToolEffect::farAttack: return raise(Ability::farAttack, Attribute::farAttack);
    case ToolEffect::farDefence: return raise(Ability::farDefence, Attribute::farDefence);
    case ToolEffect::ceAttack: return raise(Ability::ceAttack, Attribute::ceAttack);
    case ToolEffect::ceDefence: return raise(Ability::ceDefence, Attribute::ceDefence);
    case ToolEffect::speed: return raise(Ability::speed, Attribute::speed);
    case ToolEffect::luck: return raise(Ability::luck, Attribute::luck);
    // The maximum of MP is worked out from knowledge, so the ability is raised first; otherwise
    // the old value would go into the sum. MP is then the attribute reported.
    case ToolEffect::knowledge:
        role.plusSingleAbility(Ability::knowledge, amount, true);
        role.m_nMaxMp = role.CalPower(role.ability(Ability::knowledge), Waza::mp);
        return Attribute::mp;
    case ToolEffect::exp: role.plusExp(amount, false); return Attribute::exp;
    case ToolEffect::hp:
        role.recoverHp(amount, true);
        // Leaves a sign that the role's card in the list has to be redrawn; the list looks at
        // nothing else.
        ZvFunc::setGInt(Slot::toolRestored, 1);
        return Attribute::hp;
    case ToolEffect::mp:
        role.recoverMp(amount, true);
        ZvFunc::setGInt(Slot::toolRestored, 1);
        return Attribute::mp;
    case ToolEffect::roleVip1: role.setVipFlag(1, true); return Attribute::level;
    case ToolEffect::roleVip2: role.setVipFlag(2, true); return Attribute::level;

    case ToolEffect::money: credit(EnvKey::money, HeadItem::money); break;
    case ToolEffect::secondCurrency: credit(EnvKey::secondCurrency, HeadItem::heads); break;
    case ToolEffect::armyVip: ZvFunc::setArmyVip(1); break;
    case ToolEffect::becomeSage: ZvFunc::editRoleKindTo8(position); break;
    case ToolEffect::becomeHero: ZvFunc::editRoleKindTo9(position); break;
    case ToolEffect::none: break;
    }
    // Reached by the cases that break and also by a number that matches no case, since the switch
    // has no default.
    return std::nullopt;
}
