// A boss or computer army that stands on a map scene: where it stands, what it says, which battle it starts,
// and its members. Its text is a header and one to five members joined by "#", each of items joined by "_".
// Only editCommonInfoFromString() needs global state.
#pragma once

#include <array>
#include <string>
#include <string_view>

/// The fields are in the order of the text, where the last four are optional.
struct BossMember {
    std::string m_strMemberName;
    int m_nMemberRoleId = 0; ///< row of the role table
    int m_nMemberLevel = 0;
    int m_nRecruitRate = 0; ///< chance of persuading the member
    int m_nExpBase = 0;
    int m_nFameBase = 0;
    std::string m_strOpeningLine;
    int m_nMemberExpShown = 0;
    int m_nMemberFameShown = 0;
    std::string m_strSkillOrder = "12-12-2-3-1";
    std::string m_strContractMoney = "200-1000-5000"; ///< the three sums that may be offered

    bool isPresent() const { return m_nMemberRoleId > 0; }
};

struct ZvBossData {
    static constexpr int memberCount = 5;

    /// Two values of m_nFightKind. Any but `duel` starts a team battle.
    static constexpr int duel = 0;
    static constexpr int refusesBattle = 999;

    /// What reading returns, besides 0.
    static constexpr int tooFewParts = -1;
    static constexpr int shortHeader = -2;
    static constexpr int memberTooShort = -3;
    static constexpr int tooFewMemberItems = -4;

    std::string m_strBossKey; ///< sent in the battle report
    std::string m_strBossName;
    std::string m_strTalkMsg; ///< said before the battle
    int m_nMapX = 0;          ///< from the map's top left corner
    int m_nMapY = 0;          ///< upwards, whereas the text counts downwards
    int m_nMapFacing = 2;     ///< see facingOf()
    int m_nExpShown = 0;
    int m_nFameShown = 0;
    int m_nBgNo = 0; ///< number of the battle's background picture
    int m_nFightKind = duel;
    int m_nHideOnWin = 0;                        ///< 1: the figure leaves the map once beaten
    int m_nTactics = 0;                          ///< how the team picks its targets
    std::array<BossMember, memberCount> members; ///< the first is the figure on the map

    void init() { *this = {}; }

    /// Returns 0 or one of the codes above; after a failure the record holds what was read before it.
    int createFromString(std::string_view text);
    /// Reads the header again, all but the key and the name. An empty talk becomes the default one.
    int editCommonInfoFromString(std::string_view text);
    void setTalkMsg(std::string talk) { m_strTalkMsg = std::move(talk); }

    /// The header alone, which also opens the text of another army's team.
    std::string genHeaderString() const;
    /// The header and the members, up to the last one present.
    std::string genSaveString() const;
};
