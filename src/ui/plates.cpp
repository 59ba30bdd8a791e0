/*
 * Builds the small framed pieces of lists and boxes: name plates, titles, number boxes and dark
 * strips. Each makes a panel or frame through the picture helpers and then puts its label or icon
 * inside, in the panel's own coordinates. Apart from the power box, which returns a container, the
 * caller gets the panel itself, for a name plate along with its label.
 */
#include "ui/plates.h"

#include <string>

#include "host/bridge/nodes.h"
#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/shared_pictures.h"

namespace {

constexpr double namePlateHeight = 38;
constexpr double namePadding = 5;
constexpr double borderNameHeight = 34;
constexpr double powerGap = 5;
constexpr double powerBoxHeight = 30;
// The middle of the standard box's top edge, lowered by its top margin. It comes from
// `public_size::box` and not from the box passed in, so the header strip fits only boxes of that
// size.
constexpr Point headerTop{public_size::box.width / 2, public_size::box.height - public_size::box.top};
constexpr double footerInset = 14;
constexpr double footerY = 6;

} // namespace

NamePlate QZDrawScollCellName(NodeId parent, std::string_view name, const NamePlateOptions& options) {
    if (!parent)
        return {};
    const NodeId plate =
        _uiCreateScale9SpriteP(parent, options.picture, {options.width, namePlateHeight}, placementOf(options));
    const LabelStyle style = options.style.inColour(options.colour.value_or(options.style.colour));
    const NodeId label = _uiCreateCentredLabel(plate, name, style);
    // The label is already a child of the plate, so it is only anchored and moved here, to {5,
    // 19}. The empty parent keeps it from being added a second time.
    if (options.leftAligned)
        _uiPlace({}, label, {.at = {namePadding, namePlateHeight / 2}, .anchor = Anchor::left});
    return {label, plate};
}

NodeId QZCreateBorderName(NodeId parent, std::string_view name, Point at) {
    const NodeId box = _uiCreateScale9SpriteP(parent, public_pic::msg_tips_bg, {borderNameWidth, borderNameHeight},
                                              {.at = at, .anchor = Anchor::left});
    _uiCreateCentredLabel(box, name, QZGetWhiteFont(3));
    return box;
}

NodeId QZCreateBorderTitle(NodeId parent, std::string_view title, TitleKind kind, const Placement& placement) {
    // The frame is made unattached with default options, and the caller's placement then decides
    // where it goes.
    const NodeId frame = _uiPlace(parent, _uiCreatePicture({}, public_pic::title_box), placement);
    if (kind == TitleKind::Text)
        _uiCreateCentredLabel(frame, title, QZGetWhiteFont(3));
    else
        _uiCreatePicture(frame, title, {.at = centreOf(frame)});
    return frame;
}

NodeId QZCreateNumBox(NodeId parent, Size size, const Placement& placement) {
    return _uiCreateScale9SpriteP(parent, public_pic::black_box_bg, size, placement);
}

// Icon and box are both anchored by their left middle at y 0, so they share a centre line. The
// node's height is 0, so the vertical part of the caller's anchor has no effect. With an icon 30
// wide and a number width of 80, the box starts at 35 and the node is 115 wide.
NodeId QZCreatePowerBox(NodeId parent, int64_t power, double numberWidth, const Placement& placement) {
    const NodeId node = CQZSpriteNew();
    const NodeId icon = _uiCreatePicture(node, public_pic::power_icon, {.anchor = Anchor::left});
    const double boxX = CQZSpriteWidth(icon) + powerGap;
    const NodeId box = QZCreateNumBox(node, {numberWidth, powerBoxHeight}, {.at = {boxX, 0}, .anchor = Anchor::left});
    _uiCreateCentredLabel(box, std::to_string(power), QZGetWhiteFont(2));
    QZSetParentAndSize(parent, node, {boxX + numberWidth, 0}, placement);
    return node;
}

NodeId QZCreateHeaderBox(NodeId box, double height) {
    return _uiCreateScale9SpriteP(box, public_pic::trans_black2, {public_size::header.width, height},
                                  {.at = headerTop, .anchor = Anchor::top});
}

// Measures the box it is given, unlike the header strip. A box 500 wide gets a strip of 486
// centred at 250, which leaves 7 on either side.
NodeId QZCreateBottomBox(NodeId box, double height) {
    const double width = CQZSpriteWidth(box);
    return _uiCreateScale9SpriteP(box, public_pic::trans_black2, {width - footerInset, height},
                                  {.at = {width / 2, footerY}, .anchor = Anchor::bottom});
}
