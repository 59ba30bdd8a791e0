#pragma once

#include <optional>
#include <string>
#include <vector>

#include "arena/old_arena_rules.h"
#include "base/game_state.h"
#include "host/bridge/types.h"
#include "protocol/messages/hero_ladder.h"

// The older ranked arena's talk with the server and its data rules. It shares its message table with the hero ladder:
// the replies of the query, the challenge, the log and the cooldown reset are the ladder's, and this module takes only
// those that the ladder leaves.

/// A listed player, with its place in the server's list and the magatama that a win over it pays.
struct OldArenaOpponent {
    ProtLadderOpponent entry;
    int index = 0;
    int magatama = 0;
};

/// The arena record of a query, as the older arena's list keeps it.
struct OldArenaInfo {
    int rank = 0;
    int times = 0;
    int magatama = 0;
    int honour = 0;
    std::vector<OldArenaOpponent> list;
    int64_t honour_time = 0;
    int64_t cold_time = 0;
    int power = 0;
    int title_id = -1;
};

/// Which of the older arena's views is open.
enum class OldArenaView { none, list, magatama, honour, record, reward, title };

struct OldArenaData {
    std::optional<OldArenaInfo> info;
    /// The opponent of the challenge that opened the formation last.
    std::optional<OldArenaOpponent> enemy_info;
    int pkid = -1;
    int buy_type = 1;
    int exchange_id = -1;
    int exchange_dropid = 0;
    NodeId exchange_button;
    OldArenaView scene_type = OldArenaView::none;
    std::vector<OldArenaShopRow> magatama_items;
    std::vector<OldArenaShopRow> honour_items;
    std::vector<OldArenaRewardRow> title_list;
    std::vector<std::string> record_list;
    /// The opponent's teams, kept until the result panel closes.
    std::vector<ProtLadderCard> enemy_team_list;
    std::vector<ProtChallengeOffer> buy_info;
    int max_can_buy_times = 0;
    /// 1 the arena's shop, 2 the boss invasion's soul shop.
    int lastExchangeKind = 1;
};

extern GameState<OldArenaData> arena_data;

namespace arena_pro {

/// Asks for the arena; the reply rebuilds `arena_data.info`, then `callback` runs.
void query_info_cs(Callback callback);
/// Challenges `enemy_info` at its rank.
void pk_cs();
/// The challenge's reply as this arena takes it: the battle against `pkid`, the list asked again for an opponent gone
/// or moved, else the code's text. The reply is the ladder's to handle, so nothing registers this.
void pk_sc(const LadderChallengeReply& reply);
void get_honour_cs();
/// 1 buys one challenge, 2 all that may be bought.
void buy_pk_times_cs(int type);
void exchange_cs(int itemId, int exchangeKind = 1);
void compare_team_cs(int charId);
void get_buy_times_cs();
void upgrade_title_cs();
/// Asks for the log, which the record tab then shows.
void get_record_list_cs();
/// Pays to end the challenge cooldown.
void reset_cold_time_cs();

} // namespace arena_pro

namespace arena_func {

/// The honour of a rank's band; the last band's for a rank in none.
int get_honour_by_rank(int rank);
/// The magatama of a place in the list; 0 (and a log line) without a row.
int get_magatama_by_index(int index);
/// The seconds left of the honour period, as computed; an odd value is logged.
int64_t get_honour_time(int64_t now);
/// The cooldown left, at least 0; a value above the cooldown is logged and gives 0.
int64_t get_cold_time(int64_t now);
/// The title of a rank at a level; -1 for a rank in no band or a level below 1.
int get_arena_title_id(int rank, int level);
/// The column of the titles for a level: 1 below 50, 2 below 60, 3 from 60; none below level 1.
std::optional<int> get_arena_stage(int level);
/// The level at which the next column begins; none from level 60.
std::optional<int> get_next_stage_lv(int level);
bool is_me(int charId);
/// Says that the opponent's rank changed; OK reloads the list.
void create_repk_box();
/// Asks for honour by rank (the honour of the periods since the last claim).
void get_honour();

} // namespace arena_func

/// Registers the older arena's replies: those of honour, purchases, exchanges, comparisons, prices and titles.
void initOldArena();
