#include "model/tutorial/guide_pointer.h"

#include <cmath>
#include <utility>

#include "base/log.h"
#include "data/tables/guide.h"
#include "host/bridge/actions.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/ornaments.h"
#include "host/bridge/types.h"
#include "ui/animation.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/sequence.h"

namespace {

/// As dark as the rim of the opening's picture.
constexpr int shadeOpacity = 153;
constexpr double fadeSeconds = 0.2;
constexpr double openingMargin = 18;
constexpr double glowMargin = 12;
constexpr int glowFaintest = 110;
constexpr int fadeThereAndBack = 4;

constexpr Point fingertip{0.2, 0.92};
constexpr Point handRest{14, -18};
constexpr double strokeSeconds = 0.8;
/// Where in the target the finger lands, so that the hand leaves its caption readable.
constexpr Point touchPart{0.8, 0.4};
/// On a target taller than the hand the finger lands no further below its top than this, so that the hand leaves
/// the caption at its foot readable (a card slot's invitation, a card's stars).
constexpr double deepestTouch = 50;
constexpr double tallTarget = 150;
/// The hand comes from above, or from the left, when the edge of the canvas is nearer than this.
constexpr double handReach = 110;

constexpr Size tipSize{540, 132};
constexpr Point adviserAt{72, 66};
constexpr Point tipTextAt{130, 66};
constexpr Size tipTextSize{392, 100};
constexpr Point goOnAt{270, -30};
constexpr double hintSeconds = 3.5;
constexpr double tipGap = 26;
constexpr double tipEdgeGap = 10;
/// The centres of the tip's bands: just under the tabs of a framed screen, and just over the menu bar.
constexpr double tipHighBand = 700;
constexpr double tipLowBand = 196;
constexpr double tipFontSize = 26;
constexpr Rgb tipColour = 0x5A3214;

void fadeIn(NodeId node, int opacity = 255) {
    CQZSetSpriteOpacity(node, 0);
    QZSpriteAnimation(node, {Anim::fadeTo(opacity, fadeSeconds)});
}

/// In whole points, so that the shades meet without a seam.
Rect grown(Rect box, double margin) {
    return {std::round(box.x - margin), std::round(box.y - margin), std::round(box.width + 2 * margin),
            std::round(box.height + 2 * margin)};
}

void cover(NodeId node, Rect box) {
    CQZSetSpritePosition(node, {box.x, box.y});
    CQZSpriteSetContentSize(node, {std::max(box.width, 0.0), std::max(box.height, 0.0)});
}

NodeId createStretched(NodeId parent, std::string_view picture) {
    return _uiCreateScale9SpriteP(parent, picture, {}, {.anchor = Anchor::bottomLeft});
}

/// Its origin is the point that the finger taps. The tapping and its ripple never rest: as ornaments, they do not keep
/// a player who reads the tip at the full frame rate.
NodeId createHand(NodeId parent) {
    const NodeId holder = _uiCreateNode(parent, {.z = 1});
    const NodeId ripple = _uiCreatePicture(holder, "guide/ripple.png");
    CQZSpriteMarkOrnament(ripple);
    QZSpriteAnimation(ripple, {Anim::pulse(1.7, 1.7, strokeSeconds).endless()});
    const NodeId hand = _uiCreatePicture(holder, "guide/hand.png", {.at = handRest, .anchor = fingertip});
    CQZSpriteMarkOrnament(hand);
    CQZSpriteTween(hand, {.times = 0, .duration = strokeSeconds},
                   [hand](double progress) { CQZSetSpritePosition(hand, handRest * std::abs(1 - 2 * progress)); });
    fadeIn(holder);
    return holder;
}

NodeId createTip(NodeId parent, std::string_view text, bool waitsForAnyTap) {
    const NodeId panel = _uiCreatePicture(parent, "guide/tip.png");
    _uiCreatePicture(panel, "guide/adviser.png", {.at = adviserAt});
    _uiCreateQZLabelTTFWithRect(panel, text, {tipFontSize, tipColour}, tipTextSize,
                                {.at = tipTextAt, .anchor = Anchor::left, .vAlign = TextAlign::Centre});
    if (waitsForAnyTap)
        _uiCreatePicture(panel, "guide/go_on.png", {.at = goOnAt});
    fadeIn(panel);
    return panel;
}

/// Next to the target, on the side that has more room, clear of the hand.
Point tipBeside(Rect target, Point finger, bool handFromAbove, double x) {
    const double offset = tipGap + tipSize.height / 2;
    if (target.centre().y > screenCentre.y)
        return {x, std::round(std::min(target.y, finger.y - handReach) - offset)};
    return {x, std::round(std::max(target.y + target.height, handFromAbove ? finger.y + handReach : 0) + offset)};
}

/// In the other half of the screen, against its bar, so that the tip leaves free the figures and buttons around the
/// target that it explains; beside the target when that band would reach the target or the hand.
Point tipPlace(Rect target, Point finger, bool handFromAbove) {
    const double halfWidth = tipSize.width / 2 + tipEdgeGap;
    const double x = std::round(std::clamp(target.centre().x, halfWidth, designSize.width - halfWidth));
    const double y = target.centre().y > screenCentre.y ? tipLowBand : tipHighBand;
    const double reachLow = std::min(target.y, finger.y - handReach) - tipGap;
    const double reachHigh = std::max(target.y + target.height, finger.y + handReach) + tipGap;
    if (y + tipSize.height / 2 > reachLow && y - tipSize.height / 2 < reachHigh)
        return tipBeside(target, finger, handFromAbove, x);
    return {x, y};
}

} // namespace

void GuidePointer::show(int stepType, std::string_view tip) {
    remove();
    root_ = _uiCreateNode(CQZLayerNode(Layer::MsgText), {.z = z});
    if (stepType != GuideStepType::pointFreely) {
        for (NodeId& shade : shades_) {
            shade = _uiPlace(root_, CQZCreateColorBox({}, 0x000000), {.anchor = Anchor::bottomLeft});
            fadeIn(shade, shadeOpacity);
        }
    }
    if (stepType == GuideStepType::point) {
        opening_ = createStretched(root_, "guide/opening.png");
        fadeIn(opening_);
    }
    if (stepType != GuideStepType::remark) {
        glow_ = createStretched(root_, "guide/glow.png");
        CQZSpriteMarkOrnament(glow_);
        QZSpriteAnimation(glow_, {Anim::fadeTo(glowFaintest, strokeSeconds).ofKind(fadeThereAndBack).endless()});
        hand_ = createHand(root_);
        logDebug("the guide's hand shows");
    }
    if (!tip.empty())
        tip_ = createTip(root_, tip, stepType == GuideStepType::remark);
    // The game goes on under a hint, so its tip makes way and leaves the hand.
    if (stepType == GuideStepType::pointFreely)
        QZSpriteAnimation(tip_, {Anim::fadeOut(fadeSeconds).at(hintSeconds)});
}

void GuidePointer::moveTo(Rect target) {
    if (std::exchange(target_, target) == target)
        return;
    if (!hand_) {
        placeShade({});
        // A remark speaks of the screen as a whole; up high it leaves the figures of the middle readable.
        CQZSetSpritePosition(tip_, {screenCentre.x, tipHighBand});
        return;
    }
    placeShade(grown(target, openingMargin));
    cover(glow_, grown(target, glowMargin));

    const double touchHeight = target.height > tallTarget ? target.height - deepestTouch : target.height * touchPart.y;
    const Point finger{target.x + target.width * touchPart.x, target.y + touchHeight};
    const bool fromAbove = finger.y < handReach;
    const bool fromLeft = finger.x > designSize.width - handReach;
    const Point tapped{finger.x, fromAbove ? target.y + target.height * (1 - touchPart.y) : finger.y};
    CQZSetSpritePosition(hand_, tapped);
    CQZSpriteSetScale(hand_, fromLeft ? -1 : 1, fromAbove ? -1 : 1);
    CQZSetSpritePosition(tip_, tipPlace(target, tapped, fromAbove));
}

void GuidePointer::placeShade(Rect opening) const {
    const double right = opening.x + opening.width;
    const double top = opening.y + opening.height;
    cover(opening_, opening);
    cover(shades_[0], {0, 0, designSize.width, opening.y});
    cover(shades_[1], {0, top, designSize.width, designSize.height - top});
    cover(shades_[2], {0, opening.y, opening.x, opening.height});
    cover(shades_[3], {right, opening.y, designSize.width - right, opening.height});
}

void GuidePointer::remove() {
    CQZSpriteDelete(root_);
    *this = {};
}

bool GuidePointer::isShown() const {
    return CQZSpriteExists(root_);
}
