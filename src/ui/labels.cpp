/*
 * Creates labels and hands them to `_uiPlace`, so that style, text lookup and placement work alike
 * on every screen. Single-line and wrapped labels look up their text first, because the host has
 * to measure and wrap what is really shown. `QZDrawLabelColors` builds its line out of single
 * labels and reads each one's width to place the next. Timers and rolling digits are made by host
 * calls of their own and take a plain placement, whose tag does not depend on a z.
 */
#include "ui/labels.h"

#include <algorithm>

#include "core/localisation.h"
#include "host/bridge/edit_box.h"
#include "host/bridge/nodes.h"

namespace {

constexpr Rgb outlineColour = 0x24140A;
constexpr double platePadding = 6;

/// Where a label goes: without a z it is added plainly, and a tag without a z is dropped.
template <class Options>
Placement labelPlacement(const Options& options) {
    return {options.at, options.anchor, options.z.value_or(0), options.z ? options.tag : std::nullopt};
}

} // namespace

LabelStyle::LabelStyle(int styleIndex) : LabelStyle(QZGetColorConfData(styleIndex)) {}

LabelStyle::LabelStyle(const ConfTextStyle& style) : size(style.size), colour(style.color) {}

NodeId _uiCreateQZLabelTTF(NodeId parent, std::string_view text, LabelStyle style, const LabelOptions& options) {
    const NodeId label = CQZQZLabelTFFCreate(NSLocalizedString(text), style.size, style.colour);
    if (options.maxWidth > 0)
        CQZLabelSetMaxWidth(label, options.maxWidth);
    if (options.outlined)
        CQZLabelSetOutline(label, outlineColour);
    return _uiPlace(parent, label, labelPlacement(options));
}

NodeId _uiCreateCentredLabel(NodeId plate, std::string_view text, LabelStyle style) {
    // Leaves 6 free on each side: a plate 100 wide gives the text 88. A plate of 12 or less leaves
    // no width above 0, which `_uiCreateQZLabelTTF` takes as no limit.
    return _uiCreateQZLabelTTF(plate, text, style,
                               {.at = centreOf(plate), .maxWidth = CQZSpriteWidth(plate) - 2 * platePadding});
}

NodeId _uiCreateQZLabelTTFWithRect(NodeId parent, std::string_view text, LabelStyle style, Size box,
                                   const WrappedLabelOptions& options) {
    const NodeId label = CQZCreateQZLabelTTFWithRect(NSLocalizedString(text), style.size, box, options.hAlign,
                                                     options.vAlign, style.colour);
    return _uiPlace(parent, label, labelPlacement(options));
}

void _uiSetQZLabelTTFString(NodeId label, std::string_view text) {
    CQZQZLabelTFFSetString(label, NSLocalizedString(text));
}

void _uiSetQZLabelTFFShadow(NodeId label, [[maybe_unused]] double size, [[maybe_unused]] Rgb colour) {
    if (label)
        CQZQZLabelTFFDisableInvertedShadow(label);
}

void _uiSetQZLabelTTFColor(NodeId label, Rgb colour) {
    CQZSetQZLabelTFFColor(label, colour);
}

double _uiGetQZLabelTTFWidth(NodeId label) {
    return CQZSpriteWidth(label);
}

double _uiGetQZLabelTTFHeight(NodeId label) {
    return CQZSpriteHeight(label);
}

NodeId QZDrawLabelColors(NodeId parent, const std::vector<TextPiece>& pieces, const Placement& placement) {
    const NodeId line = CQZSpriteNew();
    Size size;
    for (const TextPiece& piece : pieces) {
        // A piece's own colour replaces that of its style; the size stays the style's.
        const LabelStyle style = piece.style.inColour(piece.colour.value_or(piece.style.colour));
        const NodeId label =
            _uiCreateQZLabelTTF(line, piece.text, style, {.at = {size.width, 0}, .anchor = Anchor::bottomLeft});
        size = {size.width + CQZSpriteWidth(label), std::max(size.height, CQZSpriteHeight(label))};
    }
    QZSetParentAndSize(parent, line, size, placement);
    return line;
}

NodeId _uiCreateTimerLabelTTF(NodeId parent, int64_t seconds, LabelStyle style, const TimerOptions& options) {
    // The host runs the count and calls `onTime`; nothing here has to update the label.
    const NodeId label = CQZLabelTimerTTF(seconds, style.size, style.colour, options.format, options.countDown,
                                          options.callTime, options.onTime);
    if (options.outlined)
        CQZLabelSetOutline(label, outlineColour);
    return _uiPlace(parent, label, placementOf(options));
}

NodeId _uiCreateDigitAnimationTTF(NodeId parent, std::string_view text, LabelStyle style, const Placement& placement) {
    // The text goes to the host as given, without a lookup here.
    return _uiPlace(parent, CQZCreateDigitAnimation(text, style.size, style.colour), placement);
}

void _CQZEditBoxSetPlaceHolder(NodeId editBox, std::string_view text) {
    CQZEditBoxSetPlaceHolder(editBox, NSLocalizedString(text));
}
