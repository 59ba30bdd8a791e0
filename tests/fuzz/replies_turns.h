#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "spoiler/spoiler.h"

// An input of the replies target, other than a journey, is a series of turns played on a game that has just logged
// in. Each is a kind byte, a 4-byte little-endian number, and for a message its 2-byte size and the bytes of its
// fields as they travel, after the header.

enum class TurnKind : uint8_t {
    deliver, ///< a message of the id `number` arrives, and goes to its handler
    open,    ///< a feature's entry or side door opens: the low 16 bits choose which, the high ones its number
    tap,     ///< something that takes touches is tapped, chosen by the seed `number`
    wait,    ///< that many milliseconds pass, below 20 s
    back,    ///< the back key
    draw,    ///< the frame is drawn
    clock,   ///< the clocks of both sides jump that many seconds, below two days
    cheat,   ///< a recent request goes out again with hostile fields, chosen by the seed `number`
    count,
};

struct Turn {
    TurnKind kind = TurnKind::deliver;
    int32_t number = 0;
    std::string body;
};

using Turns = std::vector<Turn>;

/// Whether the input is a journey, which starts with a comment that says what it tests.
inline bool isJourney(std::string_view input) {
    return input.starts_with('#');
}

/// The turns in the bytes; what a turn lacks at the end counts as zero.
inline Turns readTurns(std::string_view input) {
    Turns turns;
    size_t at = 0;
    const auto take = [&](size_t count) {
        std::string bytes(count, '\0');
        const size_t present = std::min(count, input.size() - at);
        std::memcpy(bytes.data(), input.data() + at, present);
        at += present;
        return bytes;
    };
    const auto number = [](const std::string& bytes) {
        uint32_t value = 0;
        for (size_t index = bytes.size(); index-- > 0;)
            value = value << 8 | static_cast<uint8_t>(bytes[index]);
        return value;
    };
    while (at < input.size()) {
        Turn& turn = turns.emplace_back();
        turn.kind = static_cast<TurnKind>(static_cast<uint8_t>(take(1)[0]) % static_cast<uint8_t>(TurnKind::count));
        turn.number = static_cast<int32_t>(number(take(4)));
        if (turn.kind == TurnKind::deliver)
            turn.body = take(number(take(2)));
    }
    return turns;
}

inline std::string writeTurns(const Turns& turns) {
    std::string bytes;
    const auto put = [&](uint32_t value, size_t count) {
        for (size_t index = 0; index < count; ++index, value >>= 8)
            bytes += static_cast<char>(value & 0xFF);
    };
    for (const Turn& turn : turns) {
        bytes += static_cast<char>(turn.kind);
        put(static_cast<uint32_t>(turn.number), 4);
        if (turn.kind == TurnKind::deliver) {
            put(static_cast<uint32_t>(turn.body.size()), 2);
            bytes += turn.body;
        }
    }
    return bytes;
}

/// What the mutator knows of the logged-in game, learned once in a child that opened every screen it could.
struct RepliesKnowledge {
    /// The ids that have a handler, at the start or once a screen is open.
    std::vector<int> handled;
    /// How many entries and side doors there are to open.
    size_t doors = 0;
    /// Has seen an honest message of each id that arrived.
    Spoiler spoiler;
};

/// Logs in, when that has not been done, and learns it.
const RepliesKnowledge& repliesKnowledge();
