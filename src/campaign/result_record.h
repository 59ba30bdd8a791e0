#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/game_state.h"
#include "core/popup_queue.h"
#include "host/bridge/types.h"
#include "model/player/snapshot.h"

// The result of a single-player battle, whatever its mode, and the ways off the screen that shows it:
//
//     instance_func::init_reward_data({.battle_result = reply.result, .total_gold = silver, .total_card = goods,
//                                      .scene = ResultScene::pve, .old_info = before, .new_info = snapshotPlayer()});
//     queueResultScreen();

/// The mode that fought: the campaign, an activity dungeon, the tower or the secret-area dungeon.
enum class ResultScene { instance, activity, pve, pet };

/// Something won: goods of the template `id`, or an amount of a reward type.
struct RewardEntry {
    static constexpr int goods = -1;

    int id = 0;
    int rewardType = goods;
    int64_t count = 1;
};

/// The entries of a text "templateId_templateId...", one for each unit.
std::vector<RewardEntry> rewardEntriesOf(std::string_view text);

struct PveResult {
    static constexpr int lost = 0;
    static constexpr int won = 1;

    int friend_id = -1; ///< above 0 when an assist friend fought
    std::string friend_name;
    int friend_spot = -1; ///< friendship points gained
    int card_sid = -1;
    int card_lv = -1;
    int is_friend = 3;
    int battle_result = lost;
    int64_t total_exp = 0;
    int64_t total_gold = 0; ///< souls in the secret-area dungeon
    std::vector<RewardEntry> total_card;
    ResultScene scene = ResultScene::instance;
    PlayerSnapshot old_info;
    PlayerSnapshot new_info;
    int star = 0;
    int is_fast = 0; ///< 1 when the replay was skipped
    int double_ = 1; ///< the soul bonus in percent, shown when above 100
};

struct ResultState {
    /// From the producer until the exit.
    std::optional<PveResult> reward;
    /// Runs once when the level-up pop-up closes. A won result drops it.
    Callback instance_rewards_lvup_callBack;
    /// The panel that the open result screen shows.
    NodeId reward_ui;
};

extern GameState<ResultState> resultState;

/// Queues the result screen for the current record.
void queueResultScreen();

/// The opening function of that queue entry.
void QZEnterRewardUi(PopupKey closeKey);

/// Draws the result screen and gives its root. The model calls no screen: the feature's record fills it in its wire
/// step.
extern GameState<std::function<NodeId(const PveResult&)>> drawResultScreen;

/// Fills the record for a battle without an assist friend, taking the new snapshot now, and queues the screen.
void QZCreateInstanceRewardsPublic(const PlayerSnapshot& oldData, int64_t money, int64_t exp,
                                   std::vector<RewardEntry> cardList, int result, ResultScene scene, int bonus = 1);

/// Plays the level-up effect and then opens its pop-up, when the record holds a level-up.
void QZShowLvUpAnimation();

/// Starts the campaign battle of the record again, when stamina and bags allow it.
void QZClickBattleAgain();

namespace instance_func {

/// Replaces the record.
void init_reward_data(PveResult result);

/// Whether the record's second snapshot has the higher level.
bool is_level_up();

/// Leaves the result screen for the mode's own screen; nothing unless it is open.
void exit_the_reward_ui();

/// Removes the result screen's panel and forgets it; the screen's root stays.
void exit_instance_reward_ui();

/// Removes the result screen and frees the pop-up queue, without leading anywhere.
void exit_reward_scene();

/// Ends the mode's battle and opens another feature in place of the result screen.
void leave_result_for(int featureId);

/// The same for the card level-up, the card star-up and the shop.
void click_card_lvup();
void click_card_starup();
void gotoMall();

/// Whether team 1 costs more than the player's leadership; if so, a message box says it.
bool check_control_is_full();

} // namespace instance_func
