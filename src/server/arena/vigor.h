#pragma once

#include "server/frame/context.h"

// The vigor that the hero ladder and the boss invasion share: twelve points at most, one back each hour.

namespace server {

struct Vigor {
    int points = 0;
    int since = 0; ///< server time of the last recovery step
};

/// The vigor brought up to date.
Vigor currentVigor(Context& context);

/// Takes points; refuses with the code when there are too few.
void spendVigor(Context& context, int points, int codeWhenShort);

/// Adds points, also beyond the cap, as a purchase does.
void addVigor(Context& context, int points);

/// Sets the points, for a starting save.
void setVigor(Context& context, int points);

} // namespace server
