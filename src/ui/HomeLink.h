// What a screen may ask of the home that it was opened in. The home implements it, so no screen has to
// include its owner.
#pragma once

#include "core/Text.h"

#include <cstdint>
#include <string>

namespace engine {
class Node;
}

/// The items of the head bar.
enum class HeadItem {
    all = -1,
    money,
    heads,
    diamonds,
    armyLevel,
    roleCount,
    vipDate,
    armyName = 100,
    homeName
};

/// For resetFooter(), in place of one kind.
inline constexpr int allOres = -1;
/// The teleport type of a revenge. The tents have the types 1 to 3.
inline constexpr int revengeTeleport = 9;

class HomeLink {
public:
    /// When the last army sync began, in seconds. The scenes before the home zero it, so that the home syncs.
    static inline std::int64_t m_time_last = 0;

    /// The nearest home above the node. For a node that has none, a home that ignores everything.
    static HomeLink& of(const engine::Node* node);

    virtual ~HomeLink() = default;

    /// Tells the player that the login has ended, and then quits.
    virtual void toRelogin() = 0;
    virtual void resetHeader(HeadItem item) = 0;
    virtual void resetFooter(int oreKind) = 0;
    /// Shows and hides the wait notice.
    virtual void p_showInfo(Text text) = 0;
    virtual void p_hideInfo() = 0;
    /// Prepares a teleport, which the home makes once the calling panel has closed with Tag::followUp.
    virtual void setChuanSongInfo(int type, int heads, int cost, const std::string& targetArmyId,
                                  const std::string& targetText) = 0;
    /// Has each bar that an open panel covers step aside, and brings back those that none covers any more.
    /// Panels call it as they open and close.
    virtual void makeRoomForPanels() = 0;
};
