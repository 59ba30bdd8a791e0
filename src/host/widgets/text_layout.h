#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

struct TextLine {
    std::string text;
    double width = 0;
};

/// Where a line begins and ends in the characters of its text.
struct LineSpan {
    size_t begin = 0;
    size_t end = 0;
};

inline constexpr double lineHeightPerSize = 1.2;

double textWidth(std::u32string_view text, double fontSize);

/// Breaks a text at "\n" and, with a width above 0, wherever a line is full. Latin words and numbers stay whole,
/// and closing punctuation never begins a line.
std::vector<TextLine> breakIntoLines(std::string_view text, double fontSize, double width);

/// The lines of characters that hold no control character but "\n", broken as breakIntoLines does. A "\n" belongs to
/// no line. There is always a line, if an empty one.
std::vector<LineSpan> lineSpans(std::u32string_view text, double fontSize, double width);

} // namespace host
