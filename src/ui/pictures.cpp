/*
 * Builds scene nodes that show pictures, nine-slice panels and rows of digit pictures, and passes
 * simple changes on to the host by node id. A creator first makes a host node, gives it its
 * picture or size, and ends in `_uiPlace`, which anchors, positions and, given a parent, attaches
 * it. Digit rows take their file names from a cache that the whole program shares. The removal
 * helpers log an absent node and then call the host all the same.
 */
#include "ui/pictures.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "base/format.h"
#include "base/log.h"
#include "core/metrics.h"
#include "host/bridge/buttons.h"
#include "host/bridge/nodes.h"
#include "ui/shared_pictures.h"

namespace {

using DigitPictures = std::array<std::string, 10>;

/// The ten pictures of a pattern such as "frames/batnum_add_%02d.png", formatted once: a battle pops rows of numbers
/// over every card on one frame.
const DigitPictures& digitPictures(std::string_view pattern) {
    // `std::less<>` lets `find` compare a string_view directly, so a pattern seen before costs no
    // string. Entries are not removed, so use this for a limited set of patterns.
    static std::map<std::string, DigitPictures, std::less<>> known;
    auto found = known.find(pattern);
    if (found == known.end()) {
        DigitPictures paths;
        for (size_t digit = 0; digit < paths.size(); ++digit)
            paths[digit] = formatText(pattern, static_cast<int>(digit));
        // A map keeps its elements in place when others are added, so the returned reference stays
        // valid while further patterns come in.
        found = known.emplace(pattern, std::move(paths)).first;
    }
    return found->second;
}

} // namespace

// Grey is chosen when the node is made, so it is not among the options applied afterwards. The
// node is placed last, once its picture and looks are set.
NodeId _uiCreatePicture(NodeId parent, std::string_view picture, const PictureOptions& options) {
    const NodeId node = CQZSpriteNew(options.gray);
    if (!picture.empty())
        CQZSpriteLoadFrame(node, std::string(picture));
    // A new node has the defaults already; a battle makes hundreds of pictures on some frames.
    constexpr PictureOptions defaults;
    // An option equal to its default never reaches the host, so the defaults in `PictureOptions`
    // must stay those of a new host node. Were the default opacity 200, a picture asking for 200
    // would skip the call and keep the host's own value.
    if (options.scale != defaults.scale)
        CQZSpriteSetScale(node, options.scale);
    if (options.opacity != defaults.opacity)
        CQZSetSpriteOpacity(node, options.opacity);
    if (options.visible != defaults.visible)
        CQZSpriteVisible(node, options.visible);
    if (options.flipX != defaults.flipX)
        CQZSpriteFlipX(node, options.flipX);
    if (options.flipY != defaults.flipY)
        CQZSpriteFlipY(node, options.flipY);
    return _uiPlace(parent, node, placementOf(options));
}

NodeId _uiCreateNode(NodeId parent, const Placement& placement) {
    return _uiPlace(parent, CQZSpriteNew(), placement);
}

NodeId _uiCreateArea(NodeId parent, Size size, const Placement& placement) {
    const NodeId area = CQZSpriteNew();
    QZSetParentAndSize(parent, area, size, placement);
    return area;
}

NodeId QZRenderCreateAddPictureNew(Layer layer, std::string_view picture, const AddPictureOptions& options) {
    return QZRenderCreateAddPictureNew(CQZLayerNode(layer), picture, options);
}

// Differs from `_uiCreatePicture` mainly in the default anchor, bottom left instead of centre.
// Opacity, visibility, grey and flips stay at their defaults.
NodeId QZRenderCreateAddPictureNew(NodeId parent, std::string_view picture, const AddPictureOptions& options) {
    return _uiCreatePicture(
        parent, picture,
        {.at = options.at, .anchor = options.anchor, .z = options.z, .tag = options.tag, .scale = options.scale});
}

void _uiSetPictureVisibleRect(NodeId node, std::string_view picture, Rect part) {
    CQZSpriteLoadFrame(node, std::string(picture), part);
}

void QZRenderEnableTouchPicture(NodeId node) {
    CQZSpriteTouchable(node, true);
}

double QZRenderGetPictureWidth(NodeId node) {
    return CQZSpriteWidth(node);
}

double QZRenderGetPictureHeight(NodeId node) {
    return CQZSpriteHeight(node);
}

// The host wants position and anchor to make the panel; `_uiPlace` sets the same two again and
// adds tag, depth and parent.
NodeId _uiCreateScale9SpriteP(NodeId parent, std::string_view picture, Size size, const Placement& placement) {
    return _uiPlace(parent, CQZCreateNineSlice(placement.at, placement.anchor, size, std::string(picture)), placement);
}

NodeId _uiCreatePaperPlate(NodeId parent, Size size, const Placement& placement) {
    return _uiCreateScale9SpriteP(parent, public_pic::cell_box_bg, size, placement);
}

NodeId _uiCreateScale9Sprite(NodeId parent, std::string_view frameName, Size size, const Placement& placement) {
    const NodeId panel = CQZCreateNineSliceWithFrameName(placement.at, placement.anchor, size, std::string(frameName));
    return _uiPlace(parent, panel, placement);
}

NodeId _uiCreateSpriteNum(NodeId parent, int64_t number, std::string_view pattern, const Placement& placement) {
    const NodeId row = CQZSpriteNew();
    // The digits are laid while the row is still unattached, because their total size is what the
    // row is then given and anchored by.
    QZSetParentAndSize(parent, row, _uiAddSpriteDigits(row, {}, number, pattern), placement);
    return row;
}

// Each digit starts where the one before it ended. From {5, 0}, digits 20x30 and 24x32 stand at x
// 5 and 25, and the result is {44, 32}; the start point is not part of it.
Size _uiAddSpriteDigits(NodeId node, Point from, int64_t number, std::string_view pattern) {
    Size size;
    const DigitPictures& digits = digitPictures(pattern);
    // A negative number becomes an empty string, so no minus sign reaches the `digit - '0'` index.
    // Zero still gives one digit.
    for (const char digit : number < 0 ? std::string() : std::to_string(number)) {
        const NodeId picture = _uiCreatePicture(node, digits[static_cast<size_t>(digit - '0')],
                                                {.at = {from.x + size.width, from.y}, .anchor = Anchor::bottomLeft});
        size = {size.width + CQZSpriteWidth(picture), std::max(size.height, CQZSpriteHeight(picture))};
    }
    return size;
}

NodeId QZRenderPopLayerBgCreate() {
    // The origin's y widens the design height at both ends: with a height of 960 and an origin of
    // 40, the header hangs from 1000 and the footer stands on -40. Both have z 1 to lie over the
    // backdrop.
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
