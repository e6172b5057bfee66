// The team battle's set-up, and the buttons that tell about its units.
#include "battle/ZvPkAll.h"

#include "core/Anchors.h"
#include "core/Format.h"
#include "core/ZvEnv.h"
#include "model/BattleRules.h"
#include "model/Lists.h"
#include "model/RoleTable.h"

namespace {

/// By side and slot, from the centre. A fighter stands to the right of its point, and an enemy to the left.
constexpr Point formation[2][sideSlots] = {{{-100, 0}, {-88, -52}, {-100, -104}, {-162, -13}, {-162, -91}},
                                           {{55, 0}, {43, -52}, {55, -104}, {117, -13}, {117, -91}}};

/// An entry of another army's team is a whole role, or with at most this many items a role of the table.
constexpr std::size_t mostShortItems = 50;
enum ShortItem : std::size_t { shortName, shortRow, shortLevel, shortItemCount };

constexpr int standInRow = 3;   ///< for a row that the role table lacks
constexpr int loneGuardRow = 4; ///< defends an army that has no team

} // namespace

ZvPkAll::ZvPkAll(const std::string& picture)
    : BattleLayer(picture, {.state = m_nBattleState,
                            .sceneNumber = SceneNumber::teamBattle,
                            .turnLimit = 20,
                            .lift = 10,
                            .effectDepth = 15,
                            .effectScale = 0.7f,
                            .dialogInk = Ink::yellow}) {}

void ZvPkAll::initUnits() {
    initPlayer(m_nOwnTier, false);
    if (m_nOnline == Opponent::army)
        initEnemyOnline();
    else
        initEnemy();
}

void ZvPkAll::initEnemyOnline() {
    ZvFunc::setGInt(Slot::onlineTeamBattles, ZvFunc::getGInt(Slot::onlineTeamBattles) + 1);
    // The first part is a header, which the home has read into the boss record.
    const auto parts = StringUtil::split(ZvFunc::getGString(TextSlot::enemyTeamText), '#');
    const int entries = static_cast<int>(parts.size()) - 1;
    if (entries < 1) {
        addUnit(m_aEnemies.front(), StatFormula::noCapTier).setDataEnemy(loneGuardRow, 1, false);
        lineUp(m_aEnemies.front());
    }
    for (int entry = 0; entry < entries; ++entry) {
        const std::string& text = parts[entry + 1];
        const auto items = StringUtil::split(text, '_');
        // Of short entries the first is the leader, who stands last.
        Combatant* enemy = items.size() > mostShortItems
                               ? placeSavedRole(text)
                               : placeShortEntry(items, (entry == 0 ? entries : entry) - 1);
        if (enemy) {
            enemy->unit->setTag(firstEnemyTag + entry);
            lineUp(*enemy);
        }
    }
    m_pEnemy = recordAt(m_aEnemies, m_aEnemies.getPreLiveRole(sideSlots));
}

/// Null if there is no such slot, or it is taken.
Combatant* ZvPkAll::vacancy(int slot) {
    Combatant* place = recordAt(m_aEnemies, slot);
    return place && !place->unit ? place : nullptr;
}

Combatant* ZvPkAll::placeSavedRole(const std::string& entry) {
    ZvRoleData record;
    if (record.readWithoutName(entry) != 0)
        return nullptr;
    Combatant* enemy = vacancy(saturatingAdd(record[RoleKey::fightNo], -1));
    if (!enemy)
        return nullptr;
    RoleV2& unit = addUnit(*enemy, m_nEnemyTier);
    unit.setDataEnemyFromRoleData(record, false);
    if (unit.roleId() == keeperRoleId)
        unit.setName(ZvFunc::getGString(TextSlot::enemyHomeName));
    enemy->initSkillListEnemy(record.getSkillList());
    addTo(m_nHeadCount, ZvFunc::getHeadNum(unit.level()));
    return enemy;
}

Combatant* ZvPkAll::placeShortEntry(const std::vector<std::string>& items, int slot) {
    Combatant* enemy = vacancy(slot);
    if (!enemy || items.size() < shortItemCount)
        return nullptr;
    const int row = StringUtil::toInt(items[shortRow]);
    const int level = StringUtil::toInt(items[shortLevel]);
    RoleV2& unit = addUnit(*enemy, StatFormula::noCapTier);
    unit.setDataEnemy(row > 0 ? ZvFunc::getCanUseOldID(row, standInRow) : standInRow, level, false);
    unit.setName(items[shortName]);
    addTo(m_nHeadCount, ZvFunc::getHeadNum(level));
    return enemy;
}

void ZvPkAll::takePlace(Combatant& combatant) {
    combatant.unit->setDepth(unitDepth + combatant.slot);
    combatant.unit->setPosition(ZvFunc::getCenterDesion() +
                                formation[static_cast<int>(combatant.side)][combatant.slot]);
}

void ZvPkAll::initParts() {
    createMenu({.onSkill = guard(&ZvPkAll::selectRoleTrick),
                .topLeft = {Text::battleHelp, guard(&ZvPkAll::menuCallback6)},
                .topRight = {Text::restartOrders, guard([this] { cancelTrick(true); })},
                .warnsInRed = true});
    initOrderInfo();
    createFuncMenu();
    createTargetMenu();
    initMsg();
}

void ZvPkAll::initMsg() {
    const std::string& ourName = shZvEvn.getStringForKey(EnvKey::armyName);
    m_strPlayerTalk = m_pPlayer->openingLine;
    if (m_nOnline == Opponent::army) {
        m_strTitle = ZvFunc::format(Text::raidTitle, ourName, ZvFunc::getGString(TextSlot::targetArmyName));
        m_strEnemyTalk = m_boss.m_strTalkMsg;
    } else {
        m_strTitle = ZvFunc::format(Text::battleTitle, ourName, m_boss.m_strBossName);
        m_strEnemyTalk = m_pEnemy->openingLine;
    }
}

void ZvPkAll::beginTalk() {
    for (const Team* team : {&m_aPlayers, &m_aEnemies})
        m_infoMenus.emplace_back(*this, *team, guard(&ZvPkAll::buttonCallbackInfo));
}

void ZvPkAll::showProfileBtn(bool show) {
    for (InfoButtons& buttons : m_infoMenus)
        show ? buttons.show() : buttons.hide();
}

void ZvPkAll::buttonCallbackInfo(const Combatant& combatant) {
    showProfileBtn(false);
    // These two stay in sight, and the panel lets touches through.
    m_pTargetMenu->setEnabled(false);
    m_pFuncMenu->setEnabled(false);
    showProperty(combatant);
}

void ZvPkAll::popButtonCallback2() {
    BattleLayer::popButtonCallback2();
    m_pTargetMenu->setEnabled(true);
    m_pFuncMenu->setEnabled(true);
    showProfileBtn(true);
}

BattleLayer::ReportKind ZvPkAll::reportKind() const {
    const bool againstArmy = m_nOnline == Opponent::army;
    return {.name = againstArmy ? "zv_sh_batreportol" : "zv_sh_btrenpca",
            .team = true,
            .againstArmy = againstArmy};
}
