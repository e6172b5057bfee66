// A player with the story behind them, every way open and a full team.
#pragma once

#include "journeys/fixture/Captain.h"

namespace bench {

class Veteran : public journey::Captain {
public:
    /// The boss at Place::pass who fights five against five.
    static constexpr const char* teamBoss = "garrison";

    /// In the camp, today by the real calendar, so that a copy of the army can play on by the real clock.
    explicit Veteran(engine::Size window);
};

} // namespace bench
