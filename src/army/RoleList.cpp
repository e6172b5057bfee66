/*
 * Carries what lists of roles have in common: cards in a menu, a status line, notices, the
 * property panel and requests. Opening a notice or the panel, or sending a request, turns the
 * menus off first, and the handler that ends the wait has to turn them on again. A page of roles
 * is read into a list that the caller hands in, and onHttpRequestCompletedData() then takes over.
 * createTTF() must run before buttons, cards or status texts are added, because it creates the
 * menus and the label they use.
 */
#include "army/RoleList.h"

#include "army/RoleCard.h"
#include "core/TextUtil.h"
#include "model/PlayerV2.h"
#include "model/RecordText.h"
#include "ui/Dialogs.h"

namespace {

constexpr int slotMenuDepth = 7;
constexpr int propertyDepth = 12;
constexpr float statusHeight = 34;

/// The fields of the reply to a request for roles.
enum Field { totalField = 2, rolesField };

bool hasRoles(const ReplyLine& reply) {
    return reply.number(totalField) >= 1;
}

std::vector<ZvRoleData> readDataToTempArray(const ReplyLine& reply) {
    // With a total of 0 the reply may end before the roles field, so that field is not touched.
    if (!hasRoles(reply))
        return {};
    return readRecords(reply.text(rolesField), &ZvRoleData::readSaveDataFromString200);
}

} // namespace

RoleList::RoleList(std::string picture)
    : Panel({.picture = std::move(picture), .touchPriority = engine::menuPriority}) {}

Label* RoleList::createTTF(Text title, Point anchor, Point at, Point statusAt) {
    m_pMenu = addMenu(*this, contentDepth);
    m_pSlotMenu = addMenu(*this, slotMenuDepth);
    m_pStatusLabel = addLabel(*this, {.size = titleSize,
                                      .color = {153, 255, 255},
                                      .anchor = Anchor::bottomLeft,
                                      .at = statusAt,
                                      .depth = contentDepth});
    return addLabel(*this, {.text = title,
                            .size = titleSize,
                            .color = Ink::yellow,
                            .anchor = anchor,
                            .at = at,
                            .depth = contentDepth});
}

void RoleList::addMainButton(Text caption, int tag, Point at, TagHandler onPress) {
    const MenuItem* button = addButton(*m_pMenu, {.tag = tag,
                                                  .anchor = Anchor::bottomRight,
                                                  .at = at,
                                                  .caption = {{.text = caption, .size = captionSize}},
                                                  .onPress = std::move(onPress)});
    // Each call overwrites the limit, so the button added last sets it. If its left edge is at x
    // 300, the status line may run to x 290.
    m_statusEnd = button->boundingBox().left() - 10;
}

void RoleList::addCards(int count, float top) {
    for (int i = 0; i < count; ++i) {
        RoleCard* card =
            m_pSlotMenu->addChild(make<RoleCard>(guard([this, i] { buttonPlayerList1Callback(i); })));
        card->setTag(firstCardTag + i);
        card->setPosition(leftTop(13, -top) + gridOffset(*card, i, cardsPerRow, {3, 6}));
        // Added in order, so that m_cards[i] is the card with the tag firstCardTag + i. This holds
        // as long as addCards() runs once.
        m_cards.push_back(card);
    }
}

std::shared_ptr<PlayerV2> RoleList::unitOf(const ZvRoleData& record) {
    auto unit = make<PlayerV2>();
    unit->setDataPlayerFromRoleData(record, false);
    return unit;
}

void RoleList::showAsUnit(int position, const ZvRoleData* record) {
    // The temporary unit lives until show() returns. That is long enough, because the card takes
    // only texts and a head picture from it.
    if (record)
        m_cards[position]->show(*unitOf(*record));
    else
        m_cards[position]->clear();
}

void RoleList::showStatus(const Wording& words) {
    // The room runs from the label's left edge to the last button: from x 20 to 290 it is 270
    // wide. m_statusEnd is 0 until addMainButton() has run, so the buttons come before the first
    // status.
    setTextToFit(*m_pStatusLabel, words, titleSize,
                 {m_statusEnd - m_pStatusLabel->position().x, statusHeight});
}

void RoleList::resume(const Wording& status) {
    showStatus(status);
    setMenuEnabled(true);
}

void RoleList::setMenuEnabled(bool enabled) {
    ZvFunc::setMenuChildrenEnable(m_pMenu, enabled);
    // Switched as a whole and not child by child, because enabling each child would also enable
    // the blank cards, which RoleCard keeps disabled.
    m_pSlotMenu->setEnabled(enabled);
    Panel::setMenuEnabled(enabled);
}

void RoleList::showNotice(Text text, std::function<void()> onYes) {
    setMenuEnabled(false);
    Dialog dialog{.text = text,
                  .fontSize = 28,
                  .margins = {20, 20, 5},
                  .buttons = {{Text::cancel}},
                  .onAnswer = guard([this, onYes](int answer) {
                      // The menus come back before the handler runs, since it may turn them off
                      // again, for instance by sending a request through exchange().
                      setMenuEnabled(true);
                      if (answer == Answer::yes)
                          onYes();
                  })};
    // onAnswer holds its own copy of the handler, so here it only decides between one button and
    // two.
    if (onYes) {
        dialog.buttons = {{Text::ok, Answer::yes}, {Text::cancel, Answer::no}};
        dialog.buttonBottom = 25;
    }
    showDialog(*this, dialog);
}

void RoleList::openProperty(int position, int index, ZvPropertyV2::Type type,
                            std::shared_ptr<PlayerV2> unit) {
    // Not undone here: after the panel has closed, popbuttonPlayerList1Callback() has to do it, as
    // its base version does through resume().
    setMenuEnabled(false);
    showStatus({});
    ZvFunc::setGInt(Slot::chosenRoleIndex, index);

    auto property = make<ZvPropertyV2>();
    // The type, the unit and the callback have to be set before addChild(), because the panel
    // builds its tabs on entry.
    property->type = type;
    property->setRole(std::move(unit));
    property->setCallbackFunc(guard([this, position](int tag) {
        setVisible(true);
        popbuttonPlayerList1Callback(position, tag);
    }));
    parent()->addChild(std::move(property), propertyDepth);
    setVisible(false);
}

void RoleList::exchange(Request request) {
    setMenuEnabled(false);
    showStatus(Text::loading);
    // The default handler turns the menus on again through resume(). A handler given by the caller
    // has to do that itself, and so does onSuccess.
    if (!request.onFailed)
        request.onFailed = hold([this] { resume(Text::networkFailed); });
    send(std::move(request));
}

void RoleList::getRoleListFromNet(std::string name, Page page, std::vector<ZvRoleData>& list) {
    // The least size of 3 fields covers a reply up to its total. The roles, in field 3, are
    // demanded by isComplete only when the total is 1 or more, so an empty army is not taken for a
    // broken reply.
    exchange(
        {.name = std::move(name),
         .path = Text::pathRoles,
         .line = RequestLine::languageHead()
                     .add(page.team, page.direction, page.sortCode, page.number)
                     .addDeviceTail(),
         .minFields = totalField + 1,
         .isComplete = [](const ReplyLine& reply) { return !hasRoles(reply) || reply.size() > rolesField; },
         .resend = true,
         .onSuccess = hold([this, page, &list](const ReplyLine& reply) {
             // The list was captured by reference, so it has to live until the reply comes. It is
             // replaced before the next call, which can therefore read the new roles.
             list = readDataToTempArray(reply);
             onHttpRequestCompletedData(page.number, reply.number(totalField));
         }),
         .onFailed = hold(&RoleList::rolesFailed)});
}
