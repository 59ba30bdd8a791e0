/*
 * Checks that a stage put back in place plays an input just as a new stage does. Each test builds
 * one stage, plays lists of turns on it, restores it after an input before playing the next, and
 * compares the outcomes as lists of strings. An outcome joins what is in sight, the player's
 * figures and, where requests matter, what the game sent. The turn lists are constants shared
 * between tests, so a stage must not depend on changing them.
 */
#include <string>
#include <vector>

#include "core/player.h"
#include "handlers_stage.h"
#include "host/scene/inspect.h"
#include "kept_game.h"
#include "protocol/codec.h"
#include "replies_stage.h"
#include "server/frame/context.h"
#include "support/message_json.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace {

constexpr size_t headerSize = 12;

// The header is cut off because a turn carries the body alone: HandlersStage::play writes a header
// of its own from the number and the body's size.
Turn message(int protId, std::string_view fields) {
    return {.kind = TurnKind::deliver,
            .number = protId,
            .body = encodeMessage(messageFromJson(protId, fields)).value().substr(headerSize)};
}

/// What a player sees, and what his figures are.
std::vector<std::string> look() {
    // Positions and sizes are rounded to whole units, so a shift too small to change the rounded
    // figure goes unnoticed. The player's figures come from the game's state and not from a
    // screen, so they count on a bare scene too.
    std::vector<std::string> seen;
    for (const host::scene::Sighting& sighting : host::scene::sightings()) {
        seen.push_back(fmt::format("{} {} {:.0f} {:.0f} {:.0f} {:.0f}", sighting.text, sighting.picture, sighting.box.x,
                                   sighting.box.y, sighting.box.width, sighting.box.height));
    }
    const CharData& player = *globalCharData;
    seen.push_back(fmt::format("level {} silver {} diamonds {} stamina {}", player.lv, player.money, player.diamond,
                               player.calibration));
    return seen;
}

/// What the game sent while it played the turns, and what it showed at their end.
std::vector<std::string> playAndSee(RepliesStage& stage, const Turns& turns) {
    // The server's list may already hold requests from before these turns, such as those of the
    // login. With 12 there before and 15 after, only those at 12, 13 and 14 join the outcome.
    const size_t before = stage.game().server().received().size();
    stage.play(turns);
    std::vector<std::string> outcome = look();
    const std::vector<server::ReceivedMessage> sent = stage.game().server().received();
    for (size_t index = before; index < sent.size(); ++index)
        outcome.push_back(fmt::format("sent {} {}", sent[index].id, sent[index].bytes));
    return outcome;
}

// Doors, seeds and messages that reach the screens, the stand-in's rules and the clock.
const Turns spending = {
    {.kind = TurnKind::open, .number = 5},    {.kind = TurnKind::tap, .number = 7},
    {.kind = TurnKind::tap, .number = 11},    message(20214, R"({"cardStr": "2022_3"})"),
    {.kind = TurnKind::wait, .number = 1000}, {.kind = TurnKind::cheat, .number = 3},
    {.kind = TurnKind::open, .number = 17},   {.kind = TurnKind::tap, .number = 2},
};
// The last entry is a copy of `spending`, which must therefore stay defined above this list. With
// it, the final play in the first test follows a restore from the very same input.
const std::vector<Turns> others = {
    {{.kind = TurnKind::clock, .number = 86'400 + 3600},
     {.kind = TurnKind::open, .number = 20},
     {.kind = TurnKind::tap, .number = 1},
     {.kind = TurnKind::cheat, .number = 9},
     {.kind = TurnKind::wait, .number = 5000}},
    {message(13, R"({"charLevel": 2, "charGold": 1, "charDiamond": 7})")},
    {message(20214, R"({"cardStr": "2022_9"})"),
     {.kind = TurnKind::open, .number = 5},
     {.kind = TurnKind::tap, .number = 4},
     {.kind = TurnKind::tap, .number = 8},
     {.kind = TurnKind::back}},
    spending,
};

// `alone` has to come from the first play on the new stage, before any other input could leave a
// trace.
TEST(KeptGame, AnInputPlaysTheSameAloneAndAfterOthers) {
    RepliesStage stage;
    const std::vector<std::string> alone = playAndSee(stage, spending);
    ASSERT_TRUE(stage.restore());
    for (const Turns& turns : others) {
        stage.play(turns);
        ASSERT_TRUE(stage.restore());
    }
    EXPECT_EQ(playAndSee(stage, spending), alone);
}

// The second play puts another open turn between the door and the tap. An equal outcome shows that
// this later open changed nothing that can be seen or was sent.
TEST(KeptGame, OpensOneDoorAnInput) {
    RepliesStage stage;
    const Turns door = {{.kind = TurnKind::open, .number = 5}, {.kind = TurnKind::tap, .number = 7}};
    const std::vector<std::string> once = playAndSee(stage, door);
    ASSERT_TRUE(stage.restore());
    EXPECT_EQ(playAndSee(stage, {door[0], {.kind = TurnKind::open, .number = 20}, door[1]}), once);
}

/// A section of the stand-in's save that only the test reads and writes.
struct Tally {
    static constexpr std::string_view sectionName = "tally";
    int count = 0;
    FIELDS(count)
};

TEST(KeptGame, PutsBackASectionThatTheStandInDecodedAndChanged) {
    RepliesStage stage;
    server::StandIn& server = stage.game().server();
    const int charId = stage.game().player().charId;
    // Starting from -1 tells an edit that never ran from a count that is really 0.
    const auto count = [&] {
        int seen = -1;
        server.editPlayer(charId, [&](server::Context& context) { seen = context.player.read<Tally>().count; });
        return seen;
    };
    // The second round is the real check: the count goes 0, 1, restore, and must read 0 again. The
    // server reference and the id are taken once, so both must stay valid across a restore.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(count(), 0) << round;
        server.editPlayer(charId, [](server::Context& context) { ++context.player.section<Tally>().count; });
        EXPECT_EQ(count(), 1);
        ASSERT_TRUE(stage.restore());
    }
}

// The hub is recorded before any turn is played, and compared after every restore, so a difference
// points to the input just undone.
TEST(KeptGame, PutsTheHubBackAsItWasKept) {
    RepliesStage stage;
    const std::vector<std::string> hub = look();
    const int64_t elapsed = stage.game().elapsed();
    for (const Turns& turns : others) {
        stage.play(turns);
        ASSERT_TRUE(stage.restore());
        EXPECT_EQ(look(), hub);
        EXPECT_EQ(stage.game().elapsed(), elapsed);
    }
}

/// What the game sent and showed after the messages alone, with no frame between them.
std::vector<std::string> deliverAndSee(HandlersStage& stage, const Turns& turns) {
    stage.play(turns);
    std::vector<std::string> outcome = look();
    // Taking the sent bytes also empties the stage's socket, so they are not counted again in a
    // later outcome.
    outcome.push_back(stage.takeSent());
    return outcome;
}

// Messages that change the player's figures and items, which the hub's bars show, once on the bare scene and once
// on the hub.
const Turns probe = {message(20214, R"({"cardStr": "2022_3"})"), message(13, R"({"charLevel": 30})")};
// An open turn anywhere in the list has the hub built before the first message; its number is not
// read, so none is given.
const Turns probeOnHub = {{.kind = TurnKind::open}, message(13, R"({"charGold": 5})"), probe[0]};
// The empty list checks that a restore with nothing to undo still succeeds. The last entry builds
// the hub, so the bare `probe` that follows in the test would show any screen left behind.
const std::vector<Turns> otherMessages = {
    {message(13, R"({"charLevel": 2, "charGold": 1, "charDiamond": 7})")},
    {{.kind = TurnKind::open}, message(20214, R"({"cardStr": "2022_9"})"), message(13, R"({"charGold": 5})")},
    {},
    probe,
    probeOnHub,
};

// `bare` is taken straight after construction, which empties the layers. `probe` and `probeOnHub`
// each get their own reference outcome, since the same kind of message may show differently once
// the hub's screens stand.
TEST(HandlersStage, AnInputPlaysTheSameAloneAndAfterOthers) {
    HandlersStage stage;
    const std::vector<std::string> bare = look();
    const std::vector<std::string> alone = deliverAndSee(stage, probe);
    ASSERT_TRUE(stage.restore());
    const std::vector<std::string> aloneOnHub = deliverAndSee(stage, probeOnHub);
    ASSERT_TRUE(stage.restore());
    for (const Turns& turns : otherMessages) {
        stage.play(turns);
        ASSERT_TRUE(stage.restore());
        EXPECT_EQ(look(), bare);
    }
    EXPECT_EQ(deliverAndSee(stage, probe), alone);
    ASSERT_TRUE(stage.restore());
    EXPECT_EQ(deliverAndSee(stage, probeOnHub), aloneOnHub);
}

} // namespace
