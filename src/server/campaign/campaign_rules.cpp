#include "protocol/messages/battle_helper.h"
#include "protocol/messages/instance.h"
#include "protocol/messages/story.h"
#include "server/features.h"

namespace server {
namespace {

CampaignProgressReply tellProgress(Context&, const CampaignProgressRequest&) {
    return {.result = 0};
}

PlayedStoriesReply listPlayedStories(Context&, const PlayedStoriesRequest&) {
    return {.result = 0};
}

AssistFriendsReply listAssistFriends(Context&, const AssistFriendsRequest&) {
    return {.result = 0};
}

} // namespace

void addCampaignRules(Rules& rules) {
    rules.on(tellProgress);
    rules.on(listPlayedStories);
    rules.on(listAssistFriends);
}

} // namespace server
