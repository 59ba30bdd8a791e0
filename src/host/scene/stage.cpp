#include "host/scene/stage.h"

#include "host/bridge/clock.h"
#include "host/scene/geometry.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace host {

namespace {

constexpr Size missingPictureSize{64, 64};

uint64_t lastNodeNumber = 0;

std::unique_ptr<Stage>& currentStage() {
    // Never destroyed at exit: game state that outlives main may still make calls.
    static auto& current = *new std::unique_ptr<Stage>(std::make_unique<Stage>(nullptr));
    return current;
}

Rgb dimmedTint(Rgb tint) {
    return (tint >> 1 & 0x7F7F7F) + (tint >> 3 & 0x1F1F1F);
}

/// How deep below a layer a screen's backdrop is looked for.
constexpr int backdropDepth = 3;

/// How far beyond the canvas a node stands near enough to have its pictures kept decoded, or decoded ahead: a scroll
/// brings it in later than its pictures take to decode.
constexpr double reach = 320;
constexpr Rect withinReach{-reach, -reach, designSize.width + 2 * reach, designSize.height + 2 * reach};

/// Whether two rectangles touch; one with no area, as a node scaled to nothing, still has its place.
bool meets(Rect one, Rect other) {
    return one.x <= other.x + other.width && other.x <= one.x + one.width && one.y <= other.y + other.height &&
           other.y <= one.y + one.height;
}

/// Whether the node, or one near it in its subtree, paints over the whole canvas. Only a JPEG is known to be opaque.
bool hidesCanvas(const Node& node, const Affine& parent, int depth) {
    if (!node.visible)
        return false;
    const Affine transform = parent * node.toParent();
    const bool spansCanvas = transform.b == 0 && transform.c == 0 &&
                             intersection(boundsOf(node.box(), transform), wholeCanvas) == wholeCanvas;
    if (spansCanvas && node.paint.opacity == 255 && node.paint.blend != Blend::Additive &&
        node.shownPicture().ends_with(".jpg") && intersection(node.drawnBounds(transform), wholeCanvas) == wholeCanvas)
        return true;
    if (depth == 0 || (node.clips && !spansCanvas))
        return false;
    return std::ranges::any_of(node.children,
                               [&](const Node* child) { return hidesCanvas(*child, transform, depth - 1); });
}

/// Draws the tree back to front, setting the canvas's clip only when it changes. The pictures of a node that is out
/// of sight but within reach are decoded ahead, so that a scroll finds them ready.
class Painter {
public:
    Painter(Canvas& canvas, Media* media) : canvas_(canvas), media_(media) { canvas_.setClip(clipInForce_); }

    void paint(Node& node, const Affine& parent, Rect clip, bool dimmed) {
        if (!node.visible)
            return;
        const Affine transform = parent * node.toParent();
        if (node.clips)
            clip = intersection(clip, boundsOf(node.box(), transform));
        if (clip.empty())
            return;
        dimmed = dimmed || node.dimmed;
        auto child = node.children.begin();
        for (; child != node.children.end() && (*child)->z < 0; ++child)
            paint(**child, transform, clip, dimmed);
        paintOwn(node, transform, clip, dimmed);
        for (; child != node.children.end(); ++child)
            paint(**child, transform, clip, dimmed);
    }

private:
    void paintOwn(Node& node, Affine transform, Rect clip, bool dimmed) {
        const Rect bounds = node.drawnBounds(transform);
        if (intersection(bounds, clip).empty()) {
            prepareIfNear(node, bounds);
            return;
        }
        if (node.paint.opacity == 0)
            return;
        if (clip != clipInForce_)
            canvas_.setClip(clipInForce_ = clip);
        if (node.flipX)
            transform = transform * Affine{.a = -1, .tx = node.size.width};
        if (node.flipY)
            transform = transform * Affine{.d = -1, .ty = node.size.height};
        Paint paint = node.paint;
        if (dimmed)
            paint.tint = dimmedTint(paint.tint);
        node.draw({canvas_, transform, paint});
    }

    void prepareIfNear(const Node& node, Rect bounds) {
        if (!media_ || !meets(bounds, withinReach))
            return;
        names_.clear();
        node.namePictures(names_);
        for (const std::string& name : names_)
            media_->preparePictureAhead(name);
    }

    Canvas& canvas_;
    Media* media_;
    Rect clipInForce_ = wholeCanvas;
    std::vector<std::string> names_;
};

void collectPicturesInReach(const Node& node, const Affine& parent, std::vector<std::string>& names) {
    const Affine transform = parent * node.toParent();
    if (meets(node.drawnBounds(transform), withinReach))
        node.namePictures(names);
    for (const Node* child : node.children)
        collectPicturesInReach(*child, transform, names);
}

} // namespace

Stage::Stage(Media* media) : media_(media), root_(&make()), now_(media ? CQZUtilGetSysTick() : 0) {
    for (Node*& layer : layers_) {
        layer = &make();
        attach(*root_, *layer);
    }
    newborn_.clear();
}

Node& Stage::adopt(std::unique_ptr<Node> node) {
    node->id = NodeId(++lastNodeNumber);
    newborn_.push_back(node->id);
    return *nodes_.emplace(lastNodeNumber, std::move(node)).first->second;
}

Node* Stage::find(NodeId id) const {
    const auto found = nodes_.find(id.number());
    return found == nodes_.end() ? nullptr : found->second.get();
}

void Stage::detach(Node& node) {
    if (!node.parent)
        return;
    auto& siblings = node.parent->children;
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), &node).base() - 1);
    node.parent = nullptr;
}

void Stage::attach(Node& parent, Node& child, int z) {
    if (!child.alive || parent.isWithin(child))
        return;
    detach(child);
    child.parent = &parent;
    child.z = z;
    parent.children.insert(std::ranges::upper_bound(parent.children, z, {}, &Node::z), &child);
    redraw();
}

void Stage::destroy(Node& node) {
    if (!node.alive || std::ranges::count(layers_, &node) > 0)
        return;
    node.alive = false;
    detach(node);
    redraw();
    if (node.handlersIfAny()) {
        for (const NodeHandler& watcher : std::exchange(node.handlers().watchers, {}))
            invoke(watcher, node.id);
        invoke(std::exchange(node.handlers().destructor, {}), node.id);
    }
    while (!node.children.empty())
        destroy(*node.children.back());
    destroyed_.push_back(std::move(nodes_.extract(node.id.number()).mapped()));
}

void Stage::destroyChildren(Node& node) {
    // What a destructor adds meanwhile stays: it belongs to whatever comes next.
    const std::vector<Node*> children = node.children;
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if ((*child)->parent == &node)
            destroy(**child);
}

void Stage::collectOrphans() {
    for (const NodeId id : std::exchange(newborn_, {}))
        if (Node* node = find(id); node && !node->parent)
            destroy(*node);
}

void Stage::advanceTo(int64_t tick) {
    now_ = tick;
    collectOrphans();
    std::exchange(destroyed_, {}).clear();
    touch.advance();
    // Each node once, in the order of their ids; what they wake meanwhile waits for the next frame.
    std::swap(advancing_, awake_);
    awake_.clear();
    std::ranges::sort(advancing_);
    advancing_.erase(std::unique(advancing_.begin(), advancing_.end()), advancing_.end());
    for (const NodeId id : advancing_) {
        Node* node = find(id);
        if (!node)
            continue;
        node->actions.advance(*node, tick);
        const bool goesOn = node->alive && node->advance(tick);
        if (node->alive && (goesOn || !node->actions.empty()))
            wake(*node);
    }
    advancing_.clear();
}

bool Stage::isAnimating() const {
    return touch.isDown() || std::ranges::any_of(awake_, [this](NodeId id) {
               const Node* node = find(id);
               return node && !node->ornament && (node->actions.isBusy(now_) || (node->isMoving() && node->isShown()));
           });
}

void Stage::draw(Canvas& canvas) {
    // The layers behind a full-screen backdrop, such as the city, are not worth drawing.
    const std::vector<Node*>& layers = root_->children;
    auto first = layers.end() - 1;
    while (first != layers.begin() && !hidesCanvas(**first, {}, backdropDepth))
        --first;
    Painter painter(canvas, media_);
    for (auto layer = first; layer != layers.end(); ++layer)
        painter.paint(**layer, {}, wholeCanvas, false);
    firstDrawnLayer_ = *first;
    stale_ = false;
    drifted_ = false;
}

bool Stage::isBehindBackdrop(const Node& node) const {
    const Node* layer = &node;
    while (layer->parent && layer->parent != root_)
        layer = layer->parent;
    const std::vector<Node*>& layers = root_->children;
    const auto first = std::ranges::find(layers, firstDrawnLayer_);
    return layer->parent == root_ && first != layers.end() && std::ranges::find(layers, layer) < first;
}

std::unordered_set<std::string> Stage::picturesInReach() const {
    std::vector<std::string> names;
    collectPicturesInReach(*root_, {}, names);
    names.insert(names.end(), retainedPictures.begin(), retainedPictures.end());
    return {std::make_move_iterator(names.begin()), std::make_move_iterator(names.end())};
}

Size Stage::pictureSize(const std::string& path) const {
    return media_ ? media_->pictureSize(path).value_or(missingPictureSize) : missingPictureSize;
}

void Stage::preloadPicture(const std::string& path) const {
    if (media_)
        media_->preloadPicture(path);
}

void Stage::preparePicture(const std::string& path) const {
    if (media_)
        media_->preparePicture(path);
}

void Stage::preparePictureAhead(const std::string& path) const {
    if (media_)
        media_->preparePictureAhead(path);
}

void Stage::preparePictureSizes(const std::vector<std::string>& paths) const {
    if (media_)
        media_->preparePictureSizes(paths);
}

double Stage::advanceOf(char32_t character, double fontSize) const {
    return media_ ? media_->advance(character, fontSize) : fontSize;
}

std::unique_ptr<Page> Stage::openPage(const std::string& address, double width) const {
    return media_ ? media_->openPage(address, width) : nullptr;
}

Stage& stage() {
    return *currentStage();
}

void replaceStage(Media* media) {
    // The old nodes' handlers may own things that make calls as they go; those reach the new stage.
    std::exchange(currentStage(), std::make_unique<Stage>(media)).reset();
}

} // namespace host
