/*
 * Makes the panels that stand over a screen, along with their close button and web views. A panel
 * keeps touches from what lies below either through a mask or by swallowing those that fall on
 * itself. Closing means removing the node, and a pop-up's `onClosed` hangs on that removal.
 */
#include "ui/popups.h"

#include <string>

#include "host/bridge/boxes.h"
#include "host/bridge/buttons.h"
#include "host/bridge/nodes.h"
#include "host/bridge/views.h"
#include "ui/buttons.h"
#include "ui/pictures.h"

namespace {

constexpr int popBoxZ = 99999;

} // namespace

NodeId _uiCreatePopup(Size size, const PopupOptions& options) {
    const NodeId panel =
        _uiCreateScale9SpriteP(CQZLayerNode(options.layer), options.picture, size, placementOf(options));
    if (options.masked)
        CQZCreateSceneMask(panel, options.maskZ, options.maskOpacity);
    else
        CQZSpriteSwallowTouches(panel);
    CQZsetNodeDestructor(panel, options.onClosed);
    return panel;
}

NodeId _uiCreateCloseButton(NodeId popup, const Placement& placement) {
    // The handler runs after this function has returned, so it holds the id by value. The button
    // is a child of the pop-up and goes with it when pressed.
    const NodeId button =
        _creatUi_Button({}, button_pic::red_bg, button_pic::close, [popup] { _uiRemoveFromParent(popup); });
    return _uiPlace(popup, button, placement);
}

NodeId QZCreatePopMsgbox(double height, const Placement& placement) {
    // The message box is first made with its default placement; `_uiPlace` then overrides that
    // with the caller's and attaches it.
    return _uiPlace(CQZLayerNode(Layer::Popup), QZCreateMsgBox(height), placement);
}

NodeId QZCreateMsgBox(double height, const Placement& placement) {
    const NodeId panel = _uiCreateScale9SpriteP({}, public_pic::yellow_box_bg, {popBoxWidth, height}, placement);
    CQZSpriteSwallowTouches(panel);
    return panel;
}

PopBox _uiCreatePopBox(NodeId parent, Size size, std::string_view frameName) {
    const NodeId container = _uiPlace(parent, CQZCreateScenePopBox(), {.anchor = Anchor::bottomLeft, .z = popBoxZ});
    return {container, _uiCreateScale9Sprite(container, frameName, size, {.at = screenCentre})};
}

NodeId QZCreateWebView(NodeId parent, std::string_view address, Size size, const WebViewOptions& options) {
    const NodeId view = CQZCreateWebView(size);
    // `alpha` counts only together with a colour; without one the view keeps the host's
    // background.
    if (options.colour)
        CQZWebViewSetColor(view, *options.colour, options.alpha);
    CQZWebViewSetUrl(view, std::string(address));
    return _uiPlace(parent, view, placementOf(options));
}
