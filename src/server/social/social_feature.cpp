/*
 * Registers the five groups of social rules, mail among them, on one Rules object.
 */
#include "server/features.h"
#include "server/social/social.h"

namespace server {

void socialRules(Rules& rules) {
    addFriendRules(rules);
    addMailRules(rules);
    addGuildChatRules(rules);
    addAchievementRules(rules);
    addFeedbackRules(rules);
}

} // namespace server
