#pragma once

#include <optional>
#include <string_view>

namespace server {

/// What a character owns and has done when it is created.
enum class StartingSave {
    New,     ///< What character creation gives: level 1, a starter team, the tutorial ahead.
    Rookie,  ///< The same with the tutorial done.
    Veteran, ///< Level 60, everything open and seen, a month card, over 40 cards, ample goods.
    Hoarder, ///< A veteran with 300 cards and full bags.
};

/// The save called "new", "rookie", "veteran" or "hoarder".
std::optional<StartingSave> startingSaveNamed(std::string_view name);

/// Whether the save is that of a long-time player.
constexpr bool isSeasoned(StartingSave save) {
    return save == StartingSave::Veteran || save == StartingSave::Hoarder;
}

} // namespace server
