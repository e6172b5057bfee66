/*
 * Gives the tabs points measured from the panel's edges, cards in a grid of two columns, and a
 * pager.
 */
#include "army/PropertyTab.h"

#include "model/Lists.h"
#include "model/PlayerV2.h"

PlayerV2& PropertyTab::roleInArmy() const {
    // Writes the fresh index into the shared unit itself, so later users of role() see it too.
    role().m_nArmyIndex = ZvFunc::getGAIndex(role().roleId());
    return role();
}

Point PropertyTab::halfTop(float dx, float dy) const {
    return m_panel.leftTop(std::trunc(m_panel.frame().size.width / 2) + dx, dy);
}

MenuItem* PropertyTab::addCard(Menu& menu, int index, ButtonDescription description) const {
    constexpr int columns = 2;
    constexpr Size gap{4, 4};
    // Replaces whatever anchor the caller gave, since the position below is that of the upper left
    // corner.
    description.anchor = Anchor::topLeft;
    MenuItem* card = addButton(menu, description);
    // Set only now because gridOffset() is given the finished card.
    card->setPosition(halfTop(25, -82) + gridOffset(*card, index, columns, gap));
    return card;
}

Pager* PropertyTab::addPager(int fontSize, std::function<void(int page)> onTurn) {
    return addChild(make<Pager>(Pager::Description{.at = m_panel.rightTop(-32, -47),
                                                   .perPage = cardsPerPage,
                                                   .tags = Tag::textPages,
                                                   .fontSize = fontSize,
                                                   .onTurn = std::move(onTurn)}));
}
