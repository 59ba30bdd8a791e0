#pragma once

#include "host/bridge/types.h"

/// The layers of the screen, back to front.
enum class Layer { Bg, Scene, Char, Effect, UI, Menu, Popup, MsgBox, MsgText, BarBox, Bar };

/// The layer itself, for use as a parent.
NodeId CQZLayerNode(Layer layer);
void CQZAddSpriteToLayer(Layer layer, NodeId node, int z = 0);
/// Destroys every node of the layer.
void CQZResetLayer(Layer layer);
int CQZGetLayerChildCount(Layer layer);

// clang-format off
inline void CQZAddSpriteToSceneLayer(NodeId node, int z = 0) { CQZAddSpriteToLayer(Layer::Scene, node, z); }
inline void CQZAddSpriteToEffectLayer(NodeId node, int z = 0) { CQZAddSpriteToLayer(Layer::Effect, node, z); }
inline void CQZAddSpriteToUILayer(NodeId node, int z = 0) { CQZAddSpriteToLayer(Layer::UI, node, z); }
inline void CQZAddSpriteToMenuLayer(NodeId node, int z = 0) { CQZAddSpriteToLayer(Layer::Menu, node, z); }
inline void CQZAddSpriteToPopupLayer(NodeId node, int z = 0) { CQZAddSpriteToLayer(Layer::Popup, node, z); }
inline void CQZAddSpriteToMsgBoxLayer(NodeId node, int z = 0) { CQZAddSpriteToLayer(Layer::MsgBox, node, z); }
inline void CQZAddSpriteToMsgTextLayer(NodeId node, int z = 0) { CQZAddSpriteToLayer(Layer::MsgText, node, z); }
inline void CQZAddSpriteToBarLayer(NodeId node, int z = 0) { CQZAddSpriteToLayer(Layer::Bar, node, z); }

inline void CQZResetBgLayer() { CQZResetLayer(Layer::Bg); }
inline void CQZResetSceneLayer() { CQZResetLayer(Layer::Scene); }
inline void CQZResetCharLayer() { CQZResetLayer(Layer::Char); }
inline void CQZResetEffectLayer() { CQZResetLayer(Layer::Effect); }
inline void CQZResetUILayer() { CQZResetLayer(Layer::UI); }
inline void CQZResetMenuLayer() { CQZResetLayer(Layer::Menu); }
inline void CQZResetPopLayer() { CQZResetLayer(Layer::Popup); }
inline void CQZResetMsgBoxLayer() { CQZResetLayer(Layer::MsgBox); }
inline void CQZResetMsgTextLayer() { CQZResetLayer(Layer::MsgText); }
inline void CQZResetBarBoxLayer() { CQZResetLayer(Layer::BarBox); }

inline int CQZGetPopLayerChildCount() { return CQZGetLayerChildCount(Layer::Popup); }
inline int CQZGetMsgBoxLayerChildCount() { return CQZGetLayerChildCount(Layer::MsgBox); }
inline int CQZGetBarLayerChildCount() { return CQZGetLayerChildCount(Layer::Bar); }
// clang-format on

/// Shakes one layer for a while.
void CQZBatSceneShock(double seconds, Layer layer = Layer::Scene);
/// Puts the start picture on the background layer.
void CQZDrawInitBg();

/// The touch lock: a flag, not a counter. While it is off every touch is ignored.
void CQZSetLayerTouchEnabled(bool enabled);
bool CQZGetLayerTouchEnabled();

/// The busy indicator. While it turns, only the message-box layer takes touches.
void CQZStartRequestRunning();
void CQZStopRequestRunning();
bool CQZIsRequestRunning();

// The window letterboxes the canvas, so what the game can see is always the whole canvas and no more.
// clang-format off
constexpr Size CQZWinSize() { return designSize; }
constexpr Size CQZGetFrameSize() { return designSize; }
constexpr Size CQZGetOpenGLSize() { return designSize; }
constexpr double CQZScreenWidth() { return designSize.width; }
constexpr double CQZScreenHeight() { return designSize.height; }
constexpr double CQZGetLayerScale() { return 1; }
constexpr bool CQZGetLayerScaleDir() { return false; }
constexpr Point CQZWinLefeBottom() { return {0, 0}; }
constexpr Point CQZWinBottom() { return {designSize.width / 2, 0}; }
constexpr Point CQZWinRightBottom() { return {designSize.width, 0}; }
constexpr Point CQZWinLeft() { return {0, designSize.height / 2}; }
constexpr Point CQZWinCenter() { return designSize.centre(); }
constexpr Point CQZWinRight() { return {designSize.width, designSize.height / 2}; }
constexpr Point CQZWinLeftTop() { return {0, designSize.height}; }
constexpr Point CQZWinTop() { return {designSize.width / 2, designSize.height}; }
constexpr Point CQZWinRightTop() { return {designSize.width, designSize.height}; }
// clang-format on
