// What one strike does: whether it hits, how hard, and what else its type of skill brings about. These are
// plain functions, which change nothing and take their chance from the caller.
#pragma once

#include "model/Growth.h"
#include "model/StatFormula.h"
#include "model/ZvSkill.h"

/// The attack and the defence that meet in a strike, and the two abilities that it practises.
struct Clash {
    Stat attack;
    Stat defence;
    Practice strikerPractice;
    Practice struckPractice;
};

Clash clashOf(int skillType);

/// The striker or the struck unit, as the rule sees it.
struct StrikeParty {
    int power = 1; ///< its stat in the Clash
    int luck = 1;
    int level = 1;
    int kind = 0;
    int oldId = 0;
    int hp = 1;
    int closeness = 0; ///< of its army, to the skill's element
    int capTier = StatFormula::noCapTier;
    int clipCount = 0;
};

/// What a team battle makes of the damage.
struct DamageScale {
    std::int64_t percent = 100;
    int divisor = 1; ///< for the distance
};

struct Strike {
    ZvSkill skill;
    int skillBonus = 0; ///< per cent, for the skill's level
    StrikeParty striker;
    StrikeParty struck;
    DamageScale scale;
};

struct StrikeOutcome {
    enum class Kind {
        missed,
        plain,
        critical,
        strong,   ///< the element has the advantage
        resisted, ///< the element is at a disadvantage
        trick,    ///< a buff, a cure or a reset takes effect
    };

    Kind kind;
    int damage;

    bool operator==(const StrikeOutcome&) const = default;
};

/// Draws the spread, then the hit test and then, for a strike that can be critical, the critical test.
StrikeOutcome resolveStrike(const Strike& strike, const Growth::Random& random);

/// The experience that a fighter gets for the damage of one strike; nothing for a scratch.
std::optional<int> experienceForHit(int damage);
/// A fighter's HP after a cure by a healer with this level of regeneration.
int curedHp(int hp, int maxHp, int regenerationLevel);
