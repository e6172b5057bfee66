/*
 * Lists an army's equipment, changes who wears it and raises its level. Wearing is recorded twice,
 * as the role in the item's row and as the item in the role's slot, and changeEquipment keeps the
 * two in step. Items gain experience through addEquipmentExp; quoteEquipmentLevel and
 * raiseEquipmentLevel then share itemToLevel and the same Economy formulas, so the price shown is
 * the price charged.
 */
#include "server/Equipment.h"

#include "server/Economy.h"
#include "server/Routes.h"

namespace server {
namespace {

struct Item {
    int id = 0;
    // Refers into the world's gear table, so an Item must not outlive it.
    const Gear& gear;
    int level = 0;
    int exp = 0;
    // 0 while nobody wears it.
    int role = 0;
};

Item ownItem(const Call& call, int id) {
    // The army is part of the condition, so another army's item is refused just like one that does
    // not exist.
    const auto rows = call.db.run("SELECT gear, level, exp, role FROM equipment WHERE id = ? AND army = ?",
                                  id, call.army.id);
    const Gear* gear = rows.empty() ? nullptr : lookUp(call.world.gear, rows[0].number(0));
    call.require(gear != nullptr, Say::noSuchItem);
    return {id, *gear, rows[0].number(1), rows[0].number(2), rows[0].number(3)};
}

Item itemToLevel(const Call& call) {
    enum { id = 6 };
    const Item item = ownItem(call, call.number(id));
    call.require(item.level < Economy::highestItemLevel, Say::highestItemLevel);
    return item;
}

/// The client wants room for eight kinds of ore.
std::string oreText(const std::array<int, oreKinds>& ore) {
    return joinItems(ore, 0, 0, 0);
}

} // namespace

std::string masterRowsText(const Call& call) {
    std::vector<std::string> records;
    for (const auto& [id, gear] : call.world.gear)
        records.push_back(
            joinItems(id, gear.tier, gear.type, call.in(gear.name), gear.picture, gear.canList));
    return StringUtil::join(records, recordSeparator);
}

std::string ownedItemsText(const Call& call) {
    std::vector<std::string> records;
    // The left join keeps items that nobody wears, with 0 as the old identifier. The army is
    // matched as well as the role, because roles are looked up within their army.
    for (const auto& row :
         call.db.run("SELECT id, gear, level, exp, role, m_nOldID FROM equipment LEFT JOIN roles "
                     "ON roles.army = equipment.army AND m_nID = role "
                     "WHERE equipment.army = ? ORDER BY id",
                     call.army.id)) {
        const Gear* gear = lookUp(call.world.gear, row.number(1));
        if (!gear)
            continue;
        ZvEquData item;
        // The keys are filled from the columns in turn, so this list and the query must keep the
        // same order.
        std::size_t column = 0;
        for (const EquKey key :
             {EquKey::id, EquKey::masterId, EquKey::level, EquKey::exp, EquKey::roleId, EquKey::roleOldId})
            item[key] = row.number(column++);
        // Writes the raised bonuses into the fields from attack onwards, so both must hold them in
        // the same order.
        std::ranges::copy(Economy::bonuses(*gear, item[EquKey::level]).numbers, &item[EquKey::attack]);
        records.push_back(item.genSaveString());
    }
    return StringUtil::join(records, recordSeparator);
}

// Gives the amount to each item that the role wears. The role must not be 0, which would match the
// items that nobody wears. The cap keeps the stored value within the int that Row::number returns.
void addEquipmentExp(const Call& call, int roleId, int amount) {
    call.db.run("UPDATE equipment SET exp = min(exp + ?, ?) WHERE army = ? AND role = ?", amount,
                std::numeric_limits<int>::max(), call.army.id, roleId);
}

Reply syncEquipment(Call& call) {
    return success(masterRowsText(call), ownedItemsText(call));
}

Reply changeEquipment(Call& call) {
    enum { chosenField = 7, who, type = 13 };
    ZvRoleData role = call.role(call.number(who));
    const std::optional<RoleKey> slot = equipmentKeyOfType(call.number(type));
    call.require(slot.has_value(), Say::wrongSlot);

    // What comes off is what the role really wears, whatever the request says.
    call.db.run("UPDATE equipment SET role = 0 WHERE id = ?", role[*slot]);
    // 0 just takes the old item off; any other number is an item to put on.
    role[*slot] = call.number(chosenField);
    if (role[*slot] != 0) {
        const Item item = ownItem(call, role[*slot]);
        call.require(item.gear.type == call.number(type), Say::wrongSlot);
        call.require(canListAdmits(item.gear.canList, role.skillKind()), Say::wrongWearer);
        // The old item was freed above, so choosing the one already worn passes. If a check here
        // fails, the refusal undoes that freeing too.
        call.require(item.role == 0, Say::itemWorn);
        call.db.run("UPDATE equipment SET role = ? WHERE id = ?", role.roleId(), item.id);
    }
    call.save(role);
    return success();
}

// Shows the cost at the present level beside the bonuses of the next. For gear of tier 2 at level
// 3 the experience needed is 10 * 2 * 2 * 3 * 4 = 480.
Reply quoteEquipmentLevel(Call& call) {
    const Item item = itemToLevel(call);
    return success(Economy::itemExpNeed(item.gear, item.level),
                   oreText(Economy::itemOreNeed(item.gear, item.level)),
                   joinItems(Economy::bonuses(item.gear, item.level + 1).numbers));
}

Reply raiseEquipmentLevel(Call& call) {
    const Item item = itemToLevel(call);
    call.require(item.exp >= Economy::itemExpNeed(item.gear, item.level), Say::tooLittleItemExp);
    const auto need = Economy::itemOreNeed(item.gear, item.level);
    // Ore is taken while the kinds are still being checked. If a later kind falls short, the
    // refusal also undoes what was taken before. At level 7 the three needs are 7, 4 and 1.
    for (int kind = 0; kind < oreKinds; ++kind) {
        call.require(call.army.ore[kind] >= need[kind], Say::tooLittleOre);
        call.army.ore[kind] -= need[kind];
    }
    call.db.run("UPDATE equipment SET level = level + 1 WHERE id = ?", item.id);
    // The item was read before the update, so its level plus one is the new level.
    return successSaying(call.say(Say::itemLevelled, item.level + 1), oreText(call.army.ore));
}

} // namespace server
