#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/tables/shop.h"
#include "protocol/messages/hero_ladder.h"
#include "ui/drops.h"

// What the older ranked arena's shops, titles, rewards and log show, worked out from its record and the tables.

/// A row of one of the older arena's exchange shops.
struct OldArenaShopRow {
    int id = 0;
    /// The first goods of the row's drop; none when the drop is missing.
    std::optional<Goods> item;
    std::string item_name;
    std::string pay_name;
    int pay_type = 0;
    int pay_value = 0;
    /// The title needed; 0 for none.
    int title = 0;
    int order = 0;
    /// Exchanges allowed; 0 for no limit.
    int buyTime = 0;
    int lvLimit = 0;
    int dropId = 0;
};

/// A band of the reward list: the title that its ranks hold at the player's level.
struct OldArenaRewardRow {
    int id = 0;
    int min_rank = 0;
    int max_rank = 0;
};

namespace instance_func {
/// The text of a shop row; "" (and a log line) when it has none.
std::string get_resconf_item_name(int shopId);
} // namespace instance_func

namespace arena_func {

/// The rows of a shop that the player's level lists, in the table's order.
std::vector<OldArenaShopRow> get_shop_items(ExchangeShop type);
/// Sorts the rows by `order`, smallest first.
void sort_items(std::vector<OldArenaShopRow>& rows);

/// The highest title id.
int get_max_title();
/// The title of the player's rank and level, at most the highest; -1 without one.
int get_current_title();
/// The title above the current one; -1 when there is none.
int get_next_title();
/// One "%s加成 + %d" line per bonus of a title; none for a title without a row.
std::vector<std::string> get_title_attr(int id);
/// The name of a title; "" when it has no row.
std::string get_title_name(int id);
/// The badge of a title; "" when it has no row.
std::string get_title_icon_path(int id);
/// The word picture of a title; "" when it has no row.
std::string get_title_text_path(int id);
/// The honour that rises from a title to the next; none for a title without a row.
std::optional<int> get_title_honour(int id);

/// The bands of the reward list at the player's level, in the table's order.
std::vector<OldArenaRewardRow> get_arena_stage_titles();
/// Every title id of the bands, stage by stage from the highest; the rest of the highest title's count stays 1.
std::vector<int> get_arena_titles();
/// "第1名", "第2~5名".
std::string get_reward_title_name(int minRank, int maxRank);
/// The bonuses of a title as "生命+0，攻击+0"; "" for a title without a row.
std::string get_reward_title_attr(int id);
/// The daily salary of a title as its count and name; "" when its drop is missing.
std::string get_reward_title_salary(int id);

/// The log as the sentences that the record tab shows, in the log's order; an entry of no known kind has none.
std::vector<std::string> init_record_data(const std::vector<ProtLadderBattle>& log);

} // namespace arena_func
