#pragma once

#include "shop/shop_goods.h"

namespace shop_friend_func {

/// The screen of the friend-point draw and of the resource packs.
void enter(const ShopGoodsRow& row);
/// Redraws the friend points and the draws they allow; nothing once the screen has closed.
void resetScene();
/// Redraws the count and the price after a purchase, and greys what the packs left rule out.
void buyOver();

} // namespace shop_friend_func

/// How many draws that many friend points pay for; 0 when a draw has no price.
int friendDrawsPossible(int points, int price);
