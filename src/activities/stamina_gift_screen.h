#pragma once

#include <string_view>

// The stamina gift's screen: a plate, and the bun on it while the gift waits.

namespace EatBunFunc {
/// Opens the screen; `state` is the daily list row's reward flag, 1 when the bun waits.
void create(std::string_view state);
/// The bun and its glows while the gift can be taken; the bare plate otherwise.
void drawEle();
} // namespace EatBunFunc
