/*
 * Shows one army of a ranking on a card that is made once and filled again and again. The
 * constructor creates the labels, and show() replaces their texts and stacks them from the top
 * down, each placed by the height of the one above it. A label must therefore have its text before
 * the next one is placed.
 */
#include "account/RankCard.h"

#include "core/Format.h"

namespace {

// The other sizes follow from this one: 22 for the name, 16 for the value and 15 for the small
// marks.
constexpr int baseSize = 17;
constexpr int nameSize = baseSize + 5;
constexpr int valueSize = baseSize - 1;
constexpr int smallSize = baseSize - 2;
constexpr float margin = 5;

struct Mark {
    Text text;
    Color color;
};

// The index is the standing's number in the ranking, from 0 to 3, so the order matters.
constexpr std::array<Mark, 4> standings{{{Text::standingRecruit, {255, 102, 204}},
                                         {Text::standingVeteran, {255, 102, 204}},
                                         {Text::standingElite, {255, 255, 0}},
                                         {Text::standingLegend, {0, 255, 255}}}};
constexpr Mark player{Text::rankPlayerArmy, {102, 255, 153}};
constexpr Mark computer{Text::rankComputerArmy, {255, 255, 204}};
constexpr Color vipGold{255, 204, 0};

void showMark(Label& label, const Mark& mark, int size, float room) {
    setTextToFit(label, mark.text, size, {room, 0});
    label.setColor(mark.color);
}

// Where a label with a top left anchor should go to stand under this one. Heights count upwards:
// at y 100 and 20 high, the next starts at 100 - 20 - 5 = 75, with the same x.
Point below(const Label& label) {
    return label.position() - Point{0, label.height() + margin};
}

} // namespace

RankCard::RankCard() : MenuItemImage({"rolelongbtn.png"}, nullptr) {
    setAnchor(Anchor::topLeft);
    // A card cannot be pressed until show() gives it an army.
    setEnabled(false);
    m_pName = addLabel(*this, {.anchor = Anchor::topLeft, .at = {margin, height() - margin}, .tag = 9901});
    m_pLevel = addLabel(*this, {.color = {255, 204, 204}, .anchor = Anchor::topLeft, .tag = 9902});
    m_pValue =
        addLabel(*this, {.color = {153, 255, 255}, .at = {width() / 2, height() / 2 - 20}, .tag = 9903});
    m_pStanding = addLabel(*this, {.size = smallSize, .anchor = Anchor::topLeft, .tag = 9905});
    m_pOwner = addLabel(*this, {.size = smallSize, .anchor = Anchor::topRight, .tag = 9906});
}

void RankCard::show(const ZvRank* rank, int kind) {
    setEnabled(rank != nullptr);
    // Cleared even when there is an army to show, because a standing out of range writes nothing
    // and would otherwise leave the previous army's in place.
    for (Label* label : {m_pName, m_pLevel, m_pValue, m_pStanding, m_pOwner})
        label->setText("");
    if (!rank)
        return;

    const float across = width() - 2 * margin;
    setTextToFit(*m_pName, rank->getName(), nameSize, {across, 30});
    m_pName->setColor(rank->getNumPub(ZvRank::vipLevel) > 0 ? vipGold : Ink::white);
    setTextToFit(*m_pLevel, ZvFunc::format(Text::rankArmyLevel, rank->getNumPub(ZvRank::armyLevel)), baseSize,
                 {across - margin, 0});
    m_pLevel->setPosition(below(*m_pName) + Point{margin, 0});
    setTextToFit(*m_pValue, rank->valueText(kind), valueSize, {across, 0});

    // The standing and the owner share no line: side by side, "Veteran" and "Computer" fill the card to its
    // rim. The owner stands as far from the right edge as the standing from the left.
    m_pStanding->setPosition(below(*m_pLevel));
    // The name starts at 5 and the level 5 further in, and the standing takes over the level's x,
    // so this is 10. Keeping it clear on both sides leaves the width less 20 for either mark.
    const float indent = m_pStanding->position().x;
    if (const int standing = rank->getNumPub(ZvRank::standing);
        standing >= 0 && standing < std::ssize(standings))
        showMark(*m_pStanding, standings[standing], smallSize, width() - 2 * indent);
    // Adding the margin cancels the gap that below() leaves, so the owner follows directly under
    // the standing.
    m_pOwner->setPosition({width() - indent, below(*m_pStanding).y + margin});
    showMark(*m_pOwner, rank->getNumPub(ZvRank::isPlayer) != 0 ? player : computer, smallSize,
             width() - 2 * indent);
    // The value is placed by its middle, so half its height is taken off as well. below() has
    // already left one margin, and the second makes the gap 10.
    const float underOwner = below(*m_pOwner).y - margin - m_pValue->height() / 2;
    // The smaller y is the lower place. On a card 200 high the value normally stands at 80; if the
    // lines above reach down so far that underOwner is 70, it moves to 70 and does not overlap
    // them.
    m_pValue->setPosition({width() / 2, std::min(height() / 2 - 20, underOwner)});
}
