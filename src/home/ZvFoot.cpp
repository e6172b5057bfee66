/*
 * Keeps a title and a count label for each kind of ore, made in the constructor but placed only by
 * layOut, which also adds the icons. The counts are written through resetInfo and setText, which
 * shrink them to the column width that layOut works out, so the layout has to come first.
 */
#include "home/ZvFoot.h"

#include "core/Anchors.h"
#include "core/Format.h"

namespace {

constexpr int fontSize = 20;
constexpr float iconRoom = 25;

} // namespace

ZvFoot::ZvFoot(const std::string& picture) : ValueBar(picture) {
    for (int kind = 0; kind < oreKindCount; ++kind)
        m_items.push_back(
            {addLabel(
                 *this,
                 {.text = Text::oreFirst + kind, .size = fontSize, .anchor = Anchor::bottomLeft, .depth = 1}),
             addLabel(*this, {.size = fontSize, .color = valueColor, .anchor = Anchor::left, .depth = 2})});
}

void ZvFoot::layOut() {
    stretchAcross();
    const int firstX = m_nLeftSpace + 10;
    // Cut to a whole number, so the columns together never exceed the room and a remainder stays
    // free at the right.
    m_columnWidth = std::trunc((ZvFunc::getVisibleRect().size.width - firstX) / oreKindCount);
    for (int kind = 0; kind < oreKindCount; ++kind) {
        Label& title = *m_items[kind].title;
        title.setPosition(ZvFunc::leftBottom() +
                          Point{firstX + kind * m_columnWidth,
                                std::trunc((m_pSpriteBackGround->height() - title.height()) / 2)});
        // The pictures count from 1, so kind 0 uses o01.png.
        addSprite(*this, {.picture = ZvFunc::format("o%02d.png", kind + 1),
                          .anchor = Anchor::bottomLeft,
                          .at = title.position() + Point{title.width(), -3},
                          .scale = 0.3f,
                          .depth = 2});
        m_items[kind].value->setPosition(title.boundingBox().at(Anchor::right) + Point{iconRoom, 0});
    }
}

void ZvFoot::resetInfo(int oreKind) {
    const bool all = oreKind < 0 || oreKind >= oreKindCount;
    for (int kind = 0; kind < oreKindCount; ++kind)
        if (all || kind == oreKind)
            setText(kind, ZvFunc::G_getOreNum(kind));
}

void ZvFoot::setText(int oreKind, std::int64_t count) {
    // at() throws for a kind outside the list, and a negative one becomes a huge index and throws
    // too.
    const Item& item = m_items.at(static_cast<std::size_t>(oreKind));
    // The icon's room comes off as well: a column of 130 with a title of 40 leaves 65 for the
    // count.
    setTextToFit(*item.value, std::to_string(std::max<std::int64_t>(count, 0)), fontSize,
                 {m_columnWidth - item.title->width() - iconRoom, 0});
}
