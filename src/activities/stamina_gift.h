#pragma once

#include <string_view>

// The stamina gift, activity 49: a bun that the player eats for stamina when the server offers it.

/// Registers the reply.
void initStaminaGift();

namespace EatBunFunc {
/// Opens the screen; `state` is the daily list row's reward flag, 1 when the bun waits.
void create(std::string_view state);
} // namespace EatBunFunc
