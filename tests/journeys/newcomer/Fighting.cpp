// How the newcomer fights. All that it reads of the units is on the skill buttons and behind "Foe" and
// "Self".
#include "journeys/newcomer/Newcomer.h"

#include "battle/BattleLayer.h"
#include "core/Tables.h"
#include "model/BattleRules.h"
#include "model/Lists.h"
#include "server/Roles.h"

namespace journey {
namespace {

/// Plus a slot, among the targets and the fighters to swap in, or plus a PersuasionOption.
constexpr int firstChoiceTag = 6000;
// Per foe: playDuelTurn sets the count back when it faces a new one.
constexpr int mostOffers = 3;

bool isDuel() {
    return ZvFunc::getGInt(Slot::battleKind) == BattleKind::duel;
}

// Strictly more than half: 51 of 100 is fit, 50 is not. Doubling the current value avoids the
// rounding of a division.
bool isFit(const Combatant& fighter) {
    return fighter.isAlive() && 2 * fighter.unit->m_nCurHp > fighter.unit->m_nMaxHp;
}

/// The greenest of those who are up to the foe, because only a duel brings levels; or else the best.
const Combatant* championAgainst(const Team& team, const Combatant& foe) {
    // The lower rank is better. Against a foe of level 10, a fighter of 12 ranks {false, 2} and
    // goes before one of 15 with {false, 5}; one of 9 has {true, 1} and is taken only if nobody
    // reaches 10.
    const auto rank = [&](const Combatant& fighter) {
        const int lead = fighter.unit->level() - foe.unit->level();
        return std::pair{lead < 0, std::abs(lead)};
    };
    // Stays null if nobody is fit, which the caller has to check.
    const Combatant* best = nullptr;
    for (const Combatant& fighter : team)
        if (isFit(fighter) && (!best || rank(fighter) < rank(*best)))
            best = &fighter;
    return best;
}

/// Whoever lags far behind, and is to have the last blow and its experience.
const Combatant* pupilOf(const Team& team, const Combatant& teacher) {
    // With a teacher of level 20, a pupil is at level 15 or below, and the lowest level is
    // preferred.
    constexpr int farBehind = 5;
    const Combatant* pupil = nullptr;
    for (const Combatant& fighter : team)
        if (isFit(fighter) && fighter.unit->level() <= teacher.unit->level() - farBehind &&
            (!pupil || fighter.unit->level() < pupil->unit->level()))
            pupil = &fighter;
    return pupil;
}

// Gives the index of the first merciful skill, or nothing if there is none or the fighter lacks
// the mp for it.
std::optional<int> mercifulSkill(const Combatant& fighter) {
    const auto skill = std::ranges::find(fighter.m_aSkills, SkillType::merciful, &ZvSkill::m_nSkillType);
    if (skill == fighter.m_aSkills.end() || skill->m_nMpCost > fighter.unit->m_nCurMp)
        return std::nullopt;
    return skill - fighter.m_aSkills.begin();
}

// Dereferences the result unchecked, so it may be called only while the team has somebody alive
// and visible.
const Combatant& onTheField(const Team& team) {
    return *std::ranges::find_if(team,
                                 [](const Combatant& one) { return one.isAlive() && one.unit->isVisible(); });
}

} // namespace

bool Newcomer::playBattle() {
    const std::string kind = isDuel() ? "duel-" : "team-";
    // Counted before the battle, so that only a report sent during it is searched for a recruit.
    const int reportsBefore = wire().count("report");
    bool won = false;
    // The pointer belongs to an earlier battle. Left as it was, it might equal the address of a
    // new foe, and the choice of a fighter would be skipped.
    m_facing = nullptr;

    // Besides a choice, the two boxes also wait for the player, and the loop below taps them away.
    const auto hasToAct = [this] {
        const BattleState state = battle()->state();
        return battle()->isChoosing() || state == BattleState::duelEndBox || state == BattleState::resultBox;
    };
    while (watchUntil(hasToAct)) {
        ponder(2);
        // Time passes while it ponders, so the battle may be gone by now.
        if (!battle())
            break;
        admire(kind + std::to_string(static_cast<int>(battle()->state())));
        if (battle()->isChoosing()) {
            isDuel() ? playDuelTurn() : orderTeam();
        } else {
            // Once seen, a victory stays, whatever the later boxes show.
            won = won || seesVictory();
            tap(driver().director().visibleRect().centre());
        }
    }
    settle();

    // The report carries the recruit's row in this field, empty if nobody joined. Inserting it
    // tells whether the row is new, and only a new one makes fetchRecruit due.
    constexpr int recruitsField = 12;
    if (wire().count("report") > reportsBefore)
        if (const std::string row = wire().lastRequest("report").at(recruitsField); !row.empty())
            m_recruitWaits = m_recruited.insert(std::stoi(row)).second;
    ++(won ? m_tally.won : m_tally.lost);
    ++m_battlesSinceTown;
    ++m_battlesSinceRaid;
    return won;
}

// Begins with skill 0 and no harm, and this is also the answer if no skill is affordable or does
// harm, so a caller must not take the index as proof that the skill can be paid for.
std::pair<int, int> Newcomer::bestSkill(const Combatant& fighter, const Combatant& foe) {
    const RoleV2& unit = *fighter.unit;
    std::pair best{0, 0};
    for (int index = 0; index < std::ssize(fighter.m_aSkills); ++index) {
        const ZvSkill& skill = fighter.m_aSkills[index];
        const bool merciful = skill.m_nSkillType == SkillType::merciful;
        // Leaves out what the fighter lacks the mp for and the types beyond ce, except the
        // merciful one.
        if (skill.m_nMpCost > unit.m_nCurMp || (skill.m_nSkillType > SkillType::ce && !merciful))
            continue;
        const Clash clash = clashOf(skill.m_nSkillType);
        int harm =
            ZvFunc::Fu_getDamage(unit.getBattlePower(clash.attack), foe.unit->getBattlePower(clash.defence),
                                 skill.m_nPower, unit.level(), foe.unit->level(), 0, 0);
        const int advantage = ZvFunc::Fu_getKeDi(foe.unit->kind(), skill.m_nElement);
        // The element doubles or halves the forecast: 40 becomes 80 or 20.
        harm = advantage == Advantage::strong ? 2 * harm : advantage == Advantage::weak ? harm / 2 : harm;
        // A merciful blow leaves the foe at least 1 hp, so against 30 hp it counts for 29 at most.
        // Hence a harm that reaches the foe's hp comes from an ordinary skill, on which
        // playDuelTurn relies.
        if (merciful)
            harm = std::min(harm, foe.unit->m_nCurHp - 1);
        if (harm > best.second)
            best = {index, harm};
    }
    return best;
}

void Newcomer::useSkill(const Combatant& fighter, int index) {
    const Query name{.text = fighter.m_aSkills[index].getName(), .within = "MenuItemImage"};
    // Compared as a whole, so that a label with a merely similar text does not count as the
    // button.
    const auto isName = [&](const NodeInfo& label) { return label.text == name.text; };
    // Turns at most as many pages as there are skills, which ends the search even if the pages go
    // round in a circle.
    for (std::size_t page = 0; page < fighter.m_aSkills.size(); ++page) {
        if (std::ranges::any_of(findAll(name), isName))
            return press(name.text);
        press(Text::nextSkillPage);
    }
    fail("no button offers " + name.text);
}

// Takes one action per turn, and so returns after each. A swap is considered first, then winning
// the foe over or leaving it to a pupil, and the strongest blow is what remains.
void Newcomer::playDuelTurn() {
    const Team& team = battle()->players();
    const Combatant& fighter = onTheField(team);
    const Combatant& foe = onTheField(battle()->enemies());
    // True only on the first turn against this foe, as the exchange stores it at once. The fighter
    // is thus chosen once per foe, and the new one does not swap straight back.
    if (std::exchange(m_facing, &foe) != &foe) {
        m_offers = 0;
        const auto overdue = std::ranges::find_if(team, [&](const Combatant& one) {
            return isFit(one) && isOverdue(*one.unit) && one.unit->level() >= foe.unit->level();
        });
        m_collecting = overdue != team.end();
        const Combatant* champion = m_collecting ? &*overdue : championAgainst(team, foe);
        // Somebody who could win the foe over keeps the field, unless overdue levels are to be
        // collected, which goes first.
        if (champion && champion != &fighter && (m_collecting || !wantsToRecruit(fighter, foe)))
            return swapIn(*champion);
    }

    const int hp = foe.unit->m_nCurHp;
    const auto [skill, harm] = bestSkill(fighter, foe);
    // Mercy matters only if the best blow would fell the foe: at 30 hp and a harm of 45 it is
    // considered, while a foe with 1 hp has nothing left to lose.
    const std::optional<int> mercy = harm >= hp && hp > 1 ? mercifulSkill(fighter) : std::nullopt;
    if (wantsToRecruit(fighter, foe)) {
        // At most a fifth: 20 hp of 100 will do, 21 will not.
        const bool wornDown = 5 * hp <= foe.unit->m_nMaxHp;
        if (wornDown && offer(PersuasionOption::gift, fighter, foe))
            return;
        if (mercy)
            return useSkill(fighter, *mercy);
        // The last chance before a blow that would fell the foe, when no merciful skill is at
        // hand. If this offer costs too much as well, the blow falls.
        if (harm >= hp && offer(PersuasionOption::fortune, fighter, foe))
            return;
    } else if (const Combatant* pupil = m_collecting ? nullptr : pupilOf(team, fighter)) {
        // The pupil comes in only if its own best blow ends the fight. Until then mercy keeps the
        // foe alive, and low enough for the pupil to finish.
        if (bestSkill(*pupil, foe).second >= hp)
            return swapIn(*pupil);
        if (mercy)
            return useSkill(fighter, *mercy);
    }
    useSkill(fighter, skill);
}

void Newcomer::swapIn(const Combatant& fighter) {
    press(Text::changeFighter);
    admire("swap");
    press(firstChoiceTag + fighter.slot);
}

/// A new face for a free place, or somebody clearly better than the weakest of the team.
bool Newcomer::wantsToRecruit(const Combatant& fighter, const Combatant& foe) const {
    constexpr int levelsWorthAChange = 3;
    // Starts at the foe's level, so with main roles alone nobody counts as replaceable. If the
    // weakest of the others is at level 7, the foe must have reached 10 to be worth a change.
    int weakest = foe.unit->level();
    for (const ZvRoleData& role : G_aRoleData)
        if (!server::isMainRole(role.roleId()))
            weakest = std::min(weakest, role.level());
    return foe.m_nRecruitRate > 0 && m_offers < mostOffers && !m_recruited.contains(foe.unit->roleId()) &&
           fighter.unit->fame() >= foe.unit->fame() &&
           (ZvFunc::getEmptyPosInFightTeam() >= 0 || foe.unit->level() >= weakest + levelsWorthAChange);
}

/// False if it costs too much.
bool Newcomer::offer(PersuasionOption option, const Combatant& fighter, const Combatant& foe) {
    // Decided before anything is pressed, so a refusal leaves the screen and the count of offers
    // as they were. The hp may cost a third at most: a fighter with 90 can give 30.
    const PersuasionCost cost = costOf(option, foe.m_aContractMoney);
    if (cost.money > money() || 3 * cost.hp > fighter.unit->m_nCurHp)
        return false;
    ++m_offers;
    press(Text::persuade);
    admire("talk");
    press(firstChoiceTag + static_cast<int>(option));
    return true;
}

/// Each goes for the foe whom it can fell soonest, counting what the others are about to do.
void Newcomer::orderTeam() {
    // A forecast by slot, not the real hp: each order is deducted at once, although the blows fall
    // later.
    std::map<int, int> hpLeft;
    for (const Combatant& foe : battle()->enemies())
        if (foe.isAlive())
            hpLeft[foe.slot] = foe.unit->m_nCurHp;

    // Does not ask whose turn it is, so it relies on the battle taking its orders in the sequence
    // of the team.
    for (const Combatant& fighter : battle()->players()) {
        if (!fighter.isAlive())
            continue;
        // The best harm is divided by what the positions of both cost it. Adding 1 keeps the
        // result above 0, as it is the divisor below: a harm of 40 and an area power of 2 give 21.
        const auto harmTo = [&](int slot) {
            const Combatant& foe = battle()->enemies()[slot];
            const auto [skill, harm] = bestSkill(fighter, foe);
            const int type = fighter.m_aSkills[skill].m_nSkillType;
            return harm / getAttackAreaPower(fighter.unit->kind(), type, fighter.slot, slot) + 1;
        };
        // Foes already as good as fallen come last; the others are ordered by blows needed, in
        // hundredths. 60 hp at a harm of 21 gives 285 and 30 hp at 11 gives 272, so the second is
        // the target.
        const int target = std::ranges::min(hpLeft | std::views::keys, {}, [&](int slot) {
            return std::pair{hpLeft[slot] <= 0, 100 * hpLeft[slot] / harmTo(slot)};
        });
        hpLeft[target] -= harmTo(target);
        // The skill has to be chosen first, as the targets are offered after it.
        useSkill(fighter, bestSkill(fighter, battle()->enemies()[target]).first);
        ponder(1);
        admire("targets");
        press(firstChoiceTag + target);
    }
}

} // namespace journey
