#include "replies_stage.h"

#include <algorithm>
#include <set>
#include <utility>

#include "base/log.h"
#include "core/dispatch.h"
#include "core/feature.h"
#include "core/features.h"
#include "core/network.h"
#include "fuzz_target.h"
#include "host/platform/platform.h"
#include "host/scene/driver.h"
#include "hostile_journey.h"
#include "kept_game.h"
#include "protocol/catalogue.h"
#include "protocol/codec.h"
#include "protocol/registry.h"
#include "support/test_game.h"

namespace {

/// A pause after a door, a tap or the back key is a single frame of time, and a wait a third of the frames that 100 ms
/// would take: each frame settles twice, and the actions and countdowns are worked out from the clock, not stepped.
constexpr int stepMs = 300;
constexpr int pauseMs = 300;
constexpr size_t mostTurns = 48;
constexpr int64_t longestWaitMs = 20'000;
constexpr int64_t longestJumpSeconds = 2 * 86'400;
constexpr size_t headerSize = 12;
/// What an honest screen needs to show itself, before the next door opens.
constexpr int learningPauseMs = 1500;

/// A rule of the stand-in that throws is a fault; with tracing on, every line shows.
void watchLog() {
    setLogSink([](LogLevel level, std::string_view line) {
        const bool ruleThrew = level == LogLevel::Error && line.starts_with("stand-in:");
        if (ruleThrew || isLogged(LogLevel::Debug))
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        require(!ruleThrew, "the stand-in refuses what it cannot do");
    });
}

} // namespace

std::vector<int> handledIds() {
    std::vector<int> ids;
    for (const MessageType& type : messageCatalogue()) {
        if (QZProtGetHandler(type.protId))
            ids.push_back(type.protId);
    }
    return ids;
}

RepliesStage::RepliesStage() : game_(std::make_unique<TestGame>(TestGameOptions{.stepMs = stepMs})) {
    watchLog();
    // Few inputs draw a frame: the rest would keep threads decoding the pictures of every screen they open.
    game_->screen().decodeOnlyWhenDrawn();
    game_->logIn(server::StartingSave::Veteran);
    game_->step(pauseMs);
    for (const Feature* feature : gameFeatures()) {
        for (const FeatureEntry& entry : feature->entries)
            doors_.push_back({.featureId = entry.id});
        for (const SideDoor& side : feature->sideDoors)
            doors_.push_back({.side = &side});
    }
    kept_ = std::make_unique<KeptGame>(*game_);
}

RepliesStage::~RepliesStage() = default;

void RepliesStage::play(const Turns& turns) {
    // One door an input, since a door costs as much as some twenty messages: a second is passed over.
    bool opened = false;
    for (size_t index = 0; index < std::min(turns.size(), mostTurns); ++index) {
        if (turns[index].kind == TurnKind::open && std::exchange(opened, true))
            continue;
        playTurn(turns[index]);
    }
    game_->settle();
}

bool RepliesStage::restore() {
    return kept_->restore();
}

std::vector<std::string> RepliesStage::learn() {
    std::set<int> ids;
    const auto keep = [&] {
        const std::vector<int> handled = handledIds();
        ids.insert(handled.begin(), handled.end());
    };
    keep();
    for (size_t index = 0; index < doors_.size(); ++index) {
        playTurn({.kind = TurnKind::open, .number = static_cast<int32_t>(index)});
        game_->step(learningPauseMs);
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

void RepliesStage::playTurn(const Turn& turn) {
    logDebug("> turn {} {}", static_cast<int>(turn.kind), turn.number);
    // Seeding the dice fills a whole engine's state, which costs more than most turns: only those that throw them.
    const auto dice = [&turn] { return Dice{static_cast<uint32_t>(turn.number)}; };
    switch (turn.kind) {
    case TurnKind::deliver:
        return deliver(turn.number, turn.body);
    case TurnKind::open:
        return open(static_cast<uint32_t>(turn.number));
    case TurnKind::tap:
        return poke(dice());
    case TurnKind::wait:
        return game_->step(static_cast<uint32_t>(turn.number) % longestWaitMs);
    case TurnKind::back:
        if (!host::scene::backPressed())
            host::platform::pressBackKey();
        return game_->step(pauseMs);
    case TurnKind::draw:
        return game_->screen().drawScene();
    case TurnKind::clock:
        return game_->skip(static_cast<uint32_t>(turn.number) % longestJumpSeconds * 1000);
    case TurnKind::cheat:
        return forgeRequest(dice());
    case TurnKind::count:
        return;
    }
}

/// Straight to the handler, as the connection would hand it over. The frames run on the turns that let time pass.
void RepliesStage::deliver(int protId, const std::string& body) {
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

void RepliesStage::open(uint32_t number) {
    if (doors_.empty())
        return;
    const Door& door = doors_[(number & 0xFFFF) % doors_.size()];
    if (door.side)
        door.side->open(static_cast<int>(number >> 16));
    else
        QZgameOpenOneFunction(door.featureId);
    game_->step(pauseMs);
}

void RepliesStage::poke(Dice dice) {
    pokeAButton(*game_, dice);
    game_->step(pauseMs);
}

/// Sends the server a spoiled copy of one of the latest requests.
void RepliesStage::forgeRequest(Dice dice) {
    const std::vector<server::ReceivedMessage> sent = game_->server().received();
    if (sent.empty())
        return;
    const server::ReceivedMessage& honest = sent.rbegin()[dice.below(std::min<size_t>(sent.size(), 3))];
    QZNetSendProt(Spoiler{}.spoil(decodeMessage(honest.bytes).value(), dice));
    game_->settle();
}
