// The equipment chooser's five exchanges. The menus are off during each, so no two overlap, and none is sent
// twice. Any reply may find the chooser closed by the back key.
#include "army/ZvMyEquList.h"
#include "model/Army.h"
#include "model/RecordText.h"
#include "ui/EquipmentSync.h"

namespace {

constexpr int adviceFunction = 29;

namespace NeedsField {
enum { exp = 2, ore, bonuses, count };
}
/// The ore that is left after a level-up, and the advice.
constexpr int contentField = 2;
/// The server counts more kinds of ore than the game has.
constexpr std::size_t oreListLength = 8;

/// The session head, these fields, the two totals and the language.
RequestLine lineWith(auto... fields) {
    return RequestLine::sessionHead().add(fields..., ZvFunc::getTotalExpFromKey(),
                                          ZvFunc::getMaxDiffExpFromKey(), Slot::languageCode);
}

} // namespace

/// Shows that a request is out. Unless it says otherwise, a refusal or a failure goes to the status line.
Request ZvMyEquList::prepare(Request request) {
    showStatus(Text::working);
    setMenuEnabled(false);
    if (!request.onFailed) {
        request.onRefused = hold([this](const ReplyLine& reply) { resume(reply.serverText()); });
        request.onFailed = hold([this] { resume(Text::networkFailed); });
    }
    return request;
}

void ZvMyEquList::resume(const Wording& status) {
    showStatus(status);
    setMenuEnabled(true);
}

void ZvMyEquList::getHttpEquSync() {
    const auto failed = [this] {
        showStatus({});
        m_bPopOpen = true;
    };
    send(prepare(equipmentSync(*this, hold(&ZvMyEquList::onHttpRequestCompletedEquSync), failed)));
}

void ZvMyEquList::onHttpRequestCompletedEquSync() {
    choose(m_nCurEaid);
    getUsefulList();
    resume({});
}

void ZvMyEquList::getHttpEquChange() {
    send(prepare(
        {.name = "zv_sh_equchange",
         .path = Text::pathEquipmentChange,
         .line = lineWith(m_slot.m_nOldEaid, m_nCurEaid, m_slot.m_nRoleID, m_slot.m_nRoleOldID)
                     .add(static_cast<int>(m_slot.m_nEquType), TextSlot::deviceSerial, ZvFunc::G_nFmMode),
         .onSuccess = hold(&ZvMyEquList::onHttpRequestCompletedEquChange)}));
}

void ZvMyEquList::onHttpRequestCompletedEquChange() {
    if (const auto takenOff = OwnedItem::find(m_slot.m_nOldEaid))
        takenOff->data.changeRoleID(0);
    if (const auto putOn = OwnedItem::find(m_nCurEaid)) {
        putOn->data.changeRoleID(m_slot.m_nRoleID);
        putOn->data.changeRoleOldID(m_slot.m_nRoleOldID);
    }
    const int report = saturatingAdd(changedTag, m_nCurEaid);
    hasClosed() ? tellOwner(report) : closeZv(report);
}

/// Here, as for the advice, an ended login is a refusal like any other.
void ZvMyEquList::getHttpEquLvUpInfo() {
    sendRequest(prepare({.name = "zv_sh_elvin",
                         .path = Text::pathEquipmentLevelInfo,
                         .line = lineWith(m_nCurEaid),
                         .minFields = NeedsField::count,
                         .onSuccess = hold(&ZvMyEquList::onHttpRequestCompletedEquLvUpInfo)}));
}

void ZvMyEquList::onHttpRequestCompletedEquLvUpInfo(const ReplyLine& reply) {
    m_needs.m_nLvupNeedExp = reply.number(NeedsField::exp);
    m_needs.setLvupNeedOre(reply.text(NeedsField::ore));
    m_needs.setLvupAbPlus(reply.text(NeedsField::bonuses));
    showLvupMsg();
}

void ZvMyEquList::getHttpEquLvUp() {
    send(prepare({.name = "zv_sh_equlvup",
                  .path = Text::pathEquipmentLevel,
                  .line = lineWith(m_nCurEaid).add(TextSlot::deviceSerial, ZvFunc::G_nFmMode),
                  .onSuccess = hold(&ZvMyEquList::onHttpRequestCompletedEquLvUp)}));
}

void ZvMyEquList::onHttpRequestCompletedEquLvUp(const ReplyLine& reply) {
    if (const auto item = OwnedItem::find(m_nCurEaid))
        item->data.lvUp(m_needs.m_aLvupAbPlus.numbers);
    if (const auto ore = StringUtil::splitInts(reply.text(contentField), itemSeparator);
        ore.size() >= oreListLength) {
        for (int kind = 0; kind < oreKindCount; ++kind) {
            ZvFunc::G_setOreNum(kind, ore[kind]);
            home().resetFooter(kind);
        }
    }
    m_bLvUpDone = true;
    choose(m_nCurEaid);
    resume(reply.serverText());
    if (hasClosed())
        tellOwner(levelledTag);
}

void ZvMyEquList::getHttpMsg() {
    sendRequest(
        prepare({.name = "zv_sh_stronger",
                 .path = Text::pathMessage,
                 .line = lineWith(adviceFunction, 0),
                 .minFields = contentField + 1,
                 .onSuccess = hold(&ZvMyEquList::onHttpRequestCompletedMsg),
                 .onRefused = hold([this](const ReplyLine& reply) { showAdvice(reply.serverText()); }),
                 .onFailed = hold([this] { showAdvice(Text::messageFailed); })}));
}

void ZvMyEquList::onHttpRequestCompletedMsg(const ReplyLine& reply) {
    showAdvice(reply.text(contentField));
}

void ZvMyEquList::showAdvice(const Wording& advice) {
    PopMsgLayer* popUp = showMessage({.text = advice, .onAnswer = guard([this] { setMenuEnabled(true); })});
    popUp->setTextColor({51, 102, 204});
    popUp->setTyping(false, false, Answer::no); // any touch closes it
}
