#pragma once

#include <string>

#include "server/frame/rules.h"

// The parts of the social rules.

namespace server {

void addFriendRules(Rules& rules);
void addMailRules(Rules& rules);
void addGuildChatRules(Rules& rules);
void addAchievementRules(Rules& rules);
void addFeedbackRules(Rules& rules);

/// The invite code that names a character.
std::string friendInviteCode(int charId);

} // namespace server
