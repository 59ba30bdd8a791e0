#pragma once

namespace FurnaceShopFunc {

/// Opens the mystery shop, or draws it anew when it is open. While it is open, it shows each refresh, purchase and
/// change of the free refreshes.
void enter();

} // namespace FurnaceShopFunc
