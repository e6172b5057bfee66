// The Meadow's Rascal once he has joined. Alone in the team, he meets each foe of the first duels at his own
// level, and fights as a sensible player would have him fight: with the skill that takes the most HP from the
// foe that turn. He must win about as often as the Gang's Rascal does in his place, and soon enough.
#include "journeys/Battlefield.h"

#include "model/BattleRules.h"
#include "model/RoleTable.h"

namespace journey {
namespace {

constexpr int meadowRascal = 41;
constexpr int gangRascal = 5;
constexpr int meadowRascalsLevel = 1;
/// By their rows of the role table: the Gang's Rascal, the Farmhand, the Spearman, the Archer, the Hunter and
/// the Bandit. The Meadow's Rascal joins them at level 1, the only level at which he stands.
constexpr std::array firstFoes{gangRascal, 6, 3, 4, 7, 8};
constexpr int duelsWithEach = 5;
/// The duel is lost once this turn has ended undecided.
constexpr int lastTurn = 30;

struct Tally {
    int duels = 0;
    int won = 0;
    int turns = 0;
    int longest = 0;
};

/// What the skill would take from the foe if it hit without a critical hit or a lucky spread.
int harmOf(const ZvSkill& skill, const RoleV2& self, const RoleV2& foe) {
    const Clash clash = clashOf(skill.m_nSkillType);
    int harm = ZvFunc::Fu_getDamage(self.getBattlePower(clash.attack), foe.getBattlePower(clash.defence),
                                    skill.m_nPower, self.level(), foe.level(), 0, 0);
    const int advantage = ZvFunc::Fu_getKeDi(foe.kind(), skill.m_nElement);
    harm = advantage == Advantage::strong ? 2 * harm : advantage == Advantage::weak ? harm / 2 : harm;
    if (skill.m_nSkillType == SkillType::merciful)
        harm = std::min(harm, foe.m_nCurHp - 1);
    return std::min(harm, foe.m_nCurHp);
}

class Companion : public Battlefield, public testing::WithParamInterface<int> {
protected:
    /// Both Rascals join the leader's team at this level. Each of them fights alone in turn.
    void enlistBoth(int level) {
        raiseArmy({{gangRascal, level}, {meadowRascal, level}});
        m_joined = G_aRoleData;
    }

    /// A recruit of this row against each of the first foes at his level, and against each several times.
    Tally evenDuels(int row) {
        std::vector<int> foes(firstFoes.begin(), firstFoes.end());
        if (m_joined[1].level() == meadowRascalsLevel)
            foes.push_back(meadowRascal);
        Tally tally;
        for (int round = 0; round < duelsWithEach; ++round) {
            for (const int foe : foes) {
                const auto [won, turns] = duel(row, foe);
                ++tally.duels;
                tally.won += won;
                tally.turns += turns;
                tally.longest = std::max(tally.longest, turns);
            }
        }
        return tally;
    }

private:
    /// Whether he won, and in how many turns. The foe comes before the Meadow's Rascal, from whom he flees,
    /// so that only a defeat is reported; and he comes to the next duel as he joined.
    std::pair<bool, int> duel(int row, int foeRow) {
        G_aRoleData = m_joined;
        for (ZvRoleData& role : G_aRoleData)
            if (role.oldId() != row || server::isMainRole(role.roleId()))
                role.m_nCurHp = role.m_nMaxHp = 0;
        jumpTo(Place::meadow);
        auto& band =
            std::ranges::find(G_aBossData, std::string("rascal"), &ZvBossData::m_strBossKey)->members;
        BossMember& foe = band[1] = band[0];
        int picture = 0, skillKind = 0, kind = 0;
        foe.m_strMemberName = ZvFunc::getRoleNameFormCSV(foeRow, picture, skillKind, kind);
        foe.m_nMemberRoleId = foeRow;
        foe.m_nMemberLevel = m_joined[1].level();
        challenge("rascal");

        int turns = 0;
        const auto decided = [this] {
            const BattleState state = battle()->state();
            return battle()->isChoosing() || state == BattleState::duelEndBox ||
                   state == BattleState::resultBox;
        };
        for (; watchUntil(decided) && battle()->isChoosing(); ++turns)
            strike(battle()->players()[battle()->players().getFirstLiveRole()], battle()->enemies()[0]);
        const bool won = !battle()->enemies()[0].isAlive();
        if (won && watchUntilChoice())
            flee();
        else
            fight();
        return {won, turns};
    }

    void strike(const Combatant& self, const Combatant& foe) {
        const std::vector<ZvSkill>& skills = self.m_aSkills;
        const ZvSkill* best = &skills.front();
        for (const ZvSkill& skill : skills)
            if (skill.m_nMpCost <= self.unit->m_nCurMp &&
                harmOf(skill, *self.unit, *foe.unit) > harmOf(*best, *self.unit, *foe.unit))
                best = &skill;
        const Query name{.text = best->getName(), .within = "MenuItemImage"};
        for (std::size_t page = 0; page < skills.size() && !has(name); ++page)
            press(Text::nextSkillPage);
        press(name.text);
    }

    std::vector<ZvRoleData> m_joined; ///< the army as it was when both had joined
};

INSTANTIATE_TEST_SUITE_P(, Companion, testing::Values(1, 5));

TEST_P(Companion, TheMeadowsRascalWinsEvenDuelsAboutAsOftenAsTheGangsRascal) {
    enlistBoth(GetParam());
    const Tally gang = evenDuels(gangRascal);
    const Tally meadow = evenDuels(meadowRascal);
    const auto show = [](const Tally& tally) {
        char line[100];
        std::snprintf(line, sizeof line, "%d of %d won, in %.1f turns on average and %d at most", tally.won,
                      tally.duels, 1.0 * tally.turns / tally.duels, tally.longest);
        return std::string(line);
    };
    SCOPED_TRACE("the Gang's Rascal: " + show(gang) + "; the Meadow's: " + show(meadow));
    EXPECT_GE(5 * meadow.won, 4 * gang.won);
    EXPECT_LT(meadow.won, meadow.duels) << "an even duel can be lost";
    EXPECT_LE(meadow.turns, 9 * meadow.duels);
    EXPECT_LT(meadow.longest, lastTurn) << "every duel is decided";
    if (setting("FIVEBANNERS_SHOW_DUELS", 0) > 0)
        std::printf("level %d: the Gang's Rascal %s; the Meadow's %s\n", GetParam(), show(gang).c_str(),
                    show(meadow).c_str());
}

} // namespace
} // namespace journey
