#pragma once

#include <string>

#include "host/bridge/types.h"
#include "model/activities/double_rewards.h"
#include "protocol/messages/invasion.h"

// What several invasion screens draw alike.

inline constexpr const char* invasionTabLabel = "newRes/nb/label/luandangruqin.png";
inline constexpr const char* rankingTabLabel = "newRes/nb/label/boss_paihang.png";

struct BossLifePlaces {
    Point bar;
    Point line;
    Point flee;
    double barWidth = 260;
    int lineRow = 0; ///< a row of the text layout table that places the life line instead of `line`
};

/// A bar of the invasion: its fill on a dark bed, so that an empty one reads as spent rather than as a slot to fill.
enum class InvasionBar { life, vigor };

struct InvasionBarNodes {
    NodeId bed;
    NodeId fill; ///< for `QZResetProgressBarWith3Part`
};

/// Draws the bar centred at `at`, `width` wide, filled to `fill` (0 to 1).
InvasionBarNodes drawInvasionBar(NodeId parent, InvasionBar kind, double fill, Point at, double width);

/// The fill that a bar shows for a share of its whole: any share above 0 shows at least a sliver.
double shownBarFill(double share, double width);

/// The boss's life bar, "生命值：left/full" and the countdown to its flight.
void drawBossLife(NodeId parent, const ProtBoss& boss, const BossLifePlaces& places);

/// The two tabs of the main screen and the rank screen: the invasion and the ranking.
void meskar_main_touch_scene_label_2(int tab);
/// Back to the main menu.
void meskar_main_touch_scene_back();
/// The merit exchange, from the main screen and from the merit prompt after a kill reward.
void meskar_main_touch_scene_esultexchange();
/// Back from the boss list and the merit exchange: the info, whose reply opens the main screen.
void meskar_main_touch_scene_result_exchange_back();
