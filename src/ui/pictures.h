#pragma once

#include <string_view>

#include "host/bridge/layers.h"
#include "ui/placement.h"

// A creator takes its parent first; with `{}` for a parent the node comes back unattached.

struct PictureOptions {
    Point at;
    Point anchor = Anchor::centre;
    int z = 0;
    std::optional<int> tag;
    double scale = 1;
    int opacity = 255;
    bool visible = true;
    bool gray = false;
    bool flipX = false;
    bool flipY = false;
};

/// A picture; an empty container when the path is "".
NodeId _uiCreatePicture(NodeId parent, std::string_view picture, const PictureOptions& options = {});

/// An empty container.
NodeId _uiCreateNode(NodeId parent, const Placement& placement = {});

/// An empty node of a size, that shows nothing and places what is drawn in it.
NodeId _uiCreateArea(NodeId parent, Size size, const Placement& placement = {});

/// The options of a picture put straight on a layer or a node: anchored at its bottom left unless told otherwise.
struct AddPictureOptions {
    Point at;
    Point anchor = Anchor::bottomLeft;
    int z = 0;
    std::optional<int> tag;
    double scale = 1;
};

/// A picture put straight on a layer.
NodeId QZRenderCreateAddPictureNew(Layer layer, std::string_view picture, const AddPictureOptions& options = {});

/// A picture put on a node; with `{}` for the node it comes back unattached.
NodeId QZRenderCreateAddPictureNew(NodeId parent, std::string_view picture, const AddPictureOptions& options = {});

/// Makes a picture node show only a part of a picture, in pixels from its top left.
void _uiSetPictureVisibleRect(NodeId node, std::string_view picture, Rect part);
inline void QZRenderSetPictureVisibleRect(NodeId node, std::string_view picture, Rect part) {
    _uiSetPictureVisibleRect(node, picture, part);
}

/// Lets a picture take touches of its own.
void QZRenderEnableTouchPicture(NodeId node);

/// A node's width as the host has it; 0 for an absent node.
double QZRenderGetPictureWidth(NodeId node);

/// A node's height as the host has it; 0 for an absent node.
double QZRenderGetPictureHeight(NodeId node);

/// A nine-slice panel from a picture file.
NodeId _uiCreateScale9SpriteP(NodeId parent, std::string_view picture, Size size, const Placement& placement = {});

/// A paper plate, on which the dark text styles read over lacquer or dark wood.
NodeId _uiCreatePaperPlate(NodeId parent, Size size, const Placement& placement = {});

/// A nine-slice panel from a named frame.
NodeId _uiCreateScale9Sprite(NodeId parent, std::string_view frameName, Size size, const Placement& placement = {});

/// A number drawn with one picture per digit; `pattern` names them with "%d". The node has the size of the row.
/// A negative number has no digits.
NodeId _uiCreateSpriteNum(NodeId parent, int64_t number, std::string_view pattern, const Placement& placement = {});

/// The same digits laid straight into a node, from a point rightwards with their bottoms on it; gives their size.
Size _uiAddSpriteDigits(NodeId node, Point from, int64_t number, std::string_view pattern);

/// The full-screen backdrop of a pop-up screen, on the pop-up layer.
NodeId QZRenderPopLayerBgCreate();

/// The child with the tag, if any.
NodeId _uiGetSpriteByTag(NodeId node, int tag);

/// Destroys a node with its subtree; an absent node is only logged.
void _uiRemoveFromParent(NodeId node);

/// Destroys a node's children; an absent node is only logged.
void _uiRemoveAllChildren(NodeId node);

/// Destroys the child with the tag; an absent node is only logged.
void _uiRemoveChildByTag(NodeId node, int tag);

/// Destroys a node, if there is one.
void QZRenderDeleteSpriteOnId(NodeId node);
