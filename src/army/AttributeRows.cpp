/*
 * Lays out a caption and a value label for each row of a table, then writes the role's values into
 * the labels. The constructor makes the labels empty and fills them in a second pass through
 * reShowPlayerInfo(). Later refreshes find a label by its tag, which follows from the attribute's
 * place in the table. The role is held by reference and read afresh at each refresh, but nothing
 * here watches it, so whoever changes it must ask for the redraw.
 */
#include "army/AttributeRows.h"

#include "army/RoleCard.h"
#include "core/Format.h"
#include "model/RoleV2.h"

namespace {

constexpr int fontSize = 18;
// The tags run from 597 for the name to 612 for the resistances.
constexpr int firstValueTag = 597;
constexpr float leftColumn = 15;
constexpr float rightColumn = 175;
constexpr float rightEdge = 336;
constexpr float valueGap = 4;

// One caption with its value. x and y are relative to the node, with y growing upwards, so rows
// further down have lower values.
struct Row {
    Attribute attribute;
    Text caption;
    float x;
    float y;
    int line; ///< how many lines below y
};

/// In the order of their tags.
constexpr Row rows[] = {
    {Attribute::name, Text::attributeName, leftColumn, -47, 0},
    {Attribute::level, Text::attributeLevel, leftColumn, -51, 1},
    {Attribute::exp, Text::attributeExperience, leftColumn, -93, 0},
    {Attribute::hp, Text::attributeHp, leftColumn, -93, 1},
    {Attribute::attack, Text::attributeAttack, leftColumn, -93, 2},
    {Attribute::farAttack, Text::attributeRangedAttack, leftColumn, -93, 3},
    {Attribute::ceAttack, Text::attributeMagicAttack, leftColumn, -93, 4},
    {Attribute::speed, Text::attributeSpeed, leftColumn, -93, 5},
    {Attribute::strongAgainst, Text::attributeStrongAgainst, leftColumn, -93, 6},
    {Attribute::fame, Text::attributeFame, rightColumn, -93, 0},
    {Attribute::mp, Text::attributeMp, rightColumn, -93, 1},
    {Attribute::defence, Text::attributeDefence, rightColumn, -93, 2},
    {Attribute::farDefence, Text::attributeRangedDefence, rightColumn, -93, 3},
    {Attribute::ceDefence, Text::attributeMagicDefence, rightColumn, -93, 4},
    {Attribute::luck, Text::attributeLuck, rightColumn, -93, 5},
    {Attribute::resists, Text::attributeResists, rightColumn, -93, 6},
};

} // namespace

AttributeRows::AttributeRows(const RoleV2& role, Point leftTop, bool withCurrent)
    : m_role(role), m_withCurrent(withCurrent) {
    setPosition(leftTop);
    Point cell; // the size of the first caption, which the others line up with
    for (const Row& row : rows) {
        // With a first caption 72 wide and 21 high, the HP caption goes to y = -93 - 21 = -114 and
        // its value starts at x = 15 + 72 + 4 = 91.
        const Label* caption = addLabel(*this, {.text = row.caption,
                                                .size = fontSize,
                                                .color = {255, 255, 204},
                                                .anchor = Anchor::topLeft,
                                                .at = {row.x, row.y - row.line * cell.y}});
        if (cell == Point{})
            cell = caption->size().at(Anchor::topRight).truncated();
        // Anchored at its middle, so that a value which had to shrink stays level with its caption.
        addLabel(*this, {.size = fontSize,
                         .color = {204, 255, 255},
                         .anchor = Anchor::left,
                         .at = caption->boundingBox().at(Anchor::left) + Point{cell.x + valueGap, 0},
                         .tag = tagOf(row.attribute)});
    }
    showHead();
    // Must follow the loop, because it looks up the value labels by tag and uses them without a
    // null check.
    reShowPlayerInfo();
}

// The tag comes from the position in the table, not from the enum's number: mp is 0 in the enum
// but stands at index 10, so its tag is 607. An attribute missing from the table would get 613,
// which no label here has.
int AttributeRows::tagOf(Attribute attribute) {
    return firstValueTag + static_cast<int>(std::ranges::find(rows, attribute, &Row::attribute) - rows);
}

void AttributeRows::showHead() {
    constexpr float width = 48;
    // If no sprite comes back, the place stays empty. Otherwise one factor scales both directions,
    // so a picture 96 wide is halved and keeps its proportions.
    if (Sprite* head = addSpriteIfCached(
            *this, {.picture = headPicture(m_role), .anchor = Anchor::topLeft, .at = {rightColumn, -25}}))
        head->setScale(width / head->width());
}

// With 30 of 50 left this gives "30/50", or just "50" when current values are not wanted.
std::string AttributeRows::gaugeText(int current, int maximum) const {
    return m_withCurrent ? ZvFunc::format("%d/%d", current, maximum) : std::to_string(maximum);
}

// Gives the value without the equipment's share, which reShowPlayerSingleInfo() appends.
std::string AttributeRows::valueText(Attribute attribute) const {
    const auto number = [&](RoleKey key) { return std::to_string(m_role[key]); };
    switch (attribute) {
    case Attribute::mp: return gaugeText(m_role.m_nCurMp, m_role.m_nMaxMp);
    case Attribute::attack: return number(RoleKey::attack);
    case Attribute::defence: return number(RoleKey::defence);
    case Attribute::farAttack: return number(RoleKey::farAttack);
    case Attribute::farDefence: return number(RoleKey::farDefence);
    case Attribute::ceAttack: return number(RoleKey::ceAttack);
    case Attribute::ceDefence: return number(RoleKey::ceDefence);
    case Attribute::speed: return number(RoleKey::speed);
    case Attribute::luck: return number(RoleKey::luck);
    case Attribute::hp: return gaugeText(m_role.m_nCurHp, m_role.m_nMaxHp);
    case Attribute::name: return m_role.getName();
    case Attribute::level: return m_role.getLvKindName();
    case Attribute::exp: return number(RoleKey::exp);
    case Attribute::fame: return number(RoleKey::fame);
    case Attribute::strongAgainst: return m_role.getKezhiString();
    case Attribute::resists: return m_role.getDiKangString();
    default: return {};
    }
}

void AttributeRows::reShowPlayerSingleInfo(Attribute attribute, bool highlight) {
    std::string text = valueText(attribute);
    // The cast relies on the first ten attributes being numbered like Stat. For the six after them
    // nothing is appended as long as the call returns 0. An attack of 120 with a bonus of 15 reads
    // "120+15", and a negative bonus brings its own minus.
    if (const int bonus = m_role.getValueOnlyEqu(static_cast<Stat>(attribute)); bonus != 0)
        text += ZvFunc::format("%+d", bonus);

    Label& value = *childByTag<Label>(tagOf(attribute));
    const float left = value.position().x;
    // Values in the left column must stop short of the right column, except the level, which may
    // run on to the right edge. From x = 91 an HP value has 175 - 4 - 91 = 80 to fit in, and the
    // level has 336 - 91 = 245.
    const bool hasNeighbour = left < rightColumn && attribute != Attribute::level;
    setTextToFit(value, text, fontSize, {(hasNeighbour ? rightColumn - valueGap : rightEdge) - left, 0});
    if (highlight)
        value.setColor(Ink::red);
}

// Walks Stat and casts back, the reverse of the cast above, so both enums must keep the same
// numbering. The other six values keep their present text.
void AttributeRows::reShowPlayerAblity() {
    for (const Stat stat : allOf<Stat>)
        reShowPlayerSingleInfo(static_cast<Attribute>(stat), false);
}

void AttributeRows::reShowPlayerInfo() {
    for (const Attribute attribute : allOf<Attribute>)
        reShowPlayerSingleInfo(attribute, false);
}
