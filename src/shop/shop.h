#pragma once

#include <string_view>

// What the other features may use of the shop: sharing through the share kits, and the offer of the VIP cards.

/// Shares a text of that kind through the share kits, at most once every five seconds.
void openExecutiveShare(int shareType, int shareValue, std::string_view text);

/// The confirm-box answer that offers the VIP cards.
void activity_func_rechage();
