/*
 * Forges a message turn, rewrites the bytes of one already in an input, or takes a turn out; the
 * last two change the list in place.
 */
#include "hostile_messages.h"

#include <algorithm>

#include "protocol/catalogue.h"
#include "protocol/codec.h"

// Weak, so that a program without libFuzzer still links: the address is then null, which
// mutateBody checks before calling.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize) __attribute__((weak));

namespace {

constexpr size_t mostSwellRarity = 6;
constexpr size_t headerSize = 12;

} // namespace

Turn hostileMessage(const Spoiler& spoiler, int id, Dice& dice) {
    const MessageType* type = findMessageType(id);
    const AnyMessage forged = spoiler.forge(*type, dice);
    const AnyMessage message =
        dice.oneIn(3) ? Spoiler::exaggerate(forged, 1 + dice.below(mostSwellRarity), dice) : forged;
    const auto bytes = encodeMessage(message);
    // A message that cannot be encoded becomes a turn with an empty body, not an error.
    return {.kind = TurnKind::deliver, .number = id, .body = bytes ? bytes->substr(headerSize) : ""};
}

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
    // Zero bytes fill the buffer up to the room that the mutator may use; the second resize keeps
    // the length it returns.
    body.resize(room);
    body.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(body.data()), used, room));
}

void dropTurn(Turns& turns, Dice& dice) {
    if (!turns.empty())
        turns.erase(turns.begin() + static_cast<ptrdiff_t>(dice.below(turns.size())));
}
