// Raiding another army: the teleport to its base, fetching its team for the battle, and picking up what lies
// about, there or at the far ends of the map.
#include "core/Format.h"
#include "core/StringUtil.h"
#include "core/ZvEnv.h"
#include "engine/Random.h"
#include "home/ZvMyHome.h"
#include "model/Army.h"
#include "model/BattleRules.h"
#include "model/Lists.h"
#include "model/Prices.h"

using namespace ZvFunc;

namespace {

namespace TeleportField {
// Positions in the teleport reply; count is the least number of fields asked for, not a field.
enum : int { money = 2, armyId = 3, armyName = 4, guard = 6, count = 8 };
} // namespace TeleportField

namespace ArmyField {
// Positions in the enemy army's reply. The names without a number count on from team, so fightRef
// is 4 and spareNumber is 11, and ownCloseness then jumps to 13. A name inserted in between would
// shift those after it.
enum : int {
    team = 3,
    fightRef,
    vipLevel,
    spareText,
    ownTier,
    enemyTier,
    damageBonus,
    armyLevel,
    spareNumber,
    ownCloseness = 13,
    enemyCloseness,
    enemyHomeName,
    count = 17,
};
} // namespace ArmyField

namespace PickField {
// Which of ore and money is read depends on thing.
enum : int { thing = 2, ore = 3, money = 4 };
} // namespace PickField

} // namespace

// Expects m_nChuanSongType to be set, as menuCallback() does before the call. Watch mode gets a
// message instead of an offer, and a type without a price ends quietly.
void ZvMyHome::showChuanSongInfo() {
    if (G_nFmMode == PlayMode::watch) {
        showInFoMsg(Text::raidNeedsCampaign);
        return;
    }
    const int heads = getTotalHeadNum(G_aRoleData);
    const std::optional<int> cost = teleportCost(m_nChuanSongType, getGInt(Slot::headPrice), heads);
    if (!cost)
        return;
    // This offer names no particular army, so a target left by setChuanSongInfo() must not travel
    // with the request.
    clearChuanSongTargetArmyID();
    m_nOfferNum1 = *cost;
    m_nOfferNum2 = heads;
    // The texts of the three tents follow each other, so type 2 takes the one right after the
    // first.
    const int tent = m_nChuanSongType - 1;
    openOffer({.cost = *cost,
               .text = format(Text::teleportOfferFirst + tent, *cost),
               .tooDear = format(Text::teleportTooDearFirst + tent, *cost),
               .send = &ZvMyHome::prepChuanSong});
}

void ZvMyHome::setChuanSongInfo(int type, int heads, int cost, const std::string& targetArmyId,
                                const std::string& targetText) {
    m_nChuanSongType = type;
    m_nOfferNum1 = heads;
    m_nOfferNum2 = cost;
    m_strTargetArmyId = targetArmyId;
    m_strTargetText = targetText;
}

void ZvMyHome::clearChuanSongTargetArmyID() {
    m_strTargetArmyId.clear();
    m_strTargetText.clear();
}

// Sends what the fields hold at this moment and works out no price again, so the offer or
// setChuanSongInfo() has to come first.
void ZvMyHome::prepChuanSong() {
    m_bPopOpen = false;
    m_nNetState = 0;
    getHttpPreChuanSong();
}

// The journey begins in the success handler, so a failure ends in a notice and the player stays in
// the present scene.
void ZvMyHome::getHttpPreChuanSong() {
    exchangeShowing({.name = "zv_sh_precs",
                     .path = Text::pathTeleport,
                     .line = RequestLine::languageHead().add(
                         m_nChuanSongType, m_nOfferNum2, m_nOfferNum1, m_strTargetArmyId, TextSlot::sessionId,
                         TextSlot::deviceSerial, m_strTargetText, G_nFmMode, "e"),
                     .minFields = TeleportField::count,
                     .onSuccess = hold(&ZvMyHome::onHttpRequestCompletedPreChuanSong)},
                    &ZvMyHome::showRaidFailure, Text::dataUnavailable);
}

// Everything is stored before the scene changes, because toSceneZv() already uses it:
// addEnemyGuard() reads the guard text, the name board reads the army's name, and a base still
// marked as cleared would get no guard.
void ZvMyHome::onHttpRequestCompletedPreChuanSong(const ReplyLine& reply) {
    setGInt(Slot::teleportType, m_nChuanSongType);
    // The balance is taken from the reply, not worked out here from the price.
    setMoney(reply.number(TeleportField::money));
    setGString(TextSlot::targetArmyId, reply.text(TeleportField::armyId));
    setGString(TextSlot::targetArmyName, reply.text(TeleportField::armyName));
    setGString(TextSlot::enemyBaseGuard, reply.text(TeleportField::guard));
    m_bEnemyBaseCleared = false;
    m_bUserMsgSent = false;
    m_nPicked = {};
    toSceneZv(Place::enemyCamp, true);
}

void ZvMyHome::showRaidFailure(const Wording& text) {
    openNotice(text, NoticeInk::blue, Tag::closed);
}

void ZvMyHome::toGetEnemyTeamData() {
    m_nNetState = 0;
    getHttpEnemyTeamData();
}

// Asks for the army whose id the teleport reply left in targetArmyId.
void ZvMyHome::getHttpEnemyTeamData() {
    exchangeShowing({.name = "zv_sh_etd",
                     .path = Text::pathEnemyArmy,
                     .line = RequestLine::languageHead().add(TextSlot::targetArmyId).addDeviceTail(),
                     .minFields = ArmyField::count,
                     .onSuccess = hold(&ZvMyHome::onHttpRequestCompletedEnemyTeamData)},
                    &ZvMyHome::showRaidFailure, Text::dataUnavailable);
}

// The battle starts last, once the reply has been spread over the slots. It is fought against
// m_nBossIndex, which must have been chosen before the request went out.
void ZvMyHome::onHttpRequestCompletedEnemyTeamData(const ReplyLine& reply) {
    namespace Field = ArmyField;
    setGString(TextSlot::enemyTeamText, reply.text(Field::team));
    setGString(TextSlot::fightRef, reply.text(Field::fightRef));
    setArmyVip(reply.number(Field::vipLevel));
    setGString(TextSlot::enemyArmyField6, reply.text(Field::spareText));
    setGInt(Slot::battleTierOwn, reply.number(Field::ownTier));
    setGInt(Slot::battleTierEnemy, reply.number(Field::enemyTier));
    setGInt(Slot::damageBonus, reply.number(Field::damageBonus));
    shZvEvn.setIntegerForKey(EnvKey::armyLevel, reply.number(Field::armyLevel));
    setGInt(Slot::enemyArmyField11, reply.number(Field::spareNumber));
    Fu_setAllCloseValue(reply.text(Field::ownCloseness));
    setGString(TextSlot::enemyCloseness, reply.text(Field::enemyCloseness));
    setGString(TextSlot::enemyHomeName, reply.text(Field::enemyHomeName));
    toBattleWithUser(m_nBossIndex);
}

// The chest, the stele and the mushroom share one flag, so taking one shuts the others until
// doSpecialToScene() or a new raid clears it.
void ZvMyHome::clickShibeiOfS20(int kind) {
    if (m_nPicked.object)
        return;
    // Until the scene's reply has come, nobody knows who is watching.
    if (!m_bSceneDataOk)
        return showLimitWithOutNet();
    // This can be relied on only after the check above, since bosses that have not arrived yet
    // count as dead.
    if (!isBossAllDied())
        return showLimitGoTo(Text::pickGuarded);
    // Set before the request goes out, so a second press while it is under way sends nothing.
    m_nPicked.object = true;
    toPickThing(kind, 1);
}

// The bed has a flag of its own, apart from the picked object. For tent 3 the span is 20, so a
// random 47 leaves 7 and gives 28.
void ZvMyHome::pickMoneyFromEnemy() {
    if (m_nPicked.bed)
        return;
    m_nPicked.bed = true;
    toPickThing(Pick::money, moneyInBed(m_nChuanSongType, engine::nextRandom()));
}

void ZvMyHome::toPickThing(int kind, int amount) {
    coverMap();
    getHttpPickThing(kind, amount);
}

// Success and failure both end in showPickResult(), so the player gets a dialog either way.
void ZvMyHome::getHttpPickThing(int kind, int amount) {
    // The server tells a pick from a tip by the path alone.
    exchangeShowing(
        {.name = "zv_sh_paytip",
         .path = Text::pathPick,
         .line = RequestLine::languageHead().add(TextSlot::targetArmyId, m_nCurScene, TextSlot::sessionId,
                                                 TextSlot::deviceSerial, kind, amount, G_nFmMode, "e"),
         .onSuccess = hold(&ZvMyHome::onHttpRequestCompletedPickThing)},
        &ZvMyHome::showPickResult);
}

// Money arrives as the new balance, while ore arrives as an amount for one kind.
void ZvMyHome::onHttpRequestCompletedPickThing(const ReplyLine& reply) {
    if (const int thing = reply.number(PickField::thing); thing == Pick::money) {
        setMoney(reply.number(PickField::money));
    } else {
        // Things count from 1 and ore kinds from 0, so thing 3 is ore kind 2. The saturating sum
        // keeps the lowest int from overflowing.
        const int oreKind = saturatingAdd(thing, -1);
        G_plusOreNum(oreKind, reply.number(PickField::ore));
        resetFooter(oreKind);
    }
    showPickResult(reply.serverText());
}

void ZvMyHome::showPickResult(const Wording& text) {
    openDialog({.text = text, .fontSize = 28, .margins = {20, 25, 5}});
}
