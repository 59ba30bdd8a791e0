#pragma once

#include "host/bridge/layers.h"

inline constexpr double globalDesignWinWid = designSize.width;
inline constexpr double globalDesignWinHei = designSize.height;

// The visible area and its anchor points, in design points.
inline constexpr Size globalWinSize = CQZWinSize();
inline constexpr Size globalFrameSize = CQZGetFrameSize();
inline constexpr Point globalWinLeftBottom = CQZWinLefeBottom();
inline constexpr Point globalWinBottom = CQZWinBottom();
inline constexpr Point globalWinRightBottom = CQZWinRightBottom();
inline constexpr Point globalWinLeft = CQZWinLeft();
inline constexpr Point globalWinCenter = CQZWinCenter();
inline constexpr Point globalWinRight = CQZWinRight();
inline constexpr Point globalWinLeftTop = CQZWinLeftTop();
inline constexpr Point globalWinTop = CQZWinTop();
inline constexpr Point globalWinRightTop = CQZWinRightTop();

inline constexpr Rgb RGBColorRed = 0xFF0000;
inline constexpr Rgb RGBColorWhite = 0xFFFFFF;
inline constexpr Rgb RGBColorGreen = 0x00FF00;
inline constexpr Rgb RGBColorYellow = 0xFFFF00;
inline constexpr Rgb RGBColorGray = 0x9A9A9A;
inline constexpr Rgb RGBColorBlack = 0x000000;

constexpr double QZGetGameLayerScale() {
    return CQZGetLayerScale();
}

/// Whether the game layer is scaled along the width, so that more than the canvas's height is visible.
constexpr bool QZGetGameLayerScaleDir() {
    return CQZGetLayerScaleDir();
}

/// How far the screen's bottom and top edges lie beyond the canvas's.
constexpr double QZGetOriginLayerPointY() {
    return QZGetGameLayerScaleDir() ? (globalWinSize.height / QZGetGameLayerScale() - globalDesignWinHei) / 2 : 0;
}

/// Moves a node that is laid out at the canvas's bottom, or top, to the screen's.
void QZSpriteAlignmentBottom(NodeId uiId);
void QZSpriteAlignmentTop(NodeId uiId);

/// Draws the two decorative columns just outside the canvas's sides, on the bar layer, unless they stand there.
void QZAddBorder();

/// A hook for the menu layer's reset, which needs nothing done.
void dealWithResetMenuLayer();

/// Stacks border pictures from `at` upwards until they reach `height`.
void QZCreateBorder(NodeId parent, Point at, Point anchor, bool flipX, double height);
