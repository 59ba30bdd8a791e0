#include "ui/toolkit_fixture.h"

#include "core/net_client.h"
#include "core/scenes.h"
#include "core/signal.h"
#include "data/errcode.h"
#include "host/bridge/layers.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/cards.h"
#include "protocol/messages/friends.h"
#include "protocol/messages/heartbeat.h"
#include "ui/requests.h"

namespace {

using server::StartingSave;
using Calls = std::vector<std::string>;

/// A reply as the network step hands it over.
void arrive(int result) {
    QZProtGetHandler(SetTeamReply::protId)(SetTeamReply{.result = result});
}

/// A player in the hub, whose requests go out.
class Requests : public testing::Test {
protected:
    /// Sends a request whose reply is SetTeamReply, remembering its continuation under `name`.
    void ask(const std::string& name) {
        ASSERT_TRUE(
            request<SetTeamReply>(HeartbeatRequest{}, [this, name](const SetTeamReply&) { calls.push_back(name); }));
        EXPECT_FALSE(CQZGetLayerTouchEnabled());
    }

    TestGame game{StartingSave::Veteran};
    Calls calls;
};

TEST_F(Requests, AReplyUnlocksThenRunsItsHandlerAndTheContinuationOfItsOwnRequest) {
    onReply([this](const SetTeamReply&) { calls.push_back("handler"); });
    ask("first");
    ask("second");
    arrive(0);
    EXPECT_TRUE(CQZGetLayerTouchEnabled());
    EXPECT_EQ(calls, (Calls{"handler", "first"}));
    arrive(0);
    arrive(0);
    EXPECT_EQ(calls, (Calls{"handler", "first", "handler", "second", "handler"}));
}

TEST_F(Requests, ARefusalShowsItsTextAndDropsTheContinuation) {
    onReply([this](const SetTeamReply&) { calls.push_back("handler"); },
            {.onRefused = [this](const SetTeamReply& reply) { calls.push_back(std::to_string(reply.result)); }});
    ask("refused");
    ask("accepted");
    arrive(errcode::ZENRO_BAGISFULL);
    EXPECT_TRUE(CQZGetLayerTouchEnabled());
    EXPECT_TRUE(isOnScreen(QZGetErrstr(errcode::ZENRO_BAGISFULL)));
    arrive(0);
    EXPECT_EQ(calls, (Calls{std::to_string(errcode::ZENRO_BAGISFULL), "handler", "accepted"}));
}

TEST_F(Requests, TheRulesSetAReplyApart) {
    onReply<SetTeamReply>({.refusal = Refusal::silent, .unlocks = false, .oneIsSuccess = true});
    // Something else holds touch; a reply to a request that left touch free leaves the lock alone.
    CQZSetLayerTouchEnabled(false);
    requestWithoutLock<SetTeamReply>(HeartbeatRequest{}, [this](const SetTeamReply&) { calls.push_back("free"); });
    arrive(1);
    EXPECT_EQ(calls, Calls{"free"});
    EXPECT_FALSE(CQZGetLayerTouchEnabled());
    // One sent with request() unlocks its own.
    ask("locked");
    arrive(0);
    EXPECT_TRUE(CQZGetLayerTouchEnabled());
    arrive(errcode::ZENRO_BAGISFULL);
    EXPECT_FALSE(isOnScreen(QZGetErrstr(errcode::ZENRO_BAGISFULL)));

    onReply<SetTeamReply>({.refusal = Refusal::floatingText});
    arrive(errcode::ZENRO_BAGISFULL);
    EXPECT_TRUE(isOnScreen(QZGetErrstr(errcode::ZENRO_BAGISFULL)));
    EXPECT_EQ(calls, (Calls{"free", "locked"}));
}

/// What the player met when the stand-in refused one request.
struct Met {
    bool handled = false;
    bool continued = false;
    bool shown = false;
    bool operator==(const Met&) const = default;
};

template <ProtMessage Request, ProtMessage Reply>
Met refuseOnce(TestGame& game) {
    constexpr int code = errcode::ZENRO_ITEM_NOT_ENOUGH;
    Met met;
    onReply([&](const Reply& reply) { met.handled = resultOf(reply) == code; });
    game.server().refuseNext(code, Request::protId);
    EXPECT_TRUE(request<Reply>(Request{}, [&](const Reply&) { met.continued = true; }));
    game.step(500);
    EXPECT_TRUE(CQZGetLayerTouchEnabled()) << Reply::protId;
    met.shown = isOnScreen(QZGetErrstr(code));
    onReply<Reply>();
    QZResetAllLayer();
    return met;
}

// One line on the reply decides both where the stand-in puts a refusal and what the client does with it.
TEST_F(Requests, ARefusalReachesThePlayerAsItsReplyDeclares) {
    const struct {
        ResultIs declared;
        int replyId;
        Met (*refuse)(TestGame&);
        Met met;
    } cases[] = {
        {ResultIs::refusal, SetTeamReply::protId, refuseOnce<SetTeamRequest, SetTeamReply>, {.shown = true}},
        // Its handler reads the code, and shows what it likes.
        {ResultIs::handledRefusal,
         FriendAddReply::protId,
         refuseOnce<FriendAddRequest, FriendAddReply>,
         {.handled = true, .continued = true}},
        // The error push comes in place of the reply.
        {ResultIs::outcome,
         ArenaChallengeReply::protId,
         refuseOnce<ArenaChallengeRequest, ArenaChallengeReply>,
         {.shown = true}},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(findMessageType(row.replyId)->resultIs, row.declared);
        EXPECT_EQ(row.refuse(game), row.met) << row.replyId;
    }
}

TEST_F(Requests, AShortageOfDiamondsOffersARecharge) {
    onReply<SetTeamReply>();
    ask("unpaid");
    arrive(errcode::Shop_NotEnoughDiamond);
    EXPECT_TRUE(isOnScreen("充值"));
    EXPECT_EQ(calls, Calls{});
}

TEST_F(Requests, NoContinuationOutlivesItsConnectionOrTheGeneralError) {
    onReply<SetTeamReply>();
    ask("before the reconnect");
    const int connection = connectionNumber();
    connectToGateway();
    ASSERT_EQ(connectionNumber(), connection + 1);
    game.step(3000);
    ask("after it");
    arrive(0);
    EXPECT_EQ(calls, Calls{"after it"});

    ask("refused in general");
    forgetContinuations();
    arrive(0);
    EXPECT_EQ(calls, Calls{"after it"});
}

TEST_F(Toolkit, ASignalIsHeardForAsLongAsTheNodeOfEachSubscriptionLives) {
    Signal<int> changed;
    std::vector<int> heard;
    const NodeId screen = _uiCreateNode(root);
    const NodeId row = _uiCreateNode(screen);
    changed.subscribe(screen, [&](int value) { heard.push_back(value); });
    // A listener that removes its own screen, and so the next listener's node, mid-change.
    changed.subscribe(row, [&](int value) {
        heard.push_back(-value);
        CQZSpriteDelete(screen);
    });
    changed.subscribe(row, [&](int value) { heard.push_back(100 * value); });
    changed.emit(1);
    EXPECT_EQ(heard, (std::vector<int>{1, -1}));
    EXPECT_FALSE(changed.isHeard());
    changed.emit(2);
    EXPECT_EQ(heard, (std::vector<int>{1, -1}));
}

} // namespace
