// Changes the inputs of the replies target turn by turn (replies_turns.h): changed bytes alone would mostly make
// messages that the codec skips. Most changes add a message that lies, made from an honest one of its id: a message
// costs its handler a tenth of what a door or a tap costs the screens, so an input opens one door at most, and taps
// are as rare as waits and jumps of the clock.

#include <algorithm>
#include <array>
#include <string>

#include "hostile_messages.h"

namespace {

constexpr size_t mostChanges = 4;
constexpr size_t seedCount = 1'000'000;
constexpr std::array otherKinds = {TurnKind::open, TurnKind::open, TurnKind::tap,   TurnKind::tap,
                                   TurnKind::wait, TurnKind::back, TurnKind::clock, TurnKind::cheat};
constexpr std::array<int32_t, 3> waits = {100, 300, 1000};
constexpr std::array<int32_t, 5> jumps = {16, 60, 3600, 86'400, 86'400 + 3600};

Turn otherTurn(Dice& dice) {
    // Drawing is left to replays: a child decodes its pictures anew each time, and handlers draw nothing themselves.
    const TurnKind kind = dice.pick(otherKinds);
    Turn turn{.kind = kind, .number = static_cast<int32_t>(dice.below(seedCount))};
    if (kind == TurnKind::open)
        turn.number =
            static_cast<int32_t>(dice.below(repliesKnowledge().doors) | (dice.oneIn(2) ? 0 : dice.below(8) << 16));
    else if (kind == TurnKind::wait)
        turn.number = dice.pick(waits);
    else if (kind == TurnKind::clock)
        turn.number = dice.pick(jumps);
    return turn;
}

/// Puts the turn in, except a second door: that one takes the place of the door the input opens already.
void add(Turns& turns, Turn turn, Dice& dice) {
    if (turn.kind == TurnKind::open) {
        if (const auto door = std::ranges::find(turns, TurnKind::open, &Turn::kind); door != turns.end()) {
            door->number = turn.number;
            return;
        }
    }
    turns.insert(turns.begin() + static_cast<ptrdiff_t>(dice.below(turns.size() + 1)), std::move(turn));
}

void change(Turns& turns, Dice& dice) {
    switch (dice.below(10)) {
    case 0:
        return dropTurn(turns, dice);
    case 1:
        if (!turns.empty())
            add(turns, turns[dice.below(turns.size())], dice);
        return;
    case 2:
        return mutateBody(turns, dice);
    case 3:
    case 4:
    case 5:
        return add(turns, otherTurn(dice), dice);
    default: {
        const RepliesKnowledge& knowledge = repliesKnowledge();
        const int id = dice.pick(knowledge.handled);
        return add(turns, hostileMessage(knowledge.spoiler, id, dice), dice);
    }
    }
}

} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    Dice dice{seed};
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Turns turns = isJourney(input) ? Turns{} : readTurns(input);
    for (size_t left = 1 + dice.below(mostChanges); left > 0; --left)
        change(turns, dice);
    std::string bytes = writeTurns(turns);
    while (bytes.size() > maxSize && !turns.empty()) {
        turns.pop_back();
        bytes = writeTurns(turns);
    }
    return bytes.copy(reinterpret_cast<char*>(data), maxSize);
}
