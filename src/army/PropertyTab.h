// The base of the property panel's tabs. A tab is a child of the panel that lies at its origin, is built by
// the panel on entry, and is visible while it is the chosen one. A request sent through the panel keeps the
// panel, and so its tabs and its unit, alive until the reply, even if the player has closed it by then.
#pragma once

#include "army/Layout.h"
#include "army/ZvPropertyV2.h"
#include "ui/Pager.h"

class PropertyTab : public Node {
public:
    explicit PropertyTab(ZvPropertyV2& panel) : m_panel(panel) {}

    /// Called whenever the player turns to the tab.
    virtual void onChosen() {}

protected:
    /// The skills and the tools stand on cards, so many to a page.
    static constexpr int cardsPerPage = 4;

    PlayerV2& role() const { return m_panel.role(); }
    /// The unit, for storing into its record, which may have moved in the army's list since the panel opened.
    PlayerV2& roleInArmy() const;

    /// A point at an offset from the middle of the panel's top edge.
    Point halfTop(float dx, float dy) const;
    MenuItem* addCard(Menu& menu, int index, ButtonDescription description) const;
    Pager* addPager(int fontSize, std::function<void(int page)> onTurn);

    ZvPropertyV2& m_panel;
};
