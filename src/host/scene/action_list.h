#pragma once

#include "host/bridge/actions.h"

#include <memory>
#include <span>
#include <vector>

namespace host {

class Node;

/// Moves a node to a point of an action: `runs` whole runs are done, and `part` (0..1) of the one after them.
using Motion = std::function<void(double runs, double part)>;
/// Starts an action on the node as it then is, and gives its motion; none for an action that is over at once.
using ActionStart = std::function<Motion(Node&)>;

/// The timed steps of one node.
class ActionList {
public:
    /// Schedules a step from the tick `now`. A call is a step that CQZSpriteClearCallbacks drops.
    void add(int64_t now, const ActionStep& step, ActionStart start, bool isCall = false);
    /// Brings every step up to `now`, earlier starts first. True while any is left.
    bool advance(Node& node, int64_t now);
    void stopAll();
    void dropCalls();
    /// Whether a step is running or about to that is neither endless nor a slow drift.
    bool isBusy(int64_t now) const;
    bool empty() const { return actions_.empty(); }

private:
    struct Action;

    double startOf(int64_t now, const ActionStep& step);
    static void run(Action& action, Node& node, double now);
    static void walk(std::span<const std::shared_ptr<Action>> actions, Node& node, int64_t now);

    std::vector<std::shared_ptr<Action>> actions_;
    /// The numbers of the latest sequence's steps, with the times at which they end.
    std::vector<std::pair<int, double>> stepEnds_;
};

} // namespace host
