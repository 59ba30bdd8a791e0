/*
 * Keeps the record of the current battle result and carries it from the producer, through the
 * pop-up queue, to the screen and out again. When the queue reaches the entry, QZEnterRewardUi has
 * the record drawn and keeps the root; the destructor set on that root frees the queue, so leaving
 * the screen means deleting the root. The record's scene then decides which mode is told of the
 * end and which screen follows.
 */
#include "campaign/result_record.h"

#include <utility>

#include "base/numbers.h"
#include "base/text.h"
#include "campaign/assist_friends.h"
#include "campaign/campaign.h"
#include "campaign/campaign_entries.h"
#include "campaign/campaign_messages.h"
#include "campaign/campaign_model.h"
#include "campaign/entry_checks.h"
#include "campaign/tower/tower_battles.h"
#include "core/features.h"
#include "core/player.h"
#include "core/scenes.h"
#include "data/row_search.h"
#include "data/tables/playerlv.h"
#include "host/bridge/nodes.h"
#include "model/activities/activity_slots.h"

GameState<ResultState> resultState;

GameState<std::function<NodeId(const PveResult&)>> drawResultScreen;

namespace {

// Root of the open result screen; deleting it also closes the queue entry.
GameState<NodeId> resultRoot;

/// Tells the mode's server side that its battle is over.
void quitMode(const PveResult& result) {
    switch (result.scene) {
    case ResultScene::instance:
        instance_pro::quit_instance_cs(result.friend_id);
        break;
    case ResultScene::activity:
        activitySlots->quit_activity_cs();
        break;
    case ResultScene::pve:
        QZExitPve();
        break;
    case ResultScene::pet:
        break;
    }
}

// The campaign and activities quit their battle first and then open the next screen. The tower has
// a call of its own here in place of the one in quitMode.
void returnToMode(const PveResult& result) {
    switch (result.scene) {
    case ResultScene::instance:
        quitMode(result);
        if (instance_func::take_chapter_first_pass(instance_data->select_stage))
            QZEnterInstanceChaper();
        else
            QZEnterInstanceStage();
        break;
    case ResultScene::activity:
        quitMode(result);
        activitySlots->leaveActivityResult(result.battle_result == PveResult::won);
        break;
    case ResultScene::pve:
        QZExitPveDoThing();
        break;
    case ResultScene::pet:
        campaignSlots->QZBeastBatResultTouchButton(result.battle_result);
        break;
    }
}

} // namespace

// A field that is no number is left out and repeats stay separate: "5_5_x" gives two entries with
// id 5, both goods with a count of 1.
std::vector<RewardEntry> rewardEntriesOf(std::string_view text) {
    std::vector<RewardEntry> entries;
    for (const std::string_view field : splitText(text, '_')) {
        if (const std::optional<int> id = parseInt(field))
            entries.push_back({.id = *id});
    }
    return entries;
}

void queueResultScreen() {
    openYouLayerForDeque(UIdequetypeTable::instance_reward, QZEnterRewardUi);
}

void QZEnterRewardUi(PopupKey closeKey) {
    // The record may be gone by the time the queue gets here. No root exists yet whose destructor
    // could close the entry, so it is closed by hand.
    if (!resultState->reward) {
        closeYouLayerForDeque(closeKey);
        return;
    }
    // A copy, so that drawing does not depend on the shared record staying as it is.
    const PveResult result = *resultState->reward;
    // Only the type is wanted: the result's frame brings a root of its own.
    CQZSpriteDelete(QZCreateSceneNodeWithType(QZSceneType::instance_reward, {.bReset = false}));
    // A won campaign stage is entered as passed when its screen opens, before the drawing, not
    // when the record is stored.
    if (result.scene == ResultScene::instance && result.battle_result == PveResult::won)
        instance_func::add_pass_stage(instance_data->select_stage, instance_data->select_stage_hard);
    *resultRoot = *drawResultScreen ? (*drawResultScreen)(result) : NodeId{};
    // Tied to the root, so the panel handle and the queue entry are released whichever way the
    // root is deleted.
    CQZsetNodeDestructor(*resultRoot, [closeKey] {
        resultState->reward_ui = {};
        closeYouLayerForDeque(closeKey);
    });
    helper_func::remove_helper(result.friend_id);
}

void QZCreateInstanceRewardsPublic(const PlayerSnapshot& oldData, int64_t money, int64_t exp,
                                   std::vector<RewardEntry> cardList, int result, ResultScene scene, int bonus) {
    // The gains must already be in the player's data, or both snapshots hold the same level and no
    // level-up is seen. friend_id keeps its default of -1, so the confirm button skips the friend
    // view.
    instance_func::init_reward_data({.battle_result = result,
                                     .total_exp = exp,
                                     .total_gold = money,
                                     .total_card = std::move(cardList),
                                     .scene = scene,
                                     .old_info = oldData,
                                     .new_info = snapshotPlayer(),
                                     .star = -1,
                                     .double_ = bonus});
    queueResultScreen();
}

void QZClickBattleAgain() {
    const std::optional<PveResult>& result = resultState->reward;
    // Neither the screen nor the record is touched here.
    if (result && passesEntryChecks(instance_data->select_stage, LeadershipCheck::skip))
        instance_pro::quit_and_fight_again_cs(result->friend_id, result->is_fast);
}

namespace instance_func {

void init_reward_data(PveResult result) {
    resultState->reward = std::move(result);
}

bool is_level_up() {
    const std::optional<PveResult>& result = resultState->reward;
    return result && result->new_info.lv > result->old_info.lv;
}

void exit_the_reward_ui() {
    // A second tap, or a friend request answered after the exit, finds no record and stops here.
    if (!resultState->reward)
        return;
    // The screen goes first, which frees the queue. The record is then emptied before returnToMode
    // runs, so a result stored from there on is not wiped.
    exit_reward_scene();
    returnToMode(*std::exchange(resultState->reward, std::nullopt));
}

void exit_instance_reward_ui() {
    // The handle is cleared before the node is deleted, so code run by the deletion finds none.
    CQZSpriteDelete(std::exchange(resultState->reward_ui, {}));
}

void exit_reward_scene() {
    CQZSpriteDelete(*resultRoot);
}

void leave_result_for(int featureId) {
    // The mode is read from the record, so this must run while the record is still there.
    if (resultState->reward)
        quitMode(*resultState->reward);
    QZgameOpenOneFunction(featureId);
}

void click_card_lvup() {
    leave_result_for(QZgameFunctionType::openCardUpRise);
}

void click_card_starup() {
    leave_result_for(QZgameFunctionType::openCardUpRen);
}

void gotoMall() {
    leave_result_for(QZgameFunctionType::openShop);
}

} // namespace instance_func
