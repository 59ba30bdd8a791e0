#pragma once

#include "host/bridge/nodes.h"
#include "host/scene/action_list.h"
#include "host/scene/canvas.h"

#include <memory>
#include <vector>

namespace host {

/// What a node draws itself with.
struct Brush {
    Canvas& canvas;
    Affine transform;
    Paint paint;
};

/// What a node that can be picked up and dropped calls, and where it may land.
struct CellDrag {
    bool allowed = false;
    std::function<NodeId(NodeId)> pickUp;
    std::function<void(NodeId, NodeId)> drop;
    NodeId scene;
    std::vector<NodeId> targets;
};

/// The callbacks of a node. Most nodes have none, so they are kept apart.
struct Handlers {
    NodeHandler tap;
    NodeHandler tapWatcher;
    NodeHandler touchBegan;
    NodeHandler touchEnded;
    bool longTouchTaps = false;
    CellDrag drag;
    NodeHandler destructor;
    std::vector<NodeHandler> watchers;
};

/// Which touches a node stops when none of its children has taken them.
enum class Swallow { None, Box, Everywhere };

/// A node that follows a dragging finger or the wheel. Offsets are in design points.
class Scroller {
public:
    /// Whether a touch at a point in the node's own points may become its drag.
    virtual bool takesDragAt(Point local) const = 0;
    /// Whether a drag that sets off in this direction is its own.
    virtual bool followsDrag(Point direction) const = 0;
    /// A finger has come down. True when that caught it in fast motion, so that the touch is no tap.
    virtual bool hold() { return false; }
    virtual void dragBy(Point offset) = 0;
    /// The finger has left, at a speed in points a second.
    virtual void release(Point velocity) = 0;
    /// True when it used the wheel's turn.
    virtual bool turnWheel(double notches) = 0;

protected:
    ~Scroller() = default;
};

/// An element of the scene, owned by the Stage. A destroyed node stays in memory until the next frame, so a
/// handler may destroy the very node that calls it. Whoever changes a field calls `stage().redraw()`.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    NodeId id;
    Node* parent = nullptr;
    std::vector<Node*> children; ///< by z, then in order of adding
    int z = 0;
    int tag = noTag;
    bool alive = true;

    Point position;
    Point anchor = Anchor::centre;
    Size size;
    Point scale{1, 1};
    double rotation = 0;
    Point shake;        ///< drawn on top of the position
    double squeeze = 1; ///< drawn on top of the scale, about the centre
    Paint paint;
    bool flipX = false;
    bool flipY = false;
    bool visible = true;
    bool dimmed = false;
    bool clips = false;
    bool ornament = false; ///< its changes can do with few frames

    bool touchable = true;
    bool childrenTouchable = true;
    Swallow swallow = Swallow::None;

    ActionList actions;

    Handlers& handlers();
    const Handlers* handlersIfAny() const { return handlers_.get(); }

    Rect box() const { return {0, 0, size.width, size.height}; }
    Affine toParent() const;
    Affine toCanvas() const;
    /// Whether it and all its ancestors are visible.
    bool isShown() const;
    bool isWithin(const Node& ancestor) const;
    /// Writes the opacity here and to every descendant.
    void setOpacity(uint8_t opacity, bool inherited = false);

    virtual void draw(const Brush&) {}
    /// The rectangle of the canvas that draw() may touch.
    virtual Rect drawnBounds(const Affine& transform) const;
    /// Called on each frame after Stage::wake, for as long as it returns true.
    virtual bool advance(int64_t /*now*/) { return false; }
    /// Whether advance() wants the full frame rate.
    virtual bool isMoving() const { return false; }

    virtual bool takesTouches() const;
    virtual void setPressed(bool /*pressed*/) {}
    virtual void tapped(Point local);
    virtual Scroller* scroller() { return nullptr; }

    /// What a test sees of the node.
    virtual std::string shownText() const { return {}; }
    virtual std::string shownPicture() const { return {}; }
    /// Every picture that it may draw without being named again, such as a movie's frames or a button's other looks.
    virtual void namePictures(std::vector<std::string>& names) const;

protected:
    virtual void takeOpacity(uint8_t opacity, bool /*inherited*/) { paint.opacity = opacity; }

private:
    std::unique_ptr<Handlers> handlers_;
};

/// Calls a copy of a handler, which may therefore replace itself.
void invoke(NodeHandler handler, NodeId node);

} // namespace host
