/*
 * Runs the paging that the message panels share. A derived panel builds the frame once and then
 * opens a function; from there each page, the first or one turned to, takes the same way: the
 * buttons are locked, a request is sent, and the reply goes to the derived panel, whose count of
 * entries sets the pager.
 */
#include "account/MessagePanel.h"

#include "core/TextUtil.h"
#include "model/Army.h"

namespace {

constexpr int titleSize = 22;

namespace Field {
// Positions in the reply: the entries at 2 and their total at 3. The request asks for at least
// page + 1 = 3 fields, so a reply may end before the total.
enum { page = 2, total };
}

} // namespace

MessagePanel::MessagePanel(std::string picture, float drop)
    : Panel({.picture = std::move(picture), .drop = drop, .touchPriority = formPriority}) {}

// Must run before the other methods, which use the title, menu and pager made here without testing
// for null.
void MessagePanel::buildFrame(Text title, Color titleColor) {
    m_pTitle = addLabel(*this, {.text = title,
                                .size = titleSize,
                                .color = titleColor,
                                .anchor = Anchor::topLeft,
                                .at = leftTop(15, -15),
                                .alignX = AlignX::left,
                                .depth = textDepth});
    m_pMenu = addMenu(*this, menuDepth);
    addButton(*m_pMenu, {.tag = Tag::cancel,
                         .anchor = Anchor::bottomRight,
                         .at = rightBottom(-10, 11),
                         .caption = {{Text::close}},
                         .onPress = guard(&MessagePanel::backKeyPressed)});
    m_pPager = addChild(make<Pager>(Pager::Description{.at = rightTop(-15, -15),
                                                       .perPage = perPage,
                                                       .tags = Tag::textPages,
                                                       .fontSize = 20,
                                                       .onTurn = guard(&MessagePanel::getHttpMsg)}),
                        menuDepth);
}

void MessagePanel::open(Function function) {
    // Set before the request, which sends it, and kept for later turns of the page.
    m_nFunction = function;
    // Clears what the pager showed for an earlier function, so that if the first request fails,
    // its page number does not linger.
    m_pPager->show(0, 0);
    getHttpMsg(1);
}

// Locks the close button, the pager and whatever the base class has, so that no second page is
// asked for while one is on its way.
void MessagePanel::setMenuEnabled(bool enabled) {
    ZvFunc::setMenuChildrenEnable(m_pMenu, enabled);
    m_pPager->setEnabled(enabled);
    Panel::setMenuEnabled(enabled);
}

void MessagePanel::setTitle(const Wording& words) {
    // Starts from the full size each time, so that a short title after a long one is not left
    // small.
    setTextToFit(*m_pTitle, words, titleSize, roomFor(*m_pTitle));
}

void MessagePanel::getHttpMsg(int page) {
    setMenuEnabled(false);
    showLoading();
    sendRequest(
        {.name = "zv_sh_getmsg",
         .path = Text::pathMessage,
         .line =
             RequestLine::sessionHead().add(static_cast<int>(m_nFunction), 0, ZvFunc::getTotalExpFromKey(),
                                            ZvFunc::getMaxDiffExpFromKey(), Slot::languageCode, page),
         .minFields = Field::page + 1,
         .emptyLastCounts = true, // a page without messages
         .onFinished = hold([this] { setMenuEnabled(true); }),
         .onSuccess = hold([this, page](const ReplyLine& reply) { onHttpRequestCompletedMsg(page, reply); }),
         .onFailed = hold([this](const ReplyLine& reply) {
             // Stays on the page that was last shown, but with a count of 0, since no entries are
             // on display now.
             m_pPager->show(m_pPager->page(), 0);
             showFailure(reply);
         })});
}

void MessagePanel::onHttpRequestCompletedMsg(int page, const ReplyLine& reply) {
    // The count comes from showPage and not straight from the reply, so a derived panel can
    // correct the server's total.
    m_pPager->show(page, showPage(reply.text(Field::page), reply.number(Field::total)));
}
