/*
 * Draws the daily activities as a scrolling list of tappable cells and sends a tap on to the
 * feature or activity behind it. enter() asks for no data itself: it draws what dailyActivities()
 * holds, so the list has to be fetched first through DailyListLogicFunc::sGetData(), which opens
 * this screen by default.
 */
#include "hub/daily_list_screen.h"

#include "base/format.h"
#include "core/features.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "data/tables/activity.h"
#include "host/bridge/labels.h"
#include "host/bridge/types.h"
#include "hub/daily_list.h"
#include "hub/main_menu.h"
#include "model/activities/activity_slots.h"
#include "model/activities/hub_rows.h"
#include "ui/badges.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"
#include "ui/shared_widgets.h"

namespace {

constexpr PictureOptions titlePlace{.at = {10, 77}, .anchor = Anchor::topLeft};
constexpr LabelOptions periodPlace{.at = {13, 26}, .anchor = Anchor::left};
// Measured from the cell's right edge: the left side of the badge stands 40 inside it.
constexpr Point flagOffset{-40, 0};
constexpr int periodStyle = 12;

// The login reward has a screen of its own, opened as a feature; the other activities are opened
// through the slot, with the reward flag they had in the last reply.
void DailyListLogicFuncTouchCell(const ProtOpenActivity& entry) {
    if (entry.activity_id == LoginRewardRow::activityId)
        QZgameOpenOneFunction(QZgameFunctionType::loginReward);
    else
        activitySlots->openDailyActivity(entry.activity_id, entry.reward_flag);
}

NodeId drawCell(const ProtOpenActivity& entry) {
    // The cell starts without a parent and enter() hands it to the list. The handler holds its own
    // copy of the entry, because the next reply replaces the list that the reference points into.
    const NodeId cell = _creatUi_Button({}, public_pic::cell_box_bg, [entry] { DailyListLogicFuncTouchCell(entry); },
                                        {.anchor = Anchor::top});
    // The title stands in the activity's picture: a row without a picture shows neither.
    const ActivityLook look = activity_func::get_wonderful_activity_bg(entry.activity_id);
    if (!look.pic.empty()) {
        const NodeId picture = _uiCreatePicture(cell, QZGetResConfPrePath() + look.pic, {.at = centreOf(cell)});
        if (!look.text.empty())
            _uiCreatePicture(picture, QZGetResConfPrePath() + look.text, titlePlace);
    }
    _uiCreateQZLabelTTF(
        cell,
        activity_func::get_wonderful_time_limit(entry.activity_start_time, entry.activity_end_time, entry.activity_id),
        periodStyle, periodPlace);
    // Read from the entry, not from the flags that setFlag() changes, so a cell shows the state of
    // the last reply.
    if (entry.reward_flag == 1)
        QZCreateNoticeTips(cell, NoticeFlag::Reward,
                           {.at = pointOf(cell, Anchor::right) + flagOffset, .anchor = Anchor::left});
    return cell;
}

} // namespace

void DailyListFunc::enter() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::DailyActivity);
    if (!root)
        return;
    const Frame frame =
        QZGuildPublicFunc::drawBox(root, {.tabs = {"newRes/nb/label/richanghuodong.png"}, .onBack = QZCreateMenuScene});
    const NodeId list = QZCreateScorllByBox(frame.box);
    int place = 0;
    // Places count from 1, so the counter is raised before it is passed.
    for (const ProtOpenActivity& entry : dailyActivities())
        QZUISliderAddBoxItem(list, drawCell(entry), ++place, {.rowHeight = c_ScorllCellH_1});
}
