// Changes the inputs of the replies target line by line: changed bytes would only make lines that are passed over.

#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "base/text.h"
#include "spoiler/spoiler.h"

namespace {

constexpr size_t seedCount = 1'000'000;
constexpr size_t mostChanges = 5;
constexpr size_t longestBurst = 20;
constexpr size_t mostSwellRarity = 6;
constexpr std::array seededVerbs = {"spoil", "swell", "forge", "cheat", "poke"};
constexpr std::array spoilRarities = {1, 2, 3, 6, 12, 30};

using Lines = std::vector<std::string>;

std::string seeded(std::string_view verb, Dice& dice) {
    return fmt::format("{} {}", verb, dice.below(seedCount));
}

Lines burstOf(std::initializer_list<std::string_view> verbs, Dice& dice) {
    Lines lines(1 + dice.below(longestBurst));
    std::ranges::generate(lines, [&] { return seeded(dice.pick(verbs), dice); });
    return lines;
}

std::string lyingLine(Dice& dice) {
    if (dice.oneIn(2))
        return fmt::format("{} {}", seeded("swell", dice), 1 + dice.below(mostSwellRarity));
    return fmt::format("{} {}", seeded("spoil", dice), dice.pick(spoilRarities));
}

Lines hostileLines(Dice& dice) {
    return dice.pick(std::array<Lines, 9>{{
        {lyingLine(dice)},
        {lyingLine(dice)},
        burstOf({"forge"}, dice),
        burstOf({"forge"}, dice),
        burstOf({"forge", "poke"}, dice),
        burstOf({"poke"}, dice),
        burstOf({"cheat"}, dice),
        {"server stall", seeded("poke", dice), seeded("forge", dice), seeded("poke", dice), "server resume"},
        {dice.pick(std::array{"draw", "draw", "back", "wait 5000", "server drop", "server clock +86400"})},
    }});
}

/// Changes pile up until a journey strays at its first tap. This leads back to its road.
void makeHonest(Lines& lines) {
    std::erase_if(lines, [](const std::string& line) {
        return std::ranges::any_of(seededVerbs, [&](const char* verb) { return line.starts_with(verb); });
    });
}

void change(Lines& lines, Dice& dice) {
    if (dice.oneIn(4)) {
        // Ahead of the login, so that the first queries are answered falsely too.
        lines.insert(lines.begin(), lyingLine(dice));
    } else {
        const Lines added = hostileLines(dice);
        const size_t at = std::min(dice.below(lines.size() + lines.size() / 4 + 1), lines.size());
        lines.insert(lines.begin() + static_cast<ptrdiff_t>(at), added.begin(), added.end());
    }
}

} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    Dice dice{seed};
    const auto pieces = splitText({reinterpret_cast<const char*>(data), size}, '\n');
    Lines lines(pieces.begin(), pieces.end());
    if (dice.oneIn(2))
        makeHonest(lines);
    for (size_t left = 1 + dice.below(mostChanges); left > 0; --left)
        change(lines, dice);

    std::string script;
    for (const std::string& line : lines) {
        if (script.size() + line.size() < maxSize)
            script += line + '\n';
    }
    return script.copy(reinterpret_cast<char*>(data), maxSize);
}
