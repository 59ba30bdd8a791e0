// Changes the inputs of the replies target turn by turn (replies_turns.h): changed bytes alone would mostly make
// messages that the codec skips. Most changes add a message that lies, made from an honest one of its id: a message
// costs its handler a tenth of what a door or a tap costs the screens, so an input opens one door at most, and taps
// are as rare as waits and jumps of the clock.

#include <algorithm>
#include <array>
#include <string>

#include "protocol/catalogue.h"
#include "protocol/codec.h"
#include "replies_turns.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize) __attribute__((weak));

namespace {

constexpr size_t mostChanges = 4;
constexpr size_t mostSwellRarity = 6;
constexpr size_t headerSize = 12;
constexpr size_t seedCount = 1'000'000;
constexpr std::array otherKinds = {TurnKind::open, TurnKind::open, TurnKind::tap,   TurnKind::tap,
                                   TurnKind::wait, TurnKind::back, TurnKind::clock, TurnKind::cheat};
constexpr std::array<int32_t, 3> waits = {100, 300, 1000};
constexpr std::array<int32_t, 5> jumps = {16, 60, 3600, 86'400, 86'400 + 3600};

Turn hostileMessage(Dice& dice) {
    const RepliesKnowledge& knowledge = repliesKnowledge();
    const int id = dice.pick(knowledge.handled);
    const MessageType* type = findMessageType(id);
    const AnyMessage forged = knowledge.spoiler.forge(*type, dice);
    const AnyMessage message =
        dice.oneIn(3) ? Spoiler::exaggerate(forged, 1 + dice.below(mostSwellRarity), dice) : forged;
    const auto bytes = encodeMessage(message);
    return {.kind = TurnKind::deliver, .number = id, .body = bytes ? bytes->substr(headerSize) : ""};
}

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

/// Changes the fields of one message byte by byte, for what the spoiler does not think of.
void mutateBody(Turns& turns, Dice& dice) {
    std::vector<Turn*> messages;
    for (Turn& turn : turns) {
        if (turn.kind == TurnKind::deliver)
            messages.push_back(&turn);
    }
    if (messages.empty() || !LLVMFuzzerMutate)
        return;
    std::string& body = dice.pick(messages)->body;
    const size_t room = maxMessageSize - headerSize;
    const size_t used = std::min(body.size(), room);
    body.resize(room);
    body.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(body.data()), used, room));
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
        if (!turns.empty())
            turns.erase(turns.begin() + static_cast<ptrdiff_t>(dice.below(turns.size())));
        return;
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
    default:
        return add(turns, hostileMessage(dice), dice);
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
