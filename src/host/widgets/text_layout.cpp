#include "host/widgets/text_layout.h"

#include "base/text.h"
#include "host/scene/stage.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>

namespace host {

namespace {

bool isDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

bool isWordCharacter(char32_t character) {
    return isDigit(character) || (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
}

constexpr std::u32string_view closing = U"，。、；：？！）》」』】”’…,.;:?!)%";
constexpr std::u32string_view opening = U"（《「『【“‘(";

/// What the names in a file's path are made of, besides letters and digits: "five-banners", "storage.json".
constexpr std::u32string_view nameJoiners = U"-_.";

bool isNameCharacter(char32_t character) {
    return isWordCharacter(character) || nameJoiners.find(character) != std::u32string_view::npos;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // A path breaks only after its slashes, each name in it staying whole.
    const bool insidePath = isNameCharacter(before) && (isNameCharacter(after) || after == U'/');
    return closing.find(after) == std::u32string_view::npos && opening.find(before) == std::u32string_view::npos &&
           !(isWordCharacter(before) && isWordCharacter(after)) && !insidePath;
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

/// Where each line of a paragraph ends when each holds as much as it can.
std::vector<size_t> fullLineEnds(std::u32string_view paragraph, double fontSize, double width) {
    std::vector<size_t> ends;
    size_t at = 0;
    do {
        at += width > 0 ? firstLineLength(paragraph.substr(at), fontSize, width) : paragraph.size();
        ends.push_back(at);
    } while (at < paragraph.size());
    return ends;
}

// Even lines.

/// The goods of the game, which a line never splits, nor parts from the count before or after them.
constexpr std::array goodsNames{
    U"银两", U"元宝",     U"荣誉", U"兵符",   U"体力", U"精力",   U"功勋", U"主公经验", U"武将经验",
    U"经验", U"友情点",   U"武魂", U"统御力", U"神魄", U"玄铁石", U"军功", U"万能碎片", U"碎片",
    U"魂魄", U"宝箱钥匙", U"钥匙", U"武将",   U"装备", U"道具",   U"积分", U"战力",     U"银币",
};

/// The measure words and units that follow a number: "20个", "3小时", "2万".
constexpr std::array unitWords{
    U"小时", U"分钟", U"万", U"亿", U"千", U"百", U"个", U"只", U"次", U"级", U"星", U"阶", U"层", U"关",
    U"章",   U"节",   U"天", U"日", U"时", U"分", U"秒", U"周", U"月", U"年", U"倍", U"点", U"名", U"位",
    U"人",   U"张",   U"件", U"颗", U"块", U"把", U"枚", U"份", U"组", U"格", U"场", U"轮", U"元", U"抽",
    U"折",   U"号",   U"条", U"封", U"种", U"项", U"本", U"连", U"回", U"下", U"成", U"岁",
};

/// A line that ends after one of these ends where a reader pauses.
constexpr std::u32string_view pauses = U"，。！？；：、）》」』】”’…,.;:?!)";
/// These join the digits on both sides into one number: "3.5", "1,000", "12:30", "600/500".
constexpr std::u32string_view numberJoiners = U".,:/";
/// These belong to the number after them: "第3", "+20", "¥6".
constexpr std::u32string_view numberLeads = U"第+-×¥$";
/// These lead the count that follows a goods: "元宝x20".
constexpr std::u32string_view countLeads = U"xX×*";

enum class Break { Never, Plain, AfterPause };

/// The longest of the words that begins at `at`: its length, or 0 for none.
template <size_t N>
size_t wordAt(std::u32string_view text, size_t at, const std::array<const char32_t*, N>& words) {
    size_t longest = 0;
    for (const std::u32string_view word : words)
        if (word.size() > longest && text.substr(at).starts_with(word))
            longest = word.size();
    return longest;
}

void keepWhole(std::vector<Break>& breaks, size_t begin, size_t end) {
    for (size_t at = begin + 1; at < end && at < breaks.size(); ++at)
        breaks[at] = Break::Never;
}

/// What breaking before each character of a paragraph would be; the first is never a break.
std::vector<Break> breaksOf(std::u32string_view text) {
    std::vector<Break> breaks(text.size(), Break::Never);
    for (size_t at = 1; at < text.size(); ++at)
        if (mayBreakBetween(text[at - 1], text[at]))
            breaks[at] = pauses.find(text[at - 1]) != std::u32string_view::npos ? Break::AfterPause : Break::Plain;
    for (size_t at = 1; at < text.size(); ++at) {
        const bool joinsNumber = numberJoiners.find(text[at]) != std::u32string_view::npos && at + 1 < text.size() &&
                                 isWordCharacter(text[at - 1]) && isWordCharacter(text[at + 1]);
        if (joinsNumber)
            keepWhole(breaks, at - 1, at + 2);
        if (isDigit(text[at]) && numberLeads.find(text[at - 1]) != std::u32string_view::npos)
            breaks[at] = Break::Never;
        // A count keeps its units and goods: "2万银两".
        if (!isDigit(text[at - 1]) || isWordCharacter(text[at]))
            continue;
        for (size_t end = at, length = 0; end < text.size(); end += length) {
            length = std::max(wordAt(text, end, unitWords), wordAt(text, end, goodsNames));
            if (length == 0)
                break;
            keepWhole(breaks, end - 1, end + length);
        }
    }
    for (size_t at = 0; at < text.size(); ++at) {
        const size_t length = wordAt(text, at, goodsNames);
        if (length == 0)
            continue;
        keepWhole(breaks, at, at + length);
        // And its count after it: "银两2万", "元宝x20".
        const size_t end = at + length;
        if (end < text.size() && isDigit(text[end]))
            keepWhole(breaks, end - 1, end + 1);
        if (end + 1 < text.size() && countLeads.find(text[end]) != std::u32string_view::npos && isDigit(text[end + 1]))
            keepWhole(breaks, end - 1, end + 2);
    }
    return breaks;
}

/// No line of even breaking is shorter than this share of the lines' mean.
constexpr double leastShareOfMean = 0.6;
/// What a break that is not after a pause costs, against the squares of how many characters each line is off the
/// lines' mean: a pause that leaves two lines four characters off still wins.
constexpr double plainBreakCost = 2 * 4 * 4 + 1;

/// Where each of `count` lines of like length ends, or nothing when the paragraph has no such breaks.
std::optional<std::vector<size_t>> evenLineEnds(std::u32string_view text, const std::vector<Break>& breaks,
                                                double fontSize, double width, size_t count) {
    std::vector<double> before(text.size() + 1, 0);
    for (size_t at = 0; at < text.size(); ++at)
        before[at + 1] = before[at] + stage().advanceOf(text[at], fontSize);
    const double mean = before.back() / static_cast<double>(count);
    std::vector<size_t> ends{0};
    for (size_t at = 1; at < text.size(); ++at)
        if (breaks[at] != Break::Never)
            ends.push_back(at);
    ends.push_back(text.size());

    // cost[lines][end]: the least cost of setting the text up to ends[end] in so many lines, and where the last begins.
    constexpr double none = std::numeric_limits<double>::infinity();
    std::vector<std::vector<double>> cost(count + 1, std::vector<double>(ends.size(), none));
    std::vector<std::vector<size_t>> from(count + 1, std::vector<size_t>(ends.size(), 0));
    cost[0][0] = 0;
    for (size_t lines = 1; lines <= count; ++lines)
        for (size_t end = 1; end < ends.size(); ++end)
            // From the latest beginning back, so that of two breaks alike the later wins: the first line the longer,
            // as a full wrap has it.
            for (size_t begin = end; begin-- > 0;) {
                const double line = before[ends[end]] - before[ends[begin]];
                if (line > width)
                    break;
                if (cost[lines - 1][begin] == none || line < leastShareOfMean * mean)
                    continue;
                const double off = (line - mean) / fontSize;
                const bool last = ends[end] == text.size();
                const double breakCost = last || breaks[ends[end]] == Break::AfterPause ? 0 : plainBreakCost;
                if (const double total = cost[lines - 1][begin] + off * off + breakCost; total < cost[lines][end]) {
                    cost[lines][end] = total;
                    from[lines][end] = begin;
                }
            }
    if (cost[count].back() == none)
        return std::nullopt;
    std::vector<size_t> lineEnds(count);
    for (size_t lines = count, end = ends.size() - 1; lines > 0; end = from[lines--][end])
        lineEnds[lines - 1] = ends[end];
    return lineEnds;
}

std::vector<size_t> lineEndsOf(std::u32string_view paragraph, double fontSize, double width, LineBreaking breaking) {
    std::vector<size_t> full = fullLineEnds(paragraph, fontSize, width);
    if (breaking == LineBreaking::Full || full.size() < 2)
        return full;
    return evenLineEnds(paragraph, breaksOf(paragraph), fontSize, width, full.size()).value_or(full);
}

} // namespace

double textWidth(std::u32string_view text, double fontSize) {
    double width = 0;
    for (const char32_t character : text)
        width += stage().advanceOf(character, fontSize);
    return width;
}

std::vector<TextLine> breakIntoLines(std::string_view text, double fontSize, double width, LineBreaking breaking) {
    std::vector<TextLine> lines;
    for (const std::string_view piece : splitText(text, '\n')) {
        std::u32string characters = decodeUtf8(piece);
        std::erase_if(characters, [](char32_t character) { return character < U' '; });
        for (const auto [begin, end] : lineSpans(characters, fontSize, width, breaking)) {
            const std::u32string_view line = std::u32string_view(characters).substr(begin, end - begin);
            lines.push_back({encodeUtf8(line), textWidth(line, fontSize)});
        }
    }
    return lines;
}

std::vector<LineSpan> lineSpans(std::u32string_view text, double fontSize, double width, LineBreaking breaking) {
    std::vector<LineSpan> lines;
    for (size_t begin = 0;;) {
        const size_t newline = std::min(text.find(U'\n', begin), text.size());
        size_t lineBegin = begin;
        for (const size_t end : lineEndsOf(text.substr(begin, newline - begin), fontSize, width, breaking))
            lines.push_back({std::exchange(lineBegin, begin + end), begin + end});
        if (newline == text.size())
            return lines;
        begin = newline + 1;
    }
}

} // namespace host
