// What the journeys through the lists of roles, the property panel and the equipment chooser share: stocking
// the army on the server, getting to a role's panel, and reading it; and, for those that fill the army's
// stores, buying in a shop.
#pragma once

#include "army/AttributeRows.h"
#include "army/RoleList.h"
#include "army/ZvPropertyV2.h"
#include "journeys/fixture/Journey.h"
#include "model/Lists.h"
#include "shop/Shop.h"

namespace journey {

class ArmyJourney : public Journey {
protected:
    using Tab = ZvPropertyV2::Tab;

    static constexpr const char* panel = "ZvPropertyV2";
    static constexpr const char* loginEnded = "8055^Logged in elsewhere";

    /// Runs a statement in which "?" is the army.
    void changeStore(const std::string& sql) {
        changeArmy(
            [&](server::Database& db, const server::World&, server::Army& army) { db.run(sql, army.id); });
    }

    /// From the map, through the list of the fighting team.
    void openFighter(int slot = 0) {
        tapRole(0);
        openCard(slot);
    }
    void openReserve() {
        walkTo(Place::barracks);
        use(SceneAction::Kind::reserveList);
    }
    void openReserveRole() {
        openReserve();
        openCard(0);
    }
    /// Jumps to the scene and opens the shop of its keeper, or of that building.
    void openShop(int place, SceneAction::Kind building = SceneAction::Kind::nothing) {
        jumpTo(place);
        if (building == SceneAction::Kind::nothing) {
            tapResident();
            press(ZvBtnList::service, "ZvBtnList");
        } else {
            use(building);
        }
        settle();
    }
    /// One of the first offer, confirmed.
    void buyFirst() {
        pressAndSettle(Shop::firstCardTag);
        pressAndSettle(Tag::ok, "ZvInputNum");
    }
    /// From the list on show.
    void openCard(int position) { pressAndSettle(RoleList::firstCardTag + position); }
    void turnTo(Tab tab) { pressAndSettle(ZvPropertyV2::tagOf(tab), panel); }

    bool isOpen(const std::string& className) { return has({.className = className}); }
    bool canPress(int tag, const std::string& within = panel) {
        const auto buttons = findAll({.kind = Kind::button, .tag = tag, .within = within});
        return !buttons.empty() && static_cast<const MenuItem*>(buttons.back().node)->isUsable();
    }
    bool offers(Tab tab) { return canPress(ZvPropertyV2::tagOf(tab)); }
    const Label& valueOf(Attribute attribute) {
        return *static_cast<const Label*>(
            find({.tag = AttributeRows::tagOf(attribute), .within = "AttributeRows"}).node);
    }
    static ZvRoleData& record(int roleId = leaderRoleId) {
        return G_aRoleData.at(ZvFunc::getGAIndex(roleId));
    }
};

} // namespace journey
