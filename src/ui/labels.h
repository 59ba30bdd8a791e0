#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/text_styles.h"
#include "host/bridge/labels.h"
#include "ui/placement.h"

// Every text shown through this file passes through NSLocalizedString, so callers hand over the plain text.

/// How a label is set: a text style's index (`3`), a style (`QZGetGreenFont(2)`) or a size and a colour
/// (`{36, 0xFFFFFF}`).
struct LabelStyle {
    LabelStyle(int styleIndex);
    LabelStyle(const ConfTextStyle& style);
    LabelStyle(double fontSize, Rgb rgb) : size(fontSize), colour(rgb) {}

    /// The same size in another colour.
    [[nodiscard]] LabelStyle inColour(Rgb rgb) const { return {size, rgb}; }

    double size;
    Rgb colour;
};

// A label's tag holds only with a z: given a tag but no z, a label is added without either.

struct LabelOptions {
    Point at;
    Point anchor = Anchor::centre;
    std::optional<int> z;
    std::optional<int> tag;
    double maxWidth = 0;   ///< Above 0: a longer text is set smaller, to fit.
    bool outlined = false; ///< A dark rim, for text that lies on a picture.
};

/// A label as large as its text.
NodeId _uiCreateQZLabelTTF(NodeId parent, std::string_view text, LabelStyle style, const LabelOptions& options = {});

/// A label in the middle of a plate, set smaller if it would not fit.
NodeId _uiCreateCentredLabel(NodeId plate, std::string_view text, LabelStyle style);

struct WrappedLabelOptions {
    Point at;
    Point anchor = Anchor::centre;
    std::optional<int> z;
    std::optional<int> tag;
    TextAlign hAlign = TextAlign::Start;
    TextAlign vAlign = TextAlign::Start;
};

/// Text wrapped in a box; a height of 0 follows the text.
NodeId _uiCreateQZLabelTTFWithRect(NodeId parent, std::string_view text, LabelStyle style, Size box,
                                   const WrappedLabelOptions& options = {});

/// Replaces a label's text.
void _uiSetQZLabelTTFString(NodeId label, std::string_view text);

/// Takes the host's shadow off a label, whatever size and colour are asked for: no label of ours carries one.
void _uiSetQZLabelTFFShadow(NodeId label, double size = 2, Rgb colour = 0);

/// Replaces a label's colour.
void _uiSetQZLabelTTFColor(NodeId label, Rgb colour);

/// A label's size; 0 for an absent one.
double _uiGetQZLabelTTFWidth(NodeId label);
double _uiGetQZLabelTTFHeight(NodeId label);

/// One piece of a styled line: `{"战力:", 2}`, or `{name, 3, QZGetNameColorOnQuality(id)}`.
struct TextPiece {
    std::string text;
    LabelStyle style = 1;
    std::optional<Rgb> colour;
};

/// One line of pieces in their own styles. The node has the size of the line, so the anchor applies to all of it.
NodeId QZDrawLabelColors(NodeId parent, const std::vector<TextPiece>& pieces, const Placement& placement = {});

struct TimerOptions {
    Point at;
    Point anchor = Anchor::centre;
    int z = 0;
    std::optional<int> tag;
    TimerFormat format = TimerFormat::Clock;
    NodeHandler onTime; ///< Called once, when the count reaches `callTime`.
    int64_t callTime = 0;
    bool countDown = true;
    bool outlined = false; ///< A dark rim, the count's shadow where it lies on a picture.
};

/// A countdown; it dies with its node.
NodeId _uiCreateTimerLabelTTF(NodeId parent, int64_t seconds, LabelStyle style, const TimerOptions& options = {});

/// A label whose number CQZPlayDigitAnimation rolls.
NodeId _uiCreateDigitAnimationTTF(NodeId parent, std::string_view text, LabelStyle style,
                                  const Placement& placement = {});

/// Sets the hint that an empty edit box shows.
void _CQZEditBoxSetPlaceHolder(NodeId editBox, std::string_view text);
