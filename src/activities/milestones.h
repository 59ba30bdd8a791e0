#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "core/signal.h"
#include "ui/drops.h"

// The milestone activities of the hub (the group buy, the power milestones and the level rush) and the VIP welfare:
// rows of rewards, each reached by some figure and claimed once.

enum class Milestones { groupBuy, power, levelRush, welfare };

/// A row as the lists draw it.
struct MilestoneRow {
    int key = 0;    ///< the row of its sheet
    int ptype = 0;  ///< welfare: 1 the week card, 2 the month card
    int reward = 0; ///< the drop
    std::vector<Goods> items;
    std::string desc;
    int receive = 0;
    bool finish = false;
    bool isvip = true; ///< group buy: the player holds one of the row's cards; welfare: the row's card
    int progress = 0;
    int target = 0;
    int64_t opensAt = 0; ///< welfare: the start of the period
};

struct MilestoneData {
    int recharge_number = 0;
    std::vector<int> group_buy_record;
    std::vector<int> inc_power_record;
    std::map<int, int> level_up_unfinish;
    std::map<int, int> level_up_finish;
    /// Welfare by `ptype`: the period, its start and whether it is claimed.
    struct Period {
        int id = 0;
        int64_t time = 0;
        int flag = 1;
    };
    std::map<int, Period> vip_reward_info;
    bool welfareListEmpty = false;
    /// A row of that list was claimed and recorded: the open list redraws.
    Signal<Milestones> claimed;
};

extern GameState<MilestoneData> milestone_data;

/// Registers the replies.
void initMilestones();

/// The hub's ways in: 33 the power milestones, 34 the level rush, 35 the group buy, 31 and 32 the VIP welfare.
void openMilestones(Milestones kind);

/// The rows of an activity from the cache, unclaimed first, then by key.
std::vector<MilestoneRow> milestoneRows(Milestones kind);

/// Whether a player holding these VIP bits may claim a group-buy row.
bool QZActGrpIsVipOk(int groupBuyKey);

namespace activity_func {
/// The task text of a row; "" without its row.
std::string get_activity_desc(int taskId);
/// The goods line of a row: "★5赵云*1，银两*20000".
std::string get_items_name(const std::vector<Goods>& items);
/// Touches a row: explains why it cannot be claimed, or claims it.
void touchMilestone(Milestones kind, const MilestoneRow& row);
} // namespace activity_func

/// Draws the screen of an activity from its rows, or only its list once a claim has applied.
void drawMilestoneScreen(Milestones kind);
void redrawMilestoneList(Milestones kind);
/// The purple-card page, activity 36.
void enterPurpleScene();
