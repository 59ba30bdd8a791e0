#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

struct TextLine {
    std::string text;
    double width = 0;
};

inline constexpr double lineHeightPerSize = 1.2;

double textWidth(std::u32string_view text, double fontSize);

/// Breaks a text at "\n" and, with a width above 0, wherever a line is full. Latin words and numbers stay whole,
/// and closing punctuation never begins a line.
std::vector<TextLine> breakIntoLines(std::string_view text, double fontSize, double width);

} // namespace host
