#pragma once

#include <string_view>

#include "host/bridge/layers.h"
#include "ui/layout.h"
#include "ui/placement.h"
#include "ui/shared_pictures.h"

struct PopupOptions {
    Point at = screenCentre;
    Point anchor = Anchor::centre;
    int z = 0;
    std::optional<int> tag;
    Layer layer = Layer::Popup;
    /// Without a mask the screen below keeps its touches, and only the panel itself takes those that fall on it.
    bool masked = true;
    int maskZ = -1;
    int maskOpacity = 0; ///< the host's own: the mask takes the touches and leaves the screen below as bright
    std::string_view picture = public_pic::yellow_box_bg;
    NodeHandler onClosed; ///< The destructor: it runs however the pop-up goes.
};

/// What a dimming mask darkens by where its screen gives no figure of its own.
inline constexpr int dimmingMaskOpacity = 160;

/// A framed panel, as a rule over a full-screen mask that keeps touches from the screen below. Removing the panel
/// closes the pop-up.
NodeId _uiCreatePopup(Size size, const PopupOptions& options = {});

/// The red close button of a pop-up: it removes `popup`.
NodeId _uiCreateCloseButton(NodeId popup, const Placement& placement);

/// A 470-wide frame on the pop-up layer, without a mask.
NodeId QZCreatePopMsgbox(double height, const Placement& placement = {.at = screenCentre});

/// A 470-wide panel, unattached: the caller adds it to a layer.
NodeId QZCreateMsgBox(double height, const Placement& placement = {.at = screenCentre});

struct PopBox {
    NodeId container;
    NodeId frame;
};

/// A container that swallows touches, above all else in its parent, with a frame in the middle of the screen.
PopBox _uiCreatePopBox(NodeId parent, Size size, std::string_view frameName = "public_public_9scale_Background_1.png");

struct WebViewOptions {
    Point at;
    Point anchor = Anchor::bottomLeft;
    int z = 0;
    std::optional<int> tag;
    std::optional<Rgb> colour;
    int alpha = 255;
};

/// A view of an http(s) address, or of a page that ships with the game.
NodeId QZCreateWebView(NodeId parent, std::string_view address, Size size, const WebViewOptions& options = {});
