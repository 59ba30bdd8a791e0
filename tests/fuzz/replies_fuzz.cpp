// Feeds hostile messages to the handlers of a game that has logged in, between taps, screens that open and time that
// passes (replies_turns.h). The game logs in once; after each input the whole of it is put back in place
// (kept_game.h), so that no input sees what another did and a found one plays again alone. An input that is a
// journey plays from the start of a fresh game instead (hostile_journey.h): that is the form in which found inputs
// are kept.

#include <algorithm>
#include <cstdio>
#include <memory>

#include "fuzz_target.h"
#include "hostile_journey.h"
#include "protocol/codec.h"
#include "replies_stage.h"
#include "replies_turns.h"

namespace {

std::unique_ptr<RepliesStage>& stage() {
    static std::unique_ptr<RepliesStage> made;
    if (!made)
        made = std::make_unique<RepliesStage>();
    return made;
}

/// Learns on a stage of its own, which is then let go, so that the inputs find one that has opened nothing.
RepliesKnowledge learnOnce() {
    RepliesKnowledge knowledge{.handled = handledIds(), .doors = stage()->doorCount()};
    const std::vector<std::string> learned = stage()->learn();
    stage().reset();
    for (const std::string& bytes : learned) {
        if (const auto message = decodeMessage(bytes)) {
            knowledge.spoiler.learn(*message);
            knowledge.handled.push_back(message->protId());
        }
    }
    std::ranges::sort(knowledge.handled);
    knowledge.handled.erase(std::unique(knowledge.handled.begin(), knowledge.handled.end()), knowledge.handled.end());
    std::fprintf(stderr, "replies: %zu ids have a handler, %zu doors open screens\n", knowledge.handled.size(),
                 knowledge.doors);
    return knowledge;
}

} // namespace

const RepliesKnowledge& repliesKnowledge() {
    static const RepliesKnowledge knowledge = learnOnce();
    return knowledge;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (isJourney(input)) {
        // A fresh game of its own, since there is one at a time: the stage is made anew for the next input.
        stage().reset();
        playHostileJourney(input);
        return 0;
    }
    stage()->play(readTurns(input));
    if (!stage()->restore())
        stage().reset();
    return 0;
}
