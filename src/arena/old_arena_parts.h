#pragma once

#include <vector>

#include "base/game_state.h"
#include "host/bridge/types.h"

// What the older ranked arena's screens share among themselves: the nodes of the open screen.

struct OldArenaIds {
    NodeId scene;
    NodeId box;
    /// The header and the list of the tab shown.
    NodeId headbar;
    NodeId slider;
    NodeId timer;
    NodeId msgbox;
    NodeId magatama_num;
    NodeId honour_num;
    /// On the UI layer, above every screen.
    NodeId result_ui;
    /// The list tab and the magatama tab.
    std::vector<NodeId> tabs;
};

extern GameState<OldArenaIds> arena_id;

namespace arena_func {

/// Builds the main screen; nothing when it is current already.
void enter();
/// Removes the header and the list of the tab shown.
void reset_ui();
/// Shows tab `index` as current: 1 the list, 2 the magatama shop; a higher index marks none.
void set_active_tab(int index);
/// Whether the screen is open, so that a tab can be drawn in it.
bool is_open();

} // namespace arena_func
