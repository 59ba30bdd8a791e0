/*
 * Walks the node tree in drawing order to list what shows on the canvas, and probes with hitTest()
 * whether a tap would get to a listed node. A sighting holds an id and a box, not a node pointer,
 * so tapPointOf() looks the node up again and gives nothing when it is not found.
 */
#include "host/scene/inspect.h"

#include "host/scene/geometry.h"
#include "host/scene/stage.h"

#include <algorithm>

namespace host::scene {

namespace {

void collect(Node& node, const Affine& parent, Rect clip, std::vector<Sighting>& seen) {
    if (!node.visible)
        return;
    const Affine transform = parent * node.toParent();
    const Rect box = intersection(clip, boundsOf(node.box(), transform));
    // `clip` is a by-value parameter, so narrowing it here affects this node's subtree and not its
    // siblings. An empty clip ends the walk, as no child could show.
    if (node.clips && (clip = box).empty())
        return;
    auto child = node.children.begin();
    // Children with a negative z are drawn before their parent. Stopping at the first other child
    // relies on `children` being sorted by z; the loop at the end goes on from the same iterator.
    for (; child != node.children.end() && (*child)->z < 0; ++child)
        collect(**child, transform, clip, seen);

    // An opaque node over the whole canvas hides what was collected before it, its own rear
    // children included. It is added afterwards, so it stays in the list itself.
    if (node.swallow == Swallow::Everywhere && node.paint.opacity == 255 && node.drawnBounds(transform) == wholeCanvas)
        seen.clear();
    Sighting own{.node = node.id, .box = box};
    own.takesTouches = node.touchable && node.takesTouches();
    own.scrolls = node.scroller() != nullptr;
    if (!box.empty() && node.paint.opacity > 0) {
        own.text = node.shownText();
        own.picture = node.shownPicture();
    }
    if (!box.empty() && (own.takesTouches || own.scrolls || !own.text.empty() || !own.picture.empty()))
        seen.push_back(std::move(own));

    for (; child != node.children.end(); ++child)
        collect(**child, transform, clip, seen);
}

/// The node's place in the order of drawing: the child index at each level from the root, and then its own turn
/// between its rear and its front children.
std::vector<double> drawingOrder(const Node& node) {
    const auto rearChildren = std::ranges::count_if(node.children, [](const Node* child) { return child->z < 0; });
    // The half puts the node between two child indices. With two rear children, at 0 and 1, its
    // own turn is 1.5, before child 2; with none it is -0.5, before child 0. Vectors compare level
    // by level, so `<` means drawn earlier.
    std::vector<double> order{static_cast<double>(rearChildren) - 0.5};
    for (const Node* step = &node; step->parent; step = step->parent) {
        const auto& siblings = step->parent->children;
        order.insert(order.begin(), static_cast<double>(std::ranges::find(siblings, step) - siblings.begin()));
    }
    return order;
}

bool reaches(Point at, const Node& node) {
    const Node* target = stage().find(hitTest(at).target);
    if (!target)
        return false;
    // The button that it belongs to must get the tap. A caption that belongs to none may lie on top of one.
    for (const Node* owner = &node; owner; owner = owner->parent)
        if (owner->takesTouches())
            return owner == target;
    const bool catcherOfItsPanel =
        target->shownPicture().empty() && node.isWithin(*target->parent) && target->parent->parent != &stage().root();
    return catcherOfItsPanel || drawingOrder(*target) < drawingOrder(node);
}

} // namespace

std::vector<Sighting> sightings() {
    std::vector<Sighting> seen;
    collect(stage().root(), {}, wholeCanvas, seen);
    return seen;
}

std::optional<Point> tapPointOf(const Sighting& sighting) {
    const Node* node = stage().find(sighting.node);
    const Rect box = sighting.box;
    // The centre is tried first, then points toward the four sides, for a node that is partly
    // covered. A box at x = 100 with width 50 is probed at x = 125, 110 and 140.
    for (const Point part : {Point{0.5, 0.5}, {0.2, 0.5}, {0.8, 0.5}, {0.5, 0.2}, {0.5, 0.8}})
        if (const Point at{box.x + part.x * box.width, box.y + part.y * box.height}; node && reaches(at, *node))
            return at;
    return std::nullopt;
}

size_t nodeCount() {
    return stage().nodeCount();
}

} // namespace host::scene
