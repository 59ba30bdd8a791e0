/*
 * Builds the activity pages under the scene node held in activity_id, after removing that node's
 * children. A milestone page goes up in a fixed order: the box, then the top bar, whose height
 * becomes the list's top offset, then the list, whose rows come from milestoneRows. The page's
 * nodes and its copy of the rows live in one shared state, which the row taps read back. After a
 * claim the claimed signal rebuilds the list alone, and the box's destructor empties the state.
 * The purple-card page has fixed content and keeps only its box.
 */
#include <algorithm>
#include <cmath>

#include "activities/liveness.h"
#include "activities/milestones.h"
#include "base/format.h"
#include "core/localisation.h"
#include "data/conf_getters.h"
#include "equipment/equipment.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "shop/shop.h"
#include "ui/drops.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/plates.h"

// The screens of the milestone activities and of the VIP welfare, which list their rows alike, and the purple-card
// page.

namespace {

constexpr Point headAt{62, 57};
constexpr Point descAt{124, 88};
constexpr Point itemsAt{124, 58};
constexpr Point thirdAt{124, 26};
constexpr Point stampAt{452, 57};
constexpr double textWidth = 276; // up to the stamp, which stands at the right end
/// The group buy's two lines stand centred in the bar's part left of the count.
constexpr Point groupBuyTextAt{196, 56};
constexpr Point countPlateAt{486, 56};  // inside the bar's right edge
constexpr Size countPlateSize{200, 50}; // room for a four-figure count
constexpr double countInset = 10;
constexpr int topBarTextStyle = 38;

// What differs between the kinds when a page is drawn: the tab picture, the text styles, and
// whether the description goes through QZDrawScollCellName with a width or is a plain label. The
// tab view points at string literals, so a copied Look stays valid.
struct Look {
    std::string_view tab;
    int descStyle;
    int itemStyle;
    int reachedStyle;
    int shortStyle;
    bool descOnPlate;
};

Look lookOf(Milestones kind) {
    switch (kind) {
    case Milestones::groupBuy:
        return {"newRes/nb/label/shouchongtuangou.png", 65, 33, 37, 47, false};
    case Milestones::power:
        return {"newRes/nb/label/tishengzhanli.png", 3, 52, 41, 46, true};
    case Milestones::levelRush:
        return {"newRes/nb/label/xianshichongji.png", 3, 52, 41, 46, true};
    case Milestones::welfare:
        break;
    }
    // Welfare lands here. Its last two styles go unread, because drawRow gives welfare rows their
    // own third line in style 37.
    return {"newRes/nb/label/huikuihuodong.png", 65, 33, 37, 37, false};
}

// State of the one open milestone page. A cell of the list holds only its index into rows, so the
// two must be replaced together. The header stays 0 for kinds without a top bar.
struct MilestoneScreen {
    NodeId box;
    NodeId list;
    Milestones kind = Milestones::power;
    double header = 0;
    std::vector<MilestoneRow> rows;
};

GameState<MilestoneScreen> screen;

/// The purple-card page's nodes.
struct PurpleScreen {
    NodeId box;
};

GameState<PurpleScreen> activityPurpleOBJ;

// The order decides when several states hold at once: a welfare period that has not opened shows
// as unopened whatever its claim flag, and a claimed row shows as claimed whatever its progress.
// After that, welfare looks at the card alone, the group buy needs both the count and a card, and
// the other two look at finish.
std::string_view stampOf(Milestones kind, const MilestoneRow& row) {
    const int64_t now = CQZUtilGetServerTime();
    if (kind == Milestones::welfare && now <= row.opensAt)
        return "newRes/tips/weikaiqi.png";
    if (row.receive == 1)
        return "newRes/tips/yilingqu.png";
    if (kind == Milestones::welfare)
        return row.isvip ? "newRes/tips/kelingqu.png" : "newRes/tips/vipxianding.png";
    if (kind == Milestones::groupBuy)
        return row.finish && row.isvip ? "newRes/tips/kelingqu.png" : "newRes/tips/vipxianding.png";
    return row.finish ? "newRes/tips/kelingqu.png" : "newRes/tips/jinxingzhong.png";
}

/// The welfare's third line: how often the period opens, or how long until it does.
std::string welfareLine(const MilestoneRow& row) {
    const int64_t now = CQZUtilGetServerTime();
    // The same comparison as in stampOf, so that line and stamp agree on whether the period is
    // open. Part days round up: 90000 seconds left are 1.04 days and read as 2, while exactly
    // 86400 read as 1.
    if (now <= row.opensAt)
        return formatText(NSLocalizedString("下次开启：%d天后"),
                          static_cast<int64_t>(std::ceil(static_cast<double>(row.opensAt - now) / 86400)));
    return NSLocalizedString(row.ptype == 1 ? "10天开启一次，每次开启3天" : "30天开启一次，每次开启7天");
}

NodeId drawRow(Milestones kind, size_t index) {
    const MilestoneRow& row = screen->rows[index];
    const Look look = lookOf(kind);
    // The tap keeps the index and looks the row up when it fires, so it acts on the rows as they
    // are then. The bound is checked because the state may have been cleared, or refilled with
    // fewer rows once a level-rush row has expired.
    const NodeId cell = _uiCreateRow([kind, index] {
        if (index < screen->rows.size())
            activity_func::touchMilestone(kind, screen->rows[index]);
    });
    // Only the first item gets a picture, while the text line names them all. Goods without an id
    // have no details to open, so they get a plain icon chosen by type.
    if (!row.items.empty()) {
        const Goods& first = row.items.front();
        if (first.id)
            QZCreateCardHead(cell, first.id,
                             {.at = headAt, .onTap = [id = *first.id] { QZShowGoodsDetailInfoTMID(id); }});
        else
            QZCreateDropTypeIcon(cell, first.type, {.at = headAt});
    }
    if (look.descOnPlate)
        QZDrawScollCellName(cell, row.desc, {.at = descAt, .width = textWidth, .style = look.descStyle});
    else
        _uiCreateQZLabelTTF(cell, row.desc, look.descStyle, {.at = descAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(cell, activity_func::get_items_name(row.items), look.itemStyle,
                        {.at = itemsAt, .anchor = Anchor::left});
    // Welfare rows carry no progress or target, so their third line tells the period instead.
    // Elsewhere finish picks the style of the progress text.
    if (kind == Milestones::welfare)
        _uiCreateQZLabelTTF(cell, welfareLine(row), 37, {.at = thirdAt, .anchor = Anchor::left});
    else
        _uiCreateQZLabelTTF(cell, formatText(actityRewardString(3), row.progress, row.target),
                            row.finish ? look.reachedStyle : look.shortStyle, {.at = thirdAt, .anchor = Anchor::left});
    _uiCreatePicture(cell, stampOf(kind, row), {.at = stampAt});
    return cell;
}

void drawTopBar(Milestones kind) {
    if (kind != Milestones::groupBuy && kind != Milestones::welfare)
        return;
    const NodeId bar = QZDrawScorllTopBar(screen->box, 1);
    // redrawMilestoneList uses this as the list's top offset, so the bar must be drawn before the
    // list.
    screen->header = c_ScorllTopH_1;
    if (kind == Milestones::welfare) {
        _uiCreateQZLabelTTF(bar, "活动期间，周卡/月卡用户每天可领取回馈礼包", topBarTextStyle, {.at = centreOf(bar)});
        return;
    }
    _uiCreateQZLabelTTF(bar, "本服充值用户达到特定数量后\n周卡和月卡玩家可以领取专属奖励", topBarTextStyle,
                        {.at = groupBuyTextAt});
    const NodeId plate = _uiCreateScale9SpriteP(bar, "newRes/np/trans_1.png", countPlateSize, {.at = countPlateAt});
    const NodeId word = _uiCreatePicture(plate, "newRes/ui/activity/dangqianchongzhi.png",
                                         {.at = {countInset, countPlateSize.height / 2}, .anchor = Anchor::left});
    // One inset lies left of the word and one between word and number: with a word picture 120
    // wide, the number starts at 20 + 120 = 140.
    _uiCreateQZLabelTTF(
        plate, std::to_string(milestone_data->recharge_number), 13,
        {.at = {countInset * 2 + CQZSpriteWidth(word), countPlateSize.height / 2}, .anchor = Anchor::left});
}

/// The view that a milestone list shows in the activity scene; the welfare rows name none.
std::optional<ActivityView> viewOf(Milestones kind) {
    switch (kind) {
    case Milestones::groupBuy:
        return ActivityView::activity_group_buy;
    case Milestones::power:
        return ActivityView::activity_inc_power;
    case Milestones::levelRush:
        return ActivityView::activity_level_up;
    default:
        return std::nullopt;
    }
}

} // namespace

void drawMilestoneScreen(Milestones kind) {
    const NodeId root = activity_id->scene;
    // openMilestones calls this when a reply arrives, and the scene may have been closed while the
    // request was under way.
    if (!CQZSpriteExists(root))
        return;
    CQZRemoveAllChild(root);
    screen.clear();
    // Has to follow the clear and precede redrawMilestoneList, which returns at once when the kind
    // differs.
    screen->kind = kind;
    // Welfare yields no view, so scene_type keeps the value it had.
    if (const std::optional<ActivityView> view = viewOf(kind))
        activity_data->scene_type = *view;
    screen->box = QZGuildPublicFunc::drawBox(root, {.tabs = {std::string(lookOf(kind).tab)},
                                                    .onBack = _meskar_activityRewardFunc_func_touch_back,
                                                    .picture = "newRes/np/bg_4.png"})
                      .box;
    // The box is captured by value and compared, so that the end of an old box cannot wipe the
    // state of a page opened after it.
    CQZsetNodeDestructor(screen->box, [box = screen->box] {
        if (screen->box == box)
            screen.clear();
    });
    // afterClaim emits this once the cache holds the claim. A reply for another kind than the one
    // shown is dropped by the check in redrawMilestoneList.
    milestone_data->claimed.subscribe(screen->box, [](Milestones claimed) { redrawMilestoneList(claimed); });
    drawTopBar(kind);
    redrawMilestoneList(kind);
}

void redrawMilestoneList(Milestones kind) {
    if (!CQZSpriteExists(screen->box) || screen->kind != kind)
        return;
    CQZSpriteDelete(screen->list);
    // The rows are refilled before the cells are stacked, since drawRow reads them by index. The
    // box and the top bar stay as they are.
    screen->rows = milestoneRows(kind);
    screen->list = QZCreateScorllByBox(screen->box, {.top = screen->header});
    _uiStackRows(
        screen->list, screen->rows.size(), [kind](size_t index) { return drawRow(kind, index); },
        gridRows(c_ScorllCellH_1));
}

void enterPurpleScene() {
    const NodeId root = activity_id->scene;
    if (!CQZSpriteExists(root))
        return;
    CQZRemoveAllChild(root);
    activity_data->scene_type = ActivityView::activity_purple_card;
    activityPurpleOBJ.clear();
    const NodeId box = activityPurpleOBJ->box =
        QZGuildPublicFunc::drawBox(root, {.tabs = {"newRes/nb/label/zikashengjiang.png"},
                                          .onBack = _meskar_activityRewardFunc_func_touch_back})
            .box;
    // The same guard as on the milestone page: only the box that is still current may empty the
    // state.
    CQZsetNodeDestructor(box, [box] {
        if (activityPurpleOBJ->box == box)
            activityPurpleOBJ.clear();
    });
    const double middle = CQZSpriteWidth(box) / 2;
    QZDrawLabelColors(box, {{"活动期间将任意”", 3}, {"紫色", 23}, {"”卡牌升将", 3}}, {.at = {middle, 590}});
    QZDrawLabelColors(box, {{"可获得该卡牌的“", 3}, {"紫色", 23}, {"”碎片", 3}}, {.at = {middle, 550}});
    const NodeId plate = _uiCreateScale9SpriteP(box, "newRes/np/trans_3.png", {430, 240}, {.at = {middle, 380}});
    for (int n = 7; n <= 10; ++n) {
        const double y = 240 - 30 - (n - 7) * 60.0;
        _uiCreatePicture(plate, "newRes/np/small_star.png", {.at = {40, y}});
        _uiCreateQZLabelTTF(plate, std::to_string(n), 10, {.at = {64, y}});
        _uiCreatePicture(plate, "newRes/np/jiantou1.png", {.at = {110, y}});
        _uiCreatePicture(plate, "newRes/np/small_star.png", {.at = {156, y}});
        _uiCreateQZLabelTTF(plate, std::to_string(n + 1), 10, {.at = {182, y}});
        _uiCreateQZLabelTTF(plate, "7星碎片*40", 10, {.at = {410, y}, .anchor = Anchor::right});
    }
    const std::string card = NSLocalizedString("赵云");
    _uiCreateQZLabelTTF(box,
                        formatText(NSLocalizedString("例如：将7星%s升到8星%s后将获得相应的%s碎片"), card, card, card),
                        2, {.at = {middle, 230}});
    _uiCreateQZLabelTTF(box, "(奖励通过邮件发放)", 13, {.at = {middle, 90}});
    _uiCreateQZLabelTTF(box, "橙卡、闪卡、节日卡不参与此活动", 13, {.at = {middle, 56}});
}
