#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "host/bridge/types.h"

/// The list of the task, VIP-card and recharge reward screens, whose rows come and go in place.
/// Once its screen has closed, it does nothing.
class RewardList {
public:
    struct Row {
        int id = 0;
        NodeId node;
    };

    /// Fills the standard box with these rows.
    void show(NodeId box, std::vector<Row> rows);

    /// Puts a row under the lowest one whose id is accepted, or first when there is none.
    void insertBelowLast(Row row, const std::function<bool(int id)>& accepts);

    /// Removes the first row with that id and closes the gap.
    void remove(int id);

private:
    /// How the scroll range counts the gaps: a full build after every row, a later change only between rows.
    enum class Gaps { afterEachRow, betweenRows };

    void layOut(Gaps gaps) const;

    NodeId view_;
    std::vector<Row> rows_;
};

/// Shows the first goods of a drop at a row's left; a tap opens their detail.
void addRewardIcon(NodeId row, int dropId);

/// Shows a picture there instead.
void addRewardPicture(NodeId row, std::string_view picture);

/// Shows a state stamp at a row's right.
void addRewardStamp(NodeId row, std::string_view stamp);

/// A picture in an item box with a purple frame.
NodeId createPrizeBox(NodeId parent, std::string_view picture, Point at);
