#include "campaign/campaign_messages.h"

#include <utility>

#include "base/log.h"
#include "battle/battle.h"
#include "campaign/assist_friends.h"
#include "campaign/campaign_entries.h"
#include "campaign/campaign_model.h"
#include "campaign/campaign_screen.h"
#include "campaign/result_record.h"
#include "core/unlock_gate.h"
#include "host/bridge/nodes.h"
#include "protocol/messages/instance.h"
#include "ui/requests.h"
#include "ui/reward_boxes.h"

namespace {

constexpr int skipped = 1;
constexpr int repeated = 1;
constexpr int none = -1;

/// What a request leaves for its reply, where a continuation would not do: a reconnect sends the result query again
/// without one, and the quit is acted upon whatever its result.
struct Pending {
    PlayerSnapshot old_info;
    /// Set while a quit is to be followed by the same battle: whether that one is skipped.
    std::optional<int> is_fast_battle;
};

GameState<Pending> pending;

void start_battle_cs(int helperId, int fast, int again) {
    request(StageStartRequest{
        .fbId = instance_data->select_stage_hard, .flag = fast, .isAgain = again, .friendId = helperId});
}

void sendQuit(int friendId, std::optional<int> fightAgainFast) {
    pending->is_fast_battle = fightAgainFast;
    request(
        StageQuitRequest{.fbId = instance_data->select_stage_hard, .friendId = friendId, .flag = 0, .friendSpot = 0});
}

void onProgress(const CampaignProgressReply& reply) {
    instance_func::init_instance_data(reply.finishList, reply.volumnList);
    instance_func::reset_notice_tips();
}

void onStart(const StageStartReply& reply) {
    if (reply.flag == skipped)
        InstanceReward();
    else
        QZBatEnter(BattleModule::campaign, reply.fbId);
}

void onResult(const StageResultReply& reply) {
    // An earlier result is still open when its battle was repeated without a replay.
    instance_func::exit_reward_scene();
    instance_func::init_reward_data({.friend_id = reply.friendId,
                                     .friend_name = reply.friendName,
                                     .friend_spot = reply.friendSpot,
                                     .card_sid = reply.staticCardId,
                                     .card_lv = reply.cardLevel,
                                     .is_friend = reply.isFriend,
                                     .battle_result = reply.battleRes,
                                     .total_exp = reply.total_exp,
                                     .total_gold = reply.total_gold,
                                     .total_card = rewardEntriesOf(reply.total_card),
                                     .scene = ResultScene::instance,
                                     .old_info = pending->old_info,
                                     .new_info = snapshotPlayer(),
                                     .star = reply.battlelevel,
                                     .is_fast = reply.flag});
    // The campaign screen, or the ranking in its place, gives way to the result.
    CQZSpriteDelete(campaignRoot());
    queueResultScreen();
}

void onRefusedResult(const StageResultReply&) {
    instance_func::exit_reward_scene();
    QZEnterInstanceStage();
}

void onQuit(const StageQuitReply&) {
    const std::optional<int> fast = std::exchange(pending->is_fast_battle, std::nullopt);
    if (!fast)
        return;
    if (QZIsBreakBattleResiltScene()) {
        instance_func::exit_reward_scene();
        QZEnterInstanceStage();
    } else {
        start_battle_cs(none, *fast, repeated);
    }
}

void takeStarReward(int chapterId, const StarRewardReply& reply) {
    instance_func::update_gifts_data(chapterId, reply.rewardId);
    instance_data->starBoxClaimed.emit();
    // A box that the chapter does not have lists no goods.
    const ChapterRow* chapter = GetChapterInfo(chapterId);
    if (chapter && reply.rewardId >= 1 && reply.rewardId <= std::ssize(chapter->starReward))
        QZCreateGetItemMsgBox(chapter->starReward[reply.rewardId - 1].dropId);
}

} // namespace

void initCampaignMessages() {
    onReply(onProgress);
    onReply(onStart);
    onReply(onResult, {.onRefused = onRefusedResult});
    // Its result is not read: the quit goes on whatever the server says.
    onReply(onQuit, {.refusal = Refusal::silent, .onRefused = onQuit});
    onReply<StarRewardReply>();
}

void QZSilenceQueryInstanceInfo() {
    instance_data->progress = {};
    request(CampaignProgressRequest{});
}

void QZInstanceStartBattle(int fast) {
    start_battle_cs(QZGetHelperId(), fast, none);
}

void InstanceReward() {
    pending->old_info = snapshotPlayer();
    request(StageResultRequest{});
}

void QZBatFbGoToInstanceReward() {
    logInfo("The campaign asks for the result of difficulty {}", QZBatGetEnterData());
    InstanceReward();
}

void instance_pro::quit_instance_cs(int friendId) {
    sendQuit(friendId, std::nullopt);
}

void instance_pro::quit_and_fight_again_cs(int friendId, int fast) {
    sendQuit(friendId, fast);
}

void instance_pro::get_star_reward_cs(int chapterId, int index) {
    request<StarRewardReply>(StarRewardRequest{.chapterId = chapterId, .rewardId = index},
                             [chapterId](const StarRewardReply& reply) { takeStarReward(chapterId, reply); });
}
