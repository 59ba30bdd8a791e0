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
