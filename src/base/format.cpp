/*
 * Fills a printf-like pattern from typed arguments. `formatArgs` copies plain text, lets
 * `readPlaceholder` measure what follows a percent sign, then converts and pads the next argument.
 * Only a readable placeholder uses up an argument, and arguments left over are ignored.
 */
#include "base/format.h"

#include "base/numbers.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

namespace {

struct Placeholder {
    bool leftAligned = false;
    bool zeroPadded = false;
    size_t width = 0;
    int precision = 6;
    char conversion = 0;
    size_t length = 0;
};

// Takes two digits at most and gives 0 for none. In "%123d" the 3 is left over, so that is no
// placeholder.
int takeSmallNumber(std::string_view text, size_t& at) {
    int value = 0;
    for (int digits = 0; digits < 2 && at < text.size() && text[at] >= '0' && text[at] <= '9'; ++digits)
        value = value * 10 + (text[at++] - '0');
    return value;
}

/// Reads the placeholder at the start of a text that begins with a percent sign.
std::optional<Placeholder> readPlaceholder(std::string_view text) {
    Placeholder found;
    size_t at = 1;
    for (; at < text.size() && (text[at] == '-' || text[at] == '0'); ++at)
        (text[at] == '-' ? found.leftAligned : found.zeroPadded) = true;
    found.width = static_cast<size_t>(takeSmallNumber(text, at));
    if (at < text.size() && text[at] == '.')
        found.precision = takeSmallNumber(text, ++at);
    if (at == text.size() || std::string_view("disf").find(text[at]) == std::string_view::npos)
        return std::nullopt;
    found.conversion = text[at];
    found.length = at + 1;
    return found;
}

std::string convert(const Placeholder& placeholder, const FormatArg& arg) {
    // A text argument goes in as it is, whatever the conversion letter or precision.
    if (arg.kind == FormatArg::Kind::Text)
        return std::string(arg.text);
    const bool isReal = arg.kind == FormatArg::Kind::Real;
    if (placeholder.conversion == 'f')
        return fmt::format("{:.{}f}", isReal ? arg.real : static_cast<double>(arg.whole), placeholder.precision);
    if (isReal && placeholder.conversion == 's')
        return realToText(arg.real);
    // A real number under `d` or `i` loses its fraction: 3.7 gives 3.
    return std::to_string(isReal ? truncateToInt64(arg.real) : arg.whole);
}

std::string padded(const Placeholder& placeholder, std::string text) {
    // Width counts bytes, so a Chinese character in UTF-8 counts as three.
    if (text.size() >= placeholder.width)
        return text;
    const size_t missing = placeholder.width - text.size();
    if (placeholder.leftAligned)
        return text.append(missing, ' ');
    // Zeros go after the sign: -5 at width 4 becomes -005.
    if (placeholder.zeroPadded)
        return text.insert(text.starts_with('-') ? 1 : 0, missing, '0');
    return text.insert(0, missing, ' ');
}

} // namespace

std::string formatArgs(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 8);
    const FormatArg* next = args.begin();
    while (!pattern.empty()) {
        // The text up to the next percent sign goes over whole: picture paths are formatted on busy frames.
        const size_t plain = std::min(pattern.find('%'), pattern.size());
        out.append(pattern.substr(0, plain));
        pattern.remove_prefix(plain);
        if (pattern.empty())
            break;
        const auto placeholder = readPlaceholder(pattern);
        if (placeholder && next != args.end()) {
            out += padded(*placeholder, convert(*placeholder, *next++));
            pattern.remove_prefix(placeholder->length);
        } else {
            // "%%" gives one percent sign. Otherwise only the sign is copied and the rest follows
            // as plain text, so "%d" without an argument stays "%d".
            out += '%';
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return out;
}
