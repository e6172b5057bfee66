// Filling a unit, what it fights with, its texts, and writing it back into its army's record.
#include "core/Format.h"
#include "core/Tables.h"
#include "model/BattleRules.h"
#include "model/Lists.h"
#include "model/RoleTable.h"
#include "model/RoleV2.h"

namespace {

/// Stands in for a role of another army that our role table does not know.
constexpr int fallbackRoleRow = 3;

// Buff rates are per cent, so 100 leaves a stat as it is.
constexpr int noBuff = 100;
constexpr int weakestBuff = 50;
constexpr int strongestBuff = 200;

bool isStat(Stat stat) {
    return isKey<Stat>(static_cast<int>(stat));
}

/// True for the values that a battle can change.
bool isProgress(RoleKey key) {
    // The ranges rely on the order of RoleKey: a key inserted inside one of them is written back
    // to the record too.
    const auto within = [key](RoleKey first, RoleKey last) { return key >= first && key <= last; };
    return key == RoleKey::level || key == RoleKey::exp || key == RoleKey::fame ||
           within(RoleKey::attack, RoleKey::luck) ||
           within(RoleKey::waza1, RoleKey::skillCount1 + (skillSlotCount - 1));
}

// The pointers lead into G_aEquData itself, so changes reach the army's own items. Use them at
// once and do not keep them.
std::vector<ZvEquData*> wornItems(const RoleValues& role) {
    std::vector<ZvEquData*> items;
    for (const RoleKey slot : equipmentKeys) {
        int masterIndex = -1;
        const int index = ZvFunc::getEqu2Index(role[slot], masterIndex);
        if (masterIndex >= 0)
            items.push_back(&G_aEquData[index]);
    }
    return items;
}

/// The text of a kind, from a run of rows that begins with kind 1.
const std::string& kindText(Text first, int kind) {
    // Kind 1 reads `first` itself and kind 3 the row two further on. The saturating step keeps the
    // smallest int from wrapping.
    return ZvFunc::getDataEnv(first + saturatingAdd(kind, -1));
}

} // namespace

void RoleV2::initData() {
    numbers = {};
    m_nCurHp = m_nCurMp = m_nMaxHp = m_nMaxMp = 0;
    // No army record belongs to the unit until setDataPlayerFromMem() finds one.
    m_nArmyIndex = -1;
    m_bEnemy = false;
    m_nCapTier = StatFormula::noCapTier;
    m_nClipCount = m_nActionCount = m_nWazaUpCount = 0;
    m_nGrowthRate = 100;
    m_nLvUpGain = {};
    m_nLastWazaUp.reset();
    m_strName = m_strRegDate = m_strSkillList = "";
    m_battleValues = m_nEquPlus = {};
    m_gains.init();
    initBattleAdjust();
}

void RoleV2::setDataEnemy(int row, int toLevel, bool sprite) {
    // Read before the table row replaces all the numbers. A positive flag set earlier wins;
    // otherwise the target level decides. It has to be back in place before the climb, because
    // GetAllowLevel() takes the highest level from it.
    const int flag = vipFlag() > 0 ? vipFlag() : Growth::vipFlagFor(toLevel);
    RoleRow tableRow = ZvFunc::getRoleRow(row);
    numbers = tableRow.values.numbers;
    m_strName = std::move(tableRow.name);
    m_bEnemy = true;
    (*this)[RoleKey::id] = row;
    (*this)[RoleKey::vipFlag] = flag;
    for (int i = 0; i < talentCount; ++i)
        (*this)[RoleKey::talent1 + i] = Growth::enemyTalent;

    const AbilityPoints gainsPerLevel = getAbPlusFromCsv(oldId());
    while (level() < GetAllowLevel(toLevel))
        levelUpBy(gainsPerLevel, true, flag);
    // Only now, since the battle values depend on the level and abilities reached by the climb.
    setAb(true);
    if (sprite)
        setSprite();
}

void RoleV2::setDataEnemyFromRoleData(const ZvRoleData& record, bool sprite) {
    m_bEnemy = true;
    copyRecord(record);
    RoleValues& values = *this;
    // Settled before setAb(), which looks up the growth rate by this row. The name copied from the
    // record is then replaced by the one found for the row.
    values[RoleKey::oldId] = ZvFunc::getCanUseOldID(record.oldId(), fallbackRoleRow);
    m_strName = ZvFunc::getRoleNameFormCSV(oldId(), values[RoleKey::picture], values[RoleKey::skillKind],
                                           values[RoleKey::kind]);
    setAb(true);
    if (sprite)
        setSprite();
}

void RoleV2::setDataPlayerFromRoleData(const ZvRoleData& record, bool sprite) {
    m_bEnemy = false;
    copyRecord(record);
    setAb(true);
    // A negative maximum means that the record holds no HP and MP yet, and the unit stays at full
    // strength. This must follow setAb(true), whose refill would overwrite the stored values.
    if (record.m_nMaxHp >= 0) {
        m_nCurHp = record.m_nCurHp;
        m_nCurMp = record.m_nCurMp;
    }
    if (sprite)
        setSprite();
}

// Without a record at this index the unit loses its link to the army but keeps its other values.
void RoleV2::setDataPlayerFromMem(int armyIndex, bool sprite) {
    const ZvRoleData* record = recordAt(G_aRoleData, armyIndex);
    m_nArmyIndex = record ? armyIndex : -1;
    if (record)
        setDataPlayerFromRoleData(*record, sprite);
}

void RoleV2::copyRecord(const ZvRoleData& record) {
    // Copied first, because the level limit on the next line depends on the VIP flag among these
    // numbers.
    numbers = record.numbers;
    (*this)[RoleKey::level] = GetAllowLevel(level());
    m_gains.setIDInDB(roleId());
    m_strName = record.getName();
    m_strRegDate = record.getRegDate();
    m_strSkillList = record.getSkillList();
}

// Null if nothing is to be stored or the unit has no record, so callers need just one test before
// they write.
ZvRoleData* RoleV2::armyRecord(bool store) const {
    return store ? recordAt(G_aRoleData, m_nArmyIndex) : nullptr;
}

void RoleV2::setSkillList(std::string list, bool store) {
    m_strSkillList = std::move(list);
    if (ZvRoleData* record = armyRecord(store))
        record->setSkillList(m_strSkillList);
}

std::string RoleV2::getLvKindName() const {
    const Text format = vipFlag() == 2   ? Text::levelAndKindVip2
                        : vipFlag() == 1 ? Text::levelAndKindVip1
                                         : Text::levelAndKind;
    return ZvFunc::format(format, level(), kindText(Text::kindFirst, kind()));
}

std::string RoleV2::getKezhiString() const {
    return kindText(Text::strongAgainstFirst, kind());
}

std::string RoleV2::getDiKangString() const {
    return kindText(Text::resistsFirst, kind());
}

// Call it again after a change of level, abilities, cap tier or equipment, as the results are kept
// and not worked out on reading. Clips add up over the calls. Without `refill` the current HP and
// MP stay untouched, even above a lowered maximum.
void RoleV2::setAb(bool refill) {
    const auto [stats, clipCount] = StatFormula::battleValues(*this, m_nCapTier);
    m_nGrowthRate = StatFormula::growthRate(oldId(), level());
    m_battleValues = stats;
    addTo(m_nClipCount, clipCount);
    m_nMaxHp = stats[Stat::hp];
    m_nMaxMp = stats[Stat::mp];
    if (refill) {
        m_nCurHp = m_nMaxHp;
        m_nCurMp = m_nMaxMp;
    }
    caluEquPlus();
}

// The buff acts on the base value alone, and equipment is added afterwards: 200 at a rate of 150
// with 30 from equipment gives 330. The result is at least 1, which is also the answer for an
// unknown stat.
int RoleV2::getBattlePower(Stat stat) const {
    if (!isStat(stat))
        return 1;
    int value = battleValue(stat);
    if (StatFormula::isCombatStat(stat))
        value = percentOf(value, m_nBattleAdjust[stat]);
    return std::max(saturatingAdd(value, m_nEquPlus[stat]), 1);
}

// HP and MP come from the unit's own maxima, so a change to those counts at once, while the other
// stats wait for the next setAb().
int RoleV2::battleValue(Stat stat) const {
    if (stat == Stat::hp || stat == Stat::mp)
        return stat == Stat::hp ? m_nMaxHp : m_nMaxMp;
    return m_battleValues.getValueByIndex(static_cast<int>(stat));
}

int RoleV2::getValueOnlyEqu(Stat stat) const {
    return m_nEquPlus.getValueByIndex(static_cast<int>(stat));
}

void RoleV2::caluEquPlus() {
    // An enemy's item numbers are those of its own army, and would name quite other items in ours.
    if (m_bEnemy)
        return;
    // Starts from zero, so that repeated calls do not add the same items twice.
    m_nEquPlus = {};
    for (const ZvEquData* item : wornItems(*this)) {
        for (const Bonus bonus : allOf<Bonus>)
            addTo(m_nEquPlus[statOf(bonus)], item->bonus(bonus));
    }
}

// Uses the growth rate of the last setAb(). A clip is counted on each call, so asking twice counts
// twice.
int RoleV2::CalPower(int value, Waza stat) {
    return countClip(StatFormula::power(*this, value, stat, m_nGrowthRate, m_nCapTier));
}

int RoleV2::GetValueUnderMax(int value, Stat stat) {
    return countClip(StatFormula::underCap(value, stat, vipFlag(), m_nCapTier));
}

int RoleV2::countClip(StatFormula::Power power) {
    if (power.clipped)
        addTo(m_nClipCount, 1);
    return power.value;
}

int RoleV2::GetAllowLevel(int level) const {
    return std::min(level, ZvFunc::Fu_getMaxLv(vipFlag()));
}

// Rates multiply and are cut after each step: from 100, two buffs of 150 give 150 and then 200
// instead of 225. A following 50 leads back to 100.
void RoleV2::setBattleAdjust(Stat stat, int rate) {
    if (isStat(stat))
        m_nBattleAdjust[stat] =
            std::clamp(percentOf(m_nBattleAdjust[stat], rate), weakestBuff, strongestBuff);
}

void RoleV2::initBattleAdjust() {
    m_nBattleAdjust.numbers.fill(noBuff);
}

void RoleV2::setVipFlag(int flag, bool store) {
    (*this)[RoleKey::vipFlag] = flag;
    if (ZvRoleData* record = armyRecord(store))
        (*record)[RoleKey::vipFlag] = flag;
}

// Heals 5 per cent of the missing HP for each level of the ability: 400 missing at level 3 gives
// 60. At the highest level, 9, it is 45 per cent, so the maximum is never passed. The subtraction
// is done in double to avoid overflow. The record is not written.
int RoleV2::healthHp() {
    const double missing = std::max(static_cast<double>(m_nMaxHp) - m_nCurHp, 0.0);
    const int heal = saturate(missing * StatFormula::wazaLevel(*this, Waza::regeneration) *
                              StatFormula::sharePerWazaLevel);
    m_nCurHp += heal;
    return heal;
}

void RoleV2::recoverHp(int amount, bool store) {
    // The sum saturates before it is cut, so a huge amount fills the unit up instead of wrapping
    // to a negative value.
    m_nCurHp = std::min(saturatingAdd(m_nCurHp, amount), m_nMaxHp);
    if (ZvRoleData* record = armyRecord(store))
        record->m_nCurHp = m_nCurHp;
}

void RoleV2::recoverMp(int amount, bool store) {
    m_nCurMp = std::min(saturatingAdd(m_nCurMp, amount), m_nMaxMp);
    if (ZvRoleData* record = armyRecord(store))
        record->m_nCurMp = m_nCurMp;
}

void RoleV2::savePlayerHpMp(bool withMax) {
    ZvRoleData* record = armyRecord();
    if (!record)
        return;
    // HP below 0 after a defeat is stored as 0.
    record->m_nCurHp = std::max(m_nCurHp, 0);
    record->m_nCurMp = std::max(m_nCurMp, 0);
    // Without the maxima, a record that had none still counts as having no stored HP when
    // setDataPlayerFromRoleData() reads it.
    if (withMax) {
        record->m_nMaxHp = m_nMaxHp;
        record->m_nMaxMp = m_nMaxMp;
    }
}

// Copies only what isProgress() admits. Other keys, such as the VIP flag, keep the record's value,
// so a change to them must be stored separately, as setVipFlag() does. `save` decides whether the
// record itself is saved afterwards.
void RoleV2::savePlayerData(bool save) {
    ZvRoleData* record = armyRecord();
    if (!record)
        return;
    for (const RoleKey key : allOf<RoleKey>) {
        if (isProgress(key))
            (*record)[key] = (*this)[key];
    }
    savePlayerHpMp(true);
    m_nActionCount = 0;
    if (save)
        record->saveRoleData();
}

void RoleV2::addEquExp(int amount) {
    for (ZvEquData* item : wornItems(*this))
        item->plusExp(amount);
}
