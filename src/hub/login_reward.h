#pragma once

#include <optional>
#include <vector>

#include "base/game_state.h"
#include "core/signal.h"

// The rewards for logging in, over a cycle of seven days.

struct LoginRewardState {
    int loginDays = 1;
    /// The days whose reward has been claimed.
    int getDays = 1;
    /// 0 in the first cycle.
    int isFirst = 0;

    bool isFirstCycle() const { return isFirst == 0; }
};

extern GameState<LoginRewardState> loginRewardLogic;

/// Each claim that has applied.
extern GameState<Signal<>> loginRewardClaimed;

/// What a claim gave.
struct LoginRewardGain {
    std::vector<int> dropIds;
    /// The day to announce for tomorrow.
    std::optional<int> nextDay;
};

/// Registers the handlers of the counts and of a claim.
void initLoginReward();

/// Forgets the counts.
void QZLoginRewardInit();

namespace loginRewardLogicFunc {

/// Asks for the counts. With `open` the reply opens the screen; without, it queues the pop-up when a reward waits.
void sGetData(bool open = false);

} // namespace loginRewardLogicFunc

/// Claims every day that waits.
void claimLoginReward();

/// The drop of a day in the present cycle; nothing for a day without a row.
std::optional<int> loginRewardDrop(int day);

/// What there is to show for these claimed days. The last day's card is no part of it.
LoginRewardGain loginRewardGain(const std::vector<int>& days);
