#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/bridge/types.h"
#include "ui/frame.h"

// The hero ladder's main screen, and the tabbed frame that its log, rank and reward screens share.

/// The tab pictures of the ladder's frame: the ladder, the rewards, the ranking.
extern const std::vector<std::string> herolabelRes;

/// The ladder's frame on a root, with that tab current.
Frame drawHeroFrame(NodeId root, int currentTab);

/// What a row of the ladder's lists shows of a player.
struct LadderRowFigures {
    std::string name;
    int title = -1;
    int level = 0;
    int rank = 0;
    int fighting = 0;
};

/// Where a ladder row's head and power icon stand.
inline constexpr Point ladderHeadAt{62, 60};
inline constexpr Point ladderPowerIconAt{432, 30};

/// Draws a player's name, title, level, rank and power on a ladder row.
void drawLadderRowFigures(NodeId cell, const LadderRowFigures& figures);

/// A head on a challenge cell: the heads carry no handler, so that their tap reaches the cell; this does nothing.
void HeroMainFuncTouchCellHead(NodeId node);

namespace HeroMainFunc {

/// The main screen; nothing when it is current already.
void create();
/// The challenge list of the open main screen, from the latest query.
void createScorll();
/// The header of vigor and cooldown, in the open main screen. No entry builds it.
void drawEle();
/// The vigor count; nothing without the header.
void drawCount(int num);
/// The vigor recovery line; nothing without the header.
void drawRecoverTime();
/// The cooldown countdown; nothing without the header.
void refreshTime(int64_t seconds);

} // namespace HeroMainFunc
