#pragma once

#include <cstddef>

#include "host/bridge/types.h"
#include "protocol/messages/hero_ladder.h"

struct OldArenaOpponent;

// The older ranked arena's screen: its list of opponents, exchange shops, titles, rewards and log, and the result
// panel with its team comparison. No entry opens it.

namespace arena_func {

/// Asks for the arena and builds its list tab from the reply; from the cached record when the screen is open.
void QZEnterArena();
/// Builds the screen if needed and shows its list tab.
void query_info_callback();
/// Asks for the arena again and shows its list.
void reload_list_ui();
/// The root's destructor: the buy box closes and the screen's nodes and tab are forgotten.
void exit_scene();
/// The list tab and the magatama tab of the strip.
void click_tab_duel();
void click_tab_exc_magatama();
/// Asks for the log, which opens the record tab.
void click_tab_record();
/// OK on the cooldown prompt: pays to end the cooldown, and starts no challenge.
void click_reset_cold_time();
/// The buy box's options: one purchase or all; a recharge prompt when the diamonds fall short.
void buy_one();
void buy_all();
/// OK on the recharge prompt: the buy box closes and the recharge screen opens.
void rechage();
/// Rebuilds `arena_data.info` from a reply of the arena query.
void init_list_data(const LadderStateReply& reply);
/// The list tab of the open screen.
void create_arena_list_ui();
/// The buy-challenges box, from the prices of the latest reply; nothing without the screen.
void show_buy_times_box();
/// Removes the open buy box, if any; safe from any screen.
void close_msgbox();
/// The list header again, from the record, when the list tab is shown.
void refresh_list_headbar();
/// A challenge of a listed entry: the day's limit, the own entry, the cooldown, then the formation.
void click_pk(const OldArenaOpponent& opponent);
/// The cooldown is over: the header's countdown shows 0.
void reset_timer();
/// The detail of a listed entry's leader card.
void click_enemy_head(const ProtLadderOpponent& entry);

/// The magatama shop tab.
void create_arena_magatama_ui();
/// The honour shop tab; first a new query when the honour period has run out.
void click_tab_exc_honour();
void create_arena_honour_ui();
/// Asks for the arena, then draws the honour shop from the new record.
void reload_honour_ui();
/// The shops' counts, from the record.
void reset_magatama_num();
void reset_honour_num();
/// The title tab; nothing without the screen.
void create_arena_title_ui();
/// The rewards of each rank band at the player's level.
void create_arena_reward_ui();

/// The log tab, from `record_list`; builds the screen first when it is not open.
void create_arena_record_ui();
/// The log tab's row of the `index`-th sentence, from 0.
NodeId draw_arena_record_cell(size_t index);
/// The comparison, from the teams held, else after asking for them.
void click_compare_team();
/// Asks for the arena, then shows its list afresh on emptied layers.
void click_result_close();
/// Removes the result panel, forgets the opponent's teams and empties the scene, effect, UI and menu layers.
void exit_result();
/// The panel after a challenge; `result` 0 is a defeat.
void show_result(int result);
/// The three pages of the comparison with the opponent's teams; the result panel hides meanwhile.
void QZArenaCompareTeam();

} // namespace arena_func
