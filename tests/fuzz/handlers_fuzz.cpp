// Feeds short series of hostile messages straight to the handlers of all the game's features, on a hub that has
// opened every screen once, with the stand-in cut off and no frame between them (handlers_stage.h). After each
// input only what it used is put back, so that an input costs about what its handlers do. The replies target plays
// the screens, doors and taps around the same handlers; this one plays their messages a hundred times as often.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "fuzz_target.h"
#include "handlers_stage.h"
#include "hostile_messages.h"
#include "protocol/codec.h"

namespace {

constexpr size_t mostChanges = 4;
constexpr size_t hubRarity = 40;
constexpr size_t breakerRarity = 2000;

size_t inputs = 0;
size_t hubs = 0;
size_t stages = 0;

std::unique_ptr<HandlersStage> made;

std::unique_ptr<HandlersStage>& stage() {
    if (!made) {
        made = std::make_unique<HandlersStage>();
        ++stages;
    }
    return made;
}

/// The ids after which the game lost its connection, which only a new stage, some seconds of work, puts right: their
/// messages are made rarely.
std::vector<int> breakers;

/// Says at the end how many inputs had the hub built and how many stages were made, since those cost the most; and
/// lets the stage go while the states that its game holds still exist, as this runs before their statics end.
void tellCosts() {
    if (made)
        hubs += made->hubs();
    made.reset();
    std::fprintf(stderr, "handlers: %zu inputs, %zu on the hub, %zu stages; the connection was lost after", inputs,
                 hubs, stages);
    for (const int breaker : breakers)
        std::fprintf(stderr, " %d", breaker);
    std::fprintf(stderr, "\n");
}

RepliesKnowledge learnOnce() {
    RepliesKnowledge knowledge{.handled = stage()->handledIds()};
    for (const std::string& bytes : stage()->honestMessages()) {
        if (const auto message = decodeMessage(bytes))
            knowledge.spoiler.learn(*message);
    }
    std::fprintf(stderr, "handlers: %zu ids have a handler\n", knowledge.handled.size());
    std::atexit(tellCosts);
    return knowledge;
}

RepliesKnowledge& knowledge() {
    static RepliesKnowledge learned = learnOnce();
    return learned;
}

void setApart(int breaker) {
    if (std::erase(knowledge().handled, breaker) > 0)
        breakers.push_back(breaker);
}

/// A hostile message, rarely of an id that costs a new stage.
Turn hostileTurn(Dice& dice) {
    const bool breaks = !breakers.empty() && dice.oneIn(breakerRarity);
    const int id = dice.pick(breaks || knowledge().handled.empty() ? breakers : knowledge().handled);
    return hostileMessage(knowledge().spoiler, id, dice);
}

/// Builds the hub before the messages, or no longer: the build costs more than the messages of an input.
void toggleHub(Turns& turns) {
    if (std::erase_if(turns, [](const Turn& turn) { return turn.kind == TurnKind::open; }) == 0)
        turns.insert(turns.begin(), {.kind = TurnKind::open});
}

void change(Turns& turns, Dice& dice) {
    const auto anywhere = [&] { return turns.begin() + static_cast<ptrdiff_t>(dice.below(turns.size() + 1)); };
    if (dice.oneIn(hubRarity))
        return toggleHub(turns);
    switch (dice.below(8)) {
    case 0:
        return dropTurn(turns, dice);
    case 1:
        if (!turns.empty())
            turns.insert(anywhere(), turns[dice.below(turns.size())]);
        return;
    case 2:
        return mutateBody(turns, dice);
    default:
        turns.insert(anywhere(), hostileTurn(dice));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    knowledge();
    ++inputs;
    stage()->play(readTurns(std::string_view(reinterpret_cast<const char*>(data), size)));
    if (!stage()->restore()) {
        if (const auto breaker = stage()->lostOn())
            setApart(*breaker);
        hubs += stage()->hubs();
        stage().reset();
    }
    return 0;
}

/// Changes an input message by message: changed bytes alone would mostly make messages that the codec skips.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    Dice dice{seed};
    Turns turns = readTurns(std::string_view(reinterpret_cast<const char*>(data), size));
    const bool keepBreakers = dice.oneIn(breakerRarity);
    std::erase_if(turns, [&](const Turn& turn) {
        if (turn.kind == TurnKind::deliver)
            return !keepBreakers && std::ranges::find(breakers, turn.number) != breakers.end();
        return turn.kind != TurnKind::open;
    });
    // Half the changes of an input on the hub take it off: such inputs add edges more often, and would soon be most.
    if (std::ranges::find(turns, TurnKind::open, &Turn::kind) != turns.end() && dice.oneIn(2))
        toggleHub(turns);
    for (size_t left = 1 + dice.below(mostChanges); left > 0; --left)
        change(turns, dice);
    if (turns.size() > HandlersStage::mostMessages + 1)
        turns.resize(HandlersStage::mostMessages + 1);
    std::string bytes = writeTurns(turns);
    while (bytes.size() > maxSize && !turns.empty()) {
        turns.pop_back();
        bytes = writeTurns(turns);
    }
    return bytes.copy(reinterpret_cast<char*>(data), maxSize);
}
