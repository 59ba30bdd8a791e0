/*
 * Builds the bar of the player's figures and redraws it from the player record whenever that
 * signals a change. Between the server's stamina clocks it recovers stamina locally: a countdown
 * runs to the next point, its end adds the points that fell due, and the redraw after it starts
 * the next countdown. The node ids sit in one shared TopBar, which the bar's destructor empties,
 * so a redraw first checks that the bar exists. The server's reference time is kept apart and
 * outlasts the bar.
 */
#include "hub/top_bar.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "base/game_state.h"
#include "base/numbers.h"
#include "core/metrics.h"
#include "core/network.h"
#include "core/player.h"
#include "data/stamina.h"
#include "host/bridge/buttons.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "hub/player_info_box.h"
#include "hub/team_bar.h"
#include "model/player/vip_gate.h"
#include "protocol/messages/character.h"
#include "ui/bars.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/shared_pictures.h"
#include "ui/shared_widgets.h"

namespace {

constexpr Point barAt{0, 960};
constexpr Point levelAt{54, 56};
constexpr Point monthCardAt{294, 77};
constexpr Point weekCardAt{334, 77};
constexpr Point moneyIconAt{382, 77};
constexpr Point diamondIconAt{516, 77};
constexpr Point expBarAt{160, 39};
constexpr BarWidths expBarWidths{186, 8, 8, 8};
constexpr Point staminaBarAt{414, 39};
constexpr BarWidths staminaBarWidths{212, 8, 8, 8};
constexpr Point countdownAt{622, 39};

constexpr int countdownStyle = 12;

// `charLv` and `RecoverTimeTTF` are deleted and made anew by redraws; the other nodes are made
// once for each bar and then only updated.
struct TopBar {
    NodeId bar;
    NodeId charLv;
    NodeId Name;
    NodeId expBar;
    NodeId calibrationBar;
    NodeId calibration;
    NodeId charMoney;
    NodeId charDiamond;
    NodeId monthVip;
    NodeId weekVip;
    NodeId RecoverTimeTTF;
};

GameState<TopBar> topBar_object;

/// The server time from which stamina recovery counts.
GameState<int64_t> recoveryReference;

// A maximum of 0 or less gives an empty bar instead of a division by zero.
double share(int value, int maximum) {
    return maximum > 0 ? ratio(value, maximum) : 0;
}

/// A countdown ends late when the machine has slept, and every point that fell due meanwhile counts.
void _meskar_menu_calibration_timer_over(int64_t due) {
    // One point for the countdown itself and one for each full period since it fell due. With a
    // period of 300 seconds, an end 650 seconds late gives 1 + 650 / 300 = 3 points. A server
    // clock that reads earlier than `due` counts as no delay.
    const int64_t points = 1 + std::max<int64_t>(0, CQZUtilGetServerTime() - due) / secondsPerStamina;
    // Without this test the min below would cut stamina that already exceeds the cap down to it.
    if (globalCharData->calibration < staminaCap)
        globalCharData->calibration = std::min(staminaCap, clampToInt(globalCharData->calibration + points));
    QZResetShowCharInfo();
}

void QZMenuDrawCharCalibrationRecoverTimer() {
    TopBar& top = *topBar_object;
    // The old countdown goes before the early return, so full stamina leaves none on the bar and
    // two never run side by side.
    CQZSpriteDelete(top.RecoverTimeTTF);
    if (!CQZSpriteExists(top.bar) || QZGetCharCalibration() >= staminaCap)
        return;
    const int64_t elapsed = std::max<int64_t>(0, CQZUtilGetServerTime() - *recoveryReference);
    // What is left of the current period: with 300 seconds and 650 elapsed, 300 - 50 = 250. On an
    // exact boundary it is a whole period and never 0, so a new countdown does not end at once.
    const int64_t remaining = secondsPerStamina - elapsed % secondsPerStamina;
    // The callback keeps this moment by value, to measure how late it runs.
    const int64_t due = CQZUtilGetServerTime() + remaining;
    top.RecoverTimeTTF = _uiCreateTimerLabelTTF(
        top.bar, remaining, countdownStyle,
        {.at = countdownAt, .anchor = Anchor::right, .format = TimerFormat::Short, .onTime = [due] {
             _meskar_menu_calibration_timer_over(due);
         }});
    CQZQZLabelTFFEnableInvertedShadow(top.RecoverTimeTTF);
}

// The push moves the reference and restarts the countdown; it leaves the stamina figure itself
// alone.
void _get_char_vp_cool_time(const StaminaClockPush& push) {
    *recoveryReference = push.cdtime;
    QZMenuDrawCharCalibrationRecoverTimer();
}

void createUpperRow(TopBar& top) {
    top.Name = menuElementLabel(top.bar, MenuLabel::name, "");
    top.monthVip = _uiCreatePicture(top.bar, "newRes/ui/menu/month_card.png", {.at = monthCardAt});
    top.weekVip = _uiCreatePicture(top.bar, "newRes/ui/menu/week_card.png", {.at = weekCardAt});
    _uiCreatePicture(top.bar, public_pic::money, {.at = moneyIconAt});
    top.charMoney = menuElementLabel(top.bar, MenuLabel::money, "");
    _uiCreatePicture(top.bar, "newRes/ui/menu/diamond.png", {.at = diamondIconAt});
    top.charDiamond = menuElementLabel(top.bar, MenuLabel::diamonds, "");
}

void createLowerRow(TopBar& top) {
    top.expBar = QZShowProgressBarWith3Part(top.bar, "newRes/ui/menu/exp_fill.png", expBarWidths, 0,
                                            {.at = expBarAt, .anchor = Anchor::left});
    top.calibrationBar = QZShowProgressBarWith3Part(top.bar, "newRes/ui/menu/stamina_fill.png", staminaBarWidths, 0,
                                                    {.at = staminaBarAt, .anchor = Anchor::left});
    top.calibration = menuElementLabel(top.bar, MenuLabel::stamina, "");
}

} // namespace

const MenuLabelLayout& menuLabelConf(MenuLabel label) {
    // Indexed by the value of MenuLabel, so the rows must keep the order of that enum, and a new
    // label needs a row at its own place. at() throws for a value past the last row.
    static const std::array<MenuLabelLayout, 8> layouts{{
        // A name of seven characters would run under the card icons.
        {3, {.at = {116, 77}, .anchor = Anchor::left, .maxWidth = 150}},
        {3, {.at = levelAt}},
        {6, {.at = {expBarAt.x + expBarWidths.total / 2, expBarAt.y}}},
        {13, {.at = {200, 135}, .anchor = Anchor::left}},
        {8, {.at = {450, 135}, .anchor = Anchor::left}},
        {12, {.at = {582, 77}}},
        {2, {.at = {446, 77}}},
        {6, {.at = {520, 39}}},
    }};
    return layouts.at(static_cast<size_t>(label));
}

NodeId menuElementLabel(NodeId bar, MenuLabel label, std::string_view text) {
    const MenuLabelLayout& layout = menuLabelConf(label);
    return _uiCreateQZLabelTTF(bar, text, layout.style, layout.options);
}

int64_t QZGetCharCalibrationRecoverTime() {
    return *recoveryReference;
}

void initTopBar() {
    QZProtRegHandler(_get_char_vp_cool_time);
}

NodeId QZCreateMenuTopBar(NodeId parent) {
    // The destructor below assigns an empty TopBar in place, so this reference stays good when the
    // old bar is deleted.
    TopBar& top = *topBar_object;
    // Has to come before any new id is stored: the old bar's destructor empties the whole record
    // and would wipe the new ids with it.
    CQZSpriteDelete(top.bar);
    top.bar = QZRenderCreateAddPictureNew(parent ? parent : CQZLayerNode(Layer::Menu), "newRes/ui/menu/top_bar.png",
                                          {.at = barAt, .anchor = Anchor::topLeft});
    QZSpriteAlignmentTop(top.bar);
    CQZSpriteSetTouchBinginHander(top.bar, showPlayerInfoBox);
    CQZSpriteSetTouchEndHandler(top.bar, removePlayerInfoBox);
    // A bar that goes under the finger never hears of the touch's end.
    CQZsetNodeDestructor(top.bar, [] {
        removePlayerInfoBox();
        *topBar_object = {};
    });
    createUpperRow(top);
    createLowerRow(top);
    playerSignals->changed.subscribe(top.bar, QZResetShowCharInfo);
    // The labels start empty and the progress bars at 0, so this first redraw fills them in; both
    // rows must exist by now.
    QZResetShowCharInfo();
    return top.bar;
}

void setMenuTopBarVisAble(bool able) {
    CQZSpriteVisible(topBar_object->bar, able);
}

void QZResetShowCharInfo() {
    TopBar& top = *topBar_object;
    if (!CQZSpriteExists(top.bar))
        return;
    // The level is made of number pictures and not a label, so it is replaced instead of
    // rewritten.
    CQZSpriteDelete(top.charLv);
    top.charLv = _uiCreateSpriteNum(top.bar, QZGetGlobalCharLv(), "newRes/ui/menu/level_%d.png", {.at = levelAt});
    CQZQZLabelTFFSetString(top.Name, QZGetCharName());
    CQZQZLabelTFFSetString(top.charMoney, NumToString(QZGetGlobalCharMoney()));
    CQZQZLabelTFFSetString(top.charDiamond, std::to_string(QZGetGlobalCharDiamond()));
    CQZQZLabelTFFSetString(top.calibration, formatText("%d/%d", QZGetCharCalibration(), QZGetCharMaxCalibration()));
    QZResetProgressBarWith3Part(top.calibrationBar, share(QZGetCharCalibration(), QZGetCharMaxCalibration()));
    QZResetProgressBarWith3Part(top.expBar, share(QZGetGlobalCharExp(), QZGetGlobalCharMaxExp()));
    const VipCards cards = QZPlayerGetCharVIPType(QZGetCahrVipLevel());
    // The week icon is lit by an hour card as well as by a week card.
    CQZSetSpriteGray(top.weekVip, !cards.week && !cards.hour);
    CQZSetSpriteGray(top.monthVip, !cards.month);
    // This call keeps recovery going: the end of a countdown leads here, and from here the next
    // one starts until the cap is reached.
    QZMenuDrawCharCalibrationRecoverTimer();
    refreshTeamBarFigures();
}
