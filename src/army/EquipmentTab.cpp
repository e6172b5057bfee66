/*
 * Builds one button for each slot, showing the worn item or the slot's name, and opens a chooser
 * for the one pressed. The role holds the item's number under a key that follows from the slot's
 * type, and a button is redrawn from that number. A change reported by the chooser goes into the
 * role and the stored records first, and only then to the button and the attribute rows. The menus
 * and the panel's back key are off from the press until the chooser's first report.
 */
#include "army/EquipmentTab.h"

#include "army/AttributeRows.h"
#include "army/ZvMyEquList.h"
#include "core/Anchors.h"
#include "core/Pictures.h"
#include "core/TextUtil.h"
#include "model/PlayerV2.h"

#include <utility>

namespace {

using Place = EquipmentTab::Place;

constexpr int chooserTag = 3333;
constexpr int chooserDepth = 13;

namespace ButtonTag {
enum { name = 5001, level };
}

struct SlotButton {
    EquType type;
    Point at; ///< from the middle of the design box's top edge

    // Each type in the table below must have a key, since the result is dereferenced directly.
    RoleKey key() const { return *equipmentKeyOfType(static_cast<int>(type)); }
};

const SlotButton& slotAt(Place place) {
    // Indexed by Place, so the rows must keep the order of that enum. The assertion below notices
    // a missing row, but not two that are swapped.
    static constexpr SlotButton slots[] = {
        {EquType::helmet, {203, -110}},     {EquType::weapon, {130, -250}},
        {EquType::shield, {275, -250}},     {EquType::armour, {203, -200}},
        {EquType::shoes, {255, -355}},      {EquType::legs, {175, -315}},
        {EquType::accessory1, {135, -180}}, {EquType::accessory2, {270, -180}},
    };
    static_assert(std::size(slots) == allOf<Place>.size());
    return slots[static_cast<int>(place)];
}

} // namespace

void EquipmentTab::initZhuangBei() {
    const Point origin = ZvFunc::topCenterDesion();
    addChild(make<Sprite>(ZvFunc::CreateImageFromFileByName("mg108.png")))
        ->setPosition(origin + Point{200, -240});
    m_pEquMenu = addMenu(*this, 1);
    for (const Place place : allOf<Place>) {
        addButton(*m_pEquMenu, {.pictures = {"btnequp.png", "btnequb.png", "btnequ.png"},
                                .tag = tagOf(place),
                                .at = origin + slotAt(place).at,
                                .onPress = guard([this, place] { btnEquipCallback(place); })});
        // The button must be in the menu by now, because resetEquBtn() finds it by its tag.
        resetEquBtn(place);
    }
}

void EquipmentTab::resetEquBtn(Place place) {
    Node& button = *m_pEquMenu->childByTag(tagOf(place));
    // Takes away what the last call drew, so that a new item does not lie over the old one or over
    // the slot's name.
    button.removeAllChildren();
    const auto item = OwnedItem::find(role()[slotAt(place).key()]);
    // Also true when the slot holds a number that the army's lists do not know: the button then
    // looks empty.
    if (!item) {
        addLabel(button, {.text = nameOf(slotAt(place).type),
                          .size = 12,
                          .color = {204, 204, 204},
                          .anchor = Anchor::topLeft,
                          .at = {2, button.height() - 2},
                          .tag = ButtonTag::name});
        return;
    }
    // Half the width is cut to a whole number: on a button 45 wide, the picture stands at x 23.
    addSpriteIfCached(button, {.picture = item->master.getEqPic(),
                               .anchor = Anchor::bottom,
                               .at = {std::trunc(button.width() / 2) + 1, 3},
                               .scale = 0.6f,
                               .tag = ItemCard::pictureTag});
    addLabel(button, {.text = item->levelText(),
                      .size = 11,
                      .color = {153, 153, 153},
                      .anchor = Anchor::topRight,
                      .at = {button.width() - 2, button.height() - 2},
                      .tag = ButtonTag::level});
}

void EquipmentTab::btnEquipCallback(Place place) {
    setEquMenuEnableZV(false);

    const PlayerV2& unit = role();
    auto chooser = make<ZvMyEquList>(EquipmentSlot{.m_nRoleID = unit.roleId(),
                                                   .m_nRoleOldID = unit.oldId(),
                                                   .m_nRoleSkillKind = unit.skillKind(),
                                                   .m_nEquType = slotAt(place).type,
                                                   .m_nOldEaid = unit[slotAt(place).key()]});
    chooser->setTag(chooserTag);
    // The chooser is the panel's sibling and may outlive it, so it holds the panel. Only its first report
    // says that it has closed: by a later one, the menus may be off for another reason.
    chooser->setCallbackFunc(
        [this, place, panel = m_panel.shared_from_this(), open = true](int report) mutable {
            // Later reports still update the role and the button. Only the reopening of the menus
            // below happens once.
            popButtonCallbackSetEqu(place, report);
            // exchange() returns the old value and leaves false behind, which is why the lambda
            // has to be mutable.
            if (std::exchange(open, false)) {
                m_panel.m_bPopShowing = false;
                setEquMenuEnableZV(true);
            }
        });
    m_panel.parent()->addChild(std::move(chooser), chooserDepth);
}

void EquipmentTab::popButtonCallbackSetEqu(Place place, int report) {
    // A changed slot is reported as changedTag plus the item's number: changedTag + 57 puts in
    // item 57, and changedTag alone empties the slot. levelledTag leaves the number as it is but
    // still needs the redraw. Other reports below changedTag end here without effect.
    if (report >= ZvMyEquList::changedTag) {
        const RoleKey key = slotAt(place).key();
        role()[key] = report - ZvMyEquList::changedTag;
        // The unit and the records in the lists are separate, so the number goes into both.
        storeEquipment(role().roleId(), key, role()[key]);
    } else if (report != ZvMyEquList::levelledTag) {
        return;
    }
    resetEquBtn(place);
    // Has to run after the role's key is set and before the attributes are shown again, or they
    // would show the state before the change.
    role().caluEquPlus();
    m_panel.attributes().reShowPlayerAblity();
}

void EquipmentTab::setEquMenuEnableZV(bool enabled) {
    // The back key is the chooser's, which does not always close for it and must not be left behind.
    m_panel.m_bKeyEnabled = enabled;
    m_panel.m_bPopShowing = !enabled;
    m_panel.setMenuEnabled(enabled);
    // The slot buttons are in a menu of the tab's own, which is switched in addition to the
    // panel's.
    ZvFunc::setMenuChildrenEnable(m_pEquMenu, enabled);
}
