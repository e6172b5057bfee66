// What the player meets while walking the map: bosses, things to pick, the sign-in board and the tips.
#include "model/ZvBossData.h"
#include "server/Economy.h"
#include "server/Raids.h"
#include "server/Routes.h"

namespace server {
namespace {

constexpr int facingLeft = 2;
constexpr int facingRight = 3;
/// A number beyond an enemy's skills stands for the best one that it can pay for.
constexpr const char* skillOrder = "1-20-2-20-3";

/// The client's code for a chance of persuasion.
int recruitRate(const Boss& boss) {
    // A persuasion of 30 gives 30, or -10030 if the boss is for VIPs only; the offset keeps such
    // codes clear of this -1.
    constexpr int never = -1;
    constexpr int vipOffset = 10000;
    if (boss.persuasion == 0)
        return never;
    return boss.vipOnly ? -vipOffset - boss.persuasion : boss.persuasion;
}

// The recruit rate is filled in from an empty Boss here; the describe() for a place sets the
// leader's real one afterwards.
BossMember describe(const Call& call, const Fighter& fighter) {
    const RoleType& type = call.world.roles[fighter.row];
    return {.m_strMemberName = call.in(type.name),
            .m_nMemberRoleId = fighter.row,
            .m_nMemberLevel = fighter.level,
            .m_nRecruitRate = recruitRate({}),
            .m_nExpBase = Economy::duelExp(fighter.level),
            .m_nFameBase = Economy::duelFame(fighter.level),
            .m_strOpeningLine = call.in(type.openingLine),
            .m_nMemberExpShown = Growth::levelExp(fighter.level, type.values.kind(), 0),
            .m_nMemberFameShown = Economy::renown(fighter.level),
            .m_strSkillOrder = skillOrder,
            .m_strContractMoney = StringUtil::join(Economy::contract(fighter.level), '-')};
}

std::string describe(const Call& call, const Place& place) {
    const Boss& boss = *place.boss;
    const Economy::Spoils spoils = Economy::spoils(boss);
    ZvBossData data{.m_strBossKey = boss.key,
                    .m_strBossName = call.in(boss.name),
                    .m_strTalkMsg = call.in(boss.talk),
                    .m_nMapX = place.x,
                    .m_nMapY = -place.y,
                    .m_nMapFacing = place.facesRight ? facingRight : facingLeft,
                    .m_nExpShown = spoils.exp,
                    .m_nFameShown = spoils.fame,
                    .m_nBgNo = boss.ground,
                    .m_nFightKind = boss.teamBattle,
                    .m_nHideOnWin = !boss.stays,
                    .m_nTactics = boss.tactic};
    // The party must not have more fighters than data.members has entries.
    for (std::size_t i = 0; i < boss.party.size(); ++i)
        data.members[i] = describe(call, boss.party[i]);
    // The boss's chance belongs to the first member alone. It has to follow the loop, which would
    // overwrite it.
    data.members.front().m_nRecruitRate = recruitRate(boss);
    return data.genSaveString();
}

/// Bosses come back whenever their scene is entered, but a way that was opened once stays open.
bool wasEverCleared(const Call& call, const MapScene& scene) {
    // A single boss without a recorded victory keeps the way shut. A scene without bosses counts
    // as cleared, since all_of is true for an empty range.
    return std::ranges::all_of(scene.places, [&](const Place& place) {
        return call.db.number("SELECT 1 FROM victories WHERE army = ? AND boss = ?", call.army.id,
                              place.boss->key) != 0;
    });
}

/// A find grows back overnight, or when its guardians are beaten again.
Reply pickFind(Call& call, int sceneNumber, int kind) {
    const std::optional<Find>& find = call.world.scenes[sceneNumber].find;
    call.require(find && find->kind == kind);
    // A pick dated today blocks another one; yesterday's row no longer matches, which is how the
    // find grows back.
    const bool taken = call.db.number("SELECT 1 FROM picks WHERE army = ? AND scene = ? AND date >= ?",
                                      call.army.id, sceneNumber, call.today());
    call.require(!taken, Say::foundNothing);
    call.db.run("REPLACE INTO picks VALUES (?, ?, ?)", call.army.id, sceneNumber, call.today());

    // Both ends can come up: with least 3 and most 7 the remainder is 0 to 4, which gives 3 to 7.
    // The most may equal the least but must not be lower, as a difference of -1 would divide by
    // zero.
    const int amount = find->least + call.random() % (find->most - find->least + 1);
    // Ore kinds count from 1, the arrays from 0.
    credit(call.army.ore[find->oreKind - 1], amount);
    const std::string& ore = call.in(call.world.ores[find->oreKind - 1].name);
    return successSaying(call.say(Say::foundOre, ore, amount), find->oreKind, amount, call.army.coins);
}

} // namespace

Reply listScene(Call& call) {
    enum { sceneNumber = 7 };
    const MapScene& scene = call.world.scenes[call.number(sceneNumber, 1, lastScene)];
    // The first field is for the locks and is sent even when empty, so that the bosses start at
    // the second.
    std::vector<std::string> fields{
        wasEverCleared(call, scene) ? "" : StringUtil::join(scene.locks, itemSeparator)};
    for (const Place& place : scene.places)
        fields.push_back(describe(call, place));
    return success(StringUtil::join(fields, fieldSeparator));
}

Reply pick(Call& call) {
    enum { target = 6, scene, kind = 10, amount };
    constexpr int roomCoins = 0;
    // Loot from a room is settled before the scene field is read, because only a find needs it.
    if (call.number(kind) == roomCoins)
        return lootRoom(call, call.text(target), call.number(amount));
    // The value returned here is dropped: pickFind() draws the amount itself, whatever the client
    // names.
    call.quantity(amount, 1);
    return pickFind(call, call.number(scene, 1, lastScene), call.number(kind));
}

Reply signIn(Call& call) {
    Army& army = call.army;
    call.require(army.signInDate < call.today(), Say::signedAlready);
    const std::vector<SignInDay>& cycle = call.world.signIn;
    // The day follows from the number of sign-ins, not from the calendar, so a missed day loses
    // nothing. In a cycle of 7, an army with 9 sign-ins gets day 9 % 7 + 1 = 3.
    const int day = army.signIns % static_cast<int>(cycle.size()) + 1;
    // Favour is added on every day of the cycle, even one whose reward is gems. The board below
    // shows the rewards without it.
    const int coins = cycle[day - 1].coins + army.favour;
    const int gems = cycle[day - 1].gems;
    credit(army.coins, coins);
    credit(army.gems, gems);
    ++army.signIns;
    army.signInDate = call.today();

    std::vector<std::string> board;
    // A day that gives both gems and coins is shown by its gems.
    for (const SignInDay& reward : cycle)
        board.push_back(reward.gems > 0 ? call.say(Say::signInGems, reward.gems)
                                        : call.say(Say::signInCoins, reward.coins));
    const std::string note = (gems > 0 ? call.say(Say::signInGemsToday, gems) + "\n" : "") +
                             call.say(Say::signInDay, day, cycle.size());
    constexpr int cyan = 2; // of the three colours, the one that reads best on the dark board
    return success(coins, 0, 0, 0, 0, 0, 0, 0, 0, gems, note, "", "",
                   StringUtil::join(board, recordSeparator), day, cyan);
}

Reply payTip(Call& call) {
    enum { cost = 6, scene };
    const std::optional<Tip>& tip = call.world.scenes[call.number(scene, 1, lastScene)].tip;
    // The price that the client showed must be the scene's own, and this is checked before
    // anything is paid.
    call.require(tip && call.number(cost) == tip->cost);
    call.payCoins(tip->cost);
    // A tip without a fixed element draws one from 1 to elementCount.
    const int element = tip->element > 0 ? tip->element : 1 + call.random() % ZvFunc::elementCount;
    // A reference, so the reply below carries the closeness after the credit.
    int& closeness = call.army.closeness[element - 1];
    credit(closeness, tip->closeness);
    return success(element, closeness, call.army.coins);
}

Reply raiseArmyLevel(Call& call) {
    Army& army = call.army;
    call.require(army.level < highestArmyLevel, Say::highestArmyLevel);
    // The level is raised first, so the price is that of the level reached: going from 4 to 5
    // costs armyLevelCost(5).
    call.payCoins(armyLevelCost(++army.level));
    return success(army.coins, army.favour, army.level);
}

} // namespace server
