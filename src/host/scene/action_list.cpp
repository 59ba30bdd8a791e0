/*
 * Runs a node's timed steps. add() works out when a step begins, from the current time and the
 * step it follows, and keeps the list sorted by that time. advance() walks the due steps on each
 * call, starts those that have not started, moves them on and then erases those that are over.
 * Times are in milliseconds here, while steps give seconds.
 */
#include "host/scene/action_list.h"

#include "host/scene/stage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace host {

struct ActionList::Action {
    double begin = 0;
    double duration = 0;
    int times = 1;
    Ease ease = Ease::Linear;
    std::optional<Point> anchor;
    ActionStart start;
    Motion motion;
    bool isCall = false;
    // Set instead of erasing at once; shared with the copy that advance() walks, so a step stopped
    // by a callback is skipped in the same walk.
    bool over = false;

    bool isDrift() const {
        constexpr double shortestDriftMs = 10'000;
        return duration >= shortestDriftMs;
    }

    bool isSlowLoop() const {
        constexpr double shortestSlowLoopMs = 1000;
        return times == 0 && duration >= shortestSlowLoopMs;
    }
};

namespace {

double eased(Ease ease, double part) {
    switch (ease) {
    case Ease::In:
        return part * part;
    case Ease::Out:
        return part * (2 - part);
    case Ease::InOut:
        return part * part * (3 - 2 * part);
    case Ease::Overshoot:
        // Passes 1 before it settles there: a part of 0.5 gives 1.0875.
        return 1 + (part - 1) * (part - 1) * (2.7 * (part - 1) + 1.7);
    case Ease::Linear:
        break;
    }
    return part;
}

double toMilliseconds(double seconds) {
    // Rounded to microseconds, so that 0.1 s + 0.2 s ends exactly at the tick of 0.3 s.
    return seconds > 0 ? std::round(seconds * 1e6) / 1e3 : 0;
}

} // namespace

double ActionList::startOf(int64_t now, const ActionStep& step) {
    // Tags rise within a sequence, so one that does not exceed the last begins a new sequence,
    // whose steps must not wait for the old one's.
    if (!stepEnds_.empty() && step.tag <= stepEnds_.back().first)
        stepEnds_.clear();
    auto from = static_cast<double>(now);
    // If step 1 lasts 0.3 s, a step 2 that follows it with a start time of 0.1 s begins 400 ms
    // from now. A tag that is not found means no wait.
    for (const auto& [tag, end] : stepEnds_)
        if (tag == step.preActionTag)
            from = std::max(from, end);
    return from + toMilliseconds(step.start_time);
}

void ActionList::add(int64_t now, const ActionStep& step, ActionStart start, bool isCall) {
    auto action = std::make_shared<Action>();
    action->begin = startOf(now, step);
    action->duration = toMilliseconds(step.duration);
    // An endless step of no length has nothing left to do after its first run.
    action->times = step.times > 0 ? step.times : action->duration == 0 ? 1 : 0;
    action->ease = step.ease;
    action->anchor = step.anchor_point;
    action->start = std::move(start);
    action->isCall = isCall;
    // An endless step never ends, so a step that follows it never begins.
    stepEnds_.emplace_back(step.tag, action->times == 0 ? std::numeric_limits<double>::infinity()
                                                        : action->begin + action->duration * action->times);
    // Upper bound puts a step behind those with the same begin, so they run in the order they were
    // added.
    const auto place = std::ranges::upper_bound(actions_, action->begin, {}, [](auto& one) { return one->begin; });
    actions_.insert(place, std::move(action));
}

void ActionList::run(Action& action, Node& node, double now) {
    // The start waits until the step is due, so that it sees the node as earlier steps left it.
    // The exchange empties it, which keeps it from running twice.
    if (action.start) {
        node.anchor = action.anchor.value_or(node.anchor);
        action.motion = std::exchange(action.start, {})(node);
    }
    // The start itself may have stopped the steps or ended the node, so both are checked after it.
    if (!action.motion || action.over || !node.alive) {
        action.over = true;
        return;
    }
    const double runs = action.duration > 0 ? (now - action.begin) / action.duration : action.times;
    // A late frame still lands on the exact end: with two runs of 200 ms, 500 ms after the begin
    // gives 2.5 runs, and the motion gets run 1 and part 1. A step of no length ends here at once.
    if (action.times > 0 && runs >= action.times) {
        action.over = true;
        action.motion(action.times - 1, 1);
    } else {
        action.motion(std::floor(runs), eased(action.ease, runs - std::floor(runs)));
    }
}

bool ActionList::advance(Node& node, int64_t now) {
    // A step's callback may add or stop steps, so walk a copy: on the stack for the few steps that most nodes have.
    constexpr size_t fewSteps = 4;
    if (actions_.size() <= fewSteps) {
        std::array<std::shared_ptr<Action>, fewSteps> copy;
        std::ranges::copy(actions_, copy.begin());
        walk(std::span(copy.data(), actions_.size()), node, now);
    } else {
        const std::vector copy(actions_);
        walk(copy, node, now);
    }
    std::erase_if(actions_, [](const auto& action) { return action->over; });
    return !actions_.empty();
}

void ActionList::walk(std::span<const std::shared_ptr<Action>> actions, Node& node, int64_t now) {
    for (const auto& action : actions) {
        // The list is sorted by begin, so no later step is due either.
        if (!node.alive || action->begin > static_cast<double>(now))
            break;
        if (action->over)
            continue;
        const bool wasShown = node.isShown();
        // Taken before the step runs, to tell afterwards whether it moved the node or only changed
        // its look.
        const Affine place = node.toParent();
        run(*action, node, static_cast<double>(now));
        if (!wasShown && !node.isShown())
            continue;
        // A glow that comes and goes looks smooth at few frames; a thing that turns or bobs does not.
        stage().moved(node, action->isDrift() || (action->isSlowLoop() && node.toParent() == place));
    }
}

// Endless steps and long drifts do not count; a step due within 200 ms already does.
bool ActionList::isBusy(int64_t now) const {
    constexpr int64_t soonMs = 200;
    return std::ranges::any_of(actions_, [now](const auto& action) {
        return action->times > 0 && !action->isDrift() && action->begin <= static_cast<double>(now + soonMs);
    });
}

void ActionList::stopAll() {
    for (const auto& action : actions_)
        action->over = true;
    // Steps added from now on must not wait for the ends of stopped ones.
    stepEnds_.clear();
}

void ActionList::dropCalls() {
    for (const auto& action : actions_)
        action->over = action->over || action->isCall;
}

} // namespace host
