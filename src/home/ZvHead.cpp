/*
 * Shows the army's and home's names at the left and six titled values in two rows of three beside
 * them, with a button for raising the army's level. init makes the value labels and the button,
 * and layOut places them and adds the names. Texts are shrunk to the room measured during layout,
 * so values are to be shown after it. resetInfo then refreshes one item or all of them from the
 * stored data.
 */
#include "home/ZvHead.h"

#include "core/Anchors.h"
#include "core/Format.h"
#include "core/ZvEnv.h"
#include "model/Army.h"

namespace {

constexpr int itemCount = 6;
constexpr int columnCount = 3;
constexpr int firstColumnX = 250;
constexpr int titleSize = 18;
constexpr int valueSize = titleSize - 2;
constexpr int nameSize = 20;
constexpr float gap = 5; ///< between a title and its value
/// The server says "no date" in at most this many bytes.
constexpr std::size_t longestNonDate = 5;

} // namespace

void ZvHead::init() {
    // The place in m_items, the text counted from Text::money and the number of the HeadItem must
    // keep the same order, as the number is used as an index.
    for (int i = 0; i < itemCount; ++i)
        m_items.push_back(
            {addLabel(*this, {.text = Text::money + i, .size = titleSize, .anchor = Anchor::top, .depth = 2}),
             addLabel(*this, {.size = valueSize, .color = valueColor, .anchor = Anchor::left, .depth = 2})});
    m_pMenu = addMenu(*this, 3);
    m_pBtnLevelUp = addButton(*m_pMenu, {.pictures = {"btnhead_p.png", "btnhead.png", "btnhead_d.png"},
                                         .tag = levelUpTag,
                                         .anchor = Anchor::left,
                                         .caption = {{.text = Text::armyLevelUp, .size = titleSize + 4}},
                                         .onPress = guard([this](int tag) {
                                             // Switched off before the press is reported, so that
                                             // a second press cannot send it again. The menu stays
                                             // off until setMenuEnable turns it on.
                                             setMenuEnable(false);
                                             sendMsgToParent(tag);
                                         }),
                                         .scale = 0.75f});
}

void ZvHead::layOut() {
    const Point corner = stretchAcross();
    m_pArmyName = addName(Text::armyNameTitle, corner + Point{3, -5}, {255, 255, 0});
    m_pHomeName = addName(Text::homeNameTitle, corner + Point{3, -28}, {255, 204, 153});
    // Must run before the names are shown, because it sets m_namesEnd, which limits their width.
    setTtfPos();
    showName(m_pArmyName, EnvKey::armyName);
    showName(m_pHomeName, EnvKey::homeName);
    showVipDateAuto();
}

// Adds the title and its frame but returns only the empty label for the name, which starts 5
// points after the title.
Label* ZvHead::addName(Text title, Point at, Color color) {
    const Label* label = addLabel(
        *this, {.text = title, .size = nameSize - 2, .anchor = Anchor::topLeft, .at = at, .depth = 2});
    addFrameBehind(*label);
    return addLabel(*this, {.size = nameSize,
                            .color = color,
                            .anchor = Anchor::topLeft,
                            .at = at + Point{label->width() + gap, 0},
                            .depth = 2});
}

Sprite* ZvHead::addFrameBehind(const Label& title) {
    return addSprite(
        *this, {.picture = "frmtitleh.png", .at = title.boundingBox().centre(), .scale = 0.7f, .depth = 1});
}

// Fills the rows from left to right. In a view 800 wide a column has (800 - 250) / 3 = 183 points,
// so item 4 stands in column 1 of row 1, at x = 433 and one row height below the first row.
void ZvHead::setTtfPos() {
    const int columnWidth =
        static_cast<int>(ZvFunc::getVisibleRect().size.width - firstColumnX) / columnCount;
    const float rowHeight = m_items.front().title->height() + 2;
    for (int i = 0; i < itemCount; ++i) {
        const Item& item = m_items[i];
        item.title->setPosition(ZvFunc::leftTop() + Point{firstColumnX + i % columnCount * columnWidth,
                                                          -4 - i / columnCount * rowHeight});
        Sprite* frame = addFrameBehind(*item.title);
        item.value->setPosition(frame->boundingBox().at(Anchor::right) + Point{gap, 0});
        // Set anew on each turn, but the same each time, since all frames use one picture at one
        // scale.
        m_valueRoom = columnWidth - frame->boundingBox().size.width - gap;
        // The names must end before the frame of the first title, the leftmost of the six.
        if (i == 0)
            m_namesEnd = frame->boundingBox().left() - gap;
        if (i == static_cast<int>(HeadItem::vipDate))
            m_pVipFrame = frame;
    }
    const Label& level = *itemOf(HeadItem::armyLevel).value;
    m_pBtnLevelUp->setPosition(level.position() + Point{level.width() + 15, 0});
}

// HeadItem::all has no case of its own and arrives at the default, which calls this method for
// each item. Every item in that list needs its own case, or the call would never end.
void ZvHead::resetInfo(HeadItem item) {
    using enum HeadItem;
    switch (item) {
    case money: showValue(item, shZvEvn.getStringForKey(EnvKey::money)); break;
    case heads: showValue(item, shZvEvn.getStringForKey(EnvKey::heads)); break;
    case diamonds: showValue(item, shZvEvn.getStringForKey(EnvKey::diamonds)); break;
    case armyLevel: showValue(item, shZvEvn.getStringForKey(EnvKey::armyLevel)); break;
    case roleCount: showRoleNum(); break;
    case vipDate:
        showValue(item, shZvEvn.getStringForKey(EnvKey::vipDate));
        // A new date can change whether there is one to show, so the visibility is decided again.
        showVipDateAuto();
        break;
    case armyName: showName(m_pArmyName, EnvKey::armyName); break;
    case homeName: showName(m_pHomeName, EnvKey::homeName); break;
    default:
        for (const HeadItem each :
             {armyName, homeName, money, heads, diamonds, armyLevel, roleCount, vipDate})
            resetInfo(each);
    }
}

void ZvHead::showValue(HeadItem item, const std::string& value) {
    setTextToFit(*itemOf(item).value, value, valueSize, {m_valueRoom, 0});
}

// The name labels are made in layOut, so a null one is passed over. The room runs from the label's
// own left edge to m_namesEnd, which leaves less for the name with the longer title.
void ZvHead::showName(Label* label, std::string_view key) {
    if (!label)
        return;
    const float room = m_namesEnd - label->position().x;
    setTextToFit(*label, shZvEvn.getStringForKey(key), nameSize, {room, 0});
}

void ZvHead::showRoleNum() {
    // The limit depends only on whether the VIP level is above 0, so levels 1 and 5 show the same
    // one.
    showValue(HeadItem::roleCount, ZvFunc::format("%d/%d", shZvEvn.getIntegerForKey(EnvKey::roleCount),
                                                  ZvFunc::roleLimit(ZvFunc::getVipLevel() > 0)));
}

// Title, value and frame go together, as a frame left alone would show as an empty box.
void ZvHead::showVipDate(bool shown) {
    itemOf(HeadItem::vipDate).title->setVisible(shown);
    itemOf(HeadItem::vipDate).value->setVisible(shown);
    if (m_pVipFrame)
        m_pVipFrame->setVisible(shown);
}

void ZvHead::showVipDateAuto() {
    // Goes by length alone: a text of 5 bytes or an empty one hides the item, and a date such as
    // 2000-01-01 with its 10 bytes shows it.
    showVipDate(shZvEvn.getStringForKey(EnvKey::vipDate).size() > longestNonDate);
}
