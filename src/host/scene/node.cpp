/*
 * Holds the parts of a node that do not depend on its kind: its transform, its place in the tree,
 * its opacity and its callbacks. Transforms are worked out anew from the fields at each call, up
 * through the parents, so nothing has to be invalidated when a field changes.
 */
#include "host/scene/node.h"

#include "host/scene/geometry.h"

#include <cmath>
#include <numbers>

namespace host {

// Creates the set on first use. Code that just wants to look should call handlersIfAny(), which
// allocates nothing.
Handlers& Node::handlers() {
    if (!handlers_)
        handlers_ = std::make_unique<Handlers>();
    return *handlers_;
}

Affine Node::toParent() const {
    Affine transform{.a = scale.x, .d = scale.y};
    if (rotation != 0) {
        const double radians = rotation * std::numbers::pi / 180;
        const double cosine = std::cos(radians);
        const double sine = std::sin(radians);
        // Positive degrees turn clockwise with y upwards: at 90 the point (1, 0) goes to (0, -1).
        transform = {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y};
    }
    // `transform` has no translation yet, so apply() only scales and turns the anchor's offset.
    // Subtracting it makes the anchor land on the position.
    const Point origin = position + shake - transform.apply({anchor.x * size.width, anchor.y * size.height});
    transform.tx = origin.x;
    transform.ty = origin.y;
    if (squeeze == 1)
        return transform;
    // Shifts the shrunken content so that its centre stays put: 100 by 40 with squeeze 0.9 is
    // inset by (5, 2).
    const Point inset = size.centre() * (1 - squeeze);
    return transform * Affine{squeeze, 0, 0, squeeze, inset.x, inset.y};
}

Affine Node::toCanvas() const {
    return parent ? parent->toCanvas() * toParent() : toParent();
}

bool Node::isShown() const {
    return visible && (!parent || parent->isShown());
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->isWithin(ancestor));
}

void Node::setOpacity(uint8_t opacity, bool inherited) {
    // Descendants get the same value, not a product: 128 on a parent leaves a child at 128, not
    // 64.
    takeOpacity(opacity, inherited);
    for (Node* child : children)
        child->setOpacity(opacity, true);
}

void Node::namePictures(std::vector<std::string>& names) const {
    if (std::string picture = shownPicture(); !picture.empty())
        names.push_back(std::move(picture));
}

Rect Node::drawnBounds(const Affine& transform) const {
    return boundsOf(box(), transform);
}

bool Node::takesTouches() const {
    return handlers_ && (handlers_->tap || handlers_->touchBegan || handlers_->drag.allowed);
}

void Node::tapped(Point) {
    if (handlers_)
        invoke(handlers_->tap, id);
}

void invoke(NodeHandler handler, NodeId node) { // NOLINT(performance-unnecessary-value-param)
    if (handler)
        handler(node);
}

} // namespace host
