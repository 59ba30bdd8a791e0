#pragma once

#include "host/bridge/types.h"
#include "protocol/messages/battle.h"

#include <string>
#include <vector>

/// The size of a result frame's panel.
inline constexpr Size resultPanelSize{560, 600};

/// A result pop-up on the interface layer. The caller draws into the panel and may give the box a destructor.
struct ResultFrame {
    NodeId box;
    NodeId panel;
};

/// The lose frame, with its title on the panel's top edge.
ResultFrame QZCreateResultFailUI();

/// The win frame, with a halo behind the panel's top edge. The caller draws the title.
ResultFrame QZCreateResultSuccessUI();

/// Takes the win frame's halo and banner away, for a view that replaces what the panel showed of the win.
void QZResultFrameEndVictory(NodeId panel);

/// The pictures of both frames, but for what the callers draw in them.
std::vector<std::string> QZResultFramePictures();

/// Opens the result screen of an arena, hero-ladder or invasion battle, replayed or skipped, through its mode; any
/// other module has its own exit and gets nothing here.
void QZDrawBattleResultUI(bool won, BattleModule module);
