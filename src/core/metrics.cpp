/*
 * Fits canvas-based layout to the visible screen: it shifts nodes by the overhang beyond the
 * canvas and stacks border pictures down both sides.
 */
#include "core/metrics.h"

#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"

namespace {

void moveUp(NodeId node, double distance) {
    CQZSetSpritePosition(node, CQZGetSpritePosition(node) + Point{0, distance});
}

} // namespace

void QZSpriteAlignmentBottom(NodeId uiId) {
    moveUp(uiId, -QZGetOriginLayerPointY());
}

void QZSpriteAlignmentTop(NodeId uiId) {
    moveUp(uiId, QZGetOriginLayerPointY());
}

void QZAddBorder() {
    // Screens that come back add them again; one pair is enough, and more would pile up unseen.
    if (CQZGetBarLayerChildCount() > 0)
        return;
    const NodeId borders = CQZSpriteNew();
    CQZAddSpriteToBarLayer(borders);
    // Puts the parent's y = 0 at the screen's bottom edge, so that the columns can start from
    // there.
    QZSpriteAlignmentBottom(borders);
    // The overhang counts twice, below and above: with 50 at each end, the columns are 100 taller
    // than the canvas.
    const double height = 2 * QZGetOriginLayerPointY() + globalDesignWinHei;
    QZCreateBorder(borders, {0, 0}, Anchor::bottomRight, false, height);
    QZCreateBorder(borders, {globalDesignWinWid, 0}, Anchor::bottomLeft, true, height);
}

void dealWithResetMenuLayer() {}

void QZCreateBorder(NodeId parent, Point at, Point anchor, bool flipX, double height) {
    while (at.y < height) {
        const NodeId picture = CQZSpritePictureCreate("newRes/np/right_border.png", anchor);
        CQZSetSpritePosition(picture, at);
        CQZSpriteFlipX(picture, flipX);
        CQZAddSpriteToSprite(parent, picture);
        const double pictureHeight = CQZSpriteHeight(picture);
        // A picture without height would never move `at` upwards, and the loop would not end.
        if (pictureHeight <= 0)
            return;
        at.y += pictureHeight;
    }
}
