// What the server grants for a battle, how the fighters share it, and how the result box words it.
#pragma once

#include <string>

class ReplyLine;

struct Reward {
    /// The fields of a report's reply.
    enum Field { exp = 2, fame, money, diamonds = 7, text, oreKind, ore, equExp, nextFightRef };

    int m_nRewardExp = 0; ///< of the whole team, as is the fame
    int m_nRewardFame = 0;
    int m_nRewardMoney = 0;
    int m_nRewardDiamond = 0;
    int m_nRewardOreKind = 0; ///< from 1
    int m_nRewardOre = 0;
    int m_nRewardEquExp = 0;
    std::string m_strRewardText; ///< a line of the server's own

    static Reward read(const ReplyLine& reply);

    /// The text of a victory that so many fighters share.
    std::string describe(int fighters) const;
};

/// Each one's share, rounded up; 0 if there is nobody to share.
int shareOf(int total, int fighters);
