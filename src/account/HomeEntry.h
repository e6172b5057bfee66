// What the scenes before the home leave in the slots for it.
#pragma once

#include "core/Slots.h"

/// The home opens with its head bar and side bar folded away, and the foot bar as asked.
inline void prepareHomeBars(bool footHidden) {
    for (const Slot slot : {Slot::headHidden, Slot::sideBarHidden, Slot::equipTabOn})
        ZvFunc::setGInt(slot, 1);
    ZvFunc::setGInt(Slot::footHidden, footHidden);
}
