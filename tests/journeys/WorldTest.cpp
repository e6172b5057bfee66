// The server's world as the player sees it.
#include "journeys/fixture/Journey.h"
#include "journeys/fixture/Layout.h"
#include "model/Lists.h"

namespace journey {
namespace {

using World = Journey;

// Goes through the scenes that ask the server, since the others are skipped by their map entry,
// and compares each boss's box with those of the figures and signposts around it.
TEST_F(World, BossesStandClearOfTheSignpostsAndOfEachOther) {
    constexpr int firstEntryTag = 9001;
    constexpr int lastEntryTag = 9007;
    arrive();
    for (int place = 1; place <= Place::last; ++place) {
        if (!mapScene(place).asksServer)
            continue;
        jumpTo(place);
        // The bosses are among these figures too, so each boss later meets itself and has to be
        // told apart by its node id.
        std::vector<NodeInfo> things = findAll({.className = "PlayerV2"});
        for (const NodeInfo& button : findAll({.kind = Kind::button}))
            if (button.tag >= firstEntryTag && button.tag <= lastEntryTag)
                things.push_back(button);
        for (int i = 0; i < std::ssize(G_aBossData); ++i) {
            // A boss's tag is its index in G_aBossData added to the first boss tag.
            const NodeInfo boss = find({.className = "PlayerV2", .tag = ZvMyHome::firstBossTag + i});
            for (const NodeInfo& thing : things)
                EXPECT_FALSE(thing.id != boss.id && boss.box.overlaps(thing.box))
                    << G_aBossData[i].m_strBossKey << " and " << thing.tag << " in scene " << place;
        }
        checkLayout("bosses-" + std::to_string(place));
    }
}

} // namespace
} // namespace journey
