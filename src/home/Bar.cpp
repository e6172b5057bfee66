/*
 * Places a bar's background on the screen and passes button presses on to the bar's owner.
 * Entering the scene triggers the derived class's layOut() the first time only, so placement and
 * left space must be set before that. stretchAcross() reads both and gives layOut() a corner to
 * build from.
 */
#include "home/Bar.h"

#include "core/Anchors.h"
#include "core/Pictures.h"

#include <utility>

Bar::Bar(const std::string& picture)
    : m_pSpriteBackGround(addChild(make<Sprite>(ZvFunc::getImageFromFile(picture)))) {
    setSize({});
}

void Bar::onEnter() {
    if (!std::exchange(m_laidOut, true))
        layOut();
}

void Bar::setMenuEnable(bool enabled) {
    if (m_pMenu)
        m_pMenu->setEnabled(enabled);
}

void Bar::sendMsgToParent(int tag) {
    if (m_onButton)
        m_onButton(tag);
}

Point Bar::stretchAcross() {
    const Size picture = m_pSpriteBackGround->size();
    const float width = ZvFunc::getVisibleRect().size.width - m_nLeftSpace;
    // A missing picture has no width to divide by. The extra 0.1 makes the background overshoot: a
    // picture 100 wide that is to fill 440 gets a scale of 4.5 and spans 450.
    if (picture.width > 0)
        m_pSpriteBackGround->setScale({width / picture.width + 0.1f, 1});

    Point centre = ZvFunc::center();
    // Half the left space moves the centre so that the bar begins where the toggle's room ends: on
    // a screen 480 wide with 40 left free, the width is 440, the centre 260 and the left edge 40.
    if (m_nAlignX == Placement::leftOrTop)
        centre.x += m_nLeftSpace / 2;
    if (m_nAlignY == Placement::leftOrTop)
        centre.y = ZvFunc::top().y - picture.height / 2 + 1;
    else if (m_nAlignY == Placement::rightOrBottom)
        centre.y = ZvFunc::bottom().y + picture.height / 2;
    m_pSpriteBackGround->setPosition(centre.truncated());
    // The corner is reckoned from the width without the overshoot.
    return centre.truncated() + Point{-width / 2, picture.height / 2};
}

ValueBar::ValueBar(const std::string& picture) : Bar(picture) {
    ZvFunc::loadSheet(Sheet::ore);
}

void ValueBar::setTitleColor(Color color) {
    // Only items already in the list are recoloured; one added later keeps the colour it was made
    // with.
    for (const Item& item : m_items)
        item.title->setColor(color);
}

void ValueBar::setTextColor(Color color) {
    for (const Item& item : m_items)
        item.value->setColor(color);
}
