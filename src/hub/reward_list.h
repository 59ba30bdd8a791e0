#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "base/game_state.h"
#include "host/bridge/types.h"

struct ProtVipReward;
struct RechargeReward;

/// What a row of a reward list stands for. A row is found by its id and its kind together.
enum class RowKind { task = 1, vip = 2, recharge = 3 };

/// The list of the task, VIP-card and recharge reward screens, whose rows come and go in place.
/// Once its screen has closed, it does nothing.
class RewardList {
public:
    struct Row {
        int id = 0; ///< A task id, a VIP award id or a recharge tier, by its kind.
        NodeId node;
        RowKind kind = RowKind::task;
        /// What a VIP row gives.
        int dropType = 1;
        int dropCount = 1;
    };

    /// Fills the standard box with these rows.
    void show(NodeId box, std::vector<Row> rows);

    /// Puts a row under the lowest one that is accepted, or first when there is none.
    void insertBelowLast(Row row, const std::function<bool(const Row&)>& accepts);

    /// Removes the first row with that id and kind and closes the gap.
    void remove(int id, RowKind kind = RowKind::task);

    /// The place of the first row with that id and kind.
    std::optional<size_t> indexOf(int id, RowKind kind) const;

    /// The row at a place; none past the last.
    const Row* at(size_t position) const;

    /// Removes the row at a place and closes the gap; nothing past the last.
    void removeAt(size_t position);

private:
    /// How the scroll range counts the gaps: a full build after every row, a later change only between rows.
    enum class Gaps { afterEachRow, betweenRows };

    void layOut(Gaps gaps) const;

    NodeId view_;
    std::vector<Row> rows_;
};

/// The one reward list: each of the three screens fills it anew.
extern GameState<RewardList> taskButton;

/// The row of a task, of a VIP award (or a sample of one) or of a recharge tier, its top-left corner at `topLeft`.
RewardList::Row QZCreateTypeButton(int id, RowKind kind, Point topLeft);

/// The place in the reward list of the first row with that id and kind.
std::optional<size_t> QZGetTaskIndexById(int id, RowKind kind);

/// Removes a row of the reward list, and what it stands for from its kind's list; nothing without a row there.
void QZDelTask(std::optional<size_t> position);

/// What the VIP row at a place gives: its reward type and count. 1 for any other row, or past the last.
int QZGetVipRewardType(size_t position);
int QZGetVipRewardCount(size_t position);

// Each screen's rows.
RewardList::Row createTaskRow(int taskId);
RewardList::Row createVipRow(const ProtVipReward& reward);
RewardList::Row QZCreateRechargeButton(const RechargeReward& reward);

/// Shows the first goods of a drop at a row's left; a tap opens their detail.
void addRewardIcon(NodeId row, int dropId);

/// Shows a picture there instead.
void addRewardPicture(NodeId row, std::string_view picture);

/// Shows a state stamp at a row's right.
void addRewardStamp(NodeId row, std::string_view stamp);

/// A picture in an item box with a purple frame.
NodeId createPrizeBox(NodeId parent, std::string_view picture, Point at);
