// The unit's growth: the rules of model/Growth.h, with every gain counted for the battle report.
#include "core/Slots.h"
#include "engine/Random.h"
#include "model/Lists.h"
#include "model/RoleTable.h"
#include "model/RoleV2.h"

namespace {

// The limit is tested before a gain is added, so the last gain may carry the stored count past it.
constexpr int maxSkillCount = 99999999;
// getSkillLv() and getDamagePlusBySkillLv() work from the count cut to this, so uses beyond it are
// still stored but raise neither of them.
constexpr int maxShownSkillCount = 999999;

bool isSkillSlot(int slot) {
    return slot >= 0 && slot < skillSlotCount;
}

void addPoints(AbilityPoints& total, const AbilityPoints& points) {
    for (const Ability ability : allOf<Ability>)
        addTo(total[ability], points[ability]);
}

} // namespace

int RoleV2::GetLevelExp(int level) const {
    return Growth::levelExp(level, kind(), vipFlag());
}

bool RoleV2::isFullLevel() const {
    return Growth::isFullLevel(*this);
}

AbilityPoints RoleV2::getAbPlusFromCsv(int row) {
    return ZvFunc::getRoleRow(row).gainsPerLevel;
}

bool RoleV2::levelUp(bool raiseWaza, int vipFlag) {
    return levelUpBy(getAbPlusFromCsv(oldId()), raiseWaza, vipFlag);
}

// A random source is passed only if a special ability may rise as well. The gains pile up in
// m_nLvUpGain over successive calls until chkLevelUp() or initData() clears it. When
// Growth::levelUp() refuses, nothing is counted.
bool RoleV2::levelUpBy(const AbilityPoints& gainsPerLevel, bool raiseWaza, int vipFlag) {
    const auto result =
        Growth::levelUp(*this, vipFlag, gainsPerLevel, raiseWaza ? engine::nextRandom : nullptr);
    if (!result)
        return false;
    ++m_gains.m_nLevelPlus;
    addPoints(m_nLvUpGain, result->gains);
    if (result->waza) {
        ++m_gains.m_nWazaPlus[*result->waza];
        ++m_nWazaUpCount;
        m_nLastWazaUp = result->waza;
    }
    return true;
}

// Takes as many levels as the experience has earned and returns their number. At full level it
// returns before the reset, so m_nLvUpGain and the last raised ability still hold what they held
// before.
int RoleV2::chkLevelUp() {
    if (isFullLevel())
        return 0;
    m_nLvUpGain = {};
    m_nLastWazaUp.reset();
    m_nWazaUpCount = 0;
    int levels = 0;
    // levelUp() is part of the condition, so a refused level ends the loop.
    while (Growth::hasEarnedLevel(*this) && levelUp(true, vipFlag()))
        ++levels;
    // levelUpBy() leaves the report's ability points alone; the sum over all the levels is added
    // here, once.
    addPoints(m_gains.m_nAbilityPlus, m_nLvUpGain);
    return levels;
}

// Returns the amount that was really added. The level stays as it is until chkLevelUp() is called.
int RoleV2::plusExp(int amount, bool inBattle) {
    if (inBattle) {
        // Raised before it is counted, so that the report, the battle's total and the unit all get
        // the same amount.
        amount = CalPower(amount, Waza::expGain);
        addTo(m_gains.m_nExpPlus, amount);
        ZvFunc::G_lnExpOneBattle = saturatingAdd(ZvFunc::G_lnExpOneBattle, amount);
    } else {
        ZvFunc::addExpByTool(m_nArmyIndex, amount, true);
    }
    addTo((*this)[RoleKey::exp], amount);
    return amount;
}

int RoleV2::plusMingSheng(int amount) {
    addTo(m_gains.m_nMingShengPlus, amount);
    return addTo((*this)[RoleKey::fame], amount);
}

int RoleV2::plusWin(int count) {
    addTo(m_gains.m_nWinPlus, count);
    return addTo((*this)[RoleKey::wins], count);
}

int RoleV2::plusFail(int count) {
    addTo(m_gains.m_nFailPlus, count);
    return addTo((*this)[RoleKey::defeats], count);
}

int RoleV2::plusSingleExp(Practice practice, int count) {
    addTo(m_gains.m_nSingleExpPlus[practice], count);
    return addTo((*this)[keyOf(practice)], count);
}

// Counts actions and ignores the argument. savePlayerData() sets the count back to 0.
void RoleV2::plusSingleExpTotal(int) {
    if (!m_bEnemy)
        ++m_nActionCount;
}

int RoleV2::getSingleTimesNeed(Practice practice) const {
    return Growth::practiceNeed(*this, practice, m_nCapTier);
}

void RoleV2::checkSingleExp() {
    if (isFullLevel())
        return;
    for (const Practice each : allOf<Practice>) {
        if (practice(each) >= getSingleTimesNeed(each)) {
            // The point goes to the unit and the report; with `store` false the army's record is
            // left alone. Surplus practice is lost: with 13 where 10 are needed, one point is
            // gained and the count restarts at 0, not 3.
            plusSingleAbility(abilityOf(each), 1, false);
            (*this)[keyOf(each)] = 0;
            m_gains.m_nSingleExpPlus[each] = 0;
        }
    }
}

// The report counts what Growth::raiseAbility() returns, which need not equal `points`. The record
// receives the unit's resulting ability, not an increment.
int RoleV2::plusSingleAbility(Ability which, int points, bool store) {
    const int added = Growth::raiseAbility(*this, which, points);
    addTo(m_gains.m_nAbilityPlus[which], added);
    if (ZvRoleData* record = armyRecord(store)) {
        (*record)[keyOf(which)] = ability(which);
        record->saveRoleData();
    }
    return added;
}

// An unknown slot gives 0. Once the limit is reached, neither the unit's count nor the report's
// moves.
int RoleV2::plusSkillCount(int slot, int count) {
    if (!isSkillSlot(slot))
        return 0;
    int& uses = (*this)[RoleKey::skillCount1 + slot];
    if (uses >= maxSkillCount)
        return maxSkillCount;
    addTo(m_gains.m_nSkillCountPlus[slot], count);
    return addTo(uses, count);
}

int RoleV2::getSkillCount(int slot) const {
    return isSkillSlot(slot) ? std::min((*this)[RoleKey::skillCount1 + slot], maxShownSkillCount) : 0;
}

int RoleV2::getSkillLv(int slot) const {
    return Growth::skillLevel(getSkillCount(slot));
}

int RoleV2::getDamagePlusBySkillLv(int slot) const {
    return Growth::skillDamagePlus(getSkillCount(slot));
}
