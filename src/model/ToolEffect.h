// What using a tool does. The server applies the effect and names it in its reply, and the client follows.
#pragma once

enum class ToolEffect {
    attack = 1,
    defence = 2,
    farAttack = 3,
    farDefence = 4,
    ceAttack = 5,
    ceDefence = 6,
    speed = 7,
    knowledge = 8,
    none = 9, ///< on the client; the server adds fame
    luck = 10,
    exp = 11,
    money = 31,
    secondCurrency = 32,
    hp = 45,
    mp = 46,
    roleVip1 = 50,
    roleVip2 = 51,
    armyVip = 52,
    becomeSage = 68,
    becomeHero = 69,
};
