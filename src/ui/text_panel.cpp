#include "ui/text_panel.h"

#include <algorithm>

#include "host/bridge/nodes.h"
#include "ui/pictures.h"
#include "ui/shared_pictures.h"

namespace {

constexpr double padding = 10;
constexpr double textLeft = 16;
constexpr double textRight = TextPanel::width - textLeft;
/// A heading's plate fills its row; it is narrower than the plate's picture, so that a note fits at its right.
constexpr Size headingPlate{220, 60};
constexpr double headingHeight = headingPlate.height;
constexpr double headingX = 116;
/// A card's source can be wider in our face than the room right of the heading: it is set smaller there.
constexpr double noteWidth = 320;
constexpr double lineGap = 5;

} // namespace

TextPanel::TextPanel() : content_(CQZSpriteNew()), bottom_(-padding) {}

void TextPanel::heading(std::string_view word, std::string_view note, LabelStyle noteStyle) {
    const double y = bottom_ - headingHeight / 2;
    _uiCreateScale9SpriteP(content_, "newRes/np/titleBox1.png", headingPlate, {.at = {headingX, y}});
    _uiCreatePicture(content_, word, {.at = {headingX, y}});
    if (!note.empty())
        _uiCreateQZLabelTTF(content_, note, noteStyle,
                            {.at = {textRight, y}, .anchor = Anchor::right, .maxWidth = noteWidth});
    bottom_ -= headingHeight;
    endsWithLine_ = false;
}

void TextPanel::aside(std::string_view text, LabelStyle style) {
    _uiCreateQZLabelTTF(content_, text, style, {.at = {textRight, bottom_}, .anchor = Anchor::topRight});
}

void TextPanel::line(std::string_view text, LabelStyle style, std::optional<double> wrapWidth) {
    // A given width may reach into the right margin, never past the panel's edge.
    const double wrap = std::min(wrapWidth.value_or(textRight - textLeft), TextPanel::width - textLeft);
    const NodeId label = _uiCreateQZLabelTTFWithRect(content_, text, style, {wrap, 0},
                                                     {.at = {textLeft, bottom_}, .anchor = Anchor::topLeft});
    bottom_ -= _uiGetQZLabelTTFHeight(label) + lineGap;
    endsWithLine_ = true;
}

void TextPanel::lines(const std::vector<std::string>& texts, std::optional<double> wrapWidth) {
    for (const std::string& text : texts)
        line(text, 3, wrapWidth);
}

NodeId TextPanel::finish() const {
    const double height = padding - bottom_ - (endsWithLine_ ? lineGap : 0);
    const NodeId panel = _uiCreateScale9SpriteP({}, public_pic::trans_black2, {width, height});
    _uiPlace(panel, content_, {.at = pointOf(panel, Anchor::topLeft)});
    return panel;
}
