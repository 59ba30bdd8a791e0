#pragma once

#include "server/battle/fighters.h"
#include "server/frame/context.h"

// Assist friends, for every mode that allows one.

namespace server {

/// The friendship points that an assist friend earns the player.
inline constexpr int assistPoints = 10;

/// Puts an assist friend's card where the formation screen placed it. Refuses a player who is not on offer.
void addAssistFriend(Context& context, Army& army, int friendId);

/// Pays the points for an assist friend who has fought, and takes that player off the offer.
void thankAssistFriend(Context& context, int friendId);

} // namespace server
