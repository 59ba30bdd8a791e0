// Feeds hostile messages to the handlers of a game that has logged in, between taps, screens that open and time that
// passes (replies_turns.h). The game logs in once; each input then plays in a child process that starts from that
// state, so that no input sees what another did and a found one plays again alone. An input that is a journey plays
// from the start of a fresh game instead (hostile_journey.h): that is the form in which found inputs are kept.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include <unistd.h>

#include "base/log.h"
#include "core/dispatch.h"
#include "core/feature.h"
#include "core/features.h"
#include "core/network.h"
#include "forked.h"
#include "fuzz_target.h"
#include "host/bridge/layers.h"
#include "host/platform/platform.h"
#include "host/scene/driver.h"
#include "hostile_journey.h"
#include "protocol/catalogue.h"
#include "protocol/codec.h"
#include "protocol/registry.h"
#include "replies_turns.h"
#include "support/screen.h"
#include "support/test_game.h"

namespace {

constexpr int stepMs = 100;
constexpr int pauseMs = 300;
constexpr size_t mostTurns = 48;
constexpr int64_t longestWaitMs = 20'000;
constexpr int64_t longestJumpSeconds = 2 * 86'400;
constexpr size_t headerSize = 12;
/// What an honest screen needs to show itself, before the next door opens.
constexpr int learningPauseMs = 1500;

/// A door that a player opens: a feature id, or a side door by its name.
struct Door {
    int featureId = 0;
    const SideDoor* side = nullptr;
};

std::vector<Door> allDoors() {
    std::vector<Door> doors;
    for (const Feature* feature : gameFeatures()) {
        for (const FeatureEntry& entry : feature->entries)
            doors.push_back({.featureId = entry.id});
        for (const SideDoor& side : feature->sideDoors)
            doors.push_back({.side = &side});
    }
    return doors;
}

std::vector<int> handledIds() {
    std::vector<int> ids;
    for (const MessageType& type : messageCatalogue()) {
        if (QZProtGetHandler(type.protId))
            ids.push_back(type.protId);
    }
    return ids;
}

/// A rule of the stand-in that throws is a fault; with tracing on, every line shows.
void watchLog() {
    setLogSink([](LogLevel level, std::string_view line) {
        const bool ruleThrew = level == LogLevel::Error && line.starts_with("stand-in:");
        if (ruleThrew || isLogged(LogLevel::Debug))
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        require(!ruleThrew, "the stand-in refuses what it cannot do");
    });
}

/// The game at the hub of a veteran, as it is before every input.
class Stage {
public:
    Stage() : game_({.stepMs = stepMs}) {
        watchLog();
        game_.logIn(server::StartingSave::Veteran);
        game_.step(pauseMs);
        doors_ = allDoors();
    }

    void play(const Turns& turns) {
        for (size_t index = 0; index < std::min(turns.size(), mostTurns); ++index)
            playTurn(turns[index]);
        game_.settle();
    }

    /// Opens every door in turn, and gives the latest honest message of each id that has a handler, encoded.
    std::vector<std::string> learn() {
        std::set<int> ids;
        const auto keep = [&] {
            const std::vector<int> handled = handledIds();
            ids.insert(handled.begin(), handled.end());
        };
        keep();
        for (size_t index = 0; index < doors_.size(); ++index) {
            playTurn({.kind = TurnKind::open, .number = static_cast<int32_t>(index)});
            game_.step(learningPauseMs);
            keep();
        }
        std::vector<std::string> learned;
        for (const int id : ids) {
            const AnyMessage* shared = QZProtGet(id);
            if (const auto encoded = shared ? encodeMessage(*shared) : std::nullopt)
                learned.push_back(*encoded);
        }
        return learned;
    }

    size_t doorCount() const { return doors_.size(); }
    std::string folder() const { return host::platform::settings().dataFolder; }

private:
    void playTurn(const Turn& turn) {
        logDebug("> turn {} {}", static_cast<int>(turn.kind), turn.number);
        Dice dice{static_cast<uint32_t>(turn.number)};
        switch (turn.kind) {
        case TurnKind::deliver:
            return deliver(turn.number, turn.body);
        case TurnKind::open:
            return open(static_cast<uint32_t>(turn.number));
        case TurnKind::tap:
            return poke(dice);
        case TurnKind::wait:
            return game_.step(static_cast<uint32_t>(turn.number) % longestWaitMs);
        case TurnKind::back:
            if (!host::scene::backPressed())
                host::platform::pressBackKey();
            return game_.step(pauseMs);
        case TurnKind::draw:
            return game_.screen().drawScene();
        case TurnKind::clock:
            return game_.skip(static_cast<uint32_t>(turn.number) % longestJumpSeconds * 1000);
        case TurnKind::cheat:
            return forgeRequest(dice);
        case TurnKind::count:
            return;
        }
    }

    /// Straight to the handler, as the connection would hand it over. The frames run on the turns that let time pass.
    void deliver(int protId, const std::string& body) {
        const size_t size = headerSize + body.size();
        if (size > maxMessageSize)
            return;
        std::string frame;
        for (const uint32_t word : {static_cast<uint32_t>(size), 0u, static_cast<uint32_t>(protId)}) {
            for (int shift = 0; shift < 32; shift += 8)
                frame += static_cast<char>(word >> shift & 0xFF);
        }
        MsgNetOnRecv(frame + body);
    }

    void open(uint32_t number) {
        if (doors_.empty())
            return;
        const Door& door = doors_[(number & 0xFFFF) % doors_.size()];
        if (door.side)
            door.side->open(static_cast<int>(number >> 16));
        else
            QZgameOpenOneFunction(door.featureId);
        game_.step(pauseMs);
    }

    void poke(Dice& dice) {
        pokeAButton(game_, dice);
        game_.step(pauseMs);
    }

    /// Sends the server a spoiled copy of one of the latest requests.
    void forgeRequest(Dice& dice) {
        const std::vector<server::ReceivedMessage> sent = game_.server().received();
        if (sent.empty())
            return;
        const server::ReceivedMessage& honest = sent.rbegin()[dice.below(std::min<size_t>(sent.size(), 3))];
        QZNetSendProt(Spoiler{}.spoil(decodeMessage(honest.bytes).value(), dice));
        game_.settle();
    }

    TestGame game_;
    std::vector<Door> doors_;
};

std::unique_ptr<Stage>& stage() {
    static std::unique_ptr<Stage> made;
    if (!made)
        made = std::make_unique<Stage>();
    return made;
}

/// Learns in a child, which leaves what it learned in a file, so that the stage stays as it was.
RepliesKnowledge learnOnce() {
    RepliesKnowledge knowledge{.handled = handledIds(), .doors = stage()->doorCount()};
    char path[] = "/tmp/five-banners-learned-XXXXXX";
    const int file = mkstemp(path);
    require(file >= 0, "a file for what was learned");
    close(file);
    runForked(
        [&] {
            std::ofstream out(path, std::ios::binary);
            for (const std::string& bytes : stage()->learn())
                out << bytes;
        },
        stage()->folder());
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::remove(path);
    for (std::string_view left = bytes.view(); !left.empty();) {
        const MessageFrame frame = QZProtPick(left);
        if (frame.status != FrameStatus::Whole)
            break;
        if (const auto message = decodeMessage(left)) {
            knowledge.spoiler.learn(*message);
            knowledge.handled.push_back(message->protId());
        }
        left.remove_prefix(frame.length);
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
        // A fresh game of its own: the stage is let go in the child alone.
        runForked(
            [&] {
                stage().reset();
                playHostileJourney(input);
            },
            stage()->folder());
        return 0;
    }
    const Turns turns = readTurns(input);
    runForked([&] { stage()->play(turns); }, stage()->folder());
    return 0;
}
