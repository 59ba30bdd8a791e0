#pragma once

#include <cstdint>
#include <string_view>

// The mystery shop's list and its free refreshes, which accrue whether or not the furnace is open.

/// Replaces the list with the rows of two texts "id_id...". An id without a table row is left out.
void stockMysteryShop(std::string_view forSale, std::string_view bought = {});

/// Lights the furnace's red dot while there are free refreshes.
void QZGetFurnaceShopNewFlag(int64_t count);

/// The shop's step of a frame: counts a free refresh for the red dot at the second when it accrues.
void QZFurnaceShopRefreshTimeLoop();
