/*
 * Draws a scrolling list of feature rows, some with a countdown, from records that the server
 * sends in batches. Opening the panel, or the end of a countdown, clears the collected records and
 * sends a request. Replies append their records, and the list is drawn once the batch number
 * equals the count that the reply names. Drawing walks a configured row table in order, pairs its
 * rows with records by feature number, and takes the writer of the values from one table of kinds.
 * The records, the batch number and the nodes live in one shared state object.
 */
#include "hub/resource_panel.h"

#include <algorithm>
#include <vector>

#include "base/format.h"
#include "base/game_state.h"
#include "base/numbers.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/network.h"
#include "core/player.h"
#include "core/scenes.h"
#include "core/unlock_gate.h"
#include "data/stamina.h"
#include "data/tables/activitylive.h"
#include "host/bridge/buttons.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "hub/main_menu.h"
#include "model/cards/card_store.h"
#include "model/cards/team_roster.h"
#include "protocol/messages/activity_live.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"
#include "ui/requests.h"
#include "ui/scroll_views.h"
#include "ui/shared_widgets.h"

namespace {

using namespace QZgameFunctionType;

constexpr Point iconAt{58, 57};
constexpr Point titleAt{110, 87};
constexpr double titleWidth = 213;
constexpr Point upperLeft{115, 65};
constexpr Point lowerLeft{115, 40};
constexpr Point upperRight{325, 65};
constexpr Point lowerRight{325, 40};
constexpr double vipExpiryX = 285;
constexpr int upperStyle = 52;
constexpr int lowerStyle = 37;
constexpr int timerStyle = 41;
constexpr int lockedStyle = 57;

constexpr int characterRow = 0;
constexpr int vigorCap = 12;
constexpr int secondsPerVigor = 3600;

struct Panel {
    /// The records received since the last request, in arrival order.
    std::vector<ProtResourceRow> ManageDate;
    // The batch awaited next, counted from 1. With a batch count of 3, the first two replies raise
    // it to 2 and then 3, and the third finds it equal and draws.
    int batch = 1;
    // The frame that holds the list. Its existence is also the test for whether the panel is still
    // on screen.
    NodeId box;
    NodeId list;
};

GameState<Panel> panel;

void QZManageRequireC2S() {
    // Replies append, so the old records have to go before the request is sent. Otherwise a
    // refresh would draw the old rows together with the new ones.
    panel->ManageDate.clear();
    panel->batch = 1;
    // raw send: the panel's query leaves touch free
    QZNetSendProt(ResourcePanelRequest{});
}

// The pattern is looked up as the localisation key before the values go in, so a translation has
// to take the same values in the same order.
template <class... Values>
NodeId write(NodeId cell, Point at, int style, std::string_view pattern, const Values&... values) {
    return _uiCreateQZLabelTTF(cell, formatText(NSLocalizedString(pattern), values...), style,
                               {.at = at, .anchor = Anchor::topLeft});
}

/// The end of any of the panel's countdowns: the whole panel is asked for again.
void QZManageTimeoverCall() {
    QZManageRequireC2S();
}

/// A caption with a countdown, at whose end the whole panel is asked for again.
void writeTimer(NodeId cell, std::string_view caption, int64_t seconds) {
    // The caption is drawn first because the countdown starts where it ends. A caption 90 wide
    // puts the countdown at x 415.
    const Point at = lowerRight + Point{CQZSpriteWidth(write(cell, lowerRight, timerStyle, caption)), 0};
    // With no time left a still text is drawn and no timer is made, so a row at its cap does not
    // ask for the panel again.
    if (seconds <= 0)
        write(cell, at, timerStyle, "00:00");
    else
        _uiCreateTimerLabelTTF(
            cell, seconds, timerStyle,
            {.at = at, .anchor = Anchor::topLeft, .format = TimerFormat::DaysAndClock, .onTime = QZManageTimeoverCall});
}

// Here param1 is the level, param2 the experience, and param3 the time at which the VIP status
// ends, with 0 for none.
void writeCharacter(NodeId cell, const ProtResourceRow& row) {
    write(cell, upperLeft, upperStyle, "LV.%d", row.param1);
    write(cell, lowerLeft, lowerStyle, "经验值:%d/%d", row.param2, QZGetGlobalCharMaxExp());
    if (row.param3 != 0)
        _uiCreateQZLabelTTF(cell, formatText(NSLocalizedString("VIP于%s到期"), longDateText(row.param3)), timerStyle,
                            {.at = {vipExpiryX, centreOf(cell).y}, .anchor = Anchor::left});
}

void writeCampaign(NodeId cell, const ProtResourceRow& row) {
    // The time in param2 can lie slightly ahead of the server clock. The clamp then counts no
    // rest, so the wait below stays within one full period.
    const int64_t rested = std::max<int64_t>(0, CQZUtilGetServerTime() - row.param2);
    write(cell, lowerLeft, lowerStyle, "体力:%d/%d", row.param1, staminaCap);
    // Only the part of the rest since the last whole point counts: 700 seconds rested leave 700 %
    // 300 = 100, so 200 remain. At an exact multiple the full 300 show. A full bar passes 0, which
    // draws the still text.
    writeTimer(cell, "恢复时间:", row.param1 < staminaCap ? secondsPerStamina - rested % secondsPerStamina : 0);
}

void writeArena(NodeId cell, const ProtResourceRow& row) {
    write(cell, upperLeft, upperStyle, "兵符:%d", row.param1);
    write(cell, lowerLeft, lowerStyle, "比武次数:%d", row.param2);
    // For this row param3 is already a number of seconds left, so no clock is subtracted.
    writeTimer(cell, "刷新时间:", row.param3);
}

void writeFurnace(NodeId cell, const ProtResourceRow& row) {
    write(cell, upperLeft, upperStyle, "神魄:%d", row.param1);
    write(cell, lowerLeft, lowerStyle, "刷新次数:%d", row.param2);
    // For this row param3 is a point in time. Once it has passed, the difference is negative and
    // writeTimer shows the still text.
    writeTimer(cell, "刷新时间:", row.param3 - CQZUtilGetServerTime());
}

void writeInvasion(NodeId cell, const ProtResourceRow& row) {
    // floorMod stays within 0 to 3599 even when param3 lies in the future, where a plain remainder
    // would turn negative. A time 100 seconds ahead gives 3500, and so a wait of 100.
    const int64_t rested = floorMod(CQZUtilGetServerTime() - row.param3, secondsPerVigor);
    write(cell, upperLeft, lowerStyle, "武魂:%d", row.param1);
    write(cell, lowerLeft, lowerStyle, "精力:%d/%d", row.param2, vigorCap);
    writeTimer(cell, "刷新时间:", row.param2 < vigorCap ? secondsPerVigor - rested : 0);
}

void writeEquipment(NodeId cell, const ProtResourceRow& row) {
    write(cell, lowerLeft, lowerStyle, "玄铁石:%d", row.param1);
}

void writeBeasts(NodeId cell, const ProtResourceRow& row) {
    write(cell, upperLeft, upperStyle, "重置次数:%d", row.param1);
    write(cell, upperRight, upperStyle, "复活次数:%d", row.param2);
    write(cell, lowerLeft, lowerStyle, "深渊层次:%d", row.param3);
    // The rate arrives in hundredths: 1250 is shown as 12.50.
    write(cell, lowerRight, lowerStyle, "经验值速率:%0.2f", row.param4 / 100.0);
}

/// What a locked row shows at each of its four places.
struct LockedTexts {
    const char* upperLeft = "";
    const char* lowerLeft = "";
    const char* upperRight = "";
    const char* lowerRight = "";
};

// Ties a feature to its looks and its writer. The cellType is the key throughout: it matches the
// configured row and the server's record, and it decides whether the feature is open and what a
// tap opens.
struct RowKind {
    int cellType;
    const char* title;
    const char* icon;
    // Called only while the feature is open. Each writer reads the record's params in its own way,
    // so the same field means different things in different rows.
    void (*writeValues)(NodeId, const ProtResourceRow&);
    LockedTexts locked;
};

constexpr const char* lockedTimer = "刷新时间:--:--:--";

// The locked texts are given in the order upper left, lower left, upper right, lower right, so a
// timer text has to come fourth. A configured feature without an entry here is left out of the
// list.
constexpr RowKind rowKinds[] = {
    {characterRow, "", "", writeCharacter, {}},
    {openInstance, "征战", "newRes/ui/manage/zhengzhan.png", writeCampaign, {}},
    {openArena, "比武", "newRes/ui/manage/biwu.png", writeArena, {"兵符:--", "比武次数:--", "", lockedTimer}},
    {openBoss, "烽火台", "newRes/ui/manage/invasion.png", writeInvasion, {"武魂:--", "精力力:--", "", lockedTimer}},
    {openEquip, "装备", "newRes/ui/manage/zhuangbei.png", writeEquipment, {"", "玄铁石:--"}},
    {openFurnace,
     "炼化炉",
     "newRes/ui/manage/lianhualu.png",
     writeFurnace,
     {"神魄:--", "刷新次数:--", "", lockedTimer}},
    {openBeast,
     "圣兽",
     "newRes/ui/manage/shengshou.png",
     writeBeasts,
     {"重置次数:--", "深渊层次:--", "复活次数:--", "经验值速率:--"}},
};

// Goes from the team's dynamic card id to the id field of that card's record. The result is empty
// when there is no dynamic id or when no card is found for it.
std::optional<int> leaderTemplate() {
    const std::optional<int> leaderId = QZGetTeamCardHeaderDynamicId(1);
    const RoleCard* leader = leaderId ? findRoleCard(*leaderId) : nullptr;
    return leader ? std::optional(leader->id) : std::nullopt;
}

void drawHeading(NodeId cell, const RowKind& kind, bool isOpen) {
    // The character's row has no picture or title in the table. It shows the leader's head and the
    // character's name instead, and returns before the lookups below.
    if (kind.cellType == characterRow) {
        QZCreateCardHead(cell, leaderTemplate(), {.at = iconAt});
        QZDrawScollCellName(cell, QZGetCharName(), {.at = titleAt, .width = titleWidth});
        return;
    }
    _uiCreatePicture(cell, kind.icon, {.at = iconAt});
    std::string title = NSLocalizedString(kind.title);
    if (!isOpen)
        title += formatText(NSLocalizedString("（%d级开放）"), QZGetFunctionOpenLevel(kind.cellType));
    QZDrawScollCellName(cell, title, {.at = titleAt, .width = titleWidth});
}

/// A tap on a row opens its feature; the character's row opens nothing.
void QZManageCellCall(int cellType) {
    // The furnace opens from here without sliding in.
    if (cellType != characterRow)
        QZgameOpenOneFunction(cellType, {.isMove = false});
}

NodeId QZManageCreateCell(const RowKind& kind, const ProtResourceRow& record) {
    const bool isOpen = QZGetFunctionOpenState(kind.cellType);
    // The handler keeps its own copy of the number, because it outlives this call and its
    // reference parameters.
    const NodeId cell = _uiCreateRow([cellType = kind.cellType] { QZManageCellCall(cellType); });
    drawHeading(cell, kind, isOpen);
    if (isOpen) {
        kind.writeValues(cell, record);
        return cell;
    }
    write(cell, upperLeft, lockedStyle, kind.locked.upperLeft);
    write(cell, lowerLeft, lockedStyle, kind.locked.lowerLeft);
    write(cell, upperRight, lockedStyle, kind.locked.upperRight);
    write(cell, lowerRight, lockedStyle, kind.locked.lowerRight);
    // Greyed and untouchable: a locked row opens nothing.
    CQZButtonEnable(cell, true, true);
    return cell;
}

/// The rows in their order.
bool QZManageSort(const ResourceCellRow& a, const ResourceCellRow& b) {
    // Equal orders compare as neither before the other, and the stable sort then keeps them as the
    // table has them.
    return a.order < b.order;
}

void drawList() {
    // A reply can arrive after the panel has closed, when there is no box left to draw into.
    if (!CQZSpriteExists(panel->box))
        return;
    std::vector<ResourceCellRow> rows(meskar_activitylive.resources.begin(), meskar_activitylive.resources.end());
    std::ranges::stable_sort(rows, QZManageSort);

    // The list is rebuilt whole, so the former one has to go first or both would lie in the box.
    QZRenderDeleteSpriteOnId(panel->list);
    panel->list = QZCreateScorllByBox(panel->box);
    int place = 0;
    for (const ResourceCellRow& row : rows) {
        // Counted before the checks below, so a place depends only on the sorted table. If the
        // second row has no record, the third still goes to place 3.
        ++place;
        const auto kind = std::ranges::find(rowKinds, row.systemOpen, &RowKind::cellType);
        if (kind == std::end(rowKinds))
            continue;
        // A row told twice since the request draws both records in its place, the later on top.
        for (const ProtResourceRow& record : panel->ManageDate)
            if (record.cellType == row.systemOpen)
                QZUISliderAddItem(panel->list, QZManageCreateCell(*kind, record), place, c_ScorllCellH_1);
    }
}

/// The first tab leads to the activity points; the second is this panel.
void QZManageTabCall(int tab) {
    // Tab 2 is the one shown already, so a tap on it does nothing.
    if (tab == 1)
        QZgameOpenOneFunction(openActivityReward);
}

void QZManageLoadingS2C(const ResourcePanelReply& reply) {
    panel->ManageDate.insert(panel->ManageDate.end(), reply.panalCellTblList.begin(), reply.panalCellTblList.end());
    // The count then stays, so that a further batch before the next request draws the list again.
    if (panel->batch == reply.batchCount)
        drawList();
    else
        ++panel->batch;
}

} // namespace

void initResourcePanel() {
    // The request is sent raw and leaves touch free, so its reply has no lock to release.
    onReply(QZManageLoadingS2C, {.unlocks = false});
}

void QZManageCreate() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::Manage);
    if (!root)
        return;
    // The box is stored before the request goes out, because drawList gives up without it.
    panel->box =
        QZGuildPublicFunc::drawBox(root, {.tabs = {"newRes/nb/label/huoyuedu.png", "newRes/nb/label/ziyuan.png"},
                                          .current = 2,
                                          .onTab = QZManageTabCall,
                                          .onBack = QZManageOutCall})
            .box;
    QZManageRequireC2S();
}

void QZManageOutCall() {
    QZCreateMenuScene();
}
