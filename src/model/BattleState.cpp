/*
 * Moves a battle's script on when a pop-up closes: the number in the battleKind slot picks the
 * duel's or the team battle's state, and a battle of any other kind is left alone.
 */
#include "model/BattleState.h"

#include "core/Setup.h"
#include "core/Slots.h"

#include <algorithm>
#include <array>

const ResetHook noBattle{[] { BattleStates::duel = BattleStates::team = BattleState::none; }};

bool waitsForPopUp(BattleState state) {
    using enum BattleState;
    constexpr std::array waiting{openingBox,       playerGreeting,   enemyGreeting, turnBox,
                                 persuasion,       persuasionAnswer, farewell,      farewellAnswer,
                                 newcomerGreeting, duelEndBox,       resultBox};
    return std::ranges::count(waiting, state) > 0;
}

void advanceBattleAfterPopUp(int touchX, int touchY) {
    const int kind = ZvFunc::getGInt(Slot::battleKind);
    if (kind != BattleKind::duel && kind != BattleKind::team)
        return;
    BattleState& state = kind == BattleKind::duel ? BattleStates::duel : BattleStates::team;
    if (state == BattleState::openingBox) {
        ZvFunc::setGInt(Slot::popTouchX, touchX);
        ZvFunc::setGInt(Slot::popTouchY, touchY);
    }
    // Each waiting state is numbered one below its closed state, so openingBox (1) becomes
    // openingBoxClosed (2). Any other state stays as it is.
    if (waitsForPopUp(state))
        state = static_cast<BattleState>(static_cast<int>(state) + 1);
}
