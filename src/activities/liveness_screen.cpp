/*
 * Draws the daily tasks screen from the model that eInit filled, and sends claims. enterScene
 * takes or makes a root, draws the frame, the bar with its boxes and the task rows, and ties the
 * screen to the frame, whose destructor forgets the drawn nodes and gives the popup queue its key
 * back. Tapping a claimable box sends a request; its reply comes back through the boxClaimed
 * signal to showClaimed, which updates the model and the stamp and shows the reward.
 */
#include <algorithm>

#include "activities/liveness.h"
#include "base/format.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/scenes.h"
#include "core/unlock_gate.h"
#include "data/goods.h"
#include "data/tables/resconf/task.h"
#include "equipment/equipment.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "hub/hub.h"
#include "protocol/messages/activity_live.h"
#include "shop/shop.h"
#include "ui/bars.h"
#include "ui/buttons.h"
#include "ui/drops.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/requests.h"
#include "ui/reward_boxes.h"
#include "ui/shared_widgets.h"

// The daily liveness screen: the bar with its three boxes above the list of the day's tasks.

namespace {

constexpr double topBarHeight = c_ScorllTopH_2;
/// The points still needed wrap in a box 160 wide at the left; the box heads stand by their left edges from x 178, so
/// the text keeps clear of the first.
constexpr Size needTextBox{160, 0};
constexpr Point needTextAt{89, 99};
// Boxes stand one pitch apart: the first three at x 178, 328 and 478.
constexpr double firstBoxX = 178;
constexpr double boxPitch = 150;
constexpr double boxY = 99;
constexpr Point wordAt{14, 34};
constexpr Point barAt{150, 34};
constexpr double barWidth = 435;
constexpr Point stampFromBox{0, 18};
constexpr Point taskIconAt{62, 57};
constexpr Point progressAt{124, 86};
constexpr Point descAt{124, 56};
constexpr Point targetAt{124, 26};
constexpr Point rightEndAt{452, 57};
constexpr int needTextStyle = 38;

struct LivenessScreen {
    NodeId frame;
    NodeId box;
    /// The drawn box heads, by box id, with their stamps.
    std::map<int, std::pair<NodeId, NodeId>> boxes;
};

GameState<LivenessScreen> screen;
/// The root that the liveness screen made for itself, when it made one.
GameState<NodeId> livenessScene;

void tapBox(const LiveBox& box) {
    if (box.state == LiveBoxState::claimable) {
        request(LivenessClaimRequest{.rewardId = box.id});
        return;
    }
    // A box not yet reached or already claimed shows the details of its first goods instead; goods
    // without an id have nothing to look up, so the tap does nothing.
    if (!box.dropData.empty() && box.dropData.front().id)
        QZShowGoodsDetailInfoTMID(*box.dropData.front().id);
}

// stamp refers to the entry kept in screen->boxes, so the new node's id is stored there and the
// next call deletes the right picture. A box not yet reached is gray without a stamp, a claimable
// one in colour with one, a claimed one gray with another.
void drawStamp(NodeId head, LiveBox const& box, NodeId& stamp) {
    CQZSpriteDelete(stamp);
    stamp = {};
    CQZSetSpriteGray(head, box.state != LiveBoxState::claimable);
    if (box.state == LiveBoxState::claimable)
        stamp = _uiCreatePicture(head, "newRes/tips/kelingqu.png", {.at = centreOf(head) + stampFromBox, .z = 3});
    else if (box.state == LiveBoxState::claimed)
        stamp = _uiCreatePicture(head, "newRes/tips/yilingqu.png", {.at = centreOf(head) + stampFromBox, .z = 3});
}

void drawBoxes(NodeId bar) {
    const auto& boxes = activityRewardLogicNo->rewardList;
    // A box's place is its place among all the boxes: one whose drop holds no goods leaves its place empty.
    int place = -1;
    for (const LiveBox& box : boxes) {
        ++place;
        if (box.dropData.empty())
            continue;
        const Goods& first = box.dropData.front();
        const Point at{firstBoxX + place * boxPitch, boxY};
        const std::string count = "x" + NumToString(first.count);
        // The handler keeps the id and looks the box up at the tap, so it acts on the present
        // state: once showClaimed has marked the box, the same head shows details and sends no
        // further claim.
        const NodeHandler onTap = [id = box.id] {
            const auto& all = activityRewardLogicNo->rewardList;
            if (const auto found = std::ranges::find(all, id, &LiveBox::id); found != all.end())
                tapBox(*found);
        };
        const NodeId head =
            first.id
                ? QZCreateCardHead(bar, first.id, {.at = at, .anchor = Anchor::left, .text = count, .onTap = onTap})
                : QZCreateDropTypeIcon(bar, first.type,
                                       {.at = at, .anchor = Anchor::left, .text = count, .onTap = onTap});
        auto& [drawn, stamp] = screen->boxes[box.id];
        drawn = head;
        drawStamp(head, box, stamp);
        // The arrow goes midway in the gap to the next box, as heads are placed by their left
        // edges: with a head 80 wide at 178, (80 + 150) / 2 puts it at 293, between 258 and 328.
        // The last box has none after it.
        if (&box != &boxes.back())
            _uiCreatePicture(bar, "newRes/np/jiantou1.png",
                             {.at = at + Point{(CQZSpriteWidth(head) + boxPitch) / 2, 0}});
    }
}

void drawTopBar(NodeId box) {
    const LivenessModel& model = *activityRewardLogicNo;
    const NodeId bar = QZDrawScorllTopBar(box, 2);
    _uiCreateQZLabelTTFWithRect(bar, formatText(actityRewardString(1), activityRewardLogicFunc::pointsToNextBox()),
                                needTextStyle, needTextBox, {.at = needTextAt, .hAlign = TextAlign::Centre});
    drawBoxes(bar);
    _uiCreatePicture(bar, "newRes/uiWord/jinrihuoyuedu.png", {.at = wordAt, .anchor = Anchor::left});
    // A sheet without task rows has no length to divide by.
    const double share = model.allSchedule > 0 ? static_cast<double>(model.nowSchedule) / model.allSchedule : 0;
    const NodeId track = _uiCreateScale9SpriteP(bar, "newRes/np/progressBar_bg_2.png", {barWidth, 30},
                                                {.at = barAt, .anchor = Anchor::left});
    QZShowProgressBarWith3Part(track, "newRes/np/progressBar_2.png", {barWidth - 8, 10, 10, 10}, share,
                               {.at = centreOf(track)});
    _uiCreateQZLabelTTF(track, formatText("%d/%d", model.nowSchedule, model.allSchedule), 12,
                        {.at = centreOf(track), .z = 2});
}

NodeId drawTask(const LiveTask& task) {
    const NodeId cell = _uiCreateRow();
    const TaskLook* look = meskar_resconf::task.find(task.taskid);
    // The row is returned empty and not left out, because the slider counts one row for each task.
    if (!look)
        return cell;
    QZCreateDropTypeIcon(cell, rewardsType::money, {.at = taskIconAt});
    // eInit caps the count at needCount, so a finished task reads 5/5 even when the server counted
    // 7.
    _uiCreateQZLabelTTF(cell, formatText(actityRewardString(3), task.nowCount, task.needCount),
                        task.nowCount >= task.needCount ? 37 : 47, {.at = progressAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(cell, look->desc, 33, {.at = descAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(cell, look->targetDesc, 63, {.at = targetAt, .anchor = Anchor::left});
    // Locked is tested before done, in step with the sort in eInit that puts locked tasks last. An
    // open, unfinished task with a feature gets the button; one with func 0 has no feature to open
    // and shows the in-progress picture.
    if (task.func != 0 && !QZGetFunctionOpenState(task.func)) {
        CQZSetSpriteGray(cell, true);
        _uiCreateQZLabelTTF(cell, formatText(NSLocalizedString("开放等级%d"), QZGetFunctionOpenLevel(task.func)), 67,
                            {.at = rightEndAt});
    } else if (!task.done && task.func != 0) {
        _creatUi_Button(cell, "newRes/nb/button_pblue_0.png", "newRes/nb/word/qianwang.png",
                        [func = task.func] { QZgameOpenOneFunction(func); }, {.at = rightEndAt, .tag = task.func});
    } else {
        _uiCreatePicture(cell, task.done ? "newRes/tips/yidacheng.png" : "newRes/tips/jinxingzhong.png",
                         {.at = rightEndAt});
    }
    return cell;
}

/// A root of its own; while an activity screen is current, the root of the one shown (the hub's or the liveness's
/// own) is emptied and taken instead.
NodeId livenessRoot() {
    if (const NodeId root = QZCreateSceneNodeWithType(QZSceneType::activity)) {
        *livenessScene = root;
        return root;
    }
    for (const NodeId shown : {activity_id->scene, *livenessScene}) {
        if (CQZSpriteExists(shown)) {
            _uiRemoveAllChildren(shown);
            return shown;
        }
    }
    // The type is current without a root that these screens know: start it afresh.
    QZGameSetNowSceneType();
    *livenessScene = QZCreateSceneNodeWithType(QZSceneType::activity);
    return *livenessScene;
}

void activityRewardLogicFuncExit() {
    screen.clear();
    // The key is emptied before the queue is told, so a screen opened from within that call can
    // store its own key without losing it. Without a key the queue did not open the screen, and
    // nothing is closed.
    if (const PopupKey key = std::exchange(activityRewardLogicNo->closeKey, {}))
        closeYouLayerForDeque(key);
}

} // namespace

namespace activityRewardFunc {

void enterScene(PopupKey closeKey) {
    const NodeId root = livenessRoot();
    if (!root) {
        // Without a root there is no frame whose destructor would give the key back, so it is
        // given back here.
        if (closeKey)
            closeYouLayerForDeque(closeKey);
        return;
    }
    // Stored only after livenessRoot: emptying a root that holds the former frame can run
    // activityRewardLogicFuncExit, which would take the new key and close it.
    activityRewardLogicNo->closeKey = closeKey;
    screen.clear();
    const Frame frame =
        QZGuildPublicFunc::drawBox(root, {.tabs = {"newRes/nb/label/huoyuedu.png", "newRes/nb/label/ziyuan.png"},
                                          .onTab =
                                              [](int tab) {
                                                  if (tab == 2)
                                                      QZManageCreate();
                                              },
                                          .onBack = QZManageOutCall});
    screen->frame = frame.box;
    screen->box = frame.box;
    CQZsetNodeDestructor(frame.box, activityRewardLogicFuncExit);
    activityRewardLogicNo->boxClaimed.subscribe(frame.box, showClaimed);
    drawTopBar(frame.box);
    const auto& tasks = activityRewardLogicNo->activityList;
    // Rows are looked up by index when the slider asks for them. The count is fixed here and stays
    // valid, since eInit reorders the tasks of a filled model but adds or removes none.
    QZCreateMeskarTurnSlider(frame.box, tasks.size(),
                             [](size_t index) { return drawTask(activityRewardLogicNo->activityList[index]); },
                             {.header = topBarHeight});
}

void showClaimed(int id) {
    auto& all = activityRewardLogicNo->rewardList;
    const auto drawn = screen->boxes.find(id);
    const auto box = std::ranges::find(all, id, &LiveBox::id);
    if (drawn == screen->boxes.end() || box == all.end())
        return;
    // The state changes before drawStamp, which reads it, and before resetState goes on to work
    // out the red dot.
    box->state = LiveBoxState::claimed;
    drawStamp(drawn->second.first, *box, drawn->second.second);
    // The goods shown come from the box's dropid in the sheet, as the signal brings only the box's
    // id.
    QZCreateGetItemMsgBox(box->dropid);
}

} // namespace activityRewardFunc
