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
constexpr size_t longestBurst = 10;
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

Lines hostileLines(Dice& dice) {
    switch (dice.below(10)) {
    case 0:
    case 1:
    case 2:
        return {fmt::format("{} {}", seeded("spoil", dice), dice.pick(spoilRarities))};
    case 3:
    case 4:
        return burstOf({"forge"}, dice);
    case 5:
        return burstOf({"forge", "poke"}, dice);
    case 6:
        return burstOf({"poke"}, dice);
    case 7:
        return burstOf({"cheat"}, dice);
    case 8:
        return {"server stall", seeded("poke", dice), seeded("forge", dice), seeded("poke", dice), "server resume"};
    default:
        return {dice.pick(std::array{"draw", "back", "wait 5000", "server drop", "server clock +86400"})};
    }
}

void change(Lines& lines, Dice& dice) {
    const auto at = lines.begin() + static_cast<ptrdiff_t>(dice.below(lines.size() + 1));
    if (dice.oneIn(12)) {
        lines.erase(at, lines.end());
    } else if (dice.oneIn(12)) {
        // Ahead of the login, so that the first queries are answered falsely too.
        lines.insert(lines.begin(), fmt::format("{} {}", seeded("spoil", dice), 1 + dice.below(longestBurst)));
    } else {
        const Lines added = hostileLines(dice);
        lines.insert(at, added.begin(), added.end());
    }
}

} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    Dice dice{seed};
    const auto pieces = splitText({reinterpret_cast<const char*>(data), size}, '\n');
    Lines lines(pieces.begin(), pieces.end());
    for (size_t left = 1 + dice.below(mostChanges); left > 0; --left)
        change(lines, dice);

    std::string script;
    for (const std::string& line : lines) {
        if (script.size() + line.size() < maxSize)
            script += line + '\n';
    }
    return script.copy(reinterpret_cast<char*>(data), maxSize);
}
