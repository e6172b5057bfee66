// Winning an enemy over in a duel: what each way of asking costs, when it is hopeless, and what its chance
// is. All are plain functions of their arguments.
#pragma once

#include <array>
#include <optional>

/// Chances are counted in ten-thousandths.
inline constexpr int certainty = 10000;

enum class PersuasionOption { ask = 1, plead, gift, wages, fortune };
inline constexpr int persuasionOptionCount = 5;

/// The numbers select the words in the battle talk table.
enum class PersuasionResult {
    noChance = 0,
    wonOver = 1,
    refused = 2,
    tooFamous = 3, ///< the enemy has more fame than the fighter
    tooManyTries = 4,
    armyFull = 5,
    vipOnly = 6,
    never = 7,
};

/// What an enemy wants as a gift, as wages and as a fortune.
using ContractMoney = std::array<int, 3>;

struct PersuasionCost {
    int hp = 0;
    int mp = 0;
    int money = 0;
};

PersuasionCost costOf(PersuasionOption option, const ContractMoney& sums);

/// From a boss member's recruit rate: a chance, or the negated PersuasionResult that every attempt gets.
int persuasionCode(int recruitRate, int vipLevel);

struct PersuasionAttempt {
    PersuasionOption option = PersuasionOption::ask;
    int code = 0;  ///< the enemy's persuasionCode()
    int tries = 1; ///< on this enemy, this one included
    int roleCount = 0;
    bool vip = false;
    int closeness = 0; ///< of the army, to the enemy's kind
    int fighterFame = 0;
    int enemyFame = 0;
    int fighterHp = 0;
    int enemyHp = 0;
    int enemyMaxHp = 0;
};

/// The result of an attempt that fails without a draw; nothing for one that has a chance.
std::optional<PersuasionResult> foregoneResult(const PersuasionAttempt& attempt);
int persuasionChance(const PersuasionAttempt& attempt);
/// `draw` is any number of 0 or more.
PersuasionResult drawnResult(int chance, int draw);
