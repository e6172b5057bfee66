// The equipment tab of the property panel: eight slots laid out over an armour stand. A slot opens the
// chooser, and the tab writes what the chooser reports into the role.
#pragma once

#include "army/PropertyTab.h"

class EquipmentTab : public PropertyTab {
public:
    /// In the order of their tags.
    enum class Place { helmet, weapon, shield, armour, shoes, legs, accessory1, accessory2, count };

    static constexpr int tagOf(Place place) { return firstSlotTag + static_cast<int>(place); }

    using PropertyTab::PropertyTab;

    /// Builds the tab.
    void initZhuangBei();

private:
    static constexpr int firstSlotTag = 5000;

    void resetEquBtn(Place place);
    void btnEquipCallback(Place place);
    void popButtonCallbackSetEqu(Place place, int report);
    void setEquMenuEnableZV(bool enabled);

    Menu* m_pEquMenu = nullptr;
};
