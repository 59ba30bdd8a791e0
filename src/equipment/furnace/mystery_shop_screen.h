#pragma once

namespace FurnaceShopFunc {

/// Opens the mystery shop, or draws it anew when it is open.
void enter();

/// Shows the jade that is left and which rows are bought, if the shop is open.
void showPurchases();

/// Shows the free refreshes and the countdown to the next one, if the shop is open.
void showFreeRefreshes();

} // namespace FurnaceShopFunc
