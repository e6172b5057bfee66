/*
 * Fills ten cards with one page of a ranking that the server sorts. The cards and buttons are
 * built once, with the menus locked, and the end of the panel's opening action asks for page 1.
 * Sort buttons and the pager ask in the same way, through getDataListFromNet, which locks the
 * menus until the reply or the failure handler opens them again. m_nOrderIndex ties it together:
 * it picks the disabled sort button, the kind sent to the server and the kind passed to the cards.
 */
#include "account/ZvInfoRank.h"

#include "core/Pictures.h"
#include "core/TextUtil.h"
#include "model/Lists.h"

namespace {

struct Order {
    Text caption;
    int kind;
};

// A position in this table is also m_nOrderIndex and the offset of the button's tag from
// firstOrderTag. Trophies and money must stay the first two, because firstOfferedOrder leaves them
// out by starting at 2.
constexpr std::array<Order, 8> orders{{{Text::trophies, RankKind::trophies},
                                       {Text::money, RankKind::money},
                                       {Text::kindFirst, RankKind::firstCloseness},
                                       {Text::kindMoon, RankKind::firstCloseness + 1},
                                       {Text::kindFire, RankKind::firstCloseness + 2},
                                       {Text::kindWind, RankKind::firstCloseness + 3},
                                       {Text::kindEarth, RankKind::firstCloseness + 4},
                                       {Text::kindWater, RankKind::lastCloseness}}};

// With any slot value but 1 the buttons start at index 2, so the first has tag 1002 and the panel
// opens with kind 12.
int firstOfferedOrder() {
    constexpr int firstByCloseness = 2;
    return ZvFunc::getGInt(Slot::rankShowAll) == 1 ? 0 : firstByCloseness;
}

namespace Field {
enum { total = 2, records, subtitle, count };
}

constexpr int labelSize = 22;
constexpr int captionSize = 18;
constexpr int columns = 5;
constexpr int contentDepth = 3;

} // namespace

// The slot is read here and again in createMenu, so it must not change in between: index 0 with
// buttons that start at tag 1002 would select a button that does not exist.
ZvInfoRank::ZvInfoRank(std::string picture)
    : Panel({.picture = std::move(picture), .touchPriority = engine::menuPriority}),
      m_nOrderIndex(firstOfferedOrder()) {
    ZvFunc::loadSheet(Sheet::tools);
}

void ZvInfoRank::build() {
    createTTF();
    createMenu();
    createCards();
    // Must come last, as it reaches into both menus and the pager. The first reply or failure
    // enables them.
    setMenuEnabled(false);
}

void ZvInfoRank::createTTF() {
    const Label* title = addLabel(*this, {.text = Text::rankingsTitle,
                                          .size = labelSize,
                                          .color = Ink::yellow,
                                          .anchor = Anchor::topLeft,
                                          .at = leftTop(15, -15),
                                          .depth = contentDepth});
    m_pSubtitle = addLabel(*this, {.color = {204, 255, 255},
                                   .anchor = Anchor::topLeft,
                                   .at = title->position() + Point{title->width() + 7, 0},
                                   .depth = contentDepth});
    m_pStatusLabel = addChild(make<StatusLine>(Anchor::bottomLeft, leftBottom(18, 12)), contentDepth);
}

void ZvInfoRank::createMenu() {
    m_pMenu = addMenu(*this, contentDepth);
    addButton(*m_pMenu, {.tag = Tag::closed,
                         .anchor = Anchor::bottomRight,
                         .at = rightBottom(-12, 12),
                         .caption = {{Text::close, captionSize}},
                         .onPress = guard(&ZvInfoRank::closeZv)});
    // The captions keep the table's order, since btnOrderbyClicked takes a button's tag minus
    // firstOrderTag as the table index even when the first two are left out.
    std::vector<Wording> captions;
    for (int index = firstOfferedOrder(); index < std::ssize(orders); ++index)
        captions.emplace_back(orders[index].caption);
    addSortKeys(*m_pMenu, leftTop(15, -50), firstOrderTag + firstOfferedOrder(), captions, captionSize,
                guard(&ZvInfoRank::btnOrderbyClicked));
    // A turned page goes straight to getDataListFromNet, so it keeps the sort order in force.
    m_pPager = addChild(make<Pager>(Pager::Description{.at = rightTop(-15, -15),
                                                       .perPage = perPage,
                                                       .retries = true,
                                                       .onTurn = guard(&ZvInfoRank::getDataListFromNet)}),
                        contentDepth);
}

void ZvInfoRank::createCards() {
    m_pCardMenu = addMenu(*this, 7);
    for (int i = 0; i < perPage; ++i) {
        RankCard* card = m_cards[i] = m_pCardMenu->addChild(make<RankCard>());
        card->setTag(firstCardTag + i);
        card->setPosition(leftTop(13, -90) + gridOffset(*card, i, columns, {3, 2}));
    }
}

// setOrderBtnEnable has to follow the call that switches the whole menu, which would otherwise
// enable the current sort button again.
void ZvInfoRank::setMenuEnabled(bool enabled) {
    ZvFunc::setMenuChildrenEnable(m_pMenu, enabled);
    setOrderBtnEnable();
    m_pPager->setEnabled(enabled);
    m_pCardMenu->setEnabled(enabled);
    Panel::setMenuEnabled(enabled);
}

void ZvInfoRank::setOrderBtnEnable() {
    choose(*m_pMenu, firstOrderTag + m_nOrderIndex);
    m_pMenu->childByTag<MenuItem>(firstOrderTag + m_nOrderIndex)->setEnabled(false);
}

// Tag 1003 gives index 3, which is kind 13. The pager is reset first, because the former order's
// page and total do not hold for the new one.
void ZvInfoRank::btnOrderbyClicked(int tag) {
    m_nOrderIndex = tag - firstOrderTag;
    m_pPager->show(0, 0);
    getDataListFromNet(1);
}

int ZvInfoRank::kind() const {
    return orders[m_nOrderIndex].kind;
}

void ZvInfoRank::getDataListFromNet(int page) {
    setMenuEnabled(false);
    m_pStatusLabel->show(Text::loading);
    getHttpData(page);
}

// The page travels in the handler's capture. kind() is read again when the reply comes and still
// matches the request, since the sort buttons are disabled meanwhile.
void ZvInfoRank::getHttpData(int page) {
    // The name is the tip's too: only the path tells the two services apart.
    send({.name = "zv_sh_paytip",
          .path = Text::pathRankings,
          .line = RequestLine::languageHead().add(TextSlot::sessionId, TextSlot::deviceSerial,
                                                  ZvFunc::G_nFmMode, kind(), page, "e"),
          .minFields = Field::count,
          .resend = true,
          .onSuccess =
              hold([this, page](const ReplyLine& reply) { onHttpRequestCompletedGetData(page, reply); }),
          .onFailed = hold([this] {
              // The cards are not touched, so they still show the last page that arrived.
              m_pStatusLabel->show(Text::networkFailed);
              m_pPager->show(m_pPager->page(), 0);
              setMenuEnabled(true);
          })});
}

void ZvInfoRank::onHttpRequestCompletedGetData(int page, const ReplyLine& reply) {
    const int total = reply.number(Field::total);
    // With a total below 1 the records field is ignored and an empty list is read.
    const std::vector<ZvRank> ranks = ZvRank::readList(total >= 1 ? reply.text(Field::records) : "");
    // Goes over all ten cards, not just the records received, so that a short last page leaves no
    // army of the former page standing.
    for (int i = 0; i < perPage; ++i)
        m_cards[i]->show(recordAt(ranks, i), kind());
    setTextToFit(*m_pSubtitle, reply.text(Field::subtitle), labelSize,
                 m_pPager->roomBefore(m_pSubtitle->position()));
    m_pStatusLabel->show({});
    m_pPager->show(page, total);
    setMenuEnabled(true);
}
