#pragma once

#include <string_view>

#include "base/game_state.h"
#include "core/signal.h"

// The stamina gift, activity 49: a bun that the player eats for stamina when the server offers it.

struct BunModel {
    /// 1 while the gift can be taken.
    int bunState = 0;
    /// The gift was taken: the open screen takes its bun away.
    Signal<> bunEaten;
};

extern GameState<BunModel> bunModel;

/// Registers the reply.
void initStaminaGift();

namespace QZEatBunLogicFunc {
int getState();
/// The daily list row's reward flag, read as a number; 0 when it is none.
void setState(std::string_view state);
/// Takes the gift.
void sEat();
} // namespace QZEatBunLogicFunc
