/*
 * Reads the prizes from the server's reply, words them for the result box and divides them among
 * the victors. The booking of a victory uses the same shareOf() as the text, so the shares shown
 * are the shares given.
 */
#include "battle/Reward.h"

#include "core/Format.h"
#include "core/Request.h"
#include "model/Saturate.h"

#include <cmath>

Reward Reward::read(const ReplyLine& reply) {
    Reward reward{.m_nRewardExp = reply.number(exp),
                  .m_nRewardFame = reply.number(fame),
                  .m_nRewardMoney = reply.number(money),
                  .m_nRewardDiamond = reply.number(diamonds),
                  .m_strRewardText = reply.text(text)};
    // These three come together or not at all.
    if (reply.size() > equExp) {
        // The size test asks for the last index, equExp, and so covers all three fields. A shorter
        // reply leaves them at their defaults.
        reward.m_nRewardOreKind = reply.number(oreKind);
        reward.m_nRewardOre = reply.number(ore);
        reward.m_nRewardEquExp = reply.number(equExp);
    }
    return reward;
}

// A '^' starts a new line. Prizes of 0 are left out, except for experience and fame, which always
// appear.
std::string Reward::describe(int fighters) const {
    using ZvFunc::format;
    std::string words = fighters < 2
                            ? format(Text::victoryAlone, m_nRewardExp, m_nRewardFame)
                            : format(Text::victoryShared, fighters, m_nRewardExp, m_nRewardFame,
                                     shareOf(m_nRewardExp, fighters), shareOf(m_nRewardFame, fighters));
    if (m_nRewardMoney > 0)
        words += '^' + format(Text::rewardMoney, m_nRewardMoney);
    if (m_nRewardDiamond > 0)
        words += '^' + format(Text::rewardDiamonds, m_nRewardDiamond);
    // This row begins its own line. An ore of no known kind has no name, and was not booked either.
    if (m_nRewardOre > 0 && m_nRewardOreKind >= 1 && m_nRewardOreKind <= oreKindCount)
        words += format(Text::rewardOre, Text::oreFirst + (m_nRewardOreKind - 1), m_nRewardOre);
    if (!m_strRewardText.empty())
        words += '^' + m_strRewardText;
    if (m_nRewardEquExp > 0)
        words += '^' + format(Text::rewardEquipmentExperience, m_nRewardEquExp);
    return words;
}

// Rounds up, so 100 among 3 gives 34 each. Dividing as double keeps the fraction for that, and
// with no fighters the share is 0.
int shareOf(int total, int fighters) {
    return fighters > 0 ? saturate(std::ceil(static_cast<double>(total) / fighters)) : 0;
}
