#include "server/Gains.h"

#include "model/BattleRules.h"
#include "model/StatFormula.h"
#include "model/ZvRDataPlus.h"
#include "server/Equipment.h"

namespace server {
namespace {

/// A battle has thirty turns, and a few more when fighters fall and others come in.
constexpr int mostStrikes = 40;
constexpr int mostExpPerStrike = 49;
/// In a team battle a role may be struck by all five enemies in each turn.
constexpr int mostPractice = mostStrikes * (teamSize + 1);

int withExpWaza(const RoleValues& role, int exp) {
    return StatFormula::power(role, exp, Waza::expGain, 100, StatFormula::noCapTier).value;
}

bool within(int value, int least, int most) {
    return value >= least && value <= most;
}

bool allWithin(std::span<const int> values, int most) {
    return std::ranges::all_of(values, [most](int value) { return within(value, 0, most); });
}

bool isPossible(const ZvRDataPlus& gains, std::span<const Fighter> duels) {
    int exp = mostStrikes * mostExpPerStrike;
    int fame = 0;
    for (const Fighter& enemy : duels) {
        // Twice covers both the bonus for persuading and the consolation for falling.
        exp += 2 * Economy::duelExp(enemy.level);
        fame += 2 * Economy::duelFame(enemy.level);
    }
    RoleValues quickestLearner;
    quickestLearner[keyOf(Waza::expGain)] = Growth::maxWazaLevel;
    const int mostLevels = ZvFunc::Fu_getMaxLv(2);
    return within(gains.m_nExpPlus, 0, withExpWaza(quickestLearner, exp)) &&
           within(gains.m_nMingShengPlus, -fame, fame) && within(gains.m_nLevelPlus, 0, mostLevels) &&
           within(gains.m_nWinPlus, 0, 1) && within(gains.m_nFailPlus, 0, 1) &&
           allWithin(gains.m_nAbilityPlus.numbers, Growth::maxAbility) &&
           allWithin(gains.m_nWazaPlus.numbers, Growth::maxWazaLevel) &&
           allWithin(gains.m_nSingleExpPlus.numbers, mostPractice) &&
           allWithin(gains.m_nSkillCountPlus, mostStrikes);
}

/// Goes through the reported level-ups by the server's own table, as far as the experience reaches. The
/// special abilities were the client's luck, one for each level. Returns the ability points that the levels
/// gave.
AbilityPoints raiseLevels(const World& world, ZvRoleData& role, const ZvRDataPlus& gains) {
    AbilityPoints gained;
    int levels = 0;
    for (; levels < gains.m_nLevelPlus && Growth::hasEarnedLevel(role); ++levels) {
        const auto step =
            Growth::levelUp(role, role.vipFlag(), world.roles.at(role.oldId()).gainsPerLevel, {});
        for (const Ability ability : allOf<Ability>)
            gained[ability] += step->gains[ability];
    }
    for (const Waza waza : allOf<Waza>) {
        const int raises =
            std::min({gains.m_nWazaPlus[waza], levels, Growth::maxWazaLevel - role.waza(waza)});
        role[keyOf(waza)] += raises;
        levels -= raises;
    }
    return gained;
}

void applyGains(const World& world, ZvRoleData& role, const ZvRDataPlus& gains) {
    role.plusExp(gains.m_nExpPlus);
    role[RoleKey::fame] = std::max(0, saturatingAdd(role.fame(), gains.m_nMingShengPlus));
    addTo(role[RoleKey::wins], gains.m_nWinPlus);
    addTo(role[RoleKey::defeats], gains.m_nFailPlus);
    for (int slot = 0; slot < skillSlotCount; ++slot)
        addTo(role[RoleKey::skillCount1 + slot], gains.m_nSkillCountPlus[slot]);

    const AbilityPoints fromLevels = raiseLevels(world, role, gains);
    for (const Practice practice : allOf<Practice>) {
        // A point more than the levels explain came from practice, whose count then starts again. The count
        // cannot confirm it, because what is practised in team battles is never reported.
        const Ability ability = abilityOf(practice);
        if (gains.m_nWinPlus > 0 && gains.m_nAbilityPlus[ability] > fromLevels[ability]) {
            Growth::raiseAbility(role, ability, 1);
            role[keyOf(practice)] = 0;
        } else {
            addTo(role[keyOf(practice)], gains.m_nSingleExpPlus[practice]);
        }
    }
}

} // namespace

void bookGains(const Call& call, const BattleOutcome& outcome) {
    std::vector<ZvRoleData> fighters = loadRoles(call.db, call.army.id, outcome.team);
    const auto takeOnce = [&](std::vector<int>& taken, int id) -> ZvRoleData& {
        const auto role = std::ranges::find(fighters, id, &ZvRoleData::roleId);
        call.require(role != fighters.end() && std::ranges::count(taken, id) == 0, Say::badReport);
        taken.push_back(id);
        return *role;
    };

    std::vector<int> reported;
    for (const std::string& text : StringUtil::split(outcome.gains, recordSeparator)) {
        const std::optional<ZvRDataPlus> gains = ZvRDataPlus::fromString(text);
        call.require(gains && isPossible(*gains, outcome.duels), Say::badReport);
        applyGains(call.world, takeOnce(reported, gains->m_nIDInDB), *gains);
    }

    call.require(outcome.won || outcome.survivors.empty(), Say::badReport);
    const int shares = static_cast<int>(outcome.survivors.size());
    const auto shareOf = [shares](int amount) { return (amount + shares - 1) / shares; };
    std::vector<int> paid;
    for (const int id : outcome.survivors) {
        ZvRoleData& role = takeOnce(paid, id);
        if (!Growth::isFullLevel(role))
            role.plusExp(withExpWaza(role, shareOf(outcome.spoils.exp)));
        addTo(role[RoleKey::fame], shareOf(outcome.spoils.fame));
        addEquipmentExp(call, id, outcome.spoils.itemExp);
    }

    for (const ZvRoleData& role : fighters)
        call.save(role);
}

} // namespace server
