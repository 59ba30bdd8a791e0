#pragma once

/// Whether the card bag holds as much as it can.
bool QZCheckBagIsFull();

/// Whether the player has that much stamina.
bool QZCheckStaminaIsEnough(int need);

/// Offers the ways to make room in the card bag; one at a time.
void QZCreateBagFullBox();

/// Offers the furnace for a full equipment bag; one at a time.
void QZCreateEquipBagFullBox();

/// Offers to buy stamina.
void QZCreateBuyStaminaBox();

/// Offers the recharge screen when diamonds are short.
void showRechargeOffer();

/// Asks for a gift code and redeems it.
void QZCreateInputSerialNumberBox();
