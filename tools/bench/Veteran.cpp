/*
 * Moves the calendar before arriving, and recruits the team before coming back.
 */
#include "Veteran.h"

namespace bench {

Veteran::Veteran(engine::Size window) {
    stayAway(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now() - drive::seededStart));
    arrive({.window = window});
    openAllWays();
    constexpr int pastEveryStage = 100;
    changeArmy([](server::Army& army) { army.stage = pastEveryStage; });
    int place = 1;
    // Since place is raised before use, the four rows take places 2 to 5.
    for (const int row : {18, 28, 19, 25})
        recruit(server::Team::campaign, ++place, {.row = row, .level = 55});
    comeBack();
}

} // namespace bench
