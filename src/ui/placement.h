#pragma once

#include <optional>

#include "host/bridge/types.h"

/// Where a new node goes. Every options struct of the toolkit begins with these four members, in this order.
struct Placement {
    Point at;
    Point anchor = Anchor::centre;
    int z = 0;
    std::optional<int> tag;
};

/// The placement with which an options struct begins.
template <class Options>
Placement placementOf(const Options& options) {
    return {options.at, options.anchor, options.z, options.tag};
}

/// Anchors and positions a node, and adds it to the parent when there is one. Returns the node.
NodeId _uiPlace(NodeId parent, NodeId node, const Placement& placement);

/// A point of a node's box, for placing its children: `pointOf(cell, Anchor::left) + Point{3, 0}`.
Point pointOf(NodeId node, Point anchor);

/// The middle of a node's box.
Point centreOf(NodeId node);

/// Gives a container its size, then places it.
void QZSetParentAndSize(NodeId parent, NodeId node, Size size, const Placement& placement);

/// The straight-line distance.
double QZRenderGetDistanceIn2Point(Point from, Point to);

/// The direction in degrees, clockwise from straight up, from -90 to below 270; 0 for equal points.
double QZRenderGetAngleIn2Point(Point from, Point to);

/// Puts a node's scaled box against the window's edge or corner that `side` names. The offset leads away from an
/// edge, and right or up along a middle.
void alignToWindow(NodeId node, Point side, Point offset = {});

// clang-format off
inline void QZRenderAlignLeftTopNew(NodeId node, Point offset = {}) { alignToWindow(node, Anchor::topLeft, offset); }
inline void QZRenderAlignLeftMiddleNew(NodeId node, Point offset = {}) { alignToWindow(node, Anchor::left, offset); }
inline void QZRenderAlignLeftBottomNew(NodeId node, Point offset = {}) { alignToWindow(node, Anchor::bottomLeft, offset); }
inline void QZRenderAlignBottomNew(NodeId node, Point offset = {}) { alignToWindow(node, Anchor::bottom, offset); }
inline void QZRenderAlignRightBottomNew(NodeId node, Point offset = {}) { alignToWindow(node, Anchor::bottomRight, offset); }
inline void QZRenderAlignRightMiddleNew(NodeId node, Point offset = {}) { alignToWindow(node, Anchor::right, offset); }
inline void QZRenderAlignRightTopNew(NodeId node, Point offset = {}) { alignToWindow(node, Anchor::topRight, offset); }
inline void QZRenderAlignTopMiddleNew(NodeId node, Point offset = {}) { alignToWindow(node, Anchor::top, offset); }
inline void QZRenderAlignCenterNew(NodeId node, Point offset = {}) { alignToWindow(node, Anchor::centre, offset); }
// clang-format on
