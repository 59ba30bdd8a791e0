#pragma once

#include "host/bridge/types.h"

#include <deque>
#include <optional>
#include <vector>

namespace host {

/// What lies under a point.
struct Hit {
    NodeId target;                 ///< the topmost node that takes touches
    NodeId blocker;                ///< without a target: the node that swallowed the touch
    std::vector<NodeId> scrollers; ///< the nodes that could take a drag, topmost first
};

/// Looks through the scene from the front. The busy indicator and the focus count; the touch lock does not.
Hit hitTest(Point at);

/// The part of the canvas in which a node shows, if a tap on its middle would reach it but for the focus.
std::optional<Rect> reachableBox(NodeId id);

/// Turns one finger's events into presses, taps, scrolling and drag and drop.
class TouchInput {
public:
    bool enabled = true;
    NodeId focus; ///< while this node can be reached, no other can

    void began(Point at);
    void moved(Point at);
    void ended(Point at);
    void cancel();
    void turnWheel(Point at, double notches) const;
    /// Notices a long touch.
    void advance();
    bool isDown() const { return phase_ != Phase::Up; }

private:
    enum class Phase { Up, Pressing, Scrolling, Carrying, Spent };

    void beginDrag(Point at);
    void pickUp();
    void carryTo(Point at) const;
    void drop(bool landed);
    void finish(bool lifted);
    void setPressed(bool pressed) const;
    Point velocity() const;

    Phase phase_ = Phase::Up;
    Hit hit_;
    NodeId scroller_;
    NodeId carried_;
    Point origin_;
    Point last_;
    int64_t beganAt_ = 0;
    std::deque<std::pair<int64_t, Point>> trail_;
};

} // namespace host
