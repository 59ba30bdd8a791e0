/*
 * Gives game code the stage's fixed layers as ordinary nodes, so that adding to and clearing a
 * layer reuse the sprite calls. It also holds the layer shock, the start picture and the switch
 * for touches.
 */
#include "host/bridge/layers.h"

#include "host/scene/driver.h"
#include "host/scene/stage.h"

#include <cmath>
#include <numbers>

using namespace host;

namespace {

constexpr double shockAmplitude = 9;
constexpr double shockSwingsPerSecond = 16;
constexpr const char* startPicture = "host/start.jpg";

} // namespace

NodeId CQZLayerNode(Layer layer) {
    return stage().layer(layer).id;
}

void CQZAddSpriteToLayer(Layer layer, NodeId node, int z) {
    CQZAddSpriteToSprite(CQZLayerNode(layer), node, z);
}

void CQZResetLayer(Layer layer) {
    // Empties the layer but keeps its node, so ids from CQZLayerNode stay valid.
    CQZRemoveAllChild(CQZLayerNode(layer));
}

int CQZGetLayerChildCount(Layer layer) {
    return static_cast<int>(stage().layer(layer).children.size());
}

void CQZBatSceneShock(double seconds, Layer layer) {
    Node& node = stage().layer(layer);
    CQZSpriteTween(node.id, {.duration = seconds}, [&node, seconds](double part) {
        // The swing fades linearly, and the factor 0.7 makes the two axes drift apart. With
        // seconds = 1 and part = 0.25, phase is 8 pi and reach 6.75, which gives a shake of (-6,
        // 7). At part 1 reach is 0 and the layer is back in place.
        const double phase = part * seconds * shockSwingsPerSecond * 2 * std::numbers::pi;
        const double reach = shockAmplitude * (1 - part);
        // Whole points keep the layer's pictures sharp, and cheap to draw.
        node.shake = {std::round(reach * std::sin(phase * 0.7)), std::round(reach * std::cos(phase))};
    });
}

void CQZDrawInitBg() {
    CQZAddSpriteToLayer(Layer::Bg, CQZSpritePictureCreate(startPicture, Anchor::bottomLeft));
}

void host::scene::prepareStartScreen(Media& media) {
    // Must name the same path as CQZDrawInitBg, hence the shared constant.
    media.preparePicture(startPicture);
}

void CQZSetLayerTouchEnabled(bool enabled) {
    stage().touch.enabled = enabled;
}

bool CQZGetLayerTouchEnabled() {
    return stage().touch.enabled;
}
