#pragma once

#include "host/bridge/types.h"

#include <string>

// A tap goes to the topmost node under it that has a handler; a node without one lets it through. A drag is no tap.

/// A button with a pressed look and a click. With a `%d` in `path`, states 1..stateCount are its normal, pressed and
/// disabled pictures.
NodeId CQZButtonNew(const std::string& path, int stateCount, NodeHandler onTap);
NodeId CQZCreateNewButton(NodeHandler onTap, const std::string& normal, const std::string& pressed,
                          const std::string& disabled);
/// How a button looks while pressed: 0 (every button's first model) shows its pressed picture, shrinks or grows it by
/// its click scale and, with no pressed picture of its own, lights it; any other model only shows the pressed picture.
void CQZSetNewButtonClickModel(NodeId button, int model);
/// How far a pressed button shrinks or grows.
void CQZSetNewButtonClickScale(NodeId button, double scale);
/// Gives a button a second picture; CQZSetNewButtonIndex shows the first (1) or the second (2).
void CQZSetNewButtonAnPic(NodeId button, const std::string& path);
void CQZSetNewButtonIndex(NodeId button, int index);
/// Mind the sense: true (1) makes the button untouchable, false (0) touchable. With `grey` it also looks grey while
/// untouchable and not while touchable; without, its look stays as it is.
void CQZButtonEnable(NodeId button, bool untouchable, bool grey = false);
/// The sound file of the click; "" for none.
void CQZButtonSetClickSound(NodeId button, const std::string& soundPath);
/// The floating text that a tap on the button shows while it is grey. The handler is still called.
void CQZButtonSetBYGPrompt(NodeId button, const std::string& prompt);
/// Shows that prompt also while the button is not grey.
void CQZButtonSetBTouchBeganPrompt(NodeId button, bool shown);

/// Dims a node with its subtree, as a tab that is not the current one; touches are not affected.
void CQZturnOnClickedView(NodeId node);
void CQZturnOffClickedView(NodeId node);
/// Mind the sense: false (0) lights a node as the current choice, true (1) dims it as CQZturnOnClickedView does.
void CQZSetSpriteLight(NodeId node, bool dimmed);

/// Whether the node itself takes touches.
void CQZSpriteTouchable(NodeId node, bool touchable);
inline void CQZSprietEnableTouch(NodeId node, bool touchable) {
    CQZSpriteTouchable(node, touchable);
}
/// Whether the node's descendants take touches. Masks among them swallow either way.
void CQZEnbaleTouchsChildren(NodeId node, bool touchable);
/// Makes any node tappable within its box, or replaces a button's handler.
void CQZSpriteSetTapHandler(NodeId node, NodeHandler onTap);
/// Called when a finger comes down on the node.
void CQZSpriteSetTouchBinginHander(NodeId node, NodeHandler onTouchBegan);
inline void CQZButtonSetBeganSelector(NodeId button, NodeHandler onTouchBegan) {
    CQZSpriteSetTouchBinginHander(button, std::move(onTouchBegan));
}
/// Called when that touch is over, however it ends.
void CQZSpriteSetTouchEndHandler(NodeId node, NodeHandler onTouchEnded);
/// Makes the node swallow the touches within its box that none of its children takes, as a panel should.
void CQZSpriteSwallowTouches(NodeId node);

/// A tap catcher: invisible, anchored bottom left, and as large as the canvas until it is given a size.
NodeId CQZStandbyCreate();
void CQZStandbySetSelector(NodeId catcher, NodeHandler onTap);
/// Hides `hint` for the delay and then lets it blink. A hint without a parent becomes the catcher's child.
void CQZStandbySetActionNode(NodeId catcher, NodeId hint, double delaySeconds);

/// A card of the frame's size with the portrait centred behind the frame. It is a button when given a handler.
NodeId CQZCharCardCreate(const std::string& frame, NodeHandler onTap, const std::string& portrait);
/// Whether holding the node for a while counts as a tap, without lifting the finger.
void CQZSetCellAllowLongTouch(NodeId cell, bool allowed);
/// Whether the node can be picked up and dragged.
void CQZSetCellAllowMove(NodeId cell, bool allowed);
/// `pickUp` gets the cell when a drag begins and returns the node to show under the finger until the drop.
void CQZSetCellMovePickUPCall(NodeId cell, std::function<NodeId(NodeId)> pickUp);
/// `drop` gets the cell and the target under the finger, or no node. Every pick-up ends in a drop.
void CQZSetCellMoveCall(NodeId cell, std::function<void(NodeId cell, NodeId target)> drop);
/// The parent of the node under the finger.
void CQZSetCellMoveScene(NodeId cell, NodeId scene);
/// Adds a node that the cell may be dropped on.
void CQZSetCellTarget(NodeId cell, NodeId target);
