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

/// How a text too long for its width is broken into lines.
enum class LineBreaking {
    /// Each line holds as much as it can. Latin words and numbers stay whole, and closing punctuation never begins a
    /// line.
    Full,
    /// As many lines as the full breaking makes, of like length, broken as a typesetter breaks mixed text: never inside
    /// a number or a Latin word, nor between a number and its unit or the goods it counts, nor inside the name of a
    /// goods, and after punctuation where one lies near where a line should end. A paragraph that cannot be broken so
    /// into lines that none falls far short of the others is broken in full.
    Even,
};

double textWidth(std::u32string_view text, double fontSize);

/// Breaks a text at "\n" and, with a width above 0, wherever a line would grow wider.
std::vector<TextLine> breakIntoLines(std::string_view text, double fontSize, double width,
                                     LineBreaking breaking = LineBreaking::Full);

/// The lines of characters that hold no control character but "\n", broken as breakIntoLines does. A "\n" belongs to
/// no line. There is always a line, if an empty one.
std::vector<LineSpan> lineSpans(std::u32string_view text, double fontSize, double width,
                                LineBreaking breaking = LineBreaking::Full);

} // namespace host
