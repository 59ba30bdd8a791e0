/*
 * Keeps a scrolling list of reward rows in step with their nodes: a change edits the vector, adds
 * or deletes the node, and then places the rows afresh from the top. One shared list serves tasks,
 * VIP awards and recharge tiers. QZCreateTypeButton passes an id to the row builder of its kind,
 * and QZDelTask takes a row out and then has the kind's own data forget it.
 */
#include "hub/reward_list.h"

#include <algorithm>

#include "data/tables/vip.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "hub/hub.h"
#include "hub/recharge_rewards.h"
#include "hub/tasks.h"
#include "hub/vip_rewards.h"
#include "protocol/messages/vip.h"
#include "ui/drops.h"
#include "ui/goods_icons.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

namespace {

constexpr RowLayout rowLayout{.left = 35, .topGap = 20, .gap = 5};
constexpr Point iconOffset{64, 0};
/// Clear of the longest line of a recharge tier, which ends 432 points into its row.
constexpr Point stampOffset{-58, 0};

Point iconPlace(NodeId row) {
    return pointOf(row, Anchor::left) + iconOffset;
}

/// A row's place in a list.
auto placeIn(const std::vector<RewardList::Row>& rows, int id, RowKind kind) {
    // Both have to match, since a task, an award and a tier may share the same number.
    return std::ranges::find_if(rows, [&](const RewardList::Row& row) { return row.id == id && row.kind == kind; });
}

} // namespace

GameState<RewardList> taskButton;

void RewardList::show(NodeId box, std::vector<Row> rows) {
    view_ = _uiCreateUiSlide(box, public_size::slider, {.at = {c_ScorllPointX, c_ScorllPointY}});
    QZSetUiSliderBlock(view_);
    rows_ = std::move(rows);
    for (const Row& row : rows_)
        _uiSlideAddChild(view_, row.node);
    layOut(Gaps::afterEachRow);
}

void RewardList::insertBelowLast(Row row, const std::function<bool(const Row&)>& accepts) {
    // The search runs from the bottom, and base() of the match points just below it. With accepted
    // rows at 0 and 2, the new row goes to 3. Without a match base() is the beginning, so the row
    // goes first.
    const auto last = std::ranges::find_if(rows_.rbegin(), rows_.rend(), accepts);
    rows_.insert(last.base(), row);
    _uiSlideAddChild(view_, row.node);
    layOut(Gaps::betweenRows);
}

void RewardList::remove(int id, RowKind kind) {
    if (const std::optional<size_t> position = indexOf(id, kind))
        removeAt(*position);
}

std::optional<size_t> RewardList::indexOf(int id, RowKind kind) const {
    const auto row = placeIn(rows_, id, kind);
    return row == rows_.end() ? std::nullopt : std::optional<size_t>(row - rows_.begin());
}

// The pointer leads into the vector, so it holds only until rows are next added or removed.
const RewardList::Row* RewardList::at(size_t position) const {
    return position < rows_.size() ? &rows_[position] : nullptr;
}

void RewardList::removeAt(size_t position) {
    if (position >= rows_.size())
        return;
    // The node is deleted while the vector still holds its id, which the erase below discards.
    CQZSpriteDelete(rows_[position].node);
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(position));
    layOut(Gaps::betweenRows);
}

void RewardList::layOut(Gaps gaps) const {
    // Heights count upwards, so rows descend from the top of the slider. In a slider 500 high, two
    // rows of 100 get their tops at 480 and 375, and the loop ends with 270.
    double top = public_size::slider.height - rowLayout.topGap;
    for (const Row& row : rows_) {
        _uiPlace({}, row.node, {.at = {*rowLayout.left, top}, .anchor = Anchor::topLeft});
        top -= CQZSpriteHeight(row.node) + rowLayout.gap;
    }
    // After the loop, top lies one gap below the last row. Taking that gap back turns 270 into
    // 275, the row's own lower edge. An empty list has no gap to take back.
    const double lastGap = gaps == Gaps::betweenRows && !rows_.empty() ? rowLayout.gap : 0;
    _uiSlideSetRect(view_, {.bottom = -top - lastGap});
}

RewardList::Row QZCreateTypeButton(int id, RowKind kind, Point topLeft) {
    RewardList::Row row;
    switch (kind) {
    case RowKind::task:
        row = createTaskRow(id);
        break;
    case RowKind::vip: {
        // Held in a local, because the iterator found below points into it.
        const std::vector<ProtVipReward> rewards = vipRewardRows();
        const auto reward = std::ranges::find(rewards, id, &ProtVipReward::awardId);
        // An award that is not in the list still gets a row, made from its id and default values.
        row = createVipRow(reward == rewards.end() ? ProtVipReward{.awardId = id} : *reward);
        break;
    }
    case RowKind::recharge: {
        const auto& tiers = rechargeRewards();
        const auto tier = std::ranges::find(tiers, id, &RechargeReward::tier);
        // A tier that is not in the list is built from the current recharge count and the cash
        // limit that the VIP table gives for it.
        row = QZCreateRechargeButton(
            tier == tiers.end() ? RechargeReward{id, QZGetRechargeCount(), QZGetVipDataById(id).cashLimit} : *tier);
        break;
    }
    }
    // This position matters only to a row that stands alone. Rows that enter the list are placed
    // again by layOut, so callers there may pass an empty point.
    _uiPlace({}, row.node, {.at = topLeft, .anchor = Anchor::topLeft});
    return row;
}

std::optional<size_t> QZGetTaskIndexById(int id, RowKind kind) {
    return taskButton->indexOf(id, kind);
}

void QZDelTask(std::optional<size_t> position) {
    const RewardList::Row* row = position ? taskButton->at(*position) : nullptr;
    if (!row)
        return;
    // The id and kind are copied first, because removeAt erases the element that row points to.
    const int id = row->id;
    const RowKind kind = row->kind;
    taskButton->removeAt(*position);
    switch (kind) {
    case RowKind::task:
        forgetTask(id);
        break;
    case RowKind::vip:
        forgetVipReward(id);
        break;
    case RowKind::recharge:
        forgetRechargeTier(id);
        break;
    }
}

int QZGetVipRewardType(size_t position) {
    const RewardList::Row* row = taskButton->at(position);
    return row && row->kind == RowKind::vip ? row->dropType : 1;
}

int QZGetVipRewardCount(size_t position) {
    const RewardList::Row* row = taskButton->at(position);
    return row && row->kind == RowKind::vip ? row->dropCount : 1;
}

void addRewardIcon(NodeId row, int dropId) {
    // A drop without goods information leaves the row without an icon.
    if (const std::optional<Goods> goods = QZGetDropItemInfo(dropId))
        _uiCreateGoodsIcon(row, *goods, {.at = iconPlace(row)});
}

void addRewardPicture(NodeId row, std::string_view picture) {
    createPrizeBox(row, picture, iconPlace(row));
}

void addRewardStamp(NodeId row, std::string_view stamp) {
    _uiCreatePicture(row, stamp, {.at = pointOf(row, Anchor::right) + stampOffset});
}

NodeId createPrizeBox(NodeId parent, std::string_view picture, Point at) {
    const NodeId box = _uiCreatePicture(parent, public_pic::image_bg, {.at = at});
    _uiCreatePicture(box, picture, {.at = centreOf(box)});
    // The frame is created last so that it lies over the picture's edges.
    _uiCreatePicture(box, public_pic::purple_box, {.at = centreOf(box)});
    return box;
}
