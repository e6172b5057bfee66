// Plays the whole world on paper, with the game's own formulas and average luck, to see that a sensible
// player gets on: one who rests between fights, hires the newest recruits, buys what the purse allows, and
// lets the weakest fighter practise on an easier foe only when the next one is too strong.
#include "core/Setup.h"
#include "model/BattleRules.h"
#include "model/StatFormula.h"
#include "model/ZvSkill.h"
#include "server/Economy.h"
#include "server/Roles.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <random>

namespace server {
namespace {

// A fight that isn't won within this many turns counts as lost.
constexpr int turnLimit = 30;
// In a team battle, fighters from index 3 on strike at distance 2, which halves their damage.
constexpr int frontPlaces = 3;
constexpr int bestTier = 3;

// The inherited values last from fight to fight, while `stats` and `skills` are working copies
// that `PaperArmy::rest` rebuilds. Damage and spent MP touch only `stats`.
struct Unit : RoleValues {
    int gearTier = 0;
    IntsBy<Stat> stats;
    std::vector<ZvSkill> skills;

    bool isDown() const { return stats[Stat::hp] <= 0; }
};
using Side = std::vector<Unit>;

// Returns `end()` when the whole side is down, which is how the callers recognise a defeat.
Side::iterator firstStanding(Side& side) {
    return std::ranges::find(side, false, &Unit::isDown);
}

/// Uses the plain strike that does most on average, of those that the attacker can pay for.
void strike(Unit& attacker, Unit& target, int distance) {
    // Both stay 0 when no skill can be paid for or does damage, and the turn then passes without
    // effect.
    int best = 0;
    int cost = 0;
    for (const ZvSkill& skill : attacker.skills) {
        if (skill.m_nSkillType > 3 || skill.m_nMpCost > attacker.stats[Stat::mp])
            continue;
        // Attack and defence stand in pairs: types 1, 2 and 3 read the attack at 1, 3 and 5 and
        // the defence right after it.
        const int attack = 2 * skill.m_nSkillType - 1;
        int damage = ZvFunc::Fu_getDamage(attacker.stats.numbers[attack], target.stats.numbers[attack + 1],
                                          skill.m_nPower, attacker.level(), target.level(), 0, 0);
        damage =
            std::array{damage, damage * 2, damage / 2}[ZvFunc::Fu_getKeDi(target.kind(), skill.m_nElement)];
        // The hit rate becomes an average instead of a dice roll: 100 damage at 90 percent and
        // distance 2 counts as 45.
        damage = damage * skill.m_nHitRate / 100 / distance;
        if (damage > best)
            std::tie(best, cost) = std::pair(damage, skill.m_nMpCost);
    }
    attacker.stats[Stat::mp] -= cost;
    target.stats[Stat::hp] -= best;
}

void mend(Unit& unit) {
    const int missing = StatFormula::battleValues(unit).stats[Stat::hp] - unit.stats[Stat::hp];
    unit.stats[Stat::hp] += missing * unit.waza(Waza::regeneration) / 20;
}

// An army that lives only in memory. `fight` sorts and rests the team, plays the turns and
// collects the rewards; `hire` relies on the order that `fight` leaves behind, so call it right
// after a victory. The world is held by reference and must outlive the army.
class PaperArmy {
public:
    PaperArmy(const World& world, int mainRow) : m_world(world), m_team{make({mainRow, 1})} {}

    /// Returns whether it was won, and then takes the rewards. For practice, the first fighter must win
    /// alone.
    bool fight(const Boss& boss, bool practice = false) {
        // The enemies are built anew for each attempt, so damage from a lost one doesn't carry
        // over. Our own experience from duels does, even after a defeat.
        Side enemies;
        for (const Fighter& member : boss.party)
            enemies.push_back(make(member));
        std::ranges::rotate(enemies, enemies.begin() + 1); // their leader comes last
        // Whoever lags behind goes first, and so gets the experience of the duels.
        std::ranges::sort(m_team, {}, &Unit::level);
        for (Unit& unit : m_team)
            rest(unit);
        // After the sort the front fighter is the one with the lowest level, so practice ends as
        // soon as that one falls, before a stronger comrade can step in.
        for (int turn = 0; turn < turnLimit && !(practice && m_team.front().isDown()); ++turn) {
            playTurn(enemies, boss.teamBattle);
            if (firstStanding(enemies) == enemies.end()) {
                collect(boss);
                shop(boss.coins);
                return true;
            }
        }
        return false;
    }

    void hire(const Boss& boss) {
        const Fighter& recruit = boss.party.front();
        if (boss.persuasion == 0 || boss.vipOnly)
            return;
        if (m_team.size() < teamSize) {
            m_team.push_back(make(recruit));
        } else {
            // The team is still in the order of the last fight, lowest level first, so the first
            // fighter who isn't a main role is taken as the weakest. The main role is never
            // replaced.
            Unit& weakest =
                *std::ranges::find(m_team, 0, [](const Unit& u) { return ZvFunc::Fu_isMainRole(u.oldId()); });
            if (recruit.level < weakest.level() + 3)
                return;
            // Saved before the assignment overwrites the whole unit, so that the newcomer takes
            // over the gear.
            const int handedOn = weakest.gearTier;
            (weakest = make(recruit)).gearTier = handedOn;
        }
        coins -= Economy::contract(recruit.level)[1];
    }

    std::string describe() const {
        std::string text = std::to_string(coins) + " coins, level/gear";
        for (const Unit& unit : m_team)
            text += " " + std::to_string(unit.level()) + "/" + std::to_string(unit.gearTier);
        return text;
    }

    int coins = Economy::firstCoins;

private:
    Unit make(Fighter who) {
        Unit unit{m_world.roles[who.row].values};
        for (int i = 0; i < talentCount; ++i)
            unit[RoleKey::talent1 + i] = Growth::enemyTalent;
        // The level is reached by feeding in the experience it costs, so recruits and enemies grow
        // by the same steps as the player's fighters. The `rest` after it is needed for level 1,
        // where `gain` raises nothing and so doesn't rest.
        gain(unit, Growth::levelExp(who.level, unit.kind(), 0));
        rest(unit);
        return unit;
    }

    void gain(Unit& unit, int exp) {
        const int before = unit.level();
        unit[RoleKey::exp] += exp;
        // One large amount can pay for several levels. The shift brings the generator's 32 bits
        // into the range of a non-negative int.
        while (Growth::hasEarnedLevel(unit))
            Growth::levelUp(unit, 0, m_world.roles[unit.oldId()].gainsPerLevel,
                            [this] { return m_luck() >> 1; });
        if (unit.level() > before)
            rest(unit);
    }

    /// A weapon for the unit's kind of strike, and a coat.
    std::array<const Gear*, 2> kit(const Unit& unit, int tier) const {
        constexpr int coat = 6;
        // An attack type of 3 at tier 2 gives gear 204 and coat 206; a type outside 1 to 3 throws.
        const int weapon = std::array{1, 3, 4}.at(unit[RoleKey::attackType] - 1);
        return {&m_world.gear.at(100 * tier + weapon), &m_world.gear.at(100 * tier + coat)};
    }

    void rest(Unit& unit) const {
        // Assigns the bare values first, because the gear's bonuses are added on top and would
        // otherwise be lost.
        unit.stats = StatFormula::battleValues(unit).stats;
        unit.skills = ZvSkill::ofEnemy(unit.skillKind(), unit.level());
        if (unit.gearTier > 0)
            for (const Gear* gear : kit(unit, unit.gearTier))
                for (const Bonus bonus : allOf<Bonus>)
                    unit.stats[statOf(bonus)] += gear->bonuses[bonus];
    }

    void playTurn(Side& enemies, bool teamBattle) {
        struct Move {
            Unit* unit;
            Side* foes;
            int distance;
        };
        // The movers are fixed when the turn starts: everybody in a team battle, but only the
        // first standing fighter of each side in a duel. The pointers stay valid because neither
        // side grows or shrinks during a turn.
        std::vector<Move> moves;
        for (const auto& [side, foes] : {std::pair{&m_team, &enemies}, {&enemies, &m_team}})
            for (auto unit = side->begin(); unit != side->end(); ++unit)
                if (teamBattle || unit == firstStanding(*side))
                    moves.push_back(
                        {&*unit, foes, teamBattle && unit - side->begin() >= frontPlaces ? 2 : 1});
        // Fastest first; at equal speed our team keeps its place before the enemies.
        std::ranges::stable_sort(moves, std::greater(),
                                 [](const Move& m) { return m.unit->stats[Stat::speed]; });

        for (const auto& [unit, foes, distance] : moves) {
            // Looked up at the moment of the strike, since earlier moves of the same turn may have
            // felled the target or the striker.
            const auto target = firstStanding(*foes);
            if (unit->isDown() || target == foes->end())
                continue;
            if (!teamBattle)
                mend(*unit);
            strike(*unit, *target, distance);
            if (!teamBattle && foes == &enemies && target->isDown())
                gain(*unit, Economy::duelExp(target->level()));
        }
    }

    void collect(const Boss& boss) {
        coins += boss.coins;
        // In a team battle all who still stand share equally, so 900 experience among three gives
        // 300 each. In a duel the first one standing takes it all.
        const int shares = boss.teamBattle ? std::ranges::count(m_team, false, &Unit::isDown) : 1;
        int paid = 0;
        for (Unit& unit : m_team)
            if (!unit.isDown() && paid++ < shares)
                unit[RoleKey::exp] += Economy::spoils(boss).exp / shares;
    }

    void shop(int keep) {
        // If even the least equipped fighter has the best tier, nobody needs anything.
        Unit& neediest = *std::ranges::min_element(m_team, {}, &Unit::gearTier);
        if (neediest.gearTier == bestTier)
            return;
        const auto [weapon, coat] = kit(neediest, neediest.gearTier + 1);
        // Weapon and coat are bought together or not at all, and `keep` must remain: with 1000
        // coins and a price of 500, a `keep` of 500 still allows it and 501 doesn't.
        if (coins - weapon->price - coat->price >= keep) {
            coins -= weapon->price + coat->price;
            ++neediest.gearTier;
        }
    }

    // The order of these members matters: building the first unit for `m_team` already uses the
    // world and the luck. The generator has its default seed, so each run plays out alike.
    const World& m_world;
    std::mt19937 m_luck;
    Side m_team;
};

TEST(Campaign, EveryMainRoleWinsTheFirstFightAndThenGetsOnSteadily) {
    constexpr int mostPractice = 30;
    test::FakePlatform platform;
    platform.folder = FIVEBANNERS_PACK_DIR;
    const World world(FIVEBANNERS_PACK_DIR);
    std::vector<const Boss*> ladder;
    for (const auto& [key, boss] : world.bosses)
        ladder.push_back(&boss);
    // From the easiest to the hardest, by the level of the first member and then by the reward.
    std::ranges::stable_sort(ladder, {}, [](const Boss* boss) {
        return std::pair{boss->party.front().level, boss->coins};
    });
    // Those beyond her are meant to take long.
    ladder.erase(std::ranges::find(ladder, "grannyGu", &Boss::key) + 1, ladder.end());

    for (const int mainRow : {1, 35, 36, 2, 37, 38}) {
        PaperArmy army(world, mainRow);
        std::vector<const Boss*> beaten; // the duels, latest first
        for (const Boss* boss : ladder) {
            int practice = 0;
            for (; !army.fight(*boss); ++practice) {
                // With nobody beaten yet the limit is 0, so the very first fight must be won at
                // once.
                ASSERT_LT(practice, beaten.empty() ? 0 : mostPractice)
                    << "row " << mainRow << " is stuck at " << boss->key << " with " << army.describe();
                // Called for its side effects: it tries the latest duels first and stops at the
                // first victory, so each round gives at most one win.
                std::ranges::any_of(beaten, [&](const Boss* easier) { return army.fight(*easier, true); });
            }
            if (!boss->teamBattle)
                beaten.insert(beaten.begin(), boss);
            army.hire(*boss);
            EXPECT_GE(army.coins, 0) << boss->key;
        }
    }
    ZvFunc::removeGArray();
}

} // namespace
} // namespace server
