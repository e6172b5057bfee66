/*
 * Turns the text of a boss into a record and back. Both readers split the text and hand its first
 * part to readHeader(); createFromString() goes on to the members, while
 * editCommonInfoFromString() leaves them as they are. Reading stops at the first failure and
 * passes its code up. The writers list the items in the same order as the readers, so a new item
 * has to be added on both sides at the same place.
 */
#include "model/ZvBossData.h"

#include "core/Tables.h"
#include "engine/Log.h"
#include "model/RecordText.h"

namespace {

// A shorter part, such as an empty one, is reported as too short before its items are looked at.
constexpr std::size_t shortestMember = 5;

// Widened first, because the smallest int has no positive counterpart; it becomes the largest int.
int negated(int value) {
    return saturate(-std::int64_t{value});
}

/// The key and the name go where the caller says.
int readHeader(const std::vector<std::string>& parts, ZvBossData& boss, std::string& key, std::string& name) {
    // A header with no member behind it is refused, even when only the header is wanted.
    if (parts.size() < 2)
        return ZvBossData::tooFewParts;
    int downwards = 0;
    if (readItems(parts.front(), key, name, boss.m_nMapX, downwards, boss.m_nMapFacing, boss.m_nExpShown,
                  boss.m_nFameShown, boss.m_nBgNo, boss.m_strTalkMsg, boss.m_nFightKind, boss.m_nHideOnWin,
                  boss.m_nTactics) != 0)
        return ZvBossData::shortHeader;
    // 120 in the text becomes -120 here, and genHeaderString() turns it back.
    boss.m_nMapY = negated(downwards);
    return 0;
}

int readMember(std::string_view text, BossMember& member) {
    if (text.size() < shortestMember)
        return ZvBossData::memberTooShort;
    ItemReader items(text);
    if (!items.read(member.m_strMemberName, member.m_nMemberRoleId, member.m_nMemberLevel,
                    member.m_nRecruitRate, member.m_nExpBase, member.m_nFameBase, member.m_strOpeningLine))
        return ZvBossData::tooFewMemberItems;
    // The result is not checked, since a text that ends before these items is valid.
    items.readOptional(member.m_nMemberExpShown, member.m_nMemberFameShown, member.m_strSkillOrder,
                       member.m_strContractMoney);
    return 0;
}

std::string memberText(const BossMember& member) {
    return joinItems(member.m_strMemberName, member.m_nMemberRoleId, member.m_nMemberLevel,
                     member.m_nRecruitRate, member.m_nExpBase, member.m_nFameBase, member.m_strOpeningLine,
                     member.m_nMemberExpShown, member.m_nMemberFameShown, member.m_strSkillOrder,
                     member.m_strContractMoney);
}

} // namespace

int ZvBossData::createFromString(std::string_view text) {
    const auto parts = StringUtil::split(text, recordSeparator);
    if (const int failure = readHeader(parts, *this, m_strBossKey, m_strBossName))
        return failure;
    engine::logInfo("msg:" + m_strTalkMsg);
    // Parts beyond the fifth member are ignored. Members without a part keep their earlier
    // contents, so call init() before reusing a record.
    for (std::size_t i = 0; i < members.size() && i + 1 < parts.size(); ++i) {
        if (const int failure = readMember(parts[i + 1], members[i]))
            return failure;
    }
    return 0;
}

int ZvBossData::editCommonInfoFromString(std::string_view text) {
    std::string ignored;
    if (const int failure = readHeader(StringUtil::split(text, recordSeparator), *this, ignored, ignored))
        return failure;
    if (m_strTalkMsg.empty())
        m_strTalkMsg = ZvFunc::getDataEnv(Text::defaultArmyTalk);
    engine::logInfo("msg:" + m_strTalkMsg);
    return 0;
}

std::string ZvBossData::genHeaderString() const {
    return joinItems(m_strBossKey, m_strBossName, m_nMapX, negated(m_nMapY), m_nMapFacing, m_nExpShown,
                     m_nFameShown, m_nBgNo, m_strTalkMsg, m_nFightKind, m_nHideOnWin, m_nTactics);
}

std::string ZvBossData::genSaveString() const {
    std::size_t count = members.size();
    // Absent members at the end are dropped, but one in the middle is written to keep the others
    // in their places. The first is always written, because readHeader() demands a second part.
    while (count > 1 && !members[count - 1].isPresent())
        --count;
    std::string text = genHeaderString();
    for (const BossMember& member : std::span(members).first(count))
        text += recordSeparator + memberText(member);
    return text;
}
