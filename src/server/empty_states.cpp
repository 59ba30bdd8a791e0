#include "protocol/messages/achievement.h"
#include "protocol/messages/activity_instance.h"
#include "protocol/messages/activity_live.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/chip_collection.h"
#include "protocol/messages/double_reward.h"
#include "protocol/messages/feedback.h"
#include "protocol/messages/friends.h"
#include "protocol/messages/guild_raid.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/vip_welfare.h"
#include "server/features.h"

namespace server {
namespace {

template <ProtMessage Request, ProtMessage Reply>
void answer(Rules& rules, Reply reply) {
    rules.add(Request::protId, {.run = [reply](Exchange& exchange, MessageView) { exchange.push(reply); },
                                .refusalType = &messageTypeOf<Reply>()});
}

// Mail comes as one message per letter, so an empty mailbox has no reply.
void listNoMail(Context&, const MailListRequest&) {}

} // namespace

void addEmptyStateRules(Rules& rules) {
    answer<ActivityDungeonsRequest>(rules, ActivityDungeonsReply{});
    answer<DoubleRewardRequest>(rules, DoubleRewardReply{});
    answer<LivenessRequest>(rules, LivenessReply{.isOpen = 0, .totalLive = 0});
    answer<VipWelfareNextChangeRequest>(rules, VipWelfareNextChangeReply{.week = 0, .month = 0});
    answer<CollectionsRequest>(rules, CollectionsReply{});
    answer<CollectionChipsRequest>(rules, CollectionChipsReply{.batchCount = 1});
    answer<InviteInfoRequest>(rules, InviteInfoReply{.modelOpen = 0, .VPReceiveLeft = 0});
    answer<FriendListRequest>(rules, FriendListReply{.batchCount = 1});
    answer<FriendWaitingRequest>(rules, FriendWaitingReply{});
    answer<GuildChatRecordRequest>(rules, GuildChatRecordReply{});
    answer<AchievementsRequest>(rules, AchievementsReply{});
    answer<FeedbackListRequest>(rules, FeedbackListReply{});
    answer<GuildBadgesRequest>(
        rules, GuildBadgesReply{.auctionStatus = 0, .rewardStatus = 0, .instanceStatus = 0, .prayStatus = 0});
    rules.on(listNoMail);
}

} // namespace server
