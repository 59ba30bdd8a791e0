/*
 * Reads named colours with three tones each, and works out tones for plain hex colours. Both paths
 * give hex strings, which mixColours parses, blends channel by channel and formats again.
 */
#include "bake/palette.h"

#include "bake/manifest.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace bake {
namespace {

std::array<int, 3> parseColour(const std::string& text) {
    const bool isHex = text.starts_with('#') && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
    if (!isHex || (text.size() != 4 && text.size() != 7))
        throw Error(fmt::format("unknown colour \"{}\"", text));
    // One digit a channel for #rgb, two for #rrggbb. A single digit is doubled by the factor 17: f
    // is 15, and 15 * 17 = 255, the same as ff.
    const size_t digits = text.size() / 3;
    std::array<int, 3> channels{};
    for (size_t index = 0; index < channels.size(); ++index)
        channels[index] = std::stoi(text.substr(1 + index * digits, digits), nullptr, 16) * (digits == 1 ? 17 : 1);
    return channels;
}

} // namespace

Palette::Palette(const std::string& text) {
    for (const auto& line : split(text, '\n')) {
        if (line.empty() || line.starts_with('#'))
            continue;
        const auto words = splitWords(line);
        if (words.size() != 4)
            throw Error(fmt::format("palette: expected a name and three tones in \"{}\"", line));
        // Aliases get copies of the same tones, and a name that is repeated further down takes the
        // later ones.
        for (const auto& name : split(words[0], ','))
            colours[name] = {words[1], words[2], words[3]};
    }
}

Palette::Tones Palette::tones(const std::string& colour) const {
    if (has(colour))
        return colours.at(colour);
    // For #808080 this gives #b9b9b9 and #3a3a3a around the colour itself. A word that is neither
    // a known name nor hex throws in mixColours.
    return {mixColours(colour, "#fff", 0.45), colour, mixColours(colour, "#000", 0.55)};
}

std::string mixColours(const std::string& from, const std::string& to, double part) {
    const auto a = parseColour(from), b = parseColour(to);
    std::string mixed = "#";
    for (size_t index = 0; index < a.size(); ++index)
        mixed += fmt::format("{:02x}", std::lround(std::lerp(a[index], b[index], std::clamp(part, 0.0, 1.0))));
    return mixed;
}

} // namespace bake
