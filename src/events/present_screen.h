#pragma once

#include <string_view>
#include <vector>

#include "events/present.h"

// The gift exchange's screen: its three tabs, the friend picker of tab 3 and the pop-up boxes.

/// Builds the screen once the three queries are answered.
void QZPresentOpenScreen();
/// Builds a tab again, when the screen is open.
void QZPresentRedrawTab(int tab);
/// The box of a claimed package.
void QZPresentCreateGetUI(int giftId);
/// The box of a sent gift.
void QZPresentCreateSendSucceeUI(int giftId);
/// A message box of the feature's own.
void QZPresentShowText(std::string_view text);
/// Offers the VIP friends of a list for the chosen box; a message box when there is none.
void QZPresentCreateFriendList(const std::vector<PresentFriend>& friends);
