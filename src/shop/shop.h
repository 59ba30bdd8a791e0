#pragma once

// What later features use of the shop.

/// Feature 28: the recharge rewards when `isFlag` and their badge is set, else the recharge store.
void QZEnterRechargeScene(bool isFlag);
