#pragma once

#include <array>

#include "base/game_state.h"
#include "core/popup_queue.h"
#include "host/bridge/types.h"
#include "shop/prize_wheel.h"

/// The node ids of the open wheel pop-up.
struct LotteryNodes {
    NodeId scene;
    NodeId readyScene;
    NodeId lotteryScene;
    NodeId endScene;
    std::array<NodeId, wheelSlots> light{};
    std::array<NodeId, wheelSlots> lightbg{};
    NodeId arrows;
    NodeId startButton;
    // Those of the activity wheels.
    NodeId writeButton;
    NodeId closeButton;
    NodeId remainCount;
    NodeId onlineListObj;
    std::vector<NodeId> giftIcons; ///< by gift, none for a gift that has no icon
    NodeId onlineTimeObj;
    NodeId onlineTimePicObj;
    NodeId upDataTime;
};

extern GameState<LotteryNodes> lottery_ui_object;

namespace lottery_ui_func {

/// Opens the wheel pop-up: from the pop-up queue with its key for the level wheel, without a key for the others.
void enter(PopupKey closeKey, WheelMode mode);
/// Turns the arrow to the drawn slot, `rewardId`; nothing without a wheel.
void lotteryEffect();
/// The height of the wheel's centre.
double centreHeight();
/// Removes the pop-up, which closes the wheel.
void removeWheel();
/// Stops the bulbs and the highlight.
void stopSchedule();
/// Binds the steps of the arrow's turn.
void bindTurnCallbacks();

} // namespace lottery_ui_func
