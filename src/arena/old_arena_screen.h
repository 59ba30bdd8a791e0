#pragma once

#include "protocol/messages/hero_ladder.h"

// The older ranked arena's main screen and its opponent list. No entry opens it.

namespace arena_func {

/// Asks for the arena and builds its list tab from the reply; from the cached record when the screen is open.
void QZEnterArena();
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
void click_pk(const ProtLadderOpponent& entry);

} // namespace arena_func
