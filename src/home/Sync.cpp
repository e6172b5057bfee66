// The army sync, which brings the army from the server when the home is entered. Without it there is nothing
// to play with, so a failed one ends the game.
#include "core/HostBridge.h"
#include "core/Sound.h"
#include "core/StringUtil.h"
#include "core/TextUtil.h"
#include "core/Time.h"
#include "core/ZvEnv.h"
#include "home/ZvMyHome.h"
#include "model/Army.h"
#include "model/Lists.h"

using namespace ZvFunc;

namespace {

constexpr std::uint64_t secondsBetweenSyncs = 300;
constexpr int syncFailed = -2;
constexpr int syncWithoutRoles = -12;

namespace Field {
enum : int {
    firstArmyValue = 2,
    // The entries below count on from 7, so headPrice is field 17, and one put in between would
    // shift all after it. The count is set by hand.
    armyLevel = 7,
    vipLevel,
    notice,
    spare1,
    spare2,
    ores,
    equipmentRows,
    equipmentOwned,
    savedTable,
    roles,
    headPrice,
    count = 19,
};
} // namespace Field

// The order of the added values is the order of the request's fields. The two equipment values go
// together: 0 and -1 once the master data is loaded, otherwise 1 and the mode's number, which is 2
// for watching and 1 for the rest.
RequestLine syncLine() {
    const bool reportsPhone = getGInt(Slot::loginState) == LoginState::toReport;
    const bool hasEquipment = getGInt(Slot::equMasterLoaded) != 0;
    const int equipmentOfMode = G_nFmMode == PlayMode::watch ? 2 : 1;
    return RequestLine::sessionHead()
        .add(G_lnTotalExp, G_S_lnMaxExp, Slot::languageCode, Slot::policyAgreed, "", "")
        .add(reportsPhone ? getGString(TextSlot::phoneInfo) : "", TextSlot::deviceSerial)
        .add(G_getOreNum(0) == -1 ? 1 : 0, hasEquipment ? 0 : 1, hasEquipment ? -1 : equipmentOfMode,
             G_nFmMode);
}

/// Everything that comes before the saved table.
void takeArmyValues(const ReplyLine& reply) {
    // Fields 2 to 6 go to the army values 1 to 5.
    for (int field = Field::firstArmyValue; field < Field::armyLevel; ++field)
        shZvEvn.setIntegerForKey(EnvKey::armyValue(field - Field::firstArmyValue + 1), reply.number(field));
    shZvEvn.setIntegerForKey(EnvKey::armyLevel, reply.number(Field::armyLevel));
    if (reply.number(Field::vipLevel) != getVipLevel())
        setArmyVip(reply.number(Field::vipLevel));
    // The state changes only here, once a reply has come, so a failed sync leaves it at toReport
    // and the next request carries the phone information again.
    if (getGInt(Slot::loginState) == LoginState::toReport) {
        setStringForKey(HostKey::lastReportDate, std::to_string(getDateZV()));
        setGInt(Slot::loginState, LoginState::reported);
    }
    setGString(TextSlot::syncNotice, replaceChar(reply.text(Field::notice), '-', '\n'));
    setGString(TextSlot::syncField10, reply.text(Field::spare1));
    setGString(TextSlot::syncField11, reply.text(Field::spare2));
    // A list with too few amounts is ignored as a whole, so the counts are never a mixture of old
    // and new. Surplus amounts are dropped.
    if (const auto ores = StringUtil::splitInts(reply.text(Field::ores), '_'); ores.size() >= oreKindCount)
        for (int kind = 0; kind < oreKindCount; ++kind)
            G_setOreNum(kind, ores[kind]);
}

} // namespace

void ZvMyHome::doSync() {
    // Only once more than five minutes have passed: at exactly 300 s it is not due. Unsigned, so that a clock
    // which was put back syncs too.
    const std::int64_t now = getSecondZV();
    // If the last sync was at 1000, then 1300 gives 300 and is not due, 1301 is, and 990 gives
    // -10, which wraps round to a huge number and is due.
    const bool due = static_cast<std::uint64_t>(now - m_time_last) > secondsBetweenSyncs;
    if (!due)
        return;
    // Noted before the reply arrives, so that another call in the meantime does not send a second
    // request. failSync sets it back to 0.
    m_time_last = now;
    getHttpArmySync();
}

void ZvMyHome::getHttpArmySync() {
    m_nNetState = 0;
    // This has to come before syncLine builds the request, which then leaves the phone information
    // out for a player who has no army name yet.
    if (getGInt(Slot::loginState) == LoginState::toReport &&
        shZvEvn.getStringForKey(EnvKey::armyName).empty())
        setGInt(Slot::loginState, LoginState::noArmy);
    exchange({.name = "zv_sh_armysync",
              .path = Text::pathSync,
              .line = syncLine(),
              .minFields = Field::count,
              .onSuccess = hold(&ZvMyHome::onHttpRequestCompletedArmySync),
              .onFailed = hold([this] { failSync(syncFailed, Text::serverUnreachable); })},
             Text::syncing);
}

// The order matters: the saved table may bring a new stage number, which readStageInfo needs, and
// the figures are made from the script that it reads. The rest of the script waits for the answer
// to the dialog.
void ZvMyHome::onHttpRequestCompletedArmySync(const ReplyLine& reply) {
    takeArmyValues(reply);
    if (const std::string& table = reply.text(Field::savedTable); !table.empty()) {
        recoveryVirData(table);
        m_nPassNum = shZvEvn.getIntegerForKey(EnvKey::stage);
    }
    recoveryRoleData(reply.text(Field::roles));
    // A reply without roles counts as a failure although the request went through. Nothing after
    // the roles is read, and the answer to the dialog ends the game.
    if (G_aRoleData.empty()) {
        failSync(syncWithoutRoles, Text::dataUnavailable);
        return;
    }
    readEquM(reply.text(Field::equipmentRows));
    readEquD(reply.text(Field::equipmentOwned));
    setGInt(Slot::headPrice, reply.number(Field::headPrice));

    readStageInfo();
    resetHeader(HeadItem::all);
    resetFooter(allOres);
    execScript(Steps::creationsOnly);
    showSyncResult(getGString(TextSlot::syncNotice));
}

void ZvMyHome::failSync(int state, Text text) {
    m_time_last = 0;
    m_nNetState = state;
    showSyncResult(text);
}

void ZvMyHome::showSyncResult(const Wording& text) {
    openDialog({.text = text,
                .fontSize = 26,
                .margins = {35, 25},
                .onAnswer = guard(&ZvMyHome::popButtonCallbackSync)});
}

// The dialog is the same for success and failure, so m_nNetState decides: 0 goes on to the map and
// plays the script from where the creations stopped, while -2 and -12 both end the game.
void ZvMyHome::popButtonCallbackSync() {
    if (m_nNetState != 0) {
        endGame();
        return;
    }
    backToMap();
    playMusic(Music::home);
    execScript(Steps::any);
}
