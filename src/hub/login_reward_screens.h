#pragma once

#include "core/popup_queue.h"
#include "hub/login_reward.h"

/// Slides in the pop-up of the seven days, which leaves only after a claim.
void showLoginRewardPopup(PopupKey closeKey);

/// Closes that pop-up, if it is open.
void closeLoginRewardPopup();

/// Opens the seven days as a screen, which shows each claim while it is open.
void openLoginRewardScreen();

/// Tells what a claim gave, and gives the box. Confirming it also closes the pop-up.
NodeId showLoginRewardBox(const LoginRewardGain& gain);

/// Queues the pop-up of the seven days.
void queueLoginRewardPopup();
