// Where the script of a battle stands. A battle is a chain of pop-ups: it shows one and enters a state that
// waits, the pop-up's closing moves the state to the next number, and the battle's next frame acts on that.
// The states live here, below both, so that the pop-up need not know the battles.
#pragma once

enum class BattleState {
    none = 0,
    starting = 3, ///< the opening box comes next

    // Pairs of a state that waits for a pop-up, and the state that its closing gives.
    openingBox = 1,
    openingBoxClosed = 2,
    playerGreeting = 4,
    playerGreetingClosed = 5,
    enemyGreeting = 6,
    enemyGreetingClosed = 7,
    turnBox = 8,
    turnBoxClosed = 9,
    persuasion = 11,
    persuasionClosed = 12,
    persuasionAnswer = 13,
    persuasionAnswerClosed = 14,
    farewell = 15, ///< of a fighter who is being changed
    farewellClosed = 16,
    farewellAnswer = 17,
    farewellAnswerClosed = 18,
    newcomerGreeting = 19,
    newcomerGreetingClosed = 20,
    duelEndBox = 27,
    duelEndBoxClosed = 28,
    resultBox = 31,
    resultBoxClosed = 32,

    choosing = 10, ///< the player picks a skill, or gives the team its orders
    playerAttacks = 23,
    playerHitShown = 24, ///< the damage number of the player's blow is up
    enemyAttacks = 25,
    enemyHitShown = 26,
    nextDuel = 29,
    over = 33,
};

namespace BattleStates {
inline BattleState duel = BattleState::none;
inline BattleState team = BattleState::none;
} // namespace BattleStates

bool waitsForPopUp(BattleState state);

/// Moves the running battle on, if it is waiting for a pop-up. The touch is the last one that the pop-up
/// received; the one on the opening box goes into the battle report.
void advanceBattleAfterPopUp(int touchX, int touchY);
