// The end of a battle that was won or lost. The server holds the army, so it is the report that makes a
// battle count: nothing is booked or written back until the server has answered it.
#include "battle/BattleLayer.h"

#include "battle/Reward.h"
#include "core/ZvEnv.h"
#include "model/Lists.h"

// Prepares two fields that reportLine() sends later. The full role data is gathered only when the
// setting asks for it.
void BattleLayer::initCanningValue() {
    m_strAblitySum = ZvFunc::getAllAblitySumString();
    if (shZvEvn.getIntegerForKey(EnvKey::reportAllRoles) != 0)
        m_strRoleDataTxt = ZvFunc::getAllRoleDataTxt();
}

/// Nobody, after a defeat.
std::vector<RoleV2*> BattleLayer::victors() const {
    // Relies on m_nResult, so it is empty until endBattle() has stored a win.
    std::vector<RoleV2*> units;
    for (const Combatant& fighter : m_aPlayers)
        if (m_nResult == Result::won && sharesInVictory(fighter))
            units.push_back(fighter.unit);
    return units;
}

// The result is stored first because victors() reads it. A defeat counts against all units of the
// army's side, while a win counts only for those who share in it. Sending the report comes last,
// so that it carries these changes.
void BattleLayer::endBattle(Result result) {
    m_nResult = result;
    if (result == Result::lost)
        for (RoleV2* unit : m_aPlayers.units())
            unit->plusFail(1);
    for (RoleV2* unit : victors()) {
        unit->plusWin(1);
        unit->checkSingleExp();
    }
    endingBattleNpc();
}

// The note stays up while the request runs. Both endBattleNpc() and reportFailed() take it down
// again.
void BattleLayer::endingBattleNpc() {
    HomeLink::of(this).p_showInfo(Text::reportSending);
    getHttpBattleReport();
}

// Fields are known by their position, so their order must not change. An army battle adds the
// teleport type and a duel the promised money, which shifts what follows. Gains are joined by '#'
// and ids by '_', and units that gained nothing are left out.
RequestLine BattleLayer::reportLine(ReportKind kind) const {
    std::vector<std::string> gains;
    for (const RoleV2* unit : m_aPlayers.units())
        if (std::string plus = unit->getPlusString(); !plus.empty())
            gains.push_back(std::move(plus));
    std::vector<int> victorIds;
    for (const RoleV2* unit : victors())
        victorIds.push_back(unit->roleId());

    RequestLine line = RequestLine::sessionHead();
    line.add(kind.againstArmy ? ZvFunc::getGString(TextSlot::targetArmyId) : m_boss.m_strBossKey,
             static_cast<int>(m_nResult), ZvFunc::getTotalExpFromKey(), ZvFunc::getMaxDiffExpFromKey(),
             Slot::languageCode, kind.againstArmy ? ZvFunc::getGString(TextSlot::fightRef) : "0");
    line.add(m_strSurrendList, m_nTurn, m_nHeadCount, static_cast<std::uint64_t>(ZvFunc::G_lnExpOneBattle),
             Slot::popTouchX, Slot::popTouchY, m_nHomeScene, m_boss.m_strBossName);
    line.add(StringUtil::join(gains, '#'), StringUtil::join(victorIds, '_'), kind.team ? "1" : "0");
    if (kind.againstArmy)
        line.add(Slot::teleportType);
    line.add(TextSlot::deviceSerial, m_strRoleDataTxt, shZvEvn.getStringForKey(EnvKey::vipLevel),
             ZvFunc::G_nFmMode, m_strAblitySum);
    if (!kind.team)
        line.add(m_nSurrendMoney);
    return line.add("e");
}

// Field indexes count from 0, so the least number of fields is the last one needed plus 1. An army
// battle needs the reference to the next fight as well as the prizes.
void BattleLayer::getHttpBattleReport() {
    const ReportKind kind = reportKind();
    sendRequest({.name = kind.name,
                 .path = kind.againstArmy ? Text::pathReportArmy : Text::pathReport,
                 .line = reportLine(kind),
                 .minFields = (kind.againstArmy ? Reward::nextFightRef : Reward::money) + 1,
                 .resend = true,
                 .onSuccess = hold(&BattleLayer::onHttpRequestCompletedBattleReport),
                 .onFailed = hold(&BattleLayer::reportFailed),
                 .onRelogin = hold([this] { HomeLink::of(this).toRelogin(); })});
}

// The new fight reference replaces the one just sent, and reportLine() will put it into the next
// army report.
void BattleLayer::onHttpRequestCompletedBattleReport(const ReplyLine& reply) {
    const Reward reward = Reward::read(reply);
    bookForArmy(reward);
    if (reportKind().againstArmy)
        ZvFunc::setGString(TextSlot::fightRef, reply.text(Reward::nextFightRef));
    endBattleNpc(reward);
}

// The shares are given out before the units are saved, so the saved data includes them. The box
// comes last, when everything has been booked.
void BattleLayer::endBattleNpc(const Reward& reward) {
    const Wording words = m_nResult == Result::won ? Wording(shareAmongVictors(reward)) : Text::defeat;
    saveAllPlayerData(true);
    bookBattleExperience();
    HomeLink::of(this).p_hideInfo();
    showResult(BattleState::resultBox, words);
}

// Nothing is booked or saved here, but the battle still ends in the result box. The server's own
// words appear only for army battles, and only from code firstShown on.
void BattleLayer::reportFailed(const ReplyLine& reply) {
    const bool explained = reportKind().againstArmy && reply.code() >= ResultCode::firstShown;
    HomeLink::of(this).p_hideInfo();
    showResult(BattleState::resultBox, explained ? Wording(reply.serverText()) : Text::reportFailed);
}

// A prize of 500 with 800 promised books -300, and a prize of 0 still books what was promised. A
// negative prize skips the money altogether, promises included.
void BattleLayer::bookForArmy(const Reward& reward) {
    HomeLink& home = HomeLink::of(this);
    // Changes the stored value and then refreshes its place in the header, so the two stay in
    // step.
    const auto book = [&](std::string_view key, std::int64_t amount, HeadItem item) {
        shZvEvn.plusValueByKey(key, amount);
        home.resetHeader(item);
    };
    // What was promised to the enemies won over comes out of the prize money, and may well exceed it.
    if (reward.m_nRewardMoney >= 0)
        book(EnvKey::money, std::int64_t{reward.m_nRewardMoney} - m_nSurrendMoney, HeadItem::money);
    if (m_nResult == Result::won)
        book(EnvKey::heads, m_nHeadCount, HeadItem::heads);
    if (reward.m_nRewardDiamond > 0)
        book(EnvKey::diamonds, reward.m_nRewardDiamond, HeadItem::diamonds);
    if (reward.m_nRewardOre > 0) {
        // The reply counts ore kinds from 1, and the store from 0. The saturating sum keeps the
        // lowest possible number from overflowing.
        const int kind = saturatingAdd(reward.m_nRewardOreKind, -1);
        ZvFunc::G_plusOreNum(kind, reward.m_nRewardOre);
        home.resetFooter(kind);
    }
}

/// Returns the text for the result box.
std::string BattleLayer::shareAmongVictors(const Reward& reward) {
    // Empty after a defeat, so the loop does nothing.
    const std::vector<RoleV2*> units = victors();
    const int count = static_cast<int>(units.size());
    for (RoleV2* unit : units) {
        // Equipment experience goes to each victor in full, whereas experience and fame are
        // divided.
        if (reward.m_nRewardEquExp > 0)
            unit->addEquExp(reward.m_nRewardEquExp);
        // A unit at full level gains no experience but still counts as a sharer, so the others do
        // not get more.
        if (!unit->isFullLevel())
            unit->plusExp(shareOf(reward.m_nRewardExp, count), true);
        unit->plusMingSheng(shareOf(reward.m_nRewardFame, count));
    }
    return reward.describe(count);
}

void BattleLayer::saveAllPlayerData(bool save) {
    for (RoleV2* unit : m_aPlayers.units())
        unit->savePlayerData(save);
}

void BattleLayer::saveAllPlayerHpMp(bool withMax) {
    for (RoleV2* unit : m_aPlayers.units())
        unit->savePlayerHpMp(withMax);
}

// Runs only after the server has answered, because the report sends this battle's experience. The
// record is updated before the counter is cleared, or the value would be lost.
void BattleLayer::bookBattleExperience() {
    ZvFunc::G_S_lnMaxExp = std::max(ZvFunc::G_S_lnMaxExp, ZvFunc::G_lnExpOneBattle);
    ZvFunc::G_lnExpOneBattle = 0;
}
