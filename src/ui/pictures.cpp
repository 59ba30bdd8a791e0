#include "ui/pictures.h"

#include <algorithm>
#include <string>

#include "base/format.h"
#include "base/log.h"
#include "core/metrics.h"
#include "host/bridge/nodes.h"
#include "ui/shared_pictures.h"

NodeId _uiCreatePicture(NodeId parent, std::string_view picture, const PictureOptions& options) {
    const NodeId node = CQZSpriteNew(options.gray);
    if (!picture.empty())
        CQZSpriteLoadFrame(node, std::string(picture));
    CQZSpriteSetScale(node, options.scale);
    CQZSetSpriteOpacity(node, options.opacity);
    CQZSpriteVisible(node, options.visible);
    CQZSpriteFlipX(node, options.flipX);
    CQZSpriteFlipY(node, options.flipY);
    return _uiPlace(parent, node, placementOf(options));
}

NodeId _uiCreateNode(NodeId parent, const Placement& placement) {
    return _uiPlace(parent, CQZSpriteNew(), placement);
}

NodeId QZRenderCreateAddPictureNew(Layer layer, std::string_view picture, const PictureOptions& options) {
    return _uiCreatePicture(CQZLayerNode(layer), picture, options);
}

void _uiSetPictureVisibleRect(NodeId node, std::string_view picture, Rect part) {
    CQZSpriteLoadFrame(node, std::string(picture), part);
}

NodeId _uiCreateScale9SpriteP(NodeId parent, std::string_view picture, Size size, const Placement& placement) {
    return _uiPlace(parent, CQZCreateNineSlice(placement.at, placement.anchor, size, std::string(picture)), placement);
}

NodeId _uiCreateScale9Sprite(NodeId parent, std::string_view frameName, Size size, const Placement& placement) {
    const NodeId panel = CQZCreateNineSliceWithFrameName(placement.at, placement.anchor, size, std::string(frameName));
    return _uiPlace(parent, panel, placement);
}

NodeId _uiCreateSpriteNum(NodeId parent, int64_t number, std::string_view pattern, const Placement& placement) {
    const NodeId row = CQZSpriteNew();
    Size size;
    for (const char digit : number < 0 ? std::string() : std::to_string(number)) {
        const NodeId picture = _uiCreatePicture(row, formatText(pattern, digit - '0'),
                                                {.at = {size.width, 0}, .anchor = Anchor::bottomLeft});
        size = {size.width + CQZSpriteWidth(picture), std::max(size.height, CQZSpriteHeight(picture))};
    }
    QZSetParentAndSize(parent, row, size, placement);
    return row;
}

NodeId QZRenderPopLayerBgCreate() {
    const double top = globalDesignWinHei + QZGetOriginLayerPointY();
    const double middle = globalDesignWinWid / 2;
    const NodeId root = _uiCreateNode(CQZLayerNode(Layer::Popup));
    _uiCreatePicture(root, "newRes/np/card_attr_back.jpg", {.at = {middle, top}, .anchor = Anchor::top});
    _uiCreatePicture(root, public_pic::header, {.at = {0, top}, .anchor = Anchor::topLeft, .z = 1});
    _uiCreatePicture(root, public_pic::footer,
                     {.at = {middle, -QZGetOriginLayerPointY()}, .anchor = Anchor::bottom, .z = 1});
    return root;
}

NodeId _uiGetSpriteByTag(NodeId node, int tag) {
    return CQZGetSpriteByTag(node, tag);
}

void _uiRemoveFromParent(NodeId node) {
    if (!node)
        logDebug("要移除的项目id为空");
    CQZRemoveChildFromParent(node);
}

void _uiRemoveAllChildren(NodeId node) {
    if (!node)
        logDebug("要清空的项目id为空");
    CQZRemoveAllChild(node);
}

void _uiRemoveChildByTag(NodeId node, int tag) {
    if (!node)
        logDebug("要清空的项目id为空");
    CQZRemoveChildByTag(node, tag);
}

void QZRenderDeleteSpriteOnId(NodeId node) {
    CQZSpriteDelete(node);
}
