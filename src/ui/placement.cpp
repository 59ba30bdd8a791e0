/*
 * Places nodes and does the geometry for it. `_uiPlace` is the common last step for new nodes,
 * while `alignToWindow` moves an existing node by its anchor, size and scale.
 */
#include "ui/placement.h"

#include <cmath>
#include <numbers>

#include "core/metrics.h"
#include "host/bridge/nodes.h"

NodeId _uiPlace(NodeId parent, NodeId node, const Placement& placement) {
    CQZSetSpriteAnchorPoint(node, placement.anchor);
    CQZSetSpritePosition(node, placement.at);
    if (placement.tag)
        CQZSpriteSetTag(node, *placement.tag);
    if (parent)
        CQZAddSpriteToSprite(parent, node, placement.z, placement.tag);
    return node;
}

Point pointOf(NodeId node, Point anchor) {
    // The result is in the node's own unscaled coordinates, the ones its children are placed in.
    const Size size = CQZGetSpriteConSize(node);
    return {size.width * anchor.x, size.height * anchor.y};
}

Point centreOf(NodeId node) {
    return pointOf(node, Anchor::centre);
}

void QZSetParentAndSize(NodeId parent, NodeId node, Size size, const Placement& placement) {
    CQZSpriteSetContentSize(node, size);
    _uiPlace(parent, node, placement);
}

double QZRenderGetDistanceIn2Point(Point from, Point to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

double QZRenderGetAngleIn2Point(Point from, Point to) {
    if (from == to)
        return 0;
    const Point way = to - from;
    // With x before y, `atan2` measures clockwise from straight up: {1, 0} gives 90. Down-left
    // {-1, -1} gives -135 and is turned to 225, while up-left {-1, 1} stays -45.
    const double degrees = std::atan2(way.x, way.y) * 180 / std::numbers::pi;
    return way.x < 0 && way.y < 0 ? degrees + 360 : degrees;
}

void alignToWindow(NodeId node, Point side, Point offset) {
    const Point anchor = CQZGetSpriteAnchorPoint(node);
    // The way from the named side to the anchor. A 100x50 node at scale 2, anchored at its centre
    // and put at the top right, gets {-100, -50}.
    const Point toAnchor = (pointOf(node, anchor) - pointOf(node, side)) * CQZSpriteGetScale(node);
    const Point reference = globalWinLeftBottom + Point{globalWinSize.width * side.x, globalWinSize.height * side.y};
    const Point inwards{side.x == 1 ? -offset.x : offset.x, side.y == 1 ? -offset.y : offset.y};
    CQZSetSpritePosition(node, reference + inwards + toAnchor);
}
