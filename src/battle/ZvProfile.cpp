/*
 * Builds a card from a picture and six labels, whose looks and places come from one table indexed
 * by Line. The constructor makes the labels in the table's order but leaves them unplaced.
 * onEnter() works out one centre from the alignment and sets picture and labels around it, so a
 * later change of alignment does not move them by itself. Texts pass through setContentText(),
 * which fits each to the room in its table row.
 */
#include "battle/ZvProfile.h"

#include "core/Format.h"
#include "core/Pictures.h"
#include "model/RoleV2.h"

namespace {

struct LineLook {
    int size;
    Color ink;
    Point anchor;
    Point offset; ///< from the card's centre
    int room;
};

constexpr int wholeWidth = 126;
// Speed and luck share the lowest row: one starts at -63 and the other ends at 63, so with 63 of
// room each they meet at the centre without overlapping.
constexpr int halfWidth = wholeWidth / 2;

/// In the order of ZvProfile::Line.
constexpr LineLook lineLooks[] = {
    {24, {255, 255, 51}, Anchor::centre, {0, 17}, wholeWidth},
    {18, {255, 204, 204}, Anchor::centre, {0, -6}, wholeWidth},
    {18, {204, 255, 255}, Anchor::centre, {0, -23}, wholeWidth},
    {18, {204, 204, 204}, Anchor::topLeft, {-halfWidth, 52}, wholeWidth},
    {18, Ink::white, Anchor::topLeft, {-halfWidth, -32}, halfWidth},
    {18, Ink::white, Anchor::topRight, {halfWidth, -32}, halfWidth},
};

} // namespace

ZvProfile::ZvProfile(const std::string& picture)
    : m_pSpriteBackGround(addChild(make<Sprite>(ZvFunc::getImageFromFile(picture)))) {
    setSize({});
    m_pSpriteBackGround->setTag(0);
    createTtf();
}

void ZvProfile::createTtf() {
    for (const LineLook& look : lineLooks)
        m_lines.push_back(addLabel(*this, {.color = look.ink, .anchor = look.anchor, .depth = 2}));
}

void ZvProfile::onEnter() {
    // One unit inwards from the edge: a card at the left and top is moved by (1, -1), one at the
    // right is not moved sideways.
    const Point offTheEdge{m_nAlignX == Placement::leftOrTop, -(m_nAlignY == Placement::leftOrTop)};
    const Point centre =
        (placedCentre(m_pSpriteBackGround->size(), m_nAlignX, m_nAlignY) + offTheEdge).truncated();
    m_pSpriteBackGround->setPosition(centre);
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        m_lines[i]->setPosition(centre + lineLooks[i].offset);
    // The card opens from four fifths of its height to full height in half a second.
    setScale({1, 0.8f});
    runAction(Action::scaleTo(0.5f, {1, 1}));
}

void ZvProfile::setTextColor(Line line, Color color) {
    m_lines[static_cast<int>(line)]->setColor(color);
}

void ZvProfile::setContentText(Line line, const std::string& text) {
    const int index = static_cast<int>(line);
    setTextToFit(*m_lines[index], text, lineLooks[index].size, {lineLooks[index].room, 0});
}

void ZvProfile::describe(const RoleV2& unit) {
    using ZvFunc::format;
    setContentText(Line::name, unit.getName());
    setContentText(Line::hp, format(Text::cardHp, unit.m_nCurHp, unit.m_nMaxHp));
    setContentText(Line::mp, format(Text::cardMp, unit.m_nCurMp, unit.m_nMaxMp));
    setContentText(Line::level, unit.getLvKindName());
    setContentText(Line::speed, format(Text::speedShort, unit.getBattlePower(Stat::speed)));
    setContentText(Line::luck, format(Text::luckShort, unit.getBattlePower(Stat::luck)));
}
