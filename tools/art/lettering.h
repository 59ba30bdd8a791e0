#pragma once

#include "bake/expression.h"

namespace bake {

/// The box that a text is fitted into, and how.
struct TextBox {
    double width = 0;
    double height = 0;
    double size = 0; ///< the largest size of a character, in pixels
    std::string align = "center";
    bool vertical = false;
    std::string font = "brush";
};

/// SVG path data for a text, shrunk to fit its box. A `|` starts a new line.
std::string textPath(const std::string& text, const TextBox& box);

/// A `data:` address that holds a picture file.
std::string dataAddress(std::string_view bytes, std::string_view type);

/// The template functions that need fonts: textPath, emoji, isEmoji and isName.
Functions letteringFunctions();

} // namespace bake
