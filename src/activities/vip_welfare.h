#pragma once

// The welfare of the week and month cards, and the purple-card page.

/// Registers the replies.
void initVipWelfare();

/// The login's query of when the next welfare request is due.
void QZGetVipRewardQueryTime();

namespace activity_func {
/// Tells the server that a welfare period has turned.
void send_query_vip_reward();
} // namespace activity_func
