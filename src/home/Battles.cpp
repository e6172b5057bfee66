// Starting a battle against a figure of the map, and coming back from it.
#include "battle/ZvPkAll.h"
#include "battle/ZvPkOne.h"
#include "core/Format.h"
#include "home/ZvMyHome.h"
#include "model/Lists.h"
#include "model/PlayerV2.h"

// Decides what comes before a battle with a boss: a refusal, an alarm, the boss's own words, or
// nothing. The index is kept because hideBeatenBoss() needs it once the battle is over.
void ZvMyHome::bossBattle(int index) {
    m_nBossIndex = index;
    const ZvBossData* boss = recordOfBoss(index);
    if (!boss) {
        backToMap();
        return;
    }
    setMenuEnabled(false);
    // This test comes first, so an army without a fighter is told so even in the enemy camp.
    if (ZvFunc::getLiveFightRole() < 0)
        talk(bossAt(index), Text::nobodyCanFight, After::nobodyCanFight);
    else if (m_nCurScene == Place::enemyCamp)
        talk(bossAt(index), Text::guardAlarm, After::enemyArmy);
    else if (!boss->m_strTalkMsg.empty())
        talk(bossAt(index), boss->m_strTalkMsg, After::battle);
    else
        toBattle(index);
}

// The index must be valid, since the list is read here without a check; both callers look the
// record up with recordAt() first. Battle must offer the members set below.
template <class Battle>
void ZvMyHome::openBattle(int index, TagHandler onEnd) {
    const ZvBossData& boss = G_aBossData[index];
    coverMap();
    // Kept for hideBeatenBoss(), which reads this copy and not the boss list when the battle ends.
    m_nBossHideOnWin = boss.m_nHideOnWin;
    auto battle = make<Battle>(ZvFunc::format("bb%03d.png", boss.m_nBgNo));
    battle->m_nBossIndex = index;
    battle->m_nHomeScene = m_nCurScene;
    battle->setCallbackFunc(std::move(onEnd));
    addChild(std::move(battle), Depth::battle);
}

void ZvMyHome::toBattle(int index) {
    const ZvBossData* boss = recordAt(G_aBossData, index);
    if (!boss) {
        backToMap();
    } else if (boss->m_nFightKind == ZvBossData::duel) {
        ZvFunc::setGInt(Slot::battleKind, BattleKind::duel);
        // The opponent is a static member of the battle class, so it can be set before
        // openBattle() makes the battle.
        ZvPkOne::m_nOnline = Opponent::computer;
        openBattle<ZvPkOne>(index, guard(&ZvMyHome::popBattleOneCallBack));
    } else {
        ZvFunc::setGInt(Slot::battleKind, BattleKind::team);
        ZvPkAll::m_nOnline = Opponent::computer;
        openBattle<ZvPkAll>(index, guard(&ZvMyHome::popBattleAllCallBack));
    }
}

void ZvMyHome::toBattleWithUser(int index) {
    ZvBossData* boss = recordAt(G_aBossData, index);
    // Parsing the stored team text fills this very record, so it has to succeed before
    // openBattle() reads from it. Any result but 0 counts as failure.
    if (!boss || boss->editCommonInfoFromString(ZvFunc::getGString(TextSlot::enemyTeamText)) != 0) {
        showRaidFailure(Text::dataUnavailable);
    } else if (boss->m_nFightKind == ZvBossData::refusesBattle) {
        resumeMenus();
    } else {
        ZvFunc::setGInt(Slot::battleKind, BattleKind::team);
        ZvPkAll::m_nOnline = Opponent::army;
        openBattle<ZvPkAll>(index, guard(&ZvMyHome::popBattleAllWithUserCallBack));
    }
}

// Takes a beaten boss off the map without removing its entry, so the indices of the others stay as
// they are. It returns true only for a finished battle whose boss is marked with 1 and has a
// figure.
bool ZvMyHome::hideBeatenBoss(int tag) {
    PlayerV2* figure = bossAt(m_nBossIndex);
    if (tag != Tag::done || m_nBossHideOnWin != 1 || !figure)
        return false;
    figure->m_nCurHp = 0;
    figure->setVisible(false);
    return true;
}

void ZvMyHome::popBattleOneCallBack(int tag) {
    hideBeatenBoss(tag);
    backToMap();
}

// Only a team battle marks the battle kind as over; a duel ends in popBattleOneCallBack() and
// leaves the slot alone.
void ZvMyHome::popBattleAllCallBack(int tag) {
    popBattleOneCallBack(tag);
    ZvFunc::setGInt(Slot::battleKind, BattleKind::over);
}

void ZvMyHome::popBattleAllWithUserCallBack(int tag) {
    // The flag must be set before popBattleAllCallBack() goes back to the map. That call runs
    // hideBeatenBoss() a second time, which merely sets the same values again.
    if (hideBeatenBoss(tag))
        m_bEnemyBaseCleared = true;
    popBattleAllCallBack(tag);
}
