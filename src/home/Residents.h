// The seven people of the map who offer more than a fight. Touching one opens the button list: their own
// service, a tip and a battle.
#pragma once

#include "core/Text.h"

#include <optional>

struct Resident {
    enum class Service { signIn, chat, kamiShop, equipmentShop };

    int scene;
    int role; ///< row of the role table
    Text caption;
    Service service;
    int tipCost;
    std::optional<Text> tipElement; ///< the element that a tip brings closer, if it is always the same
    int chatTopic = 0;

    /// What the button list knows the resident by.
    int useFlag() const { return 2000 + scene; }
};

/// Null if there is none.
const Resident* residentOfScene(int scene);
const Resident* residentOfUseFlag(int useFlag);
