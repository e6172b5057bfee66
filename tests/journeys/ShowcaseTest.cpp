// The pictures of the README, played as a new player meets each screen. Every one is held to the layout
// checks, and with FIVEBANNERS_SHOTS set, kept as showcase-NAME-en.png or -zh.png, from which
// tools/screenshots.sh takes them.
#include "journeys/Battlefield.h"

#include "model/Growth.h"

namespace journey {
namespace {

class Showcase : public Battlefield {
protected:
    void keep(const std::string& name) { checkLayout("showcase-" + name); }

    /// Raises the leader as fights would, and plays on with him.
    void leaderAtLevel(int level) {
        changeArmy([level](server::Database& db, const server::World& world, server::Army& army) {
            ZvRoleData leader = server::findRole(db, army.id, leaderRoleId).value();
            const auto& gains = world.roles.at(leader.oldId()).gainsPerLevel;
            while (leader.level() < level && Growth::levelUp(leader, 0, gains, {})) {
            }
            leader[RoleKey::exp] = Growth::levelExp(leader.level(), leader.kind(), 0);
            server::saveRole(db, army.id, leader);
        });
        comeBack();
    }
};

const std::vector<server::Fighter> fourVeterans{{9, 16}, {20, 13}, {28, 17}, {18, 14}};

TEST_F(Showcase, TheTitleAndTheCamp) {
    launch({.language = english});
    foundArmy();
    answer();
    runUntilShown({.picture = PopUpPicture::bubble});
    tick(3 * engine::framesPerSecond);
    keep("camp");

    restart();
    settle();
    keep("title");
}

TEST_F(Showcase, TheTownInChinese) {
    arrive({.language = chinese});
    walkTo(Place::town);
    keep("town-chinese");
}

TEST_F(Showcase, TheForge) {
    arrive({.language = english});
    changeArmy([](server::Army& army) { army.coins = 2070; });
    comeBack();
    walkTo(Place::forge);
    tapResident();
    pressAndSettle(ZvBtnList::service, "ZvBtnList");
    keep("forge");
}

TEST_F(Showcase, ADuelAtTheRiver) {
    raiseArmy({});
    leaderAtLevel(9);
    engage(Place::river, "fisher");
    giveOrders();
    // The banner leans towards whoever strikes.
    runUntil([this] {
        const std::vector<NodeInfo> banners = findAll({.picture = "skillname.png"});
        return !banners.empty() && banners[0].box.centre().x < driver().director().visibleRect().centre().x;
    });
    constexpr int midSwing = 25;
    tick(midSwing);
    keep("duel");
}

TEST_F(Showcase, ATeamBattleAtThePass) {
    raiseArmy(fourVeterans);
    leaderAtLevel(18);
    engage(Place::pass, "garrison");
    keep("team-battle");
}

} // namespace
} // namespace journey
