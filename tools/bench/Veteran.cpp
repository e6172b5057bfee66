#include "Veteran.h"

#include "engine/Random.h"
#include "server/Roles.h"

namespace bench {

Veteran::Veteran(engine::Size window) {
    stayAway(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now() - drive::seededStart));
    arrive({.window = window});
    openAllWays();
    changeArmy([](server::Database& db, const server::World& world, server::Army& army) {
        constexpr int pastEveryStage = 100;
        army.stage = pastEveryStage;
        int place = 1;
        for (const int row : {18, 28, 19, 25})
            enlist(db, world, army, {.row = row, .level = 55}, server::Team::campaign, ++place, "20260101",
                   engine::nextRandom);
    });
    comeBack();
}

} // namespace bench
