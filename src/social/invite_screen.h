#pragma once

#include <string>

// The invite tab of the friends scene: the own code, the invite rewards, the share, and the inviter's code.

/// Draws the invite tab.
void create_friends_invite_ui();

/// The text that shares the own code.
std::string inviteShareText();
