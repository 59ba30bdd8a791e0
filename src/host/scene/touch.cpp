/*
 * Turns finger and wheel input into presses, taps, scrolls and carried nodes. A press is
 * hit-tested once, and that hit steers the gesture until a drag, a lift or a cancel settles it.
 * Nodes are remembered by id and looked up again at each step, since a handler may destroy them. A
 * gesture ends in finish(), whether by a lift, a cancel or a long touch.
 */
#include "host/scene/touch.h"

#include "host/scene/geometry.h"
#include "host/scene/stage.h"

#include <utility>

namespace host {

namespace {

/// How far a finger may wander and still tap.
constexpr double tapSlop = 14;
constexpr int64_t longTouchMs = 600;
/// The stretch of a drag's end from which its speed is taken.
constexpr int64_t trailMs = 100;
constexpr int carriedZ = 1'000'000;

/// True when the search is over.
bool search(Node& node, const Affine& parent, Point at, bool inert, Hit& hit) {
    if (!node.visible)
        return false;
    // Goes front to back, the reverse of the drawing order: children with z of 0 or more, the node
    // itself, then those below 0.
    const Affine transform = parent * node.toParent();
    const auto local = unapply(transform, at);
    const bool inside = local && node.box().contains(*local);
    if (node.clips && !inside)
        return false;
    // Parents are listed before their children, so whoever wants the innermost scroller first
    // reads the list backwards. An entry stays even if the search goes on past its node.
    if (!inert && node.touchable && local && node.scroller() && node.scroller()->takesDragAt(*local))
        hit.scrollers.push_back(node.id);

    // Inert nodes can be neither target nor scroller, yet they still swallow touches.
    const bool childrenInert = inert || !node.childrenTouchable;
    auto child = node.children.rbegin();
    for (; child != node.children.rend() && (*child)->z >= 0; ++child)
        if (search(**child, transform, at, childrenInert, hit))
            return true;
    if (inside && !inert && node.touchable && node.takesTouches()) {
        hit.target = node.id;
        return true;
    }
    const bool swallows = node.swallow == Swallow::Everywhere || (node.swallow == Swallow::Box && inside);
    // A panel hides what is behind it; a pop box, which is invisible, lets its rear children have their turn.
    if (!swallows || node.swallow == Swallow::Everywhere)
        for (; child != node.children.rend(); ++child)
            if (search(**child, transform, at, childrenInert, hit))
                return true;
    if (swallows)
        hit.blocker = node.id;
    return swallows;
}

Scroller* scrollerOf(NodeId id) {
    Node* node = stage().find(id);
    return node ? node->scroller() : nullptr;
}

const Handlers* handlersOf(NodeId id) {
    const Node* node = stage().find(id);
    return node ? node->handlersIfAny() : nullptr;
}

// While the busy indicator exists, only the MsgBox layer can be hit; a miss there is blocked by
// the indicator.
Hit unfocusedHit(Point at) {
    Hit hit;
    if (!stage().find(stage().busyIndicator))
        search(stage().root(), {}, at, false, hit);
    else if (!search(stage().layer(Layer::MsgBox), {}, at, false, hit))
        hit.blocker = stage().busyIndicator;
    return hit;
}

// Must not go through hitTest(), which asks reachableBox() and so would come back here without
// end.
bool landsWithin(Point at, const Node& node) {
    const Node* target = stage().find(unfocusedHit(at).target);
    return target && target->isWithin(node);
}

} // namespace

Hit hitTest(Point at) {
    const NodeId focus = stage().touch.focus;
    // A focus that cannot be reached is ignored, so it never locks out the rest of the screen. One
    // in force lists no scrollers, so nothing scrolls meanwhile.
    if (!reachableBox(focus))
        return unfocusedHit(at);
    return landsWithin(at, *stage().find(focus)) ? Hit{.target = focus} : Hit{.blocker = focus};
}

std::optional<Rect> reachableBox(NodeId id) {
    const Node* node = stage().find(id);
    if (!node || !node->touchable || !node->takesTouches())
        return std::nullopt;
    const Rect whole = boundsOf(node->box(), node->toCanvas());
    Rect shown = intersection(whole, wholeCanvas);
    for (const Node* ancestor = node->parent; ancestor; ancestor = ancestor->parent)
        if (ancestor->clips)
            shown = intersection(shown, boundsOf(ancestor->box(), ancestor->toCanvas()));
    // The centre decides. On a canvas starting at x 0, a box from -40 to 60 has its centre at 10
    // and yields 0 to 60; one from -60 to 40 yields nothing.
    return landsWithin(whole.centre(), *node) && shown.contains(whole.centre()) ? std::optional(shown) : std::nullopt;
}

void TouchInput::began(Point at) {
    cancel();
    if (!enabled)
        return;
    hit_ = hitTest(at);
    phase_ = Phase::Pressing;
    origin_ = last_ = at;
    beganAt_ = stage().now();
    trail_ = {{beganAt_, at}};
    // A scroller whose hold() returns true takes the target away: this touch can still scroll, but
    // presses and taps nothing.
    for (const NodeId id : hit_.scrollers)
        if (scrollerOf(id)->hold())
            hit_.target = {};
    setPressed(true);
    if (const Handlers* handlers = handlersOf(hit_.target))
        invoke(handlers->touchBegan, hit_.target);
}

void TouchInput::moved(Point at) {
    if (phase_ == Phase::Up)
        return;
    if (!enabled)
        return cancel();
    if (phase_ == Phase::Pressing && length(at - origin_) > tapSlop)
        beginDrag(at);
    if (phase_ == Phase::Pressing)
        return;
    // last_ is still the origin on a drag's first step, so the slop is not lost: from 100 to 120
    // the scroller gets all 20.
    if (Scroller* scroller = scrollerOf(scroller_))
        scroller->dragBy(at - last_);
    carryTo(at);
    last_ = at;
    trail_.emplace_back(stage().now(), at);
    // Two samples always stay, however old, so that a speed can be taken.
    while (trail_.size() > 2 && trail_.front().first < stage().now() - trailMs)
        trail_.pop_front();
}

void TouchInput::beginDrag(Point at) {
    setPressed(false);
    // Stays Spent if nothing takes the drag; the finger then does nothing more, and its lift is no
    // tap.
    phase_ = Phase::Spent;
    if (const Handlers* handlers = handlersOf(hit_.target); handlers && handlers->drag.allowed)
        return pickUp();
    for (auto id = hit_.scrollers.rbegin(); id != hit_.scrollers.rend(); ++id) {
        if (const Scroller* scroller = scrollerOf(*id); scroller && scroller->followsDrag(at - origin_)) {
            scroller_ = *id;
            phase_ = Phase::Scrolling;
            return;
        }
    }
}

void TouchInput::pickUp() {
    // A copy, as the callback may destroy the node that holds the handlers.
    const CellDrag drag = handlersOf(hit_.target)->drag;
    phase_ = Phase::Carrying;
    carried_ = drag.pickUp ? drag.pickUp(hit_.target) : NodeId{};
    if (Node* carried = stage().find(carried_)) {
        Node* scene = stage().find(drag.scene);
        stage().attach(scene ? *scene : stage().layer(Layer::MsgText), *carried, carriedZ);
        carried->anchor = Anchor::centre;
    }
}

void TouchInput::carryTo(Point at) const {
    if (Node* carried = stage().edit(carried_); carried && carried->parent)
        carried->position = unapply(carried->parent->toCanvas(), at).value_or(at);
}

void TouchInput::drop(bool landed) {
    CQZSpriteDelete(std::exchange(carried_, {}));
    const Handlers* handlers = handlersOf(hit_.target);
    if (!handlers || !handlers->drag.drop)
        return;
    const CellDrag drag = handlers->drag;
    NodeId under;
    // Where targets overlap, the last one listed wins. A cancelled drag still calls drop, with an
    // empty id.
    for (const NodeId target : drag.targets)
        if (landed && CQZSpriteGetWorldBox(target).contains(last_))
            under = target;
    drag.drop(hit_.target, under);
}

void TouchInput::ended(Point at) {
    // The lift adds a sample, so a finger that rests before lifting flings nothing: at x 300 at 40
    // ms and still there at 240 ms, the speed is 0.
    moved(at);
    finish(enabled);
}

void TouchInput::cancel() {
    finish(false);
}

void TouchInput::finish(bool lifted) {
    // The phase is reset before any handler runs, so a handler that cancels the touch finds it
    // already over.
    const Phase phase = std::exchange(phase_, Phase::Up);
    if (phase == Phase::Up)
        return;
    setPressed(false);
    const NodeId dragged = std::exchange(scroller_, {});
    // All scrollers under the press are released, but only the dragged one gets a speed, and none
    // after a cancel.
    for (const NodeId id : hit_.scrollers)
        if (Scroller* scroller = scrollerOf(id))
            scroller->release(lifted && id == dragged ? velocity() : Point{});
    if (phase == Phase::Carrying)
        drop(lifted);
    if (const Handlers* handlers = handlersOf(hit_.target))
        invoke(handlers->touchEnded, hit_.target);
    // Since the finger came down, a box may have opened over the node, or the node may have been switched off.
    if (phase != Phase::Pressing || !lifted || hitTest(origin_).target != hit_.target)
        return;
    if (const Handlers* handlers = handlersOf(hit_.target))
        invoke(handlers->tapWatcher, hit_.target);
    if (Node* target = stage().find(hit_.target))
        target->tapped(unapply(target->toCanvas(), origin_).value_or(Point{}));
}

void TouchInput::advance() {
    const Handlers* handlers = phase_ == Phase::Pressing ? handlersOf(hit_.target) : nullptr;
    // The tap comes while the finger is still down; the phase is then Up, so its later moves and
    // lift are ignored.
    if (handlers && handlers->longTouchTaps && stage().now() - beganAt_ >= longTouchMs)
        finish(enabled);
}

void TouchInput::turnWheel(Point at, double notches) const {
    if (!enabled || isDown())
        return;
    const Hit hit = hitTest(at);
    for (auto id = hit.scrollers.rbegin(); id != hit.scrollers.rend(); ++id)
        if (scrollerOf(*id)->turnWheel(notches))
            return;
}

void TouchInput::setPressed(bool pressed) const {
    if (Node* target = stage().edit(hit_.target))
        target->setPressed(pressed);
}

Point TouchInput::velocity() const {
    const auto& [since, from] = trail_.front();
    const int64_t elapsed = stage().now() - since;
    // In units per second: from 300 to 250 in 100 ms is -50 * 10 = -500. No elapsed time gives
    // zero instead of a division by zero.
    return elapsed > 0 ? (last_ - from) * (1000.0 / static_cast<double>(elapsed)) : Point{};
}

} // namespace host
