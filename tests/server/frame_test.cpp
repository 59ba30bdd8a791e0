#include <cstring>

#include "protocol/codec.h"
#include "protocol/messages/account_bind.h"
#include "protocol/messages/cards.h"
#include "protocol/messages/error.h"
#include "protocol/messages/function_open.h"
#include "protocol/messages/heartbeat.h"
#include "server/model/economy.h"
#include "server/test_client.h"

using namespace server;

namespace {

using FrameTest = RulesTest;

struct OlderSave {
    static constexpr std::string_view sectionName = "sample";
    std::map<int, std::vector<std::string>> notes;
    std::optional<double> share;
    std::set<int> seen;
    FIELDS(notes, share, seen)
};

// Inherits sectionName, so it reads the section that OlderSave wrote. Its fields stand in another
// order and one is new, so loading has to match fields by name and leave `added` at its default of
// 5.
struct NewerSave : OlderSave {
    int added = 5;
    FIELDS(added, seen, share, notes)
};

TEST(Save, ReadsAnOlderSectionAndWritesOnlyChanges) {
    // The values are awkward on purpose for a text format: a negative key, a quote and a bracket
    // inside a text, an empty text and a fraction such as 0.1 that binary cannot hold exactly.
    const OlderSave sample{.notes = {{-1, {"引\"号[", ""}}}, .share = 0.1, .seen = {3, 4}};
    Save older;
    older.section<OlderSave>() = sample;

    Save newer(older.changes());
    const NewerSave& loaded = newer.section<NewerSave>();
    EXPECT_EQ(std::tie(loaded.notes, loaded.share, loaded.seen), std::tie(sample.notes, sample.share, sample.seen));
    EXPECT_EQ(loaded.added, 5);

    // Committing a save's own changes makes the present state its baseline. Opening the section
    // for writing afterwards, without altering it, must not count as a change.
    newer.commit(newer.changes());
    newer.section<NewerSave>();
    EXPECT_TRUE(newer.changes().empty());
}

struct OtherSave {
    static constexpr std::string_view sectionName = "other";
    int count = 0;
    FIELDS(count)
};

TEST(Save, PutBackKeepsOnlyWhatItDecodedAsKept) {
    Save start;
    start.section<OlderSave>().seen = {1};
    start.section<OtherSave>().count = 2;
    const Save kept(start.changes());
    for (const bool changeOther : {false, true}) {
        Save live = kept;
        // The address is kept to tell later whether restoring left this decoded object in place or
        // built a new one.
        const OtherSave* const decoded = &live.read<OtherSave>();
        live.section<OlderSave>().seen = {7};
        live.commit(live.changes());
        if (changeOther) {
            live.section<OtherSave>().count = 9;
            live.commit(live.changes());
        }
        // Leaves an uncommitted change on top of a committed one: `seen` goes from {1} to {7} to
        // {7, 8}, and restoring has to undo both steps.
        live.section<OlderSave>().seen.insert(8);
        live.restoreFrom(kept);
        EXPECT_EQ(live.read<OlderSave>().seen, std::set<int>{1});
        EXPECT_EQ(live.read<OtherSave>().count, 2);
        if (!changeOther) {
            EXPECT_EQ(&live.read<OtherSave>(), decoded) << "a section decoded and left as kept is not parsed again";
        }
        EXPECT_TRUE(live.changes().empty());
    }
}

TEST_F(FrameTest, AnswersEveryQueryOfTheGameStart) {
    play(StartingSave::Hoarder);
    for (const int id : {21700, 31001, 9101,  9106,  20200, 20502, 20219, 20212, 5703,  6000,  915,   905,   901,
                         23001, 707,   2500,  724,   9002,  23501, 23211, 1827,  1800,  1811,  21001, 22001, 700,
                         30001, 20834, 20004, 20000, 32001, 3500,  20516, 2800,  20880, 20888, 1274,  86001}) {
        const Answer answer = ask(AnyMessage(*findMessageType(id)));
        ASSERT_FALSE(answer.empty()) << id;
        // A reply's id is its request's id plus one, as 21700 is answered by 21701. It is looked
        // for at the end because pushes may come before it. The ASSERT above matters, since back()
        // on an empty answer is undefined.
        EXPECT_EQ(answer.back().protId(), id + 1);
    }
    for (const int withoutReply : {100, 10035, 33001}) {
        const Answer answer = ask(AnyMessage(*findMessageType(withoutReply)));
        EXPECT_FALSE(answer.empty());
        EXPECT_TRUE(answer.all<ErrorCodePush>().empty());
    }
    EXPECT_EQ(ask(OldTeamRequest{}).get<ErrorCodePush>().result, errcode::ZENRO_PROTISNOTLEGAL);
}

TEST_F(FrameTest, ARefusalChangesNothingAndPushesNothing) {
    play(StartingSave::Rookie);
    const std::string cards = ask(RoleCardsRequest{}).get<RoleCardsReply>().cardStr;
    const auto overspend = [](Context& context) {
        grant(context, {goodsOf(10001), diamonds(5)});
        context.push(FeatureOpenedPush{.id = 1});
        // Asks for one silver more than the player holds, so the refusal comes after the card, the
        // diamonds and the push have already been given. All of that has to be taken back.
        charge(context, silver(context.player.amount(rewardsType::money) + 1));
    };
    EXPECT_THROW(edit(overspend), Refusal);
    const Answer after = ask(RoleCardsRequest{});
    // The ids are compared as a whole, so a FeatureOpenedPush left over from the refused edit
    // would fail here.
    EXPECT_EQ(after.ids(), std::vector{RoleCardsReply::protId});
    EXPECT_EQ(after.get<RoleCardsReply>().cardStr, cards);
}

TEST_F(FrameTest, RefusesOnDemandInTheReplyOrByErrorPush) {
    play(StartingSave::Rookie);
    // This refusal waits for its own kind of request, while the one without an id strikes the next
    // request to arrive. So the teams get 9, the cards pass, and the items get 77 once.
    standIn.refuseNext(77, ItemsRequest::protId);
    standIn.refuseNext(9);
    EXPECT_EQ(ask(TeamsRequest{}).get<ErrorCodePush>().result, 9);
    EXPECT_EQ(ask(RoleCardsRequest{}).get<RoleCardsReply>().result, 0);
    EXPECT_EQ(ask(ItemsRequest{}).get<ItemsReply>().result, 77);
    EXPECT_EQ(ask(ItemsRequest{}).get<ItemsReply>().result, 0);
}

TEST_F(FrameTest, StallsTricklesAndDrops) {
    play(StartingSave::Hoarder);
    // Forgets the requests that play sent, so the count below covers the two made during the
    // stall. They are received although nothing is answered until resume.
    standIn.clearReceived();
    standIn.stall();
    EXPECT_TRUE(ask(TeamsRequest{}).empty());
    EXPECT_TRUE(ask(HeartbeatRequest{}).empty());
    EXPECT_EQ(standIn.received().size(), 2u);
    standIn.resume();
    EXPECT_EQ(client.receive().ids(), (std::vector{TeamsReply::protId, HeartbeatReply::protId}));

    standIn.trickle();
    standIn.push(FeatureOpenedPush{.id = 21});
    EXPECT_EQ(client.receive().get<FeatureOpenedPush>().id, 21);
    EXPECT_EQ(client.socket.lastPieceSize(), 1u);
    standIn.trickle(0);

    standIn.dropAfter(RoleCardsReply::protId);
    const Answer cut = ask(RoleCardsRequest{});
    EXPECT_EQ(cut.size(), 1u);
    // More batches were due than the single one that arrived, so the connection was cut in the
    // middle of a reply.
    EXPECT_GT(cut.get<RoleCardsReply>().batchCount, 1);
    EXPECT_TRUE(client.socket.isClosed());
}

TEST_F(FrameTest, AWrongLengthClosesThatConnectionOnly) {
    const std::string request = encodeMessage(HeartbeatRequest{}).value();
    // Read as a length, the first four bytes are 4294967295 in one case and 0 in the other.
    for (const std::string& garbage : {std::string(64, '\xff'), std::string(64, '\0')}) {
        TestSocket other(standIn, standIn.gamePort());
        other.write(garbage);
        other.read();
        EXPECT_TRUE(other.isClosed());
    }
    for (const char byte : request) {
        // Asked before each byte is written, so an incomplete frame is seen to give no answer. The
        // reply to the last byte is left for the check after the loop, which also shows that
        // closing the other sockets did not touch this one.
        EXPECT_TRUE(client.receive().empty());
        client.socket.write({&byte, 1});
    }
    EXPECT_EQ(client.receive().get<HeartbeatReply>().systemtime, standIn.now());
}

/// The length (4 bytes), the connection field and the id of a message, as they travel.
std::string frameHeader(uint32_t length, int protId) {
    std::string header(messageHeaderSize, '\0');
    std::memcpy(header.data(), &length, sizeof length);
    std::memcpy(header.data() + 8, &protId, sizeof protId);
    return header;
}

TEST_F(FrameTest, AMessageItCannotReadIsSkippedAndRefusedAndTheNextAnswered) {
    std::string unknownId = encodeMessage(HeartbeatRequest{}).value();
    unknownId.replace(8, 4, "\x7f\x7f\x7f\x7f");
    // A text's byte count that runs past the frame, and a number left over after the last field.
    const std::string pastItsFrame = frameHeader(14, BindAccountRequest::protId) + std::string("\xff\x00", 2);
    // The length counts the whole frame: 12 bytes of header and 4 of body make 16, as 12 and 2
    // make the 14 above.
    const std::string bytesLeftOver = frameHeader(16, HeartbeatRequest::protId) + "\x01\x02\x03\x04";
    for (const std::string& skipped : {unknownId, pastItsFrame, bytesLeftOver}) {
        // Both frames go out in one write, so the reader has to find the start of the heartbeat
        // from the skipped frame's length.
        client.socket.write(skipped + encodeMessage(HeartbeatRequest{}).value());
        const Answer answer = client.receive();
        EXPECT_EQ(answer.ids(), (std::vector{ErrorCodePush::protId, HeartbeatReply::protId}));
        EXPECT_EQ(answer.get<ErrorCodePush>().result, errcode::ZENRO_PROTISNOTLEGAL);
        EXPECT_FALSE(client.socket.isClosed());
    }
}

TEST(StandInThread, TakesControlsFromAnotherThreadAndStops) {
    StandIn standIn(testOptions());
    standIn.start();
    standIn.setClock(2'000'000'000);
    const LoginData login = standIn.createPlayer(StartingSave::Rookie);
    int seen = 0;
    // `seen` is read as soon as this returns, so the call has to wait until the edit has run on
    // the other thread.
    standIn.editPlayer(login.charId, [&](Context& context) { seen = context.now; });
    EXPECT_EQ(seen, 2'000'000'000);
    EXPECT_THROW(standIn.editPlayer(-1, [](Context&) {}), Refusal);
    EXPECT_THROW(StandIn({.gamePort = standIn.gamePort()}), std::runtime_error);
}

} // namespace
