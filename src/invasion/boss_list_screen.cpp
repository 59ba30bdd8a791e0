/*
 * Shows the boss list as a scroll view of rows and carries a tap on to a fight or a reward.
 * createScoll draws one row for each entry of boss_list_logic->list and records it in cellTab, so
 * a list index also finds its row. A tap on a living boss opens the ready screen. A tap on a
 * killed one stores it in rewardInfo and requests the reward, which rewardBox shows; confirming it
 * removes the boss, redraws the rows and adds the merit to the score. Whatever changes the list
 * must call createScoll, or the indices held by rows and countdowns go stale.
 */
#include <algorithm>
#include <cstdint>

#include "base/numbers.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "data/goods.h"
#include "host/bridge/boxes.h"
#include "host/bridge/buttons.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "invasion/invasion_data.h"
#include "invasion/invasion_screens.h"
#include "invasion/invasion_widgets.h"
#include "model/menu/red_dots.h"
#include "ui/buttons.h"
#include "ui/drops.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/popups.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

// The bosses that the player may still fight or claim: the player's own finds and those that friends shared.

namespace {

constexpr std::string_view rowPicture = "newRes/np/cell_1.png";
constexpr Point headAt{80, 90};
constexpr Point finderAt{160, 142};
constexpr Point nameAt{160, 100};
constexpr Point heartAt{172, 56};
constexpr Point lifeAt{196, 56};
constexpr Point stateAt{445, 80};
constexpr Point markAt{500, 142};
constexpr Point emptyAt{312, 360};
constexpr Size emptySize{520, 0};

constexpr double rewardBoxWidth = 486;
constexpr double rewardBoxBase = 150;
constexpr double rewardLine = 35;
constexpr int meritGoods = 7;

struct ListRow {
    NodeId object;
    ProtBoss info;
    NodeId head;
    NodeId time;    ///< the countdown, or the fled text; none for a killed boss
    NodeId preTime; ///< the time-left text before the countdown
};

struct ListScreen {
    NodeId scene;
    NodeId box;
    NodeId scorll;
    NodeId empty;
    std::vector<ListRow> cellTab;
    NodeId popBox;
};

GameState<ListScreen> boss_list_object;

// Any status but 0 counts as killed, whatever the end time says.
bool isKilled(const ProtBoss& boss) {
    return boss.boss_status != 0;
}

NodeId drawFled(NodeId row) {
    return _uiCreateQZLabelTTF(row, bossString(5), 38, {.at = stateAt});
}

// Runs when a row's countdown ends. Both old texts go, and preTime is reset so that it no longer
// names a deleted node; time then takes the fled text. The index must still match cellTab, which
// holds because the rows are rebuilt together with it.
void _meskar_boss_List_timer_over(size_t index) {
    ListRow& row = boss_list_object->cellTab[index];
    QZRenderDeleteSpriteOnId(row.preTime);
    QZRenderDeleteSpriteOnId(row.time);
    row.preTime = {};
    row.time = drawFled(row.object);
}

/// The killed row's claim picture, or the alive row's time-left text and countdown, or its fled text.
void drawState(ListRow& cell, const ProtBoss& boss, size_t index) {
    const NodeId row = cell.object;
    if (isKilled(boss)) {
        _uiCreatePicture(row, "newRes/ui/boss/dianjilingqu.png", {.at = stateAt});
        return;
    }
    // Seconds left by the server's clock: an end time of 1000 at 940 starts a countdown of 60. At
    // exactly 0 the boss already counts as fled, so no timer is made for it.
    const int64_t left = boss.boss_endtime - CQZUtilGetServerTime();
    if (left <= 0) {
        cell.time = drawFled(row);
        return;
    }
    // The two texts share one point, one anchored right and the other left, so they meet there
    // whatever their widths.
    cell.preTime = QZDrawLabelColors(row, {{bossString(6), 37}}, {.at = stateAt, .anchor = Anchor::right});
    cell.time = _uiCreateTimerLabelTTF(
        row, left, 37, {.at = stateAt, .anchor = Anchor::left, .format = TimerFormat::Short, .onTime = [index] {
                            // Captures the index and not the cell, because cellTab may move its
                            // elements as later rows are added.
                            _meskar_boss_List_timer_over(index);
                        }});
}

// Reads the list afresh, so an index past its present end is ignored. For a living boss the end
// time is checked again here, since it may have passed after the row was drawn.
void meskar_main_touch_scene_list_cell(size_t index) {
    const std::vector<ProtBoss>& list = boss_list_logic->list;
    if (index >= list.size())
        return;
    // A copy, so that the boss stays valid even if the list changes during the calls below.
    const ProtBoss boss = list[index];
    if (!isKilled(boss)) {
        if (boss.boss_endtime > CQZUtilGetServerTime())
            boss_ready_func::enter(boss);
        else
            QZMsgBoxCreateWithString(bossString(49));
        return;
    }
    // Must be set before the reply comes: rewardBox shows nothing without it, and the OK handler
    // takes from it the group id to remove.
    boss_list_logic->rewardInfo = boss;
    boss_message_func::sendGetKillReward(boss.boss_groupid, [](const BossRewardReply& reply) {
        boss_list_func::rewardBox(reply.find, reply.kill, reply.reward);
    });
}

NodeId drawRow(size_t index, const ProtBoss& boss) {
    const NodeId row = _uiCreateRow([index] { meskar_main_touch_scene_list_cell(index); }, rowPicture);
    const NodeId head = QZCreateCardHead(row, boss_data_func::getBossId(boss.boss_grouptemplateid, boss.boss_quality),
                                         {.at = headAt, .level = boss.boss_level});
    QZDrawLabelColors(row, {{NSLocalizedString("发现者：", "乱党入侵"), 38}, {boss.charname, 39}},
                      {.at = finderAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(row, boss_data_func::bossName(boss.boss_grouptemplateid, boss.boss_quality), 40,
                        {.at = nameAt, .anchor = Anchor::left});
    _uiCreatePicture(row, public_pic::heart_icon, {.at = heartAt});
    _uiCreateQZLabelTTF(row, std::to_string(boss.boss_hp), 38, {.at = lifeAt, .anchor = Anchor::left});
    QZDoubleActivityDrawFlag(DoubleActivityFlag::Soul, row, markAt);
    QZDoubleActivityDrawFlag(DoubleActivityFlag::Exploit, row, markAt);
    // The cell is stored before drawState, which writes the countdown's nodes into it. The
    // reference holds only until the next row is added.
    ListRow& cell = boss_list_object->cellTab.emplace_back(ListRow{.object = row, .info = boss, .head = head});
    drawState(cell, boss, index);
    return row;
}

/// The name and count of a drop's first goods, and the merit that it adds.
struct RewardLine {
    std::string name;
    int64_t count = 0;
    int merit = 0;
};

// Looks at the first goods only. A drop of 50 goods of type 7 gives count 50 and merit 50; any
// other type leaves merit at 0. An empty drop gives nullopt, which rewardBox turns into a blank
// line.
std::optional<RewardLine> rewardLineOf(int dropId) {
    const std::vector<Goods> goods = QZGetDropDataDB(dropId);
    if (goods.empty())
        return std::nullopt;
    const Goods& first = goods.front();
    RewardLine line{.name = first.id ? QZGetResConfArticleName(*first.id) : QZGetDropGoodsName(first.type),
                    .count = first.count};
    if (first.type == meritGoods)
        line.merit = static_cast<int>(first.count);
    return line;
}

// Reached from the OK button and from a tap on the catcher.
void _meskar_boss_List_reward_box_ok() {
    QZRenderDeleteSpriteOnId(boss_list_object->popBox);
    BossListLogic& logic = *boss_list_logic;
    if (!logic.rewardInfo)
        return;
    const int claimed = logic.rewardInfo->boss_groupid;
    // Removes by group id and not by position, since the list may have changed while the box was
    // open. The redraw below then gives the remaining rows their new indices.
    std::erase_if(logic.list, [claimed](const ProtBoss& boss) { return boss.boss_groupid == claimed; });
    meskar_boss_logic_func::bossListNotice(logic.list, true);
    boss_list_func::createScoll();
    // The sum is made in 64 bits and clamped, so a large reward cannot overflow the int. A score
    // of 900 with a reward of 250 becomes 1150, and the prompt below already shows the new score.
    boss_logic->score = clampToInt(int64_t{boss_logic->score} + logic.killReward);
    if (boss_data_func::getResultRewadList())
        QZMsgBoxCreateWithString(bossString(45, boss_logic->score), BoxKind::Ok,
                                 [](NodeId, BoxResult) { meskar_main_touch_scene_esultexchange(); });
}

} // namespace

namespace boss_list_func {

void enter() {
    // A new list while the list is shown: the rows are drawn again, so that a tap acts on the boss that it shows.
    if (CQZSpriteExists(boss_list_object->box) && QZGameGetNowSceneType() == QZSceneType::bossList)
        return createScoll();
    // If no scene node can be made, the call ends before the old state is touched.
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::bossList);
    if (!root)
        return;
    boss_list_object.clear();
    boss_list_object->scene = root;
    CQZsetNodeDestructor(root, [] { boss_list_object.clear(); });
    boss_list_object->box = QZGuildPublicFunc::drawBox(root, {.tabs = {"newRes/nb/label/boss_liebiao.png"},
                                                              .onTab = [](int) {},
                                                              .onBack = meskar_main_touch_scene_result_exchange_back})
                                .box;
    createScoll();
}

void createScoll() {
    ListScreen& screen = *boss_list_object;
    // The old rows go before cellTab is cleared, because their countdowns index into it.
    QZRenderDeleteSpriteOnId(screen.scorll);
    screen.cellTab.clear();
    QZRenderDeleteSpriteOnId(screen.empty);
    const NodeId view = QZCreateScorllByBox(screen.box);
    screen.scorll = view;
    const std::vector<ProtBoss>& list = boss_list_logic->list;
    std::vector<NodeId> rows;
    int killedRows = 0;
    for (size_t index = 0; index < list.size(); ++index) {
        rows.push_back(drawRow(index, list[index]));
        killedRows += isKilled(list[index]) ? 1 : 0;
    }
    _uiStackRows(view, rows, gridRows(c_ScorllCellH_3));
    if (list.empty())
        withOutBoss();
    // One killed boss is enough for the reward dot; with none, the dot is cleared.
    QZResetNoticeState(QZgameFunctionType::openBoss, killedRows > 0 ? RedDot::reward : RedDot::none);
}

// Deletes the text it drew before, so repeated calls leave a single one.
void withOutBoss() {
    ListScreen& screen = *boss_list_object;
    QZRenderDeleteSpriteOnId(screen.empty);
    screen.empty = _uiCreateQZLabelTTFWithRect(screen.box, bossString(39), 4, emptySize, {.at = emptyAt});
}

// Callback of the reward request. A drop id of -1 means that there is no such drop. If the list
// has been left or no boss is being claimed, nothing is shown and killReward keeps its value.
void rewardBox(int finderDrop, int killDrop, int merit) {
    ListScreen& screen = *boss_list_object;
    BossListLogic& logic = *boss_list_logic;
    if (!CQZSpriteExists(screen.box) || !logic.rewardInfo)
        return;
    // The merit line is always there and each drop adds one: with both drops, 150 + 35 * 3 = 255,
    // and the lines stand at 205, 170 and 135.
    const int lines = 1 + (finderDrop != -1 ? 1 : 0) + (killDrop != -1 ? 1 : 0);
    const double height = rewardBoxBase + rewardLine * lines;
    const PopBox box = _uiCreatePopBox(screen.scene, {rewardBoxWidth, height});
    screen.popBox = box.container;
    const NodeId catcher = CQZStandbyCreate();
    CQZStandbySetSelector(catcher, _meskar_boss_List_reward_box_ok);
    CQZAddSpriteToSprite(box.container, catcher, -1);
    // Starts from the merit sent and grows by the merit found in the drops, so 100 with a drop of
    // 50 merit ends at 150. The first line shows the 100 alone; the OK handler adds the full 150
    // to the score.
    logic.killReward = merit;
    double y = height - 50;
    const auto addLine = [&](const std::string& text) {
        _uiCreateQZLabelTTF(box.frame, text, 3, {.at = {50, y}, .anchor = Anchor::left});
        y -= rewardLine;
    };
    addLine(bossString(36, QZGetDropGoodsName(meritGoods), merit));
    for (const auto& [drop, key] : {std::pair{finderDrop, 34}, std::pair{killDrop, 35}}) {
        if (drop == -1)
            continue;
        const std::optional<RewardLine> line = rewardLineOf(drop);
        // An unknown drop still takes its line, as the height was counted with it.
        addLine(line ? bossString(key, line->name, line->count) : "");
        logic.killReward = clampToInt(int64_t{logic.killReward} + (line ? line->merit : 0));
    }
    _creatUi_Button(box.frame, button_pic::bg, button_pic::ok, _meskar_boss_List_reward_box_ok,
                    {.at = {rewardBoxWidth / 2, 45}});
}

} // namespace boss_list_func
