#include "invasion/invasion_widgets.h"

#include <algorithm>

#include "core/features.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/types.h"
#include "invasion/invasion_data.h"
#include "invasion/invasion_screens.h"
#include "ui/bars.h"
#include "ui/labels.h"
#include "ui/placement.h"

namespace {

constexpr int lifeStyle = 2;
constexpr int fleeStyle = 47;

} // namespace

void drawBossLife(NodeId parent, const ProtBoss& boss, const BossLifePlaces& places) {
    const int64_t full = boss_data_func::bossMaxHp(boss.boss_grouptemplateid, boss.boss_quality, boss.boss_level);
    // A boss whose full life is unknown shows an empty bar.
    const double fill =
        full > 0 ? std::clamp(static_cast<double>(boss.boss_hp) / static_cast<double>(full), 0.0, 1.0) : 0.0;
    QZCreateProgress(parent, fill, {.at = places.bar, .width = places.barWidth});
    _uiCreateQZLabelTTF(parent, bossString(38) + std::to_string(boss.boss_hp) + "/" + std::to_string(full), lifeStyle,
                        {.at = places.line, .outlined = true});
    if (boss.boss_hp <= 0)
        return; // a killed boss flees no more
    const NodeId flee =
        QZDrawLabelColors(parent, {{bossString(37), fleeStyle}}, {.at = places.flee, .anchor = Anchor::right});
    _uiCreateTimerLabelTTF(flee, std::max<int64_t>(0, boss.boss_endtime - CQZUtilGetServerTime()), fleeStyle,
                           {.at = pointOf(flee, Anchor::right), .anchor = Anchor::left, .format = TimerFormat::Clock});
}

void meskar_main_touch_scene_label_2(int tab) {
    if (tab == 1)
        boss_message_func::sendGetInfo(2);
    else
        meskar_boss_logic_func::enterRank();
}

void meskar_main_touch_scene_back() {
    QZgameOpenOneFunction(QZgameFunctionType::openMenu);
}

void meskar_main_touch_scene_esultexchange() {
    boss_result_func::enter();
}

void meskar_main_touch_scene_result_exchange_back() {
    boss_message_func::sendGetInfo();
}
