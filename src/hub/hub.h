#pragma once

// What the other features may use of the hub.

/// The diamonds that the player has recharged in all, as the recharge rewards last said; 0 until they have.
int QZGetRechargeCount();
