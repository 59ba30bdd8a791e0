/*
 * Sets how scene nodes answer touches, by writing flags, handlers and drag settings to the node
 * that the stage finds for an id. Where it finds none, the value is dropped without a report, so a
 * node has to exist before it is set up. The focus belongs to the stage's touch input instead, and
 * the reachable box is only read.
 */
#include "host/bridge/buttons.h"
#include "host/bridge/focus.h"
#include "host/scene/stage.h"

using namespace host;

namespace {

// T is deduced from both the field and the value, so the two types must match exactly. Setting a
// field again replaces what it held.
template <class T>
void setHandler(NodeId id, T Handlers::*field, T value) {
    if (Node* node = stage().find(id))
        node->handlers().*field = std::move(value);
}

template <class T>
void setDrag(NodeId id, T CellDrag::*field, T value) {
    if (Node* node = stage().find(id))
        node->handlers().drag.*field = std::move(value);
}

} // namespace

void CQZSpriteTouchable(NodeId node, bool touchable) {
    if (Node* found = stage().find(node))
        found->touchable = touchable;
}

void CQZEnbaleTouchsChildren(NodeId node, bool touchable) {
    if (Node* found = stage().find(node))
        found->childrenTouchable = touchable;
}

void CQZSpriteSwallowTouches(NodeId node) {
    if (Node* found = stage().find(node))
        found->swallow = Swallow::Box;
}

void CQZSpriteSetTapHandler(NodeId node, NodeHandler onTap) {
    setHandler(node, &Handlers::tap, std::move(onTap));
}

void CQZSpriteSetTouchBinginHander(NodeId node, NodeHandler onTouchBegan) {
    setHandler(node, &Handlers::touchBegan, std::move(onTouchBegan));
}

void CQZSpriteSetTouchEndHandler(NodeId node, NodeHandler onTouchEnded) {
    setHandler(node, &Handlers::touchEnded, std::move(onTouchEnded));
}

void CQZSetCellAllowLongTouch(NodeId cell, bool allowed) {
    setHandler(cell, &Handlers::longTouchTaps, allowed);
}

void CQZSetCellAllowMove(NodeId cell, bool allowed) {
    setDrag(cell, &CellDrag::allowed, allowed);
}

void CQZSetCellMovePickUPCall(NodeId cell, std::function<NodeId(NodeId)> pickUp) {
    setDrag(cell, &CellDrag::pickUp, std::move(pickUp));
}

void CQZSetCellMoveCall(NodeId cell, std::function<void(NodeId, NodeId)> drop) {
    setDrag(cell, &CellDrag::drop, std::move(drop));
}

void CQZSetCellMoveScene(NodeId cell, NodeId scene) {
    setDrag(cell, &CellDrag::scene, scene);
}

// Appends where the other setters replace, so naming the same target twice lists it twice.
void CQZSetCellTarget(NodeId cell, NodeId target) {
    if (Node* node = stage().find(cell))
        node->handlers().drag.targets.push_back(target);
}

std::optional<Rect> CQZSpriteGetReachableBox(NodeId node) {
    return reachableBox(node);
}

// Stored without a lookup, so an id that the stage cannot find is accepted too.
void CQZSetTouchFocus(NodeId node) {
    stage().touch.focus = node;
}

void CQZOnNodeTapped(NodeId node, NodeHandler watcher) {
    setHandler(node, &Handlers::tapWatcher, std::move(watcher));
}
