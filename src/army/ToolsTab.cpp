/*
 * Runs two exchanges with the server: one fetches a page of tools, the other uses a tool and
 * brings back the effect along with a fresh list. Choosing the tab fetches page 1. Pressing a card
 * opens the quantity dialog, whose answer either sends the use request or returns to the list. A
 * use ends in a result pop-up, whatever came of it, and the panel's keys stay off from the dialog
 * until that pop-up is answered.
 */
#include "army/ToolsTab.h"

#include "army/ToolEffects.h"
#include "core/Format.h"
#include "model/Army.h"
#include "model/Lists.h"
#include "model/PlayerV2.h"
#include "model/RecordText.h"
#include "ui/Dialogs.h"
#include "ui/ZvInputNum.h"

namespace {

constexpr int fontSize = 18;
constexpr Size statusRoom{180, 34}; ///< left of the pager and above the cards
constexpr int dialogDepth = 10;

namespace CardTag {
enum { comment = ItemCard::nameTag + 1, count };
}
namespace ListField {
// `total` is field 3 and `tools` field 4, so `count` is 5, the number of fields asked for.
enum { total = 3, tools, count };
}
namespace UseField {
// Here `tools` is field 6 and serves as the minimum too, which asks for fields 0 to 5 and does not
// insist on the list.
enum { message = 2, effect, amount, total, tools };
}

void fillCard(MenuItem& card, const OwnedTool& tool) {
    constexpr int mostShown = 999;
    constexpr float commentHeight = 48;
    using ItemCard::margin;
    const Point middle = card.size().at(Anchor::centre).truncated();
    const float width = card.width() - 2 * margin;

    addSpriteIfCached(card, {.picture = tool.getImage(),
                             .at = middle + Point{-20, 10},
                             .scale = 0.65f,
                             .tag = ItemCard::pictureTag});
    ItemCard::addName(card, tool.getName(), fontSize + 4, width);
    Label* comment = addLabel(card, {.color = Ink::yellow,
                                     .anchor = Anchor::bottomLeft,
                                     .at = {margin, margin},
                                     .box = {width, 0},
                                     .alignX = AlignX::left,
                                     .tag = CardTag::comment});
    setTextToFit(*comment, tool.getCommentS(), fontSize - 3, {0, commentHeight});
    // The shown number is held between 0 and 999: a count of 1200 reads 999. The tool's own count
    // is not touched, and the dialog still takes its limit from that.
    addLabel(card, {.text = ZvFunc::format(Text::toolCount, std::clamp(tool.count, 0, mostShown)),
                    .size = fontSize - 3,
                    .color = {102, 204, 255},
                    .anchor = Anchor::left,
                    .at = middle + Point{12, 10},
                    .tag = CardTag::count});
}

} // namespace

std::optional<OwnedTool> OwnedTool::read(std::string_view text) {
    OwnedTool tool;
    // The seventh and ninth items have no use here, but must be read for the ones after them to
    // fall into place.
    int shrineFlag = 0, singleFlag = 0, unused = 0;
    if (readItems(text, tool.id, tool.m_strName, shrineFlag, tool.price, tool.m_strImage, tool.m_strComment,
                  unused, tool.count, unused, singleFlag) != 0)
        return std::nullopt;
    tool.fromShrine = shrineFlag == 1;
    tool.singleUse = singleFlag == 1;
    return tool;
}

// Builds empty cards and sends nothing; the first request goes out when the tab is chosen.
void ToolsTab::createToolList() {
    m_pToolsMenu = addMenu(*this, 0);
    for (int i = 0; i < cardsPerPage; ++i)
        addCard(*m_pToolsMenu, i,
                {.pictures = buttonPictures("btntool"),
                 .tag = firstCardTag + i,
                 .onPress = guard(&ToolsTab::buttonToolsListCallback)});
    m_pager = addPager(fontSize, guard(&ToolsTab::getHttpMyTools));
    m_pToolInfoLabel = addLabel(*this, {.color = {204, 255, 255},
                                        .anchor = Anchor::topLeft,
                                        .at = halfTop(25, -48),
                                        .box = {statusRoom.width, 0},
                                        .alignX = AlignX::left});
}

void ToolsTab::setToolList(std::string_view list) {
    std::vector<std::string> records = StringUtil::split(list, recordSeparator);
    // Gives every card a record: missing ones become empty text, which `read` turns into no tool,
    // and any beyond the last card are dropped.
    records.resize(cardsPerPage);
    for (MenuItem* card : m_pToolsMenu->items()) {
        const int place = card->tag() - firstCardTag;
        // Stored under the card's place, so that a press can find the tool from the card's tag.
        const auto& tool = m_tools[place] = OwnedTool::read(records[place]);
        card->removeAllChildren();
        // A card without a tool must stay disabled, because the press handler takes the tool from
        // its optional unchecked.
        card->setEnabled(tool.has_value());
        if (tool)
            fillCard(*card, *tool);
    }
    m_pager->show(m_nToolPage, m_nToolTotal);
}

void ToolsTab::showStatus(const Wording& status) {
    setTextToFit(*m_pToolInfoLabel, status, fontSize, statusRoom);
}

// Going idle also clears the status, so a message that should stay has to be set afterwards.
void ToolsTab::setBusy(bool busy) {
    showStatus(busy ? Wording(Text::working) : Wording());
    m_pToolsMenu->setVisible(!busy);
    m_pager->setVisible(!busy);
    setCardsEnabled(!busy);
}

void ToolsTab::setCardsEnabled(bool enabled) {
    m_panel.setMenuEnabled(enabled);
    m_pToolsMenu->setEnabled(enabled);
    m_pager->setEnabled(enabled);
}

void ToolsTab::getHttpMyTools(int page) {
    // Set before the reply arrives, so the pager names the requested page even if the request
    // fails.
    m_nToolPage = page;
    setBusy(true);
    m_panel.send({.name = "zv_sh_mytools",
                  .path = Text::pathTools,
                  .line = RequestLine::sessionHead().add(page, 0, ZvFunc::getTotalExpFromKey(),
                                                         ZvFunc::getMaxDiffExpFromKey(), Slot::languageCode,
                                                         role().roleId(), role().oldId(),
                                                         TextSlot::deviceSerial, ZvFunc::G_nFmMode),
                  .minFields = ListField::count,
                  .emptyLastCounts = true, // an army without tools
                  .onSuccess = hold(&ToolsTab::onHttpRequestCompletedMyTools),
                  .onRefused = hold([this](const ReplyLine& reply) { showList(0, "", reply.serverText()); }),
                  .onFailed = hold([this] { showList(0, "", Text::networkFailed); })});
}

void ToolsTab::onHttpRequestCompletedMyTools(const ReplyLine& reply) {
    showList(reply.number(ListField::total), reply.text(ListField::tools), {});
}

void ToolsTab::showList(int total, std::string_view list, const Wording& status) {
    m_nToolTotal = total;
    setToolList(list);
    setBusy(false);
    // Must follow `setBusy(false)`, which would wipe the message.
    showStatus(status);
}

void ToolsTab::buttonToolsListCallback(int cardTag) {
    const OwnedTool& tool = *m_tools[cardTag - firstCardTag];
    // The use request reads the tool's identifier from this slot, so it has to be set before the
    // dialog can be answered.
    ZvFunc::setGString(TextSlot::toolId, tool.id);
    showInputNumDia(tool);
}

void ToolsTab::showInputNumDia(const OwnedTool& tool) {
    // Keys stay off until `resume`, while the pop-up flag is cleared as soon as the dialog is
    // answered.
    m_panel.m_bKeyEnabled = false;
    m_panel.m_bPopShowing = true;
    // The cards too: a menu is asked before the dialog is, and would take touches through it.
    setCardsEnabled(false);

    auto dialog = make<ZvInputNum>();
    dialog->setCallbackFunc(guard(&ToolsTab::popShowInputNumCallback));
    dialog->setTitleNo(tool.fromShrine ? Text::useKamiTitle : Text::toolsTab);
    dialog->setUseFlag(GoodsUse::use);
    dialog->setKindFlag(GoodsKind::tool);
    dialog->setPrice(tool.price);
    // Someone who owns 7 may choose up to 7, or just 1 if the tool is for single use.
    dialog->setMaxNum(tool.singleUse ? 1 : tool.count);
    dialog->setGoodId(tool.id);
    dialog->setGoodName(tool.getName());
    dialog->setGoodComment(tool.getCommentD());
    m_panel.addChild(std::move(dialog), dialogDepth);
}

void ToolsTab::popShowInputNumCallback(int answer) {
    m_panel.m_bPopShowing = false;
    // Any answer other than `done` counts as cancelling: nothing is sent and the list comes back
    // as it was.
    if (answer == Tag::done)
        getHttpUseTool();
    else
        resume();
}

// The tool and its quantity come from slots and not from parameters. The current page is sent too,
// as the reply brings a list to show in its place.
void ToolsTab::getHttpUseTool() {
    setBusy(true);
    const PlayerV2& unit = role();
    m_panel.send(
        {.name = "zv_sh_usetool",
         .path = Text::pathUseTool,
         .line = RequestLine::sessionHead().add(
             TextSlot::toolId, unit.roleId(), unit.getName(), unit.oldId(), ZvFunc::getTotalExpFromKey(),
             ZvFunc::getMaxDiffExpFromKey(), Slot::languageCode, unit.kind(), unit.skillKind(), m_nToolPage,
             Slot::buyQuantity, TextSlot::deviceSerial, ZvFunc::G_nFmMode),
         .minFields = UseField::tools,
         .onSuccess = hold(&ToolsTab::onHttpRequestCompletedUseTool),
         .onRefused = hold([this](const ReplyLine& reply) { showResult(reply.serverText()); }),
         .onFailed = hold([this] { showResult(Text::networkFailed); })});
}

void ToolsTab::onHttpRequestCompletedUseTool(const ReplyLine& reply) {
    m_nToolTotal = reply.number(UseField::total);
    // Steps back when the last tool of the last page is used up. Page 3 starts at index 2 *
    // cardsPerPage, so a total of just that many leaves it empty and page 2 is shown. Page 1 stays
    // even with no tools. This precedes `setToolList`, which hands the page to the pager.
    if (m_nToolPage > 1 && (m_nToolPage - 1) * cardsPerPage >= m_nToolTotal)
        --m_nToolPage;
    setToolList(reply.text(UseField::tools));

    const auto effect = static_cast<ToolEffect>(reply.number(UseField::effect));
    // Only an effect that reports an attribute redraws a row; the others leave the rows alone.
    if (const auto changed =
            applyToolEffect(effect, reply.number(UseField::amount), roleInArmy(), m_panel.home()))
        m_panel.attributes().reShowPlayerSingleInfo(*changed, true);
    // The list redraws the role's card on this sign alone, and a new kind brings a new face.
    if (changesKind(effect))
        ZvFunc::setGInt(Slot::toolRestored, 1);
    showResult(reply.text(UseField::message), changesKind(effect));
}

// Replaces the working message with a pop-up, but does not end the busy state: the cards stay
// hidden and the menus off until the answer, so no second use can start from them meanwhile.
void ToolsTab::showResult(const Wording& message, bool kindChanged) {
    showStatus({});
    showDialog(m_panel, {.picture = PopUpPicture::big,
                         .text = message,
                         .color = {51, 102, 153},
                         .depth = dialogDepth,
                         .onAnswer = guard([this, kindChanged] { popCallbackUsedTool(kindChanged); })});
}

// After a change of kind the panel closes, since it still shows the unit as it was before;
// otherwise the player returns to the list.
void ToolsTab::popCallbackUsedTool(bool kindChanged) {
    if (kindChanged)
        m_panel.closeZv(Tag::closed);
    else
        resume();
}

// Undoes what `showInputNumDia` switched off, whether the dialog was cancelled or the result
// pop-up answered. The list already held is shown again without a new request.
void ToolsTab::resume() {
    m_panel.m_bKeyEnabled = true;
    setBusy(false);
}
