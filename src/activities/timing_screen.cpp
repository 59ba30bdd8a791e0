/*
 * Runs the activity tab as two lists in one scene, the groups and then the stages of one group,
 * with `activity_data->scene_type` telling which is shown. Opening the tab asks the server for the
 * groups, and the reply draws them; a tapped group stores its id in `select_group`, from which the
 * stage list is drawn. A tapped stage leads to a pet region, the chip collection or the
 * preparation of a battle. Both lists share `timing->slider`, so drawing one removes the other,
 * and the back button returns from stages to groups.
 */
#include "activities/timing_screen.h"

#include <algorithm>

#include "activities/chip_collection.h"
#include "activities/dungeons.h"
#include "base/format.h"
#include "battle/battle.h"
#include "campaign/campaign.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/metrics.h"
#include "core/player.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "data/text_styles.h"
#include "equipment/equipment.h"
#include "host/bridge/boxes.h"
#include "host/bridge/buttons.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/activities/activity_slots.h"
#include "model/activities/double_rewards.h"
#include "model/activities/hub_rows.h"
#include "model/cards/team_roster.h"
#include "model/equipment/equip_cache.h"
#include "model/tutorial/guide_targets.h"
#include "shop/shop.h"
#include "ui/buttons.h"
#include "ui/common_popups.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/shared_pictures.h"

namespace {

using namespace activity_func;

constexpr int petRegionGroup = petRegionGroupId;
constexpr int chipCollectionGroup = 39;
constexpr int staminaType = 5;
constexpr int petTraceType = 26;

constexpr std::string_view boxPicture = "newRes/np/bg_2.png";
constexpr std::string_view greyOverlay = "newRes/np/cell_5.png";
constexpr std::string_view namePlate = "newRes/np/name_bg.png";

// In a row.
constexpr Point groupNameAt{26, 78};
constexpr Point groupDescAt{26, 30};
constexpr double statusRight = 502;
constexpr double rowMiddle = 57;
constexpr Point stageNameAt{84, 57};
// How far a name moves up while the Exp flag is on: a stage name goes from y 57 to 77, a pet name
// from 78 to 88.
constexpr double stageNameLift = 20;
constexpr double petNameLift = 10;
constexpr Point doubleBadgeAt{10, 57};
constexpr Point lockAt{502, 92};
constexpr Point powerAt{502, 64};
constexpr Point triesAt{502, 30};
constexpr Point lockedPowerAt{380, 30};
constexpr Point petNameAt{84, 78};
constexpr Point petCountAt{84, 32};
constexpr Size petCountPadding{14, 8};
constexpr std::string_view petCountPlate = "newRes/np/trans_18.png";
/// The count is white, in this style's font and size.
constexpr int petCountStyle = 10;
constexpr int descStyle = 37;
constexpr int nameStyle = 4;
constexpr int rowTextStyle = 2;
constexpr int statusStyle = 3;

struct TimingScreen {
    NodeId root;
    NodeId box;
    std::vector<NodeId> tabs;
    NodeId slider;
};

GameState<TimingScreen> timing;

// Groups 4 to 9 show their stages one after another and can be swept once passed; the other groups
// show all their stages at once and get no sweep question.
bool isProgressive(int groupId) {
    return groupId >= 4 && groupId <= 9;
}

// One stage with tries is enough; a group with an empty `times_list` counts as spent.
bool hasTriesLeft(const ActivityGroup& group) {
    return std::ranges::any_of(group.times_list,
                               [](const ProtActivityStage& stage) { return stage.activity_left_times > 0; });
}

void markGrey(NodeId row) {
    _uiCreatePicture(row, greyOverlay, {.at = centreOf(row), .z = 10});
}

void drawNamePlate(NodeId row, std::string_view name, Point at) {
    const NodeId plate = _uiCreatePicture(row, namePlate, {.at = at, .anchor = Anchor::left});
    _uiCreateCentredLabel(plate, name, nameStyle);
}

void refreshGroups();

/// "2小时后开启", or a ticking countdown beside "后开启" in the last hour.
void create_left_time_label(NodeId row, int64_t seconds, bool opening) {
    const std::string word = NSLocalizedString(opening ? "开启" : "关闭");
    const LabelStyle style = opening ? LabelStyle(QZGetRedFont(statusStyle)) : LabelStyle(QZGetGreenFont(statusStyle));
    // The one second more makes the countdown end just after the change, so the reload does not
    // come early; a negative time becomes 0. Hours are rounded down: 7199 gives 7200 and reads 2
    // hours, 3598 gives 3599 and starts the ticking countdown.
    const int64_t left = std::max<int64_t>(seconds + 1, 0);
    const int64_t hours = left / 3600;
    const Point at{statusRight, rowMiddle};
    if (hours > 0) {
        _uiCreateQZLabelTTF(row, formatText(NSLocalizedString("%d小时后%s"), hours, word), style,
                            {.at = at, .anchor = Anchor::right});
        return;
    }
    // Drawn first, at the right edge, because its width sets where the countdown beside it ends.
    const NodeId after = _uiCreateQZLabelTTF(row, formatText(NSLocalizedString("后%s"), word), style,
                                             {.at = at, .anchor = Anchor::right});
    _uiCreateTimerLabelTTF(row, left, style,
                           {.at = at - Point{_uiGetQZLabelTTFWidth(after), 0},
                            .anchor = Anchor::right,
                            .format = TimerFormat::Short,
                            .onTime = [] { refreshGroups(); }});
}

void click_activity_group_list(const ActivityGroup& group, NodeId row) {
    DungeonData& data = *activity_dungeons;
    // The choice is stored before anything is drawn, since `create_activity_list_ui` reads
    // `select_group`. A full equipment bag stops the tap here, with its own box.
    data.activity_list.clear();
    data.select_group = group.id;
    if (QZEquipCacheBagBeFull()) {
        QZCreateEquipBagFullBox();
        return;
    }
    // A passed group with tries left gets the sweep question in place of its stages, and the box's
    // result goes on as a number to `QZActivitySaodang`.
    if (!get_is_can_saodang(group.id))
        create_activity_list_ui();
    else
        QZMsgBoxCreateWithStringExtra(
            "[" + group.row.name + NSLocalizedString("]已通关，需要快速扫荡所有关卡吗？"),
            {.kind = BoxKind::OkCancel,
             .handler = [](NodeId, BoxResult result) { QZActivitySaodang(static_cast<int>(result)); },
             .style = 2,
             .okPicture = "newRes/nb/word/queren.png",
             .cancelPicture = "newRes/nb/word/quxiao.png"});
    data.select_button = row;
}

NodeId drawGroupRow(const ActivityGroup& group) {
    // The row keeps its own copy of the group, so a reply that replaces the list cannot change
    // what a tap opens.
    const NodeId row = _uiCreateRow([group](NodeId self) { click_activity_group_list(group, self); });
    QZGuideRegTargetWithObjId(row, GuideTarget(GuidePrefix::activity, group.id));
    _uiCreateQZLabelTTF(row, get_wonderful_activity_bg(group.id).des, descStyle,
                        {.at = groupDescAt, .anchor = Anchor::left});
    drawNamePlate(row, group.row.name, groupNameAt);
    const int64_t now = CQZUtilGetServerTime();
    bool grey = false;
    // The first case that fits gives the text on the right: level too low, not yet open, open,
    // over. The start second counts as open and the end second as over; a group that is over has
    // no text, just the grey.
    if (group.not_enough_lv == 1) {
        _uiCreateQZLabelTTF(row, formatText(NSLocalizedString("%d级后开启"), group.row.intoLevel),
                            QZGetRedFont(statusStyle), {.at = {statusRight, rowMiddle}, .anchor = Anchor::right});
        grey = true;
    } else if (now < group.start_time) {
        create_left_time_label(row, group.start_time - now, true);
        grey = true;
    } else if (now < group.end_time) {
        create_left_time_label(row, group.end_time - now, false);
    } else {
        grey = true;
    }
    if (grey)
        CQZSpriteTouchable(row, false);
    if (!hasTriesLeft(group)) {
        QZSetButtonGray(row, true);
        grey = true;
    }
    if (grey)
        markGrey(row);
    return row;
}

// Stamina comes first, then the bag, then the check on control. The first failure ends the test,
// so at most one of the two boxes here opens.
bool enoughForBattle(const ActivityStage& stage) {
    if (!QZCheckStaminaIsEnough(stage.row.power)) {
        QZCreateBuyStaminaBox();
        return false;
    }
    if (QZCheckBagIsFull()) {
        QZCreateBagFullBox();
        return false;
    }
    return !instance_func::check_control_is_full();
}

void click_activity(const ActivityStage& stage) {
    activity_dungeons->select_activity = stage.id;
    // Pet regions and the chip collection leave before the battle checks, so low stamina or a full
    // bag does not keep the player out of them here.
    if (stage.row.activityinstancegroup == petRegionGroup) {
        QZPetDataSetRegionName(stage.row.name);
        PetSceneFunc::enterRegion(stage.id);
        return;
    }
    if (stage.row.activityinstancegroup == chipCollectionGroup) {
        QZCollectionListCreate();
        return;
    }
    if (!enoughForBattle(stage))
        return;
    // A group whose `assist` is 1 goes to the helper first; otherwise, or when the group's row is
    // not found, the formation opens directly.
    const ActivityGroupRow* group = get_activity_group(activity_dungeons->select_group);
    if (group && group->assist == 1)
        QZEnterHelper(HelperReferer::activity);
    else
        QZgameOpenOneFunction(QZgameFunctionType::openFormation, {.SetType = FormationKind::activity});
}

void drawBattleRow(NodeId row, const ActivityStage& stage, bool lifted) {
    drawNamePlate(row, stage.row.name, stageNameAt + Point{0, lifted ? stageNameLift : 0});
    const bool locked = QZGetGlobalCharLv() < stage.row.openLevel;
    bool grey = locked;
    if (locked)
        _uiCreateQZLabelTTF(row, formatText(NSLocalizedString("%d级后开放"), stage.row.openLevel),
                            QZGetRedFont(statusStyle), {.at = lockAt, .anchor = Anchor::right});
    if (stage.row.power != 0)
        _uiCreateQZLabelTTF(row, formatText("%s : %d", QZGetDropGoodsName(staminaType), stage.row.power),
                            QZGetYellowFont(rowTextStyle),
                            // Yellow reads on the parchment row only with a rim.
                            {.at = locked ? lockedPowerAt : powerAt, .anchor = Anchor::right, .outlined = true});
    // The tries are shown on a locked row too; either reason, the lock or no tries, makes the row
    // grey and dead to taps.
    const bool spent = stage.left_times <= 0;
    _uiCreateQZLabelTTF(row, formatText(NSLocalizedString("剩余%d次"), stage.left_times),
                        spent ? LabelStyle(QZGetRedFont(rowTextStyle)) : LabelStyle(QZGetGreenFont(rowTextStyle)),
                        {.at = triesAt, .anchor = Anchor::right});
    grey = grey || spent;
    if (grey) {
        CQZSpriteTouchable(row, false);
        markGrey(row);
    }
}

/// A pet region: its name on a plate and its traces on a dark strip, which the light ink needs on paper.
void drawPetRow(NodeId row, const ActivityStage& stage, bool lifted) {
    drawNamePlate(row, stage.row.name, petNameAt + Point{0, lifted ? petNameLift : 0});
    const NodeId count =
        _uiCreateQZLabelTTF(row,
                            formatText(NSLocalizedString("%s数量：%d"), QZGetDropGoodsNamePet(petTraceType, stage.id),
                                       QZGetPetTraceCount(stage.id)),
                            LabelStyle(LabelStyle(petCountStyle).size, RGBColorWhite),
                            {.at = petCountAt + Point{petCountPadding.width, 0}, .anchor = Anchor::left, .z = 1});
    // The strip is made after the text because it takes its size from it: a text 100 wide gives a
    // strip of 128, 14 more on each side. The text has z 1, so it still shows above the strip.
    _uiCreateScale9SpriteP(
        row, petCountPlate,
        {CQZSpriteWidth(count) + 2 * petCountPadding.width, CQZSpriteHeight(count) + 2 * petCountPadding.height},
        {.at = petCountAt, .anchor = Anchor::left});
    if (QZGetGlobalCharLv() < stage.row.openLevel) {
        _uiCreateQZLabelTTF(row, formatText(NSLocalizedString("%d级后开放"), stage.row.openLevel),
                            QZGetRedFont(statusStyle), {.at = lockAt, .anchor = Anchor::right});
        QZSetButtonGray(row, true);
    }
}

NodeId drawStageRow(const ActivityStage& stage) {
    const NodeId row = _uiCreateRow([stage] { click_activity(stage); });
    const bool lifted = QZDoubleActivityGetFlag(DoubleActivityFlag::Exp) == 1;
    if (stage.row.activityinstancegroup == petRegionGroup)
        drawPetRow(row, stage, lifted);
    else
        drawBattleRow(row, stage, lifted);
    QZDoubleActivityDrawFlag(DoubleActivityFlag::Exp, row, doubleBadgeAt, Anchor::left, 5);
    return row;
}

// Both lists call it before drawing, so the new slider does not lie over the old one.
void reset_ui() {
    CQZSpriteDelete(timing->slider);
    QZSetActiveTab(timing->tabs, 2);
}

void create_activity_group_list_ui() {
    reset_ui();
    activity_data->scene_type = ActivityView::activity_group_list;
    const std::vector<ActivityGroup>& groups = activity_dungeons->activity_group_list;
    timing->slider = QZCreateMeskarTurnSlider(timing->box, groups.size(), [](size_t index) {
        return drawGroupRow(activity_dungeons->activity_group_list[index]);
    });
}

// The reply can come after the player has left; then the box is gone and nothing is drawn.
void query_activity_info_callback() {
    if (CQZSpriteExists(timing->box))
        create_activity_group_list_ui();
}

void refreshGroups() {
    activity_pro::query_activity_info_cs(query_activity_info_callback);
}

// From the stages it asks for the groups again, so their tries and times are fresh; from the
// groups it leaves for the menu.
void click_tab_return() {
    if (activity_data->scene_type == ActivityView::activity_list)
        refreshGroups();
    else
        QZgameOpenOneFunction(QZgameFunctionType::openMenu);
}

// False when no scene was made; the state of the current one is then untouched, and the callers
// draw nothing.
bool enter_timing_activity() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::activity);
    if (!root)
        return false;
    timing.clear();
    timing->root = root;
    activity_id.clear();
    activity_id->scene = root;
    CQZsetNodeDestructor(root, [] {
        timing.clear();
        activity_id.clear();
        activity_func::reset_activity_notice_tips();
    });
    timing->box = QZCreateInstanceBg(root, boxPicture);
    timing->tabs = {_uiCreateTab(timing->box, 1, button_pic::instance, QZEnterInstance),
                    _uiCreateTab(timing->box, 2, button_pic::activity, QZEnterTimingActivity)};
    QZSetActiveTab(timing->tabs, 2);
    _uiCreateBackButton(timing->box, click_tab_return);
    return true;
}

} // namespace

void QZEnterTimingActivity() {
    if (enter_timing_activity())
        refreshGroups();
    set_timing_activity_open_notice(false);
}

// `select_group` lives in `activity_dungeons`, which a new scene does not clear, so the list of
// the last chosen group can be drawn at once.
void QZEnterSubTimingActivity() {
    if (enter_timing_activity())
        create_activity_list_ui();
}

namespace activity_func {

void create_activity_list_ui() {
    reset_ui();
    activity_data->scene_type = ActivityView::activity_list;
    // Kept in `activity_dungeons` because the row builder captures nothing and reads the stages
    // from there by index.
    activity_dungeons->activity_list = get_show_activitys(activity_dungeons->select_group);
    timing->slider = QZCreateMeskarTurnSlider(timing->box, activity_dungeons->activity_list.size(), [](size_t index) {
        return drawStageRow(activity_dungeons->activity_list[index]);
    });
}

int get_min_inter_lv() {
    return activityTabOpenLevel();
}

bool can_enter_timing_activity() {
    return QZGetGlobalCharLv() >= get_min_inter_lv();
}

bool is_open_timing_activity(int level) {
    return level == get_min_inter_lv();
}

bool get_is_can_saodang(int groupId) {
    if (!isProgressive(groupId) || !get_is_pass(groupId))
        return false;
    const std::vector<ActivityStage> stages = get_all_activitys(groupId);
    return std::ranges::any_of(stages, [](const ActivityStage& stage) { return stage.left_times > 0; });
}

// A progressive group not yet passed shows its spent stages and the next one: with tries left of
// 0, 0, 1, 1 the loop takes the first two, then `all[2]` is added, three rows in all. The count
// serves as the index of the next stage, so the spent stages must lead the list. When all are
// spent nothing is added, which keeps the index within the list.
std::vector<ActivityStage> get_show_activitys(int groupId) {
    std::vector<ActivityStage> all = get_all_activitys(groupId);
    if (!isProgressive(groupId) || get_is_pass(groupId))
        return all;
    std::vector<ActivityStage> shown;
    for (const ActivityStage& stage : all) {
        if (stage.left_times <= 0)
            shown.push_back(stage);
    }
    if (shown.size() < all.size())
        shown.push_back(all[shown.size()]);
    return shown;
}

} // namespace activity_func
