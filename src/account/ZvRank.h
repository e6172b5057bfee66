// One ranked army, as the server sends it, and what the rankings are sorted by.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace RankKind {
inline constexpr int money = 1;
inline constexpr int trophies = 10;
/// Closeness to each of the six elements, in their order.
inline constexpr int firstCloseness = 12;
inline constexpr int lastCloseness = 17;
} // namespace RankKind

class ZvRank {
public:
    enum Public { armyLevel, vipLevel, standing, isPlayer, publicCount };
    enum Private { rankedValue, place, privateCount };

    /// Reads nine items joined by "_". Returns 0, or -1 with nothing changed if there are too few.
    int readSaveDataFromString(std::string_view text);
    /// Records joined by "#", up to the first that cannot be read.
    static std::vector<ZvRank> readList(std::string_view text);

    /// The ranked value in words; a huge one is given in ten thousands.
    std::string valueText(int kind) const;

    const std::string& getName() const { return m_strName; }
    void setId(std::string id) { m_strId = std::move(id); }
    void setName(std::string name) { m_strName = std::move(name); }
    void setComment(std::string comment) { m_strComment = std::move(comment); }
    int getNumPub(Public which) const { return m_nNumPub[which]; }
    void setNumPub(Public which, int value) { m_nNumPub[which] = value; }
    int getNumPri(Private which) const { return m_nNumPri[which]; }
    void setNumPri(Private which, int value) { m_nNumPri[which] = value; }

private:
    std::array<int, publicCount> m_nNumPub{};
    std::string m_strId;
    std::string m_strName;
    std::string m_strComment;
    std::array<int, privateCount> m_nNumPri{};
};
