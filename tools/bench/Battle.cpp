// The largest battle, five against five at level 199, without drawing. Setting it up must take under 20 ms
// once its pictures are decoded, and it must step at 50,000 frames a second or more.
#include "Target.h"
#include "battle/ZvPkAll.h"
#include "journeys/fixture/Captain.h"
#include "model/Lists.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int topLevel = 199;
constexpr int enemyRows[] = {3, 4, 5, 6, 7};

/// A player at home, with five copies of the leader for a team and a boss with five top-level members.
class Arena : public journey::Captain {
public:
    Arena() {
        arrive();
        m_pHome = &home();
        ZvRoleData fighter = G_aRoleData.front();
        fighter[RoleKey::vipFlag] = 2;
        fighter[RoleKey::level] = topLevel;
        G_aRoleData.assign(fightSlotCount, fighter);
        G_aBossData.assign(1, {});
        for (int slot = 0; slot < fightSlotCount; ++slot) {
            ZvFunc::G_setFighterID(slot, slot);
            G_aBossData[0].members[slot] = {"Enemy", enemyRows[slot], topLevel};
        }
    }

    void openBattle() {
        inGame([this] {
            ZvFunc::setGInt(Slot::battleKind, BattleKind::team);
            auto battle = make<ZvPkAll>("bb001.png");
            battle->m_nBossIndex = 0;
            m_pHome->addChild(std::move(battle), aboveAll);
        });
    }

    void closeBattle() { m_pHome->children().back()->removeFromParent(); }

private:
    static constexpr int aboveAll = 1000;

    Node* m_pHome = nullptr;
};

void setUpTeamBattle(benchmark::State& state) {
    bench::showTarget(state, "under 20 ms");
    Arena arena;
    // A battle that stays keeps the pictures decoded.
    arena.openBattle();
    for ([[maybe_unused]] auto round : state) {
        arena.openBattle();
        arena.closeBattle();
    }
}

/// Each round is the ten strikes of one turn, in which nobody falls.
void stepTeamBattle(benchmark::State& state) {
    bench::showTarget(state, "at least 50k frames/s");
    Arena arena;
    std::int64_t frames = 0;
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        arena.openBattle();
        BattleLayer& battle = *arena.battle();
        for (const Team* team : {&battle.players(), &battle.enemies()})
            for (RoleV2* unit : team->units())
                unit->m_nCurHp = 99999;
        arena.watchUntilChoice();
        arena.giveOrders();
        state.ResumeTiming();

        for (; battle.state() != BattleState::turnBox; ++frames)
            arena.tick();

        state.PauseTiming();
        arena.closeBattle();
        state.ResumeTiming();
    }
    state.counters["frames"] = {static_cast<double>(frames), benchmark::Counter::kIsRate};
}

BENCHMARK(setUpTeamBattle)->Unit(benchmark::kMillisecond);
BENCHMARK(stepTeamBattle)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
