/*
 * Carries out the game's calls on nodes, which are named by id and looked up on the stage each
 * time. A call whose id finds no node does nothing or returns a default. Plain fields go through
 * get() and set(), while changes to the tree go through the stage's attach and destroy calls.
 * Calls that need a certain kind of node, such as a Picture, ask find() for that kind and skip
 * others.
 */
#include "host/bridge/nodes.h"

#include "base/format.h"
#include "host/bridge/ornaments.h"
#include "host/scene/geometry.h"
#include "host/scene/picture.h"
#include "host/scene/stage.h"

#include <algorithm>
#include <utility>

using namespace host;

namespace {

// A node that draws nothing and exists to run a callback on each frame. advance() keeps returning
// true, so the calls go on for as long as the node lives.
class Updater : public Node {
public:
    explicit Updater(NodeHandler onFrame) : onFrame_(std::move(onFrame)) {}

    bool advance(int64_t) override {
        invoke(onFrame_, id);
        return true;
    }

private:
    NodeHandler onFrame_;
};

template <class T>
T get(NodeId id, T Node::*field, T absent = {}) {
    // A missing node gives `absent`, which is the type's default value unless the caller passes
    // another. Callers that need a different answer must pass it, as the tag and scale getters do.
    const Node* node = stage().find(id);
    return node ? node->*field : absent;
}

/// Screens set the same value frame after frame; that must not count as a change.
template <class T>
void set(NodeId id, T Node::*field, T value) {
    // The comparison needs `!=` on the field's type, and on equal values neither the field nor the
    // redraw state is touched.
    if (Node* node = stage().find(id); node && node->*field != value) {
        node->*field = value;
        stage().redraw(*node);
    }
}

void setGray(Node& node, bool gray, bool withChildren) {
    if (std::exchange(node.paint.grey, gray) != gray)
        stage().redraw();
    // The children are visited even when this node already had the wanted value, since theirs may
    // differ.
    if (withChildren)
        for (Node* child : node.children)
            setGray(*child, gray, true);
}

uint8_t toOpacity(int value) {
    // Clamping comes before the cast, which would otherwise wrap: 300 becomes 255 here, not 44,
    // and -5 becomes 0.
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

} // namespace

NodeId CQZSpriteNew(bool gray) {
    auto& node = stage().make<Picture>();
    node.paint.grey = gray;
    return node.id;
}

NodeId CQZSpritePictureCreate(const std::string& path, Point anchor) {
    auto& node = stage().make<Picture>();
    node.load(path);
    node.anchor = anchor;
    return node.id;
}

void CQZSpriteLoadFrame(NodeId node, const std::string& path, std::optional<Rect> part) {
    if (auto* picture = stage().find<Picture>(node))
        picture->load(path, part);
}

void CQZSpriteLoadFrames(NodeId node, const std::string& pattern, int first, int last) {
    std::vector<std::string> frames;
    // Both ends are included: 1 to 3 gives three names, and a `last` below `first` gives an empty
    // list.
    for (int number = first; number <= last; ++number)
        frames.push_back(formatText(pattern, number));
    if (auto* picture = stage().find<Picture>(node))
        picture->loadFrames(std::move(frames));
}

void CQZSpritePauseAt(NodeId node, int frame) {
    if (auto* picture = stage().find<Picture>(node))
        picture->pauseAt(static_cast<size_t>(frame));
}

void CQZSpritePlayWith(NodeId node, double secondsPerFrame) {
    if (auto* picture = stage().find<Picture>(node))
        picture->play(secondsPerFrame, false);
}

void CQZPlayOnceAndRemove(NodeId node, double secondsPerFrame) {
    // Differs from CQZSpritePlayWith just in the flag, which asks play() for a single run that
    // ends with the node's removal.
    if (auto* picture = stage().find<Picture>(node))
        picture->play(secondsPerFrame, true);
}

NodeId CQZCreateNineSlice(Point at, Point anchor, Size size, const std::string& path) {
    auto& node = stage().make<NineSlice>(path);
    node.position = at;
    node.anchor = anchor;
    node.size = size;
    return node.id;
}

NodeId CQZCreateNineSliceWithFrameName(Point at, Point anchor, Size size, const std::string& frameName) {
    return CQZCreateNineSlice(at, anchor, size, "frames/" + frameName);
}

NodeId CQZCreateColorBox(Size size, Rgb colour, int opacity) {
    auto& node = stage().make<ColourBox>();
    node.size = size;
    // A box has no picture to multiply, so the tint is its colour. The other paint fields keep
    // their defaults.
    node.paint = {.tint = colour, .opacity = toOpacity(opacity)};
    return node.id;
}

NodeId CQZCreateUpdate(NodeHandler onFrame) {
    const auto& node = stage().make<Updater>(std::move(onFrame));
    // Without wake() the new node's advance() would not be called; after the first call its return
    // value keeps it going.
    stage().wake(node);
    return node.id;
}

void CQZAddSpriteToSprite(NodeId parent, NodeId child, int z, std::optional<int> tag) {
    Node* parentNode = stage().find(parent);
    Node* childNode = stage().find(child);
    // Both nodes must exist before either is touched, so a stale id on one side leaves the other
    // where it was.
    if (!parentNode || !childNode)
        return;
    stage().attach(*parentNode, *childNode, z);
    // Without a tag the child keeps the one it has, which lets CQZSpriteReSetZorder attach a node
    // again without losing it.
    childNode->tag = tag.value_or(childNode->tag);
}

void CQZSpriteDelete(NodeId node) {
    if (Node* found = stage().find(node))
        stage().destroy(*found);
}

void CQZRemoveAllChild(NodeId node) {
    if (Node* found = stage().find(node))
        stage().destroyChildren(*found);
}

void CQZRemoveChildByTag(NodeId parent, int tag) {
    // Removes one child at most. Where several share the tag, the others stay.
    CQZSpriteDelete(CQZGetSpriteByTag(parent, tag));
}

void CQZsetNodeDestructor(NodeId node, NodeHandler destructor) {
    if (Node* found = stage().find(node))
        found->handlers().destructor = std::move(destructor);
}

void CQZOnNodeDestroyed(NodeId node, NodeHandler watcher) {
    if (Node* found = stage().find(node))
        found->handlers().watchers.push_back(std::move(watcher));
}

bool CQZSpriteExists(NodeId node) {
    // A node that is not found gives the default of bool, which is false.
    return get(node, &Node::alive);
}

NodeId CQZSpriteGetParent(NodeId node) {
    const Node* parent = get(node, &Node::parent);
    return parent ? parent->id : NodeId{};
}

NodeId CQZGetSpriteByTag(NodeId parent, int tag) {
    // Looks at direct children, not deeper. Since they are sorted by z, a shared tag finds the
    // child with the lowest z, and among equals the one added first.
    if (const Node* found = stage().find(parent))
        for (const Node* child : found->children)
            if (child->tag == tag)
                return child->id;
    return {};
}

void CQZSpriteSetTag(NodeId node, int tag) {
    set(node, &Node::tag, tag);
}

int CQZSpriteGetTag(NodeId node) {
    return get(node, &Node::tag, noTag);
}

void CQZSpriteReSetZorder(NodeId node, int z) {
    // Attaching again under the same parent puts the node at its new place in the child order,
    // which merely writing `z` would not do.
    CQZAddSpriteToSprite(CQZSpriteGetParent(node), node, z);
}

void CQZSetSpritePosition(NodeId node, Point at) {
    set(node, &Node::position, at);
}

Point CQZGetSpritePosition(NodeId node) {
    return get(node, &Node::position);
}

void CQZSetSpriteAnchorPoint(NodeId node, Point anchor) {
    set(node, &Node::anchor, anchor);
}

Point CQZGetSpriteAnchorPoint(NodeId node) {
    return get(node, &Node::anchor);
}

void CQZSpriteAlignZero(NodeId node) {
    // With the anchor at the bottom left and the position at zero, the node's bottom left corner
    // lies on its parent's origin.
    CQZSetSpriteAnchorPoint(node, Anchor::bottomLeft);
    CQZSetSpritePosition(node, {});
}

void CQZSpriteSetContentSize(NodeId node, Size size) {
    set(node, &Node::size, size);
}

Size CQZGetSpriteConSize(NodeId node) {
    return get(node, &Node::size);
}

double CQZSpriteWidth(NodeId node) {
    return CQZGetSpriteConSize(node).width;
}

double CQZSpriteHeight(NodeId node) {
    return CQZGetSpriteConSize(node).height;
}

Rect CQZSpriteGetWorldBox(NodeId node) {
    const Node* found = stage().find(node);
    // For a turned node this is the upright rectangle around it, which is larger than the node. It
    // is not cut to the canvas or to clipping ancestors.
    return found ? boundsOf(found->box(), found->toCanvas()) : Rect{};
}

void CQZSpriteSetScale(NodeId node, double scale) {
    CQZSpriteSetScale(node, scale, scale);
}

void CQZSpriteSetScale(NodeId node, double horizontal, double vertical) {
    set(node, &Node::scale, {horizontal, vertical});
}

double CQZSpriteGetScale(NodeId node) {
    // Reports the horizontal scale alone, so after a call with two different factors the vertical
    // one is not seen. A missing node counts as unscaled.
    return get(node, &Node::scale, {1, 1}).x;
}

void CQZSetRotate(NodeId node, double degrees) {
    set(node, &Node::rotation, degrees);
}

double CQZGetRotate(NodeId node) {
    return get(node, &Node::rotation);
}

void CQZSpriteFlipX(NodeId node, bool flipped) {
    set(node, &Node::flipX, flipped);
}

void CQZSpriteFlipY(NodeId node, bool flipped) {
    set(node, &Node::flipY, flipped);
}

void CQZSpriteMarkOrnament(NodeId node) {
    set(node, &Node::ornament, true);
}

void CQZSpriteVisible(NodeId node, bool visible) {
    set(node, &Node::visible, visible);
}

bool CQZSpriteIsVisible(NodeId node) {
    return get(node, &Node::visible);
}

void CQZSetSpriteOpacity(NodeId node, int opacity) {
    if (Node* found = stage().edit(node))
        found->setOpacity(toOpacity(opacity));
}

int CQZGetSpriteOpacity(NodeId node) {
    // A missing node reads as a default Paint, so the answer is 255, not 0.
    return get(node, &Node::paint).opacity;
}

void CQZSpriteSetColor(NodeId node, Rgb tint) {
    // The whole paint is copied, changed and written back, so that set() can compare it and the
    // opacity, grey and blend stay as they were. For a missing node the default paint read here is
    // dropped by set().
    Paint paint = get(node, &Node::paint);
    paint.tint = tint;
    set(node, &Node::paint, paint);
}

void CQZSetSpriteGray(NodeId node, bool gray, bool withChildren) {
    if (Node* found = stage().find(node))
        setGray(*found, gray, withChildren);
}

bool CQZSpriteIsGray(NodeId node) {
    return get(node, &Node::paint).grey;
}

void CQZSpriteSetAdditive(NodeId node, bool additive) {
    // Switching off returns to normal blending; the children's blend is left alone.
    if (Node* found = stage().edit(node))
        found->paint.blend = additive ? Blend::Additive : Blend::Normal;
}
