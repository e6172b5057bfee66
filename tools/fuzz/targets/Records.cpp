// Every record's reader, and the arithmetic that the screens do on what it has read.
#include "fuzz/Harness.h"
#include "model/BattleRules.h"
#include "model/Lists.h"
#include "model/PlayerV2.h"
#include "model/ZvEqu.h"
#include "model/ZvSkill.h"
#include "model/ZvTool.h"

namespace fuzz {
namespace {

// Most results are dropped, since the calls themselves are the test: they must survive whatever
// amount a record brings, negative or huge.
void fightAndGrow(PlayerV2& unit, int amount) {
    unit.setAb(true);
    unit.getLvKindName();
    unit.getKezhiString();
    unit.getDiKangString();
    for (const Stat stat : allOf<Stat>) {
        unit.setBattleAdjust(stat, amount);
        const int power = unit.getBattlePower(stat);
        ZvFunc::Fu_getDamage(power, amount, power, unit[RoleKey::level], amount, power, amount);
        ZvFunc::getBaojiPlus(power, amount, unit.m_nCapTier, amount, unit.m_nClipCount);
    }
    unit.healthHp();
    unit.recoverHp(amount, true);
    unit.plusExp(amount, true);
    unit.plusMingSheng(amount);
    unit.plusWin(amount);
    unit.chkLevelUp();
    for (const Practice practice : allOf<Practice>)
        unit.plusSingleExp(practice, amount);
    unit.checkSingleExp();
    // Starts one below the first slot and ends one past the last, to try the bounds on both sides.
    for (int slot = -1; slot <= skillSlotCount; ++slot) {
        unit.plusSkillCount(slot, amount);
        unit.getDamagePlusBySkillLv(slot);
    }
    unit.getPlusString();
    unit.savePlayerData(false);
    ZvSkill::ofEnemy(unit.skillKind(), unit[RoleKey::level]);
}

// A reader returns 0 for a record it takes, and a refused one goes no further. What was taken is
// written, read into a second role and written again. The two written forms are compared, and not
// the input, which may spell the same role differently.
void readRole(std::string_view text) {
    ZvRoleData role;
    if (role.readSaveDataFromString200(text) != 0)
        return;
    ZvRoleData again;
    expect(again.readWithoutName(role.toRoleSaveString()) == 0 &&
               again.toRoleSaveString() == role.toRoleSaveString(),
           "a role reads back as it was written");
    // The player's unit is loaded from index 0 of this list, so the role has to be there first.
    G_aRoleData = {role};
    const auto own = engine::make<PlayerV2>(), other = engine::make<PlayerV2>();
    own->setDataPlayerFromMem(0, false);
    fightAndGrow(*own, role[RoleKey::exp]);
    other->setDataEnemyFromRoleData(role, false);
    fightAndGrow(*other, 1);
}

void readBoss(std::string_view text) {
    ZvBossData boss;
    // The first member is used only once the record has been taken, whereas the edit and the save
    // below run either way.
    if (boss.createFromString(text) == 0) {
        const BossMember& first = boss.members[0];
        const auto unit = engine::make<PlayerV2>();
        unit->setDataEnemy(first.m_nMemberRoleId, first.m_nMemberLevel, false);
        fightAndGrow(*unit, first.m_nExpBase);
    }
    boss.editCommonInfoFromString(text);
    boss.genSaveString();
}

void readOffers(std::string_view text) {
    if (ZvEqu offer; offer.readSaveDataFromString(text) == 0) {
        offer.getAblityPlusString();
        offer.getCommentS();
        canListAdmits(offer.getCanList(), 1);
        offer.toOwnedItem().genSaveString();
    }
    if (ZvTool tool; tool.readSaveDataFromString(text) == 0)
        tool.getCommentS();
}

} // namespace

std::vector<std::string> examples() {
    // The gains are added by hand because they travel in requests, and the loop below collects
    // from replies only.
    std::vector<std::string> records{ZvRDataPlus{.m_nExpPlus = 1}.genSaveString()};
    // The temporary Playground lives until the loop ends, because the range is bound to its
    // member.
    for (const std::string& reply : Playground().replies) {
        for (const std::string& field : StringUtil::split(reply, fieldSeparator)) {
            if (field.find(itemSeparator) == std::string::npos)
                continue;
            records.push_back(field);
            // The first record of a list alone. In a field without a record separator, find()
            // gives npos and substr() keeps everything, so that field is added twice.
            records.push_back(field.substr(0, field.find(recordSeparator)));
        }
    }
    return records;
}

// The role is read before the item, so it meets the item that an earlier input left in G_aEquData.
// A finding may therefore need more than its own input to show again.
void run(std::string_view input) {
    readRole(input);
    readBoss(input);
    readOffers(input);
    if (ZvEquData item; item.readDataFromString(input) == 0) {
        ZvFunc::getEquGrade(item[EquKey::level]);
        // Worn by the roles of the inputs to come.
        G_aEquData = {item};
    }
    ZvEquDataM().readDataFromString(input);
    if (const auto gains = ZvRDataPlus::fromString(input))
        gains->genSaveString();
}

} // namespace fuzz
