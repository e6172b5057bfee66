// The unit that the screens make, for either side: a RoleV2 that is updated every frame, and so walks, runs
// its queue and makes its sounds.
#pragma once

#include "model/RoleV2.h"

class PlayerV2 : public RoleV2 {
public:
    void init() override {
        RoleV2::init();
        scheduleUpdate();
    }
};
