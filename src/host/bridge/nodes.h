#pragma once

#include "host/bridge/types.h"

#include <optional>
#include <string>

// Nodes form a tree. A child's position is measured from the bottom left of its parent's box. A new node has the
// anchor (0.5, 0.5) and must be given a parent before the next frame, or the host collects it.

/// An empty node: a container, or a picture once CQZSpriteLoadFrame has filled it.
NodeId CQZSpriteNew(bool gray = false);
NodeId CQZSpritePictureCreate(const std::string& path, Point anchor = Anchor::centre);
/// Shows a picture, or only `part` of it (pixels from its top left), and takes its size.
void CQZSpriteLoadFrame(NodeId node, const std::string& path, std::optional<Rect> part = {});
/// Loads the pictures that `pattern` names with the numbers first..last, and shows the first.
void CQZSpriteLoadFrames(NodeId node, const std::string& pattern, int first, int last);
/// Stops on a loaded frame, counted from 0.
void CQZSpritePauseAt(NodeId node, int frame);
/// Loops the loaded frames.
void CQZSpritePlayWith(NodeId node, double secondsPerFrame);
/// Plays the loaded frames once from the first, and then removes the node, running its destructor.
void CQZPlayOnceAndRemove(NodeId node, double secondsPerFrame);

/// A picture stretched to a size with its corners kept. It follows CQZSpriteSetContentSize.
NodeId CQZCreateNineSlice(Point at, Point anchor, Size size, const std::string& path);
NodeId CQZCreateNineSliceWithFrameName(Point at, Point anchor, Size size, const std::string& frameName);
/// A box of one colour.
NodeId CQZCreateColorBox(Size size, Rgb colour, int opacity = 255);
/// A node that clips its children, and their touches, to its box. Anchored bottom left. It calls `onSlid` when a slide
/// of CQZBossSceneMove is over.
NodeId CQZCreateBossScene(Size size, NodeHandler onSlid = {});
void CQZSetBossSceneVisitSize(NodeId view, Size size);

enum class SlideDirection { Down = 0, Up = 1 };
/// Slides the view's children by its height, as pages stacked one below the other: Down brings up what lies below,
/// Up what lies above. A move while a slide is under way is ignored.
void CQZBossSceneMove(NodeId view, SlideDirection direction);
/// A node that calls `onFrame` on every frame for as long as it lives.
NodeId CQZCreateUpdate(NodeHandler onFrame);

inline constexpr int noTag = -1;

/// Attaches a node, moving it when it has a parent. A negative z draws behind the parent; equal z in order of adding.
void CQZAddSpriteToSprite(NodeId parent, NodeId child, int z = 0, std::optional<int> tag = {});
/// Destroys a node and its subtree at once, running their destructors, a parent's before its children's.
void CQZSpriteDelete(NodeId node);
inline void CQZRemoveChildFromParent(NodeId node) {
    CQZSpriteDelete(node);
}
void CQZRemoveAllChild(NodeId node);
void CQZRemoveChildByTag(NodeId parent, int tag);
/// Sets what runs when the node is destroyed, in place of the one set before.
void CQZsetNodeDestructor(NodeId node, NodeHandler destructor);
/// Adds something to run when the node is destroyed, beside its destructor: for code that does not own the node.
void CQZOnNodeDestroyed(NodeId node, NodeHandler watcher);

/// False for an absent node and from the moment its destruction begins.
bool CQZSpriteExists(NodeId node);
NodeId CQZSpriteGetParent(NodeId node);
NodeId CQZGetSpriteByTag(NodeId parent, int tag);
void CQZSpriteSetTag(NodeId node, int tag);
int CQZSpriteGetTag(NodeId node);
void CQZSpriteReSetZorder(NodeId node, int z);

void CQZSetSpritePosition(NodeId node, Point at);
Point CQZGetSpritePosition(NodeId node);
void CQZSetSpriteAnchorPoint(NodeId node, Point anchor);
Point CQZGetSpriteAnchorPoint(NodeId node);
/// Anchors the node at its bottom left and puts it at its parent's origin.
void CQZSpriteAlignZero(NodeId node);
void CQZSpriteSetContentSize(NodeId node, Size size);
/// The node's own size, before its scale.
Size CQZGetSpriteConSize(NodeId node);
inline Size CQZSpriteGetSize(NodeId node) {
    return CQZGetSpriteConSize(node);
}
double CQZSpriteWidth(NodeId node);
double CQZSpriteHeight(NodeId node);
/// The rectangle of the canvas that the node's box covers.
Rect CQZSpriteGetWorldBox(NodeId node);

void CQZSpriteSetScale(NodeId node, double scale);
void CQZSpriteSetScale(NodeId node, double horizontal, double vertical);
/// The horizontal scale.
double CQZSpriteGetScale(NodeId node);
/// Degrees, clockwise.
void CQZSetRotate(NodeId node, double degrees);
double CQZGetRotate(NodeId node);
/// Mirrors the node's own picture, not its children.
void CQZSpriteFlipX(NodeId node, bool flipped = true);
void CQZSpriteFlipY(NodeId node, bool flipped = true);

/// A hidden node hides its subtree, which then takes no touches either.
void CQZSpriteVisible(NodeId node, bool visible);
bool CQZSpriteIsVisible(NodeId node);
/// Writes 0..255 to the node and its present descendants; it is not multiplied down.
void CQZSetSpriteOpacity(NodeId node, int opacity);
int CQZGetSpriteOpacity(NodeId node);
/// Multiplies the node's own picture by a colour.
void CQZSpriteSetColor(NodeId node, Rgb tint);
void CQZSetSpriteGray(NodeId node, bool gray, bool withChildren = true);
bool CQZSpriteIsGray(NodeId node);
/// Adds the node's picture to what lies behind it, as light does.
void CQZSpriteSetAdditive(NodeId node, bool additive);
