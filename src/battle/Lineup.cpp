// Making the units of a battle, from the army's fight slots and from a boss record.
#include "battle/BattleLayer.h"

#include "core/Pictures.h"
#include "model/BattleRules.h"
#include "model/Lists.h"
#include "model/RoleTable.h"

namespace {

// The order in which boss members take enemy slots. Member 0 comes after the others, whatever
// their number.
constexpr int bossLast[ZvBossData::memberCount] = {1, 2, 3, 4, 0};

} // namespace

// Slots without a usable record are skipped and get no unit here. A fighter with 0 HP joins only
// when withFallen is set.
void BattleLayer::initPlayer(int capTier, bool withFallen) {
    for (Combatant& fighter : m_aPlayers) {
        const ZvRoleData* record = ZvFunc::getFighter(fighter.slot);
        if (!record || record->roleId() == 0 || (record->m_nCurHp == 0 && !withFallen))
            continue;
        RoleV2& unit = addUnit(fighter, capTier);
        unit.setDataPlayerFromMem(ZvFunc::G_getFighterID(fighter.slot), false);
        unit.savePlayerHpMp(true);
        fighter.openingLine = ZvFunc::getRoleRow(unit.oldId()).openingLine;
        lineUp(fighter);
    }
    // Has to follow the loop, because the search for a live fighter needs the units to be filled
    // in.
    m_nPlayerIdx = m_aPlayers.getFirstLiveRole();
    m_pPlayer = recordAt(m_aPlayers, m_nPlayerIdx);
}

// The slot iterator moves on only for members that are present, so the enemies stand without gaps.
// If only members 0 and 3 exist, 3 takes the first slot and 0 the second.
void BattleLayer::initEnemy() {
    auto vacant = m_aEnemies.begin();
    for (const int number : bossLast) {
        const BossMember& member = m_boss.members[number];
        if (!member.isPresent())
            continue;
        Combatant& enemy = *vacant++;
        RoleV2& unit = addUnit(enemy, StatFormula::noCapTier);
        unit.setDataEnemy(member.m_nMemberRoleId, member.m_nMemberLevel, false);
        unit.setName(member.m_strMemberName);
        enemy.openingLine = member.m_strOpeningLine;
        // Heads are summed while lining up, not as enemies fall. The report books the sum only
        // after a win.
        addTo(m_nHeadCount, ZvFunc::getHeadNum(member.m_nMemberLevel));
        readMember(enemy, member);
        lineUp(enemy);
    }
    m_pEnemy = recordAt(m_aEnemies, m_aEnemies.getFirstLiveRole());
}

// Makes a bare unit as a child of the layer. The caller still has to load its data and then call
// lineUp().
RoleV2& BattleLayer::addUnit(Combatant& combatant, int capTier) {
    combatant.unit = addChild(make<PlayerV2>(), unitDepth);
    combatant.unit->m_nCapTier = capTier;
    combatant.unit->setTag((combatant.side == Side::player ? firstFighterTag : firstEnemyTag) +
                           combatant.slot);
    combatant.unit->setCallbackFunc(guard(&BattleLayer::unitReported));
    return *combatant.unit;
}

// Call this once the unit has its data, since the picture number is read from it. The picture goes
// into the cache before setSprite() asks for it.
void BattleLayer::lineUp(Combatant& combatant) {
    RoleV2& unit = *combatant.unit;
    loadRoleBmp(unit.picture());
    unit.setSprite();
    unit.setAnchor(combatant.side == Side::player ? Anchor::bottomLeft : Anchor::bottomRight);
    unit.setDirection(combatant.facing());
    combatant.initSkillArray();
    takePlace(combatant);
}

// Remembers each picture once, however many units share it, so that removePng() releases it once.
void BattleLayer::loadRoleBmp(int picture) {
    if (std::ranges::count(m_aLoadedPics, picture) > 0)
        return;
    ZvFunc::addSpriteToCache(picture);
    m_aLoadedPics.push_back(picture);
}

// Emptying the list matters as much as the release: a picture still listed would be taken as
// loaded and not fetched again.
void BattleLayer::removePng() {
    for (const int picture : m_aLoadedPics)
        ZvFunc::removeSpriteFromCache(picture);
    m_aLoadedPics.clear();
}
