/*
 * Draws the activity hub as a framed, scrolling list of the rows that have not ended. Drawing
 * first takes the scene through enter, which resets the node ids, then builds frame, slider and
 * rows, and leaves a copy of the shown rows in activity_data. A tap records the chosen row,
 * removes its new mark and opens its screen. When the scene's root goes, the menu badge is
 * recomputed from that copy.
 */
#include "core/features.h"
#include "core/scenes.h"
#include "core/unlock_gate.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/activities/activity_slots.h"
#include "shop/activity_hub.h"
#include "ui/badges.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/scroll_views.h"

namespace {

using namespace QZgameFunctionType;

constexpr int pointsShopFeature = 64;
constexpr Point bannerAt{261, 57};
constexpr Point titleAt{24, 74};
constexpr Point limitAt{24, 22};
constexpr double badgeInset = 40;
constexpr int limitStyle = 12;

constexpr int chipCollectionActivity = 39;

/// The badge of a row: a waiting reward before a new mark; the chip collection's own status decides first.
std::optional<NoticeFlag> badgeOf(const WonderfulActivity& row) {
    // A chip status of 0 decides nothing and falls through to the row's own flag and mark.
    if (row.id == chipCollectionActivity) {
        const int chips = activitySlots->QZCollectionGetListStatus();
        if (chips == -1)
            return NoticeFlag::Reward;
        if (chips > 0)
            return NoticeFlag::New;
    }
    if (row.flag == 1)
        return NoticeFlag::Reward;
    if (activity_func::isMarkedNew(row.id))
        return NoticeFlag::New;
    return std::nullopt;
}

void tapRow(const WonderfulActivity& row) {
    // Recorded before the screen opens, because set_wonderful_act_is_finish later finds the row to
    // update by this id.
    activity_data->select_wonderful_act = row.id;
    activity_func::wonderful_act_cancel_new_open_notice(row.id);
    activity_func::enterIndex(row.id, row);
}

/// An activity without a display row shows its validity text alone.
NodeId createRow(const WonderfulActivity& row) {
    // The handler holds its own copy of the row, since it runs long after the list being drawn
    // from is gone.
    const NodeId cell = _uiCreateRow([row] { tapRow(row); });
    if (const ActivityLook look = activity_func::get_wonderful_activity_bg(row.id); !look.pic.empty()) {
        const NodeId banner = _uiCreatePicture(cell, "res" + look.pic, {.at = bannerAt});
        if (!look.text.empty())
            _uiCreatePicture(banner, "res" + look.text, {.at = titleAt, .anchor = Anchor::left});
        // The badge hangs on the banner, so a row without a banner has none.
        if (const auto badge = badgeOf(row))
            QZCreateNoticeTips(banner, *badge, {.at = pointOf(banner, Anchor::right) - Point{badgeInset, 0}});
    }
    _uiCreateQZLabelTTF(cell, row.limit_time, limitStyle, {.at = limitAt, .anchor = Anchor::left});
    return cell;
}

} // namespace

NodeId activity_func::enter() {
    NodeId root = QZCreateSceneNodeWithType(QZSceneType::activity);
    if (!root && CQZSpriteExists(activity_id->scene)) {
        // The scene is current already: its root takes the next view.
        root = activity_id->scene;
        _uiRemoveAllChildren(root);
    } else if (!root) {
        // The scene is current without a root of ours: start it afresh.
        QZGameSetNowSceneType();
        root = QZCreateSceneNodeWithType(QZSceneType::activity);
    }
    // Cleared only now, because the reuse above still reads the old scene id. The box and slider
    // of the previous view must not outlive it here.
    activity_id.clear();
    activity_id->scene = root;
    // Set on every entry, for a fresh root and a reused one alike. The badge is recomputed on
    // closing, when claims made in the meantime are already in the shown list.
    CQZsetNodeDestructor(root, [] {
        activity_id.clear();
        activity_func::reset_activity_notice_tips();
    });
    return root;
}

void activity_func::click_tab_Label(int tab) {
    if (tab == 1)
        QZEnterWonderfulActivity();
    else
        activitySlots->openPointsShop();
}

void drawWonderfulActivityHub() {
    const NodeId root = activity_func::enter();
    activity_data->scene_type = ActivityView::activity_wonderful;
    std::vector<std::string> tabs{"newRes/nb/label/jingcaihuodong.png"};
    // The hub must stay the first tab, since click_tab_Label takes 1 for the hub and anything else
    // for the points shop.
    if (QZGetFunctionOpenState(pointsShopFeature))
        tabs.emplace_back("newRes/nb/label/jifenshangcheng.png");
    activity_id->box = QZGuildPublicFunc::drawBox(root, {.tabs = tabs,
                                                         .onTab = activity_func::click_tab_Label,
                                                         .onBack = [] { QZgameOpenOneFunction(openMenu); }})
                           .box;
    const std::vector<WonderfulActivity> shown =
        activity_func::shownRowsOf(activity_data->activity_wonderful_data, CQZUtilGetServerTime());
    // The stored copy is the one that claims update and the badge computation empties; the local
    // one serves the drawing.
    activity_data->activity_wonderful_list = shown;
    activity_id->slider = QZCreateScorllByBox(activity_id->box);
    _uiStackRows(
        activity_id->slider, shown.size(), [&shown](size_t index) { return createRow(shown[index]); },
        gridRows(c_ScorllCellH_1));
}
