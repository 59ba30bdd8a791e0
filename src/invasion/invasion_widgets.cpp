/*
 * Builds the bars and the boss life display that several invasion screens share, and answers their
 * common tabs and ways back. Every fill goes through one function that clamps it and keeps a small
 * remainder visible. The life display reads the boss record it is given and starts its countdown
 * from the server's clock. The tab and back handlers draw nothing here: they send a request, open
 * a function or enter another screen.
 */
#include "invasion/invasion_widgets.h"

#include <algorithm>

#include "core/features.h"
#include "core/localisation.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/types.h"
#include "invasion/invasion_data.h"
#include "invasion/invasion_layout.h"
#include "invasion/invasion_screens.h"
#include "ui/bars.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/placement.h"

namespace {

constexpr int lifeStyle = 2;
constexpr int fleeStyle = 47;

constexpr std::string_view barBed = "newRes/ui/boss/bar_bed.png";
constexpr std::string_view lifeFill = "newRes/ui/boss/life_fill.png";
constexpr std::string_view vigorFill = "newRes/ui/boss/vigor_fill.png";
constexpr double bedHeight = 22;
constexpr double fillInset = 3;
constexpr double fillCap = 8;
constexpr double sliver = 2 * fillCap; ///< a fill narrower than its two rounded caps does not read

} // namespace

// For a width of 260 the inside is 254 and the sliver 16, so a share of 0.01 is raised to about
// 0.063. A share of 0 stays 0, which keeps a spent bar apart from a nearly spent one.
double shownBarFill(double share, double width) {
    const double inside = width - 2 * fillInset;
    if (share <= 0 || inside <= 0)
        return 0;
    return std::clamp(std::max(share, sliver / inside), 0.0, 1.0);
}

InvasionBarNodes drawInvasionBar(NodeId parent, InvasionBar kind, double fill, Point at, double width) {
    const NodeId bed = _uiCreateScale9SpriteP(parent, barBed, {width, bedHeight}, {.at = at});
    const double inside = width - 2 * fillInset;
    // The fill hangs on the bed by its left edge, so it shrinks towards the left as the share
    // falls.
    const NodeId bar = QZShowProgressBarWith3Part(bed, kind == InvasionBar::life ? lifeFill : vigorFill,
                                                  {inside, fillCap, fillCap, fillCap}, shownBarFill(fill, width),
                                                  {.at = {fillInset, bedHeight / 2}, .anchor = Anchor::left});
    return {.bed = bed, .fill = bar};
}

void drawBossLife(NodeId parent, const ProtBoss& boss, const BossLifePlaces& places) {
    const int64_t full = boss_data_func::bossMaxHp(boss.boss_grouptemplateid, boss.boss_quality, boss.boss_level);
    // A boss whose full life is unknown shows an empty bar.
    const double fill =
        full > 0 ? std::clamp(static_cast<double>(boss.boss_hp) / static_cast<double>(full), 0.0, 1.0) : 0.0;
    drawInvasionBar(parent, InvasionBar::life, fill, places.bar, places.barWidth);
    const std::string line = bossString(38) + std::to_string(boss.boss_hp) + "/" + std::to_string(full);
    if (places.lineRow)
        meskar_boss_public::createTTF(places.lineRow, line, parent);
    else
        _uiCreateQZLabelTTF(parent, line, lifeStyle, {.at = places.line});
    const NodeId flee =
        QZDrawLabelColors(parent, {{bossString(37), fleeStyle}}, {.at = places.flee, .anchor = Anchor::right});
    // The countdown is a child of the caption and starts at its right edge, so a longer caption
    // pushes it along.
    _uiCreateTimerLabelTTF(flee, boss.boss_endtime - CQZUtilGetServerTime(), fleeStyle,
                           {.at = pointOf(flee, Anchor::right), .anchor = Anchor::left, .format = TimerFormat::Clock});
}

void meskar_main_touch_scene_label_2(int tab) {
    // Mode 2 lets the main screen open without its slide-in.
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
