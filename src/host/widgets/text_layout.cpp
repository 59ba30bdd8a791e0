#include "host/widgets/text_layout.h"

#include "base/text.h"
#include "host/scene/stage.h"

#include <algorithm>

namespace host {

namespace {

bool isWordCharacter(char32_t character) {
    return (character >= U'0' && character <= U'9') || (character >= U'a' && character <= U'z') ||
           (character >= U'A' && character <= U'Z');
}

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view closing = U"，。、；：？！）》」』】”’…,.;:?!)%";
    constexpr std::u32string_view opening = U"（《「『【“‘(";
    return closing.find(after) == std::u32string_view::npos && opening.find(before) == std::u32string_view::npos &&
           !(isWordCharacter(before) && isWordCharacter(after));
}

/// How many characters of a paragraph go on its first line: at least one, if it has any.
size_t firstLineLength(std::u32string_view paragraph, double fontSize, double width) {
    double used = 0;
    size_t lastBreak = 0;
    for (size_t at = 0; at < paragraph.size(); ++at) {
        if (at > 0 && mayBreakBetween(paragraph[at - 1], paragraph[at]))
            lastBreak = at;
        used += stage().advanceOf(paragraph[at], fontSize);
        if (used > width && at > 0)
            return lastBreak > 0 ? lastBreak : at;
    }
    return paragraph.size();
}

} // namespace

double textWidth(std::u32string_view text, double fontSize) {
    double width = 0;
    for (const char32_t character : text)
        width += stage().advanceOf(character, fontSize);
    return width;
}

std::vector<TextLine> breakIntoLines(std::string_view text, double fontSize, double width) {
    std::vector<TextLine> lines;
    for (const std::string_view piece : splitText(text, '\n')) {
        std::u32string characters = decodeUtf8(piece);
        std::erase_if(characters, [](char32_t character) { return character < U' '; });
        for (const auto [begin, end] : lineSpans(characters, fontSize, width)) {
            const std::u32string_view line = std::u32string_view(characters).substr(begin, end - begin);
            lines.push_back({encodeUtf8(line), textWidth(line, fontSize)});
        }
    }
    return lines;
}

std::vector<LineSpan> lineSpans(std::u32string_view text, double fontSize, double width) {
    std::vector<LineSpan> lines;
    for (size_t begin = 0;; ++begin) {
        const size_t newline = std::min(text.find(U'\n', begin), text.size());
        std::u32string_view paragraph = text.substr(begin, newline - begin);
        do {
            const size_t length = width > 0 ? firstLineLength(paragraph, fontSize, width) : paragraph.size();
            lines.push_back({begin, begin + length});
            begin += length;
            paragraph.remove_prefix(length);
        } while (!paragraph.empty());
        if (newline == text.size())
            return lines;
    }
}

} // namespace host
