/*
 * Fits a background picture to the wanted size beside a figure and spreads four buttons down it.
 * The layout waits for onEnter, because it depends on the figure's rectangle, the window size and
 * the use flag, which the setters supply after construction. The background comes first, as the
 * buttons are spaced by its final height.
 */
#include "home/ZvBtnList.h"

#include "core/Anchors.h"
#include "core/Pictures.h"
#include "home/Residents.h"

ZvBtnList::ZvBtnList(const std::string& picture)
    : m_pSpriteBackGround(addChild(make<Sprite>(ZvFunc::getImageFromFile(picture)))) {
    setSize({});
}

// The menu exists once the box is laid out, so entering again neither scales the background twice
// nor adds more buttons.
void ZvBtnList::onEnter() {
    if (m_pMenu)
        return;
    placeBackground();
    createMenu();
}

void ZvBtnList::placeBackground() {
    Sprite& background = *m_pSpriteBackGround;
    // A picture without width is not scaled, which avoids dividing by 0. The wanted size is then
    // replaced by the real one: a picture 220 wide for a window of 110 gets the scale 0.45 and
    // ends up about 99 wide.
    if (background.width() > 0)
        background.setScale(
            {m_nWinWidth / background.width() - 0.05f, m_nWinHeight / background.height() + 0.05f});
    m_nWinWidth = static_cast<int>(background.boundingBox().size.width);
    m_nWinHeight = static_cast<int>(background.boundingBox().size.height);

    const Size visible = ZvFunc::getVisibleRect().size;
    // The box goes right of the figure and upwards from its foot where there is room, otherwise to
    // the left or down from its top. With a box of 99 in a view of 800, a right edge at 700 still
    // fits and 701 does not.
    const bool toTheRight = m_role.right() + m_nWinWidth < visible.width;
    const bool upwards = m_role.bottom() + m_nWinHeight < visible.height;
    background.setAnchor({toTheRight ? 0 : 1, upwards ? 0 : 1});
    background.setPosition(m_role.at({toTheRight ? 1 : 0, upwards ? 0 : 1}).truncated());
}

void ZvBtnList::createMenu() {
    constexpr int margin = 7;
    const Resident* resident = residentOfUseFlag(m_nUseFlag);
    // In the order of the Button enum, because the tags are service + i.
    const Text captions[] = {resident ? resident->caption : Text::listShop, Text::listTip, Text::listFight,
                             Text::cancel};
    constexpr int count = std::size(captions);
    const Point top = m_pSpriteBackGround->boundingBox().at(Anchor::top).truncated();

    m_pMenu = addMenu(*this, 3);
    for (int i = 0; i < count; ++i) {
        MenuItem* button =
            addButton(*m_pMenu, {.pictures = {"listbtn_p.png", "listbtn.png", "listbtn_d.png"},
                                 .tag = service + i,
                                 .anchor = Anchor::top,
                                 .caption = {{.text = captions[i], .size = 22, .color = Ink::red}},
                                 .onPress = guard(&ZvBtnList::sendMsgToParent),
                                 .depth = 6});
        const int height = static_cast<int>(button->height());
        // For a height of 230 and buttons of 40 the gap is (230 - 160 - 14) / 3 = 18, so the
        // buttons start 7, 65, 123 and 181 below the top.
        const int gap = (m_nWinHeight - count * height - 2 * margin) / (count - 1);
        button->setPosition(top - Point{0, margin + i * (gap + height)});
    }
}

void ZvBtnList::sendMsgToParent(int tag) {
    if (m_onButton)
        m_onButton(m_nUseFlag, tag);
    // Last, because the box may not outlive its removal and the handler is one of its members.
    removeFromParent();
}
