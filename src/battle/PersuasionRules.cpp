/*
 * Decides what an attempt at persuasion costs and how it ends, without keeping any state.
 * persuasionCode() turns a raw recruit rate into the code that an attempt carries.
 * foregoneResult() comes next, and only when it returns nothing do persuasionChance() and then
 * drawnResult() apply.
 */
#include "battle/PersuasionRules.h"

#include "model/Army.h"
#include "model/Saturate.h"

using Option = PersuasionOption;
using Result = PersuasionResult;

namespace {

constexpr int hpCost = 10;
constexpr int pleadingMpCost = 1;
constexpr int mostTries = 4;

/// One part in so many of what a chance lacks of certainty.
int partOfGap(int chance, int parts) {
    // A bonus taken from the gap shrinks as the chance grows and cannot pass certainty: 6000 with
    // 4 parts gains 1000.
    return (certainty - chance) / parts;
}

int bonusOf(Option option, int chance) {
    switch (option) {
    case Option::plead: return partOfGap(chance, 20);
    case Option::gift: return partOfGap(chance, 10);
    case Option::wages: return partOfGap(chance, 4);
    default: return 0;
    }
}

} // namespace

PersuasionCost costOf(Option option, const ContractMoney& sums) {
    // Gift, wages and fortune give index 0, 1 and 2. Ask and plead fall below 0 and cost no money.
    const int sum = static_cast<int>(option) - static_cast<int>(Option::gift);
    return {
        .hp = hpCost, .mp = option == Option::plead ? pleadingMpCost : 0, .money = sum >= 0 ? sums[sum] : 0};
}

// A rate of -12500 means 2500 for VIPs and -6, vipOnly, for others. Rates from -10000 to -1 mean
// never.
int persuasionCode(int recruitRate, int vipLevel) {
    if (recruitRate >= 0)
        return recruitRate;
    if (recruitRate >= -certainty)
        return -static_cast<int>(Result::never);
    return vipLevel < 1 ? -static_cast<int>(Result::vipOnly) : -(recruitRate + certainty);
}

std::optional<Result> foregoneResult(const PersuasionAttempt& attempt) {
    if (attempt.roleCount >= ZvFunc::roleLimit(attempt.vip))
        return Result::armyFull;
    if (attempt.tries > mostTries)
        return Result::tooManyTries;
    // A code of 0 or less is a negated result, so -7 comes back as never.
    if (attempt.code <= 0)
        return static_cast<Result>(-attempt.code);
    if (attempt.enemyFame > attempt.fighterFame)
        return Result::tooFamous;
    return std::nullopt;
}

// Code 2000 with VIP becomes 6000, closeness 500 makes 6500, and wages make 7375. An enemy with 50
// of 200 HP is above a fifth, which leaves 1475.
int persuasionChance(const PersuasionAttempt& attempt) {
    if (attempt.option == Option::fortune)
        return certainty;

    int chance = attempt.code;
    if (attempt.vip)
        chance += partOfGap(chance, 2);
    if (attempt.closeness > 0)
        chance += std::min(attempt.closeness, partOfGap(chance, 5));
    chance = std::min(chance, certainty - 1);
    chance += bonusOf(attempt.option, chance);

    // An enemy listens better the worse the fight is going for it.
    constexpr int lastGaspHp = 4;
    const bool aboveAFifth = attempt.enemyMaxHp < std::int64_t{5} * attempt.enemyHp;
    if (attempt.enemyHp > attempt.fighterHp)
        chance /= 3;
    if (aboveAFifth)
        return chance / 5;
    return attempt.enemyHp > lastGaspHp ? percentOf(chance, 80) : chance;
}

Result drawnResult(int chance, int draw) {
    return draw % certainty + 1 < chance ? Result::wonOver : Result::refused;
}
