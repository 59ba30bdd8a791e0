#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/game_state.h"
#include "core/signal.h"
#include "host/bridge/types.h"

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

/// What a claim gave.
struct LoginRewardGain {
    std::vector<int> dropIds;
    /// The day to announce for tomorrow.
    std::optional<int> nextDay;
    /// The last day's card was among the days claimed.
    bool lastDay = false;
};

/// Each claim that has applied, with what it gave.
extern GameState<Signal<LoginRewardGain>> loginRewardClaimed;

/// Each claim that the server refused, with its code.
extern GameState<Signal<int>> loginRewardRefused;

/// Registers the handlers of the counts and of a claim.
void initLoginReward();

/// Forgets the counts.
void QZLoginRewardInit();

namespace loginRewardLogicFunc {

/// Asks for the counts. With `open` touch is locked and `then` runs on the reply; without, `then` runs only when a
/// day's reward waits.
void sGetData(bool open, const Callback& then);

} // namespace loginRewardLogicFunc

/// Claims every day that waits.
void claimLoginReward();

/// The drop of a day in the present cycle; nothing for a day without a row.
std::optional<int> loginRewardDrop(int day);

/// What there is to show for these claimed days. The last day's card is no part of it.
LoginRewardGain loginRewardGain(const std::vector<int>& days);
