/*
 * Runs the course of a shop visit, with the goods left to the subclass. build() creates the
 * widgets with the menus off, then actionFinished() asks for page 1, and the reply fills the
 * cards. A pressed card opens the quantity dialog, which leads to a purchase or back to the shop.
 * The steps share m_nSelIndex, the chosen card, and each round has to end in finishWith(), which
 * switches the menus on again.
 */
#include "shop/Shop.h"

#include "core/TextUtil.h"
#include "core/ZvEnv.h"

namespace {

constexpr int cardsInRow = 5;
constexpr int balanceField = 2; ///< of every list and purchase reply

} // namespace

const Shop::Currency Shop::money{EnvKey::money, HeadItem::money};
const Shop::Currency Shop::diamonds{EnvKey::diamonds, HeadItem::diamonds};

// The base is initialised first, so it can still read the touch priority before the description is
// moved into its member.
Shop::Shop(std::string picture, Description description)
    : Panel({.picture = std::move(picture), .drop = 12, .touchPriority = description.touchPriority}),
      m_description(std::move(description)) {
    ZvFunc::loadSheet(m_description.sheet);
}

void Shop::build() {
    createTTF();
    createBtn();
    createPlayerList2();
    // This has to come last, as it uses the menus and the pager that the calls above create.
    setMenuEnabled(false);
}

void Shop::createTTF() {
    const Layout& layout = m_description.layout;
    m_pLabelInfo =
        addChild(make<StatusLine>(Anchor::bottomLeft, leftBottom(0, 0) + layout.status), contentDepth);
    m_pLabelTitle = addLabel(*this, {.text = m_description.title,
                                     .size = titleSize,
                                     .color = Ink::yellow,
                                     .anchor = Anchor::topLeft,
                                     .at = leftTop(0, 0) + layout.title,
                                     .depth = contentDepth});
}

void Shop::createBtn() {
    m_pMenuClose = addMenu(*this, contentDepth);
    addButton(*m_pMenuClose, {.tag = Tag::closed,
                              .anchor = Anchor::bottomRight,
                              .at = rightBottom(0, 0) + m_description.layout.closeButton,
                              .caption = {{.text = Text::close, .size = 18}},
                              .onPress = guard(&Shop::closeZv)});
    // Turning a page goes through the same request as the first load.
    m_pPager = addChild(make<Pager>(Pager::Description{.at = rightTop(-15, -15),
                                                       .perPage = m_description.layout.cards,
                                                       .retries = true,
                                                       .onTurn = guard(&Shop::getDataListFromNet)}),
                        contentDepth);
    m_pPager->setVisible(m_description.layout.paged);
}

void Shop::createPlayerList2() {
    const Layout& layout = m_description.layout;
    m_pMenuList = addMenu(*this, 7);
    // Cards start disabled and without a face; show() enables those that get an offer for sale.
    for (int i = 0; i < layout.cards; ++i) {
        MenuItem* button = addButton(*m_pMenuList, {.pictures = m_description.card.pictures,
                                                    .tag = firstCardTag + i,
                                                    .anchor = Anchor::topLeft,
                                                    .onPress = guard(&Shop::buttonList2Callback),
                                                    .enabled = false});
        button->setPosition(leftTop(0, 0) + layout.firstCard +
                            gridOffset(*button, i, cardsInRow, layout.cardGap));
        // The card refers to the look inside m_description, so that member has to stay in place as
        // long as the cards do.
        m_pListBtn.emplace_back(*button, m_description.card);
    }
}

void Shop::setMenuEnabled(bool enabled) {
    ZvFunc::setMenuChildrenEnable(m_pMenuClose, enabled);
    m_pPager->setEnabled(enabled);
    m_pMenuList->setEnabled(enabled);
    Panel::setMenuEnabled(enabled);
}

void Shop::showStatus(const Wording& words) {
    // The text ends 10 short of the close button: with its left edge at 400 and the line starting
    // at 20, the width is 370.
    const float closeButton = m_pMenuClose->items().front()->boundingBox().left();
    m_pLabelInfo->show(words, {closeButton - 10 - m_pLabelInfo->position().x, 30});
}

// The handlers must be set before this call, because the request is moved away here.
void Shop::exchange(Request request, Text waiting) {
    setMenuEnabled(false);
    showStatus(waiting);
    request.resend = true;
    send(std::move(request));
}

// Success, failure and a cancelled dialog all come through here; a path that missed it would leave
// the menus off.
void Shop::finishWith(const Wording& status) {
    showStatus(status);
    m_bDialogOpen = false;
    setMenuEnabled(true);
}

// The balance is taken from the server's reply, not worked out from price and quantity.
void Shop::bookBalance(const ReplyLine& reply) {
    shZvEvn.setIntegerForKey(m_description.currency.key, reply.number(balanceField));
    home().resetHeader(m_description.currency.headItem);
}

void Shop::getDataListFromNet(int page) {
    Request request = listRequest(page);
    request.onSuccess =
        hold([this, page](const ReplyLine& reply) { onHttpRequestCompletedGetData(page, reply); });
    // After a failure the pager gets its present page again with a total of 0, and the cards are
    // not refilled.
    request.onFailed = hold([this] {
        m_pPager->show(m_pPager->page(), 0);
        finishWith(Text::networkFailed);
    });
    exchange(std::move(request), Text::loading);
}

void Shop::onHttpRequestCompletedGetData(int page, const ReplyLine& reply) {
    bookBalance(reply);
    // The offers have to be replaced before setPlayerList2(), which asks faceOf() for them.
    m_pPager->show(page, readDataToTempArray(reply));
    setPlayerList2();
}

void Shop::setPlayerList2() {
    // Goes through the cards rather than the offers, so a short page empties the rest: with 10
    // cards and 7 offers, the last three get no face.
    for (int index = 0; OfferCard & card : m_pListBtn)
        card.show(faceOf(index++));
    finishWith({});
}

void Shop::buttonList2Callback(int tag) {
    m_bDialogOpen = true;
    setMenuEnabled(false);
    showStatus({});
    // The tag gives the index back: 6003 is card 3.
    m_nSelIndex = tag - firstCardTag;
    showInputNumDia();
}

void Shop::showInputNumDia() {
    auto dialog = make<ZvInputNum>();
    dialog->setCallbackFunc(guard(&Shop::popShowInputNumCallback));
    dialog->setUseFlag(GoodsUse::buy);
    // The dialog is filled before addChild() takes ownership of it.
    choose(m_nSelIndex, *dialog);
    addChild(std::move(dialog), 10);
}

void Shop::popShowInputNumCallback(int tag) {
    // Any other tag counts as a cancel and drops the choice.
    if (tag == Tag::done)
        return toBuyTool();
    m_nSelIndex = -1;
    finishWith({});
}

void Shop::toBuyTool() {
    // An index of -1 means that no card is chosen, and then nothing is sent.
    if (m_nSelIndex < 0)
        return finishWith(Text::nothingChosen);
    getHttpToolBuy();
}

void Shop::getHttpToolBuy() {
    Request request = purchaseRequest();
    request.onSuccess = hold(&Shop::onHttpRequestCompletedToolBuy);
    request.onFailed = hold([this] { finishWith(Text::networkFailed); });
    exchange(std::move(request), Text::loading);
}

void Shop::onHttpRequestCompletedToolBuy(const ReplyLine& reply) {
    // Booked before the goods are taken in, so receive() finds the new balance already saved.
    bookBalance(reply);
    receive(reply);
}
