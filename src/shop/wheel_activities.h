#pragma once

#include <string>

#include "host/bridge/types.h"

// The first-recharge wheel and the online-time wheel of the activity hub, around the prize wheel's page.

namespace QZLotteryNetFunc {
/// Activity 40: asks for the spins left, then opens the first-recharge wheel.
void sEnterRecharge();
/// Activity 41: asks for the online time and the gifts, then opens the online-time wheel.
void sLoadOnline();
/// Spins the first-recharge wheel.
void sStart();
/// Asks for the contact details that the server holds, then opens the form.
void sGetInfo();
void sCommit(const std::string& name, const std::string& tel, const std::string& qq);
/// Claims the gift of so many minutes.
void sOnlineReward(int minutes);
} // namespace QZLotteryNetFunc

namespace lottery_ui_func {
/// The spins left, the buttons, the gifts and the clock of an activity wheel, around the wheel's page.
void drawActivityPanel(NodeId scene);
/// The write and close buttons, by the spin phase and whether details are wanted.
void setButtonState();
/// The start button of the first-recharge wheel, grey without spins.
void setStartButtonState();
/// The spins left.
void drawCount();
/// What follows a spin of an activity wheel: the contact form for a physical prize, else the prize.
void afterActivitySpin();
} // namespace lottery_ui_func

/// Registers the replies of the activity wheels.
void loadWheelActivities();
