// How the equipment chooser looks: the chosen item and its values above, a page of the army's items below.
#include "army/Layout.h"
#include "army/ZvMyEquList.h"
#include "core/Format.h"
#include "model/Lists.h"

#include <algorithm>
#include <ranges>
#include <span>

using ItemCard::margin;
using UseState = ZvEquIndex::UseState;

namespace {

constexpr int labelSize = 22;
constexpr int buttonSize = 18;
constexpr int contentDepth = 3;
// Puts the row menu above the rest of the content.
constexpr int rowsDepth = 7;
constexpr float keyGap = 5;
constexpr float statusHeight = 30;
constexpr PagerTags pagerTags{Tag::textPages.previous, Tag::textPages.next, 990};

namespace CardTag {
// Numbered on from the name's tag, so that the labels of one card do not share a tag.
enum { level = ItemCard::nameTag + 1, state };
}

// A line of the value table: its caption and the key under which the item holds the number.
struct Value {
    Text name;
    EquKey key;
};

/// Two columns, the left one first.
constexpr Value values[] = {
    {Text::chooserLevel, EquKey::level},
    {Text::chooserAttack, EquKey::attack},
    {Text::chooserRangedAttack, EquKey::farAttack},
    {Text::chooserMagicAttack, EquKey::ceAttack},
    {Text::chooserSpeed, EquKey::speed},
    {Text::chooserExperience, EquKey::exp},
    {Text::chooserDefence, EquKey::defence},
    {Text::chooserRangedDefence, EquKey::farDefence},
    {Text::chooserMagicDefence, EquKey::ceDefence},
    {Text::chooserLuck, EquKey::luck},
};
// The table's length must stay a multiple of this, because createTTF() measures the names in full
// columns and would otherwise read past the last one.
constexpr int valuesPerColumn = 5;
// Entry 7, the ranged defence, falls in column 1, row 2, and so goes to x = 290 + 130 = 420, y =
// -73 - 54 = -127.
constexpr Point firstValue{290, -73};
constexpr Point valueStep{130, -27};
/// Between a column's longest name and its values.
constexpr float valueGap = 8;

// Only adds children, so the caller has to empty the card first.
void fillCard(MenuItem& card, const OwnedItem& item, float pictureScale) {
    const float width = card.width() - 2 * margin;
    addSpriteIfCached(card, {.picture = item.master.getEqPic(),
                             .at = card.size().at(Anchor::centre).truncated(),
                             .scale = pictureScale,
                             .tag = ItemCard::pictureTag});
    Label* level = addLabel(
        card,
        {.anchor = Anchor::topRight, .at = {margin + width, card.height() - margin}, .tag = CardTag::level});
    // Must be done before the name is added, since the name gets whatever width the fitted level
    // leaves. On a card 100 wide with a margin of 4, the level may take up to 46; if it needs 20,
    // the name has 92 - 20 - 4 = 68.
    setTextToFit(*level, item.levelText(), buttonSize - 1, {width / 2, 0});
    ItemCard::addName(card, item.master.getEqName(), buttonSize + 2, width - level->width() - margin);
}

// The item is consulted only for the wearer's name. A state without a case of its own, such as
// free, gives an empty wording.
Wording stateText(UseState state, const OwnedItem& item) {
    switch (state) {
    case UseState::wornByThisRole: return Text::itemChosen;
    case UseState::wornByAnother: return ZvFunc::format(Text::wornBy, item.wearerName());
    case UseState::notAllowed: return Text::itemNotWearable;
    default: return {};
    }
}

} // namespace

// Cards and values start out blank. Once the sync has succeeded, its handler fills them and
// resume() turns the menus on again.
void ZvMyEquList::build() {
    createTTF();
    createBtn();
    createEquList();
    // There is nothing to choose from before the sync, and no other request may overtake it.
    setMenuEnabled(false);
}

void ZvMyEquList::createTTF() {
    const auto add = [this](const Wording& text, Color color, Point at) {
        return addLabel(*this, {.text = text,
                                .size = labelSize,
                                .color = color,
                                .anchor = Anchor::topLeft,
                                .at = at,
                                .depth = contentDepth});
    };
    add(ZvFunc::format(Text::chooserTitle, nameOf(m_slot.m_nEquType)), {0, 153, 255}, leftTop(10, -12));
    m_pStatusLabel = addChild(make<StatusLine>(Anchor::topLeft, leftTop(10, -40)), contentDepth);
    std::vector<const Label*> names;
    // All the names are made before any value, because the values' place depends on the width of
    // the names.
    for (int i = 0; i < std::ssize(values); ++i)
        names.push_back(add(values[i].name, {255, 102, 0},
                            leftTop(firstValue.x + valueStep.x * (i / valuesPerColumn),
                                    firstValue.y + valueStep.y * (i % valuesPerColumn))));
    // The values of a column line up after its longest name, whatever the language makes of the names.
    float indent = 0;
    for (int i = 0; i < std::ssize(values); ++i) {
        // Measured afresh at entries 0 and 5, so each column has its own indent. If the longest
        // name on the left is 80 wide, the values there start at x = 290 + 80 + 8 = 378.
        if (i % valuesPerColumn == 0)
            indent = std::ranges::max(std::span(names).subspan(i, valuesPerColumn) |
                                      std::views::transform(&Label::width)) +
                     valueGap;
        // Added in the table's order, which lets setEquPlusData() use one index for both the table
        // and the labels.
        m_valueLabels.push_back(add("0", Ink::white, names[i]->position() + Point{indent, 0}));
    }
}

// The keys share one menu, which therefore comes first. Some are placed by the measured size of a
// neighbour, so cancel must be made before OK, and "show all" before "show usable".
void ZvMyEquList::createBtn() {
    m_pMenu = addMenu(*this, contentDepth);
    const auto addTitleKey = [this](int tag, Text caption, Point at, TagHandler onPress) {
        return addButton(*m_pMenu, {.pictures = buttonPictures("btn_empty4828"),
                                    .tag = tag,
                                    .anchor = Anchor::topRight,
                                    .at = at,
                                    .caption = {{caption, buttonSize}},
                                    .onPress = std::move(onPress)});
    };
    const MenuItem* close =
        addTitleKey(Tag::closed, Text::cancel, rightTop(-10, -10), guard(&ZvMyEquList::zvExit));
    addTitleKey(saveTag, Text::ok, leftOf(*close, keyGap), guard(&ZvMyEquList::doSave));

    const auto addKey = [this](int tag, Text caption, Point at, TagHandler onPress) {
        return addButton(*m_pMenu, {.pictures = {"btn7630p.png", "btn7630.png", "btn7630d.png"},
                                    .tag = tag,
                                    .anchor = Anchor::topLeft,
                                    .at = at,
                                    .caption = {{caption, buttonSize}},
                                    .onPress = std::move(onPress)});
    };
    // One handler for two controls: the clear key and a press on the chosen item's card.
    const TagHandler takeOff = guard(&ZvMyEquList::clearShowingEqu);
    addKey(levelUpTag, Text::upgrade, leftTop(12, -73), guard(&ZvMyEquList::getLvUpEquInfo));
    addKey(takeOffTag, Text::clear, leftTop(12, -105), takeOff);
    addKey(adviceTag, Text::equipmentAdvice, leftTop(12, -137), guard(&ZvMyEquList::getHttpMsg));
    // The two filter keys differ in tag, caption, place and the flag they hand to setFilter().
    // After both exist, the one that matches m_nFilter is marked as chosen.
    const auto addFilter = [this](int tag, Text caption, Point at, bool usableOnly) {
        return addChoice(*m_pMenu, Choices::wideKey,
                         {.tag = tag,
                          .anchor = Anchor::topLeft,
                          .at = at,
                          .caption = {{caption, buttonSize}},
                          .onPress = guard([this, usableOnly] { setFilter(usableOnly); })});
    };
    const MenuItem* all = addFilter(showAllTag, Text::showAll, leftBottom(12, 190), false);
    addFilter(usableTag, Text::showUsable, all->position() + Point{all->width() + keyGap, 0}, true);
    ::choose(*m_pMenu, m_nFilter ? usableTag : showAllTag);

    // Stays empty until setShowingEqu() fills it.
    m_pChosenCard = addButton(*m_pMenu, {.pictures = buttonPictures("btntool"),
                                         .anchor = Anchor::topLeft,
                                         .at = leftTop(90, -71),
                                         .onPress = takeOff});
    // Turning a page calls setEquList(), which reports the page back through show(). The page size
    // must equal the number of cards made in createEquList(), or items would be skipped or
    // repeated between pages.
    m_pager = addChild(make<Pager>(Pager::Description{.at = rightBottom(-12, 190),
                                                      .perPage = m_nRowsPerPage,
                                                      .tags = pagerTags,
                                                      .blankWhenEmpty = true,
                                                      .onTurn = guard(&ZvMyEquList::setEquList)}),
                       contentDepth);
}

// Makes one fixed set of cards that every page reuses. They start disabled, and setEquList()
// enables those whose item can be taken. The tag gives a card's place on the page, not the item it
// shows.
void ZvMyEquList::createEquList() {
    m_pRowMenu = addMenu(*this, rowsDepth);
    Point at = leftBottom(9, 9);
    for (int i = 0; i < m_nRowsPerPage; ++i) {
        const MenuItem* card =
            addButton(*m_pRowMenu, {.pictures = buttonPictures("btntool"),
                                    .tag = firstRowTag + i,
                                    .anchor = Anchor::bottomLeft,
                                    .at = at,
                                    .onPress = guard(&ZvMyEquList::buttonPlayerList1Callback),
                                    .enabled = false});
        // Steps by the real width: cards 80 wide stand at x = 9, 90, 171 and so on.
        at.x += card->width() + 1;
    }
}

void ZvMyEquList::showStatus(const Wording& status) {
    // Leaves 10 free at either side of the panel.
    m_pStatusLabel->show(status, {frame().size.width - 20, statusHeight});
}

// Redraws the chosen card and the values from m_nCurEaid. If no item is found under that id, the
// card is left empty and the values go to zero.
void ZvMyEquList::setShowingEqu() {
    const auto item = OwnedItem::find(m_nCurEaid);
    m_pChosenCard->removeAllChildren();
    if (item)
        fillCard(*m_pChosenCard, *item, 0.9f);
    // The pointer is used during the call only and is not kept.
    setEquPlusData(item ? &item->data : nullptr);
}

// Takes null for "no item".
void ZvMyEquList::setEquPlusData(const ZvEquData* item) {
    for (int i = 0; i < std::ssize(values); ++i) {
        const EquKey key = values[i].key;
        const int number = item ? (*item)[key] : 0;
        // Keys from EquKey::attack upwards are written with a sign: 12 becomes "+12", and an item
        // without any attack shows "+0". With no item each value is a plain "0".
        const bool isBonus = item && key >= EquKey::attack;
        // The left column's values end before the right column's names.
        const float end =
            i < valuesPerColumn ? leftTop(firstValue.x + valueStep.x - valueGap, 0).x : rightTop(-10, 0).x;
        // A left value that starts at x = 378 has to end at 290 + 130 - 8 = 412, so it gets 34.
        // Right values may run to 10 short of the panel's edge.
        const float room = end - m_valueLabels[i]->position().x;
        setTextToFit(*m_valueLabels[i], isBonus ? ZvFunc::format("%+d", number) : std::to_string(number),
                     labelSize, {room, 0});
    }
}

void ZvMyEquList::setEquList(int page) {
    // Pages count from 1: with six cards to a page, page 2 starts at index 6.
    int index = (page - 1) * m_nRowsPerPage;
    for (MenuItem* card : m_pRowMenu->items()) {
        // The index moves on for each card, filled or not. Past the end of the list there is no
        // record and row is null.
        const ZvEquIndex* row = recordAt(m_aEquIndex, index++);
        // A missing record is looked up as id 0, which must find nothing, since row is read
        // without a check once an item is found.
        const auto item = OwnedItem::find(row ? row->m_nEaid : 0);
        card->removeAllChildren();
        // Set before the empty cards are skipped, so that a card left over from a fuller page is
        // switched off too. Items that are worn or not allowed are shown but cannot be pressed.
        card->setEnabled(item && row->m_nUseState == UseState::free);
        if (!item)
            continue;
        fillCard(*card, *item, 0.8f);
        // Free items get this label as well, with an empty text.
        Label* state = addLabel(*card, {.color = Ink::red,
                                        .anchor = Anchor::bottom,
                                        .at = {card->width() / 2, margin},
                                        .tag = CardTag::state});
        setTextToFit(*state, stateText(row->m_nUseState, *item), buttonSize - 4,
                     {card->width() - 2 * margin, 0});
    }
    // The total is the number of records, so one whose item was not found still takes up a blank
    // card and counts towards the pages.
    m_pager->show(page, static_cast<int>(m_aEquIndex.size()));
    setSpecialBtnEnable();
}
