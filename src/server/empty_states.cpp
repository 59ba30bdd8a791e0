/*
 * Answers six kinds of request with a fixed reply each, whatever the request or the player's
 * state. The replies are built once at registration, and none of them reads or changes a player.
 */
#include "protocol/messages/activity_instance.h"
#include "protocol/messages/activity_live.h"
#include "protocol/messages/chip_collection.h"
#include "protocol/messages/double_reward.h"
#include "protocol/messages/vip_welfare.h"
#include "server/features.h"

namespace server {
namespace {

// Reply is deduced from the argument, so callers name just Request. The lambda keeps its own copy
// of the reply, since the parameter is gone by the time a request arrives.
template <ProtMessage Request, ProtMessage Reply>
void answer(Rules& rules, Reply reply) {
    rules.add(Request::protId, {.run = [reply](Exchange& exchange, MessageView) { exchange.push(reply); },
                                .refusalType = &messageTypeOf<Reply>()});
}

} // namespace

void addEmptyStateRules(Rules& rules) {
    answer<ActivityDungeonsRequest>(rules, ActivityDungeonsReply{});
    answer<DoubleRewardRequest>(rules, DoubleRewardReply{});
    answer<LivenessRequest>(rules, LivenessReply{.isOpen = 0, .totalLive = 0});
    answer<VipWelfareNextChangeRequest>(rules, VipWelfareNextChangeReply{.week = 0, .month = 0});
    answer<CollectionsRequest>(rules, CollectionsReply{});
    answer<CollectionChipsRequest>(rules, CollectionChipsReply{.batchCount = 1});
}

} // namespace server
