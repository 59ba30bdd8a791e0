/*
 * Holds the state of the present battle, and numbers the battles so that a delayed step can tell
 * whether its own is still on.
 */
#include "battle/battle_state.h"

#include "core/scheduler.h"

GameState<BattleState> globalBat;

namespace {

// Kept outside BattleState: clearing it with the rest would repeat old numbers and bring voided
// steps back to life.
GameState<int> battleNumber;

} // namespace

void beginNewBattleState() {
    globalBat.clear();
    ++*battleNumber;
}

Callback forThisBattle(Callback step) {
    // The number is taken when the step is wrapped, not when it runs; the difference between the
    // two is what voids it.
    return [number = *battleNumber, step = std::move(step)] {
        if (number == *battleNumber)
            step();
    };
}

void scheduleBattleStep(double delay, Callback step) {
    QZScheduleRegister(delay, 1, forThisBattle(std::move(step)));
}
