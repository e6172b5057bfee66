// What the journeys through duels and through team battles share.
#pragma once

#include "battle/BattleLayer.h"
#include "core/Format.h"
#include "core/TextUtil.h"
#include "core/ZvEnv.h"
#include "journeys/fixture/Journey.h"
#include "model/Lists.h"
#include "server/Roles.h"
#include "ui/Dialogs.h"

namespace journey {

/// The fields of a battle report, from 0.
namespace Report {
enum { opponent = 6, result, fightRef = 11, recruits, turns, heads, experience, gains = 20, victors };
} // namespace Report

class Battlefield : public Journey {
protected:
    static constexpr int plenty = 100000;

    /// Founds an army with some money, whose leader has these companions, and a mighty arm if asked.
    void raiseArmy(const std::vector<server::Fighter>& companions, bool mighty = false,
                   int language = usualLanguage()) {
        arrive({.language = language});
        int place = 1;
        for (const server::Fighter& who : companions)
            recruit(server::Team::campaign, ++place, who);
        changeArmy([&](server::Database& db, const server::World&, server::Army& army) {
            army.coins = plenty;
            ZvRoleData leader = findRole(db, army.id, leaderRoleId).value();
            leader[RoleKey::fame] = plenty;
            if (mighty)
                for (const Ability ability : allOf<Ability>)
                    leader[keyOf(ability)] = 300;
            saveRole(db, army.id, leader);
        });
        comeBack();
    }

    /// Up to the first choice.
    void engage(int scene, const std::string& bossKey) {
        jumpTo(scene);
        challenge(bossKey);
        watchUntilChoice();
        settle();
    }

    /// Plays on until the battle waits in this state, and its pop-up has opened.
    void fightUntilShown(BattleState state) {
        ASSERT_TRUE(fightUntil([&] { return battle()->state() == state; }));
        settle();
    }

    RoleV2& fighter(int slot = 0) { return *battle()->players()[slot].unit; }
    RoleV2& enemy(int slot = 0) { return *battle()->enemies()[slot].unit; }
    std::string reported(int field, const std::string& path = "report") {
        return wire().lastRequest(path).at(field);
    }

    /// Restarts, and expects the server to send the army that the client had.
    void expectArmyKept() {
        const auto standing = [] {
            std::vector<int> numbers;
            for (const auto key : {EnvKey::money, EnvKey::diamonds, EnvKey::heads})
                numbers.push_back(shZvEvn.getIntegerForKey(key));
            for (int kind = 0; kind < oreKindCount; ++kind)
                numbers.push_back(ZvFunc::G_getOreNum(kind));
            std::vector<std::string> roles;
            for (ZvRoleData role : G_aRoleData) {
                // A team battle does not report its practice, and no screen shows it.
                for (const Practice practice : allOf<Practice>)
                    role[keyOf(practice)] = 0;
                roles.push_back(role.genSaveString());
            }
            return std::pair{numbers, roles};
        };
        const auto before = standing();
        comeBack();
        EXPECT_EQ(standing(), before);
    }
};

/// For journeys that look at their screens in both languages.
class BattlefieldInBoth : public Battlefield, public testing::WithParamInterface<int> {};

} // namespace journey
