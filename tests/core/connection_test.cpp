/*
 * Runs the whole client against a scripted server and checks what goes over the wire and what the
 * player sees while logging in, waiting, losing the link and reconnecting. A test usually enters
 * the game, which also empties the server's record of received messages, then makes the server
 * stall, drop or refuse, steps the time forward, and looks at sent ids, screen texts and the touch
 * and request locks. The record has to be emptied before a provoked login, because the login check
 * reads the handshake from its very start. Boundaries are tested to the millisecond, so steps
 * before a check add up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sys/resource.h>

#include "core/connection.h"
#include "core/feature.h"
#include "core/hooks.h"
#include "core/login_state.h"
#include "core/net_client.h"
#include "core/network.h"
#include "core/player.h"
#include "core/reconnect.h"
#include "core/resource_loader.h"
#include "core/unlock_gate.h"
#include "core/util.h"
#include "data/errcode.h"
#include "data/tables/help_text.h"
#include "host/bridge/layers.h"
#include "host/bridge/sockets.h"
#include "host/bridge/storage.h"
#include "host/scene/inspect.h"
#include "host/scene/stage.h"
#include "host/widgets/label.h"
#include "protocol/messages/activity_instance.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/battle_helper.h"
#include "protocol/messages/character.h"
#include "protocol/messages/gateway.h"
#include "protocol/messages/heartbeat.h"
#include "protocol/messages/instance.h"
#include "support/journey.h"
#include "support/listener.h"
#include "support/screen.h"
#include "support/test_game.h"

namespace {

using server::StartingSave;
using Ids = std::vector<int>;

constexpr const char* waitingText = "正在尝试连接村庄...";
constexpr const char* noticeText = "网络不给力，请尝试重连";

// Compared as the exact beginning of what was sent, so an extra message before or between these
// ids fails the check.
const Ids handshake{100, 5, 7, 90, 2, 3400, 4};

/// Every first query of the game start, in its order, with the saved requests that go out again at their place.
const Ids firstQueries{21700, 31001, 9101,  9106, 20200, 20502, 20219, 20212, 5703,  6000,  915,   905,   901,   23001,
                       707,   2500,  724,   9002, 23501, 23211, 1827,  21001, 22001, 700,   30001, 20834, 10035, 20004,
                       20000, 32001, 33001, 3500, 20516, 101,   709,   30007, 2800,  20880, 20888, 1274};

/// The saved requests: each goes out only when it was kept.
const Ids resends{101, 709, 30007};

/// Assist friends are asked for only while their feature is open. The start's own query of the open features has
/// the gate forget them until its reply, so at the start they never are.
const Ids gated{21001};

// Keeps order and duplicates, so a comparison with the result also catches a query sent twice or
// out of turn: {100, 101, 5, 101} filtered by {101} gives {101, 101}.
Ids onlyThose(Ids ids, const Ids& wanted) {
    std::erase_if(ids, [&](int id) { return !QZIsInElement(wanted, id); });
    return ids;
}

Ids without(Ids ids, const Ids& unwanted) {
    std::erase_if(ids, [&](int id) { return QZIsInElement(unwanted, id); });
    return ids;
}

// The iterator holds a descriptor of its own while it counts, so a single result is one too high
// and only the difference between two calls means anything.
auto openDescriptors() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

class GameConnection : public testing::Test {
protected:
    /// Logs in, with the hub counted as built so that a lost link reconnects in place.
    void enterGame() {
        game.logIn(StartingSave::Veteran);
        CQZSetScentTypeFlag(101);
        // What is recorded from here on was sent after the login.
        game.server().clearReceived();
    }

    /// The handshake went out whole, and then every first query, each in its place, with the resends of `saved`.
    void expectLogin(const Ids& saved = {}) {
        const Ids sent = game.sentIds();
        // Guards the iterator arithmetic of the next check. A failed ASSERT leaves only this
        // helper, and the calling test runs on.
        ASSERT_GT(sent.size(), handshake.size());
        EXPECT_EQ(Ids(sent.begin(), sent.begin() + std::ssize(handshake)), handshake);
        // With nothing saved, 101, 709 and 30007 drop out of the expected list along with the
        // gated 21001. With all three saved only 21001 drops out. Sent ids that are in neither
        // list are filtered away and go unnoticed here.
        EXPECT_EQ(onlyThose(sent, firstQueries), without(without(firstQueries, gated), without(resends, saved)));
        EXPECT_EQ(QZGetCharName(), game.player().charName);
        EXPECT_FALSE(loginGlobals->IfReconnectioning);
        expectInputFree();
    }

    static void expectInputFree() {
        EXPECT_TRUE(CQZGetLayerTouchEnabled());
        EXPECT_FALSE(CQZIsRequestRunning());
    }

    TestGame game;
};

TEST_F(GameConnection, TheHandshakeAndTheFirstQueriesRunInOrder) {
    // The server's clock is moved before the login, so that the equality below holds only if the
    // client took its time from the server.
    game.server().advanceClock(5000);
    game.logIn(StartingSave::Veteran);
    expectLogin();
    EXPECT_EQ(CQZUtilGetServerTime(), game.server().now());

    EXPECT_GT(QZGetGlobalFd(), 0);
    MsgOnSocketDisconnect();
    EXPECT_EQ(QZGetGlobalFd(), -1);
}

TEST_F(GameConnection, TheyDoSoWithBytesArrivingOneAtATime) {
    // Every message then arrives in fragments, so the client has to keep an unfinished one until
    // the rest is there.
    game.server().trickle(1);
    game.logIn(StartingSave::Rookie);
    expectLogin();
}

TEST_F(GameConnection, AStalledServerGivesTheWaitingBoxThenTheNoticeAndOkLogsInAgain) {
    enterGame();
    game.server().stall();
    lockTouchAndSend(HeartbeatRequest{});
    // The steps add up to both limits: nothing at 999 ms, the waiting box at 1000, still no notice
    // at 15000, and at 15001 the notice takes the box's place and the socket is given up.
    game.step(999);
    EXPECT_FALSE(isOnScreen(waitingText));
    game.step(1);
    EXPECT_TRUE(isOnScreen(waitingText));
    game.step(14000);
    EXPECT_FALSE(isOnScreen(noticeText));
    game.step(1);
    EXPECT_TRUE(isOnScreen(noticeText));
    EXPECT_FALSE(isOnScreen(waitingText));
    EXPECT_EQ(loginGlobals->globalFd, -1);

    game.server().resume();
    game.server().clearReceived();
    // A marker that a fresh start has to wipe: if 7 were still there after the login, the old
    // character data would have been carried over.
    globalCharData->maxExp = 7;
    playJourney(game, "tap host/button_ok.png");
    expectLogin();
    EXPECT_EQ(globalCharData->maxExp, -1) << "the game did not start afresh";
    EXPECT_FALSE(isOnScreen(noticeText));
}

TEST_F(GameConnection, TheWaitingTextStandsOverItsShadowAndAForgottenBoxIsShownAnew) {
    enterGame();
    game.server().stall();
    lockTouchAndSend(HeartbeatRequest{});
    game.step(1000);
    const auto sightings = host::scene::sightings();
    const auto text = std::ranges::find(sightings, std::string(waitingText), &host::scene::Sighting::text);
    ASSERT_NE(text, sightings.end());
    EXPECT_TRUE(host::stage().find<host::Label>(text->node)->shadow);

    // Once forgotten, the next frame of the wait shows a box again, which takes the place of the first by its tag.
    QZReconnectDestructor();
    EXPECT_FALSE(isWaitingBoxUp());
    game.step(1);
    EXPECT_TRUE(isWaitingBoxUp());
    // Still one text, so the new box replaced the old one and was not stacked on it.
    EXPECT_EQ(std::ranges::count(host::scene::sightings(), std::string(waitingText), &host::scene::Sighting::text), 1);
}

TEST_F(GameConnection, OnlyAReplyThatUnlocksEndsTheWait) {
    enterGame();
    // The heartbeat's reply is made to unlock touch. The stamina push that comes during the stall
    // has no such effect, so the wait goes on past it.
    QZProtRegHandler<HeartbeatReply>(unlockTouch);
    game.server().stall();
    lockTouchAndSend(HeartbeatRequest{});
    game.push(StaminaClockPush{.cdtime = 1});
    game.step(1000);
    EXPECT_TRUE(isWaitingBoxUp());
    game.server().resume();
    game.step();
    EXPECT_FALSE(isWaitingBoxUp());
    // Far beyond the 15001 ms at which the notice would come, which shows that the reply stopped
    // the timer and did not merely hide the box.
    game.skip(20000);
    EXPECT_FALSE(isReconnectNoticeUp());
}

TEST_F(GameConnection, AReplyThatCameUnderAnAnimationsLockCountsOnceThatEnds) {
    enterGame();
    QZNetSendProt(HeartbeatRequest{});
    // This lock stands for an animation and not for the request, so the reply arrives while touch
    // is still locked. The two steps of 600 ms pass the 1000 ms mark, where a box would appear if
    // that reply had not been counted.
    CQZSetLayerTouchEnabled(false);
    game.step(600);
    unlockTouch();
    game.step(600);
    EXPECT_FALSE(isWaitingBoxUp());
    game.skip(20000);
    EXPECT_FALSE(isReconnectNoticeUp());
}

TEST_F(GameConnection, ARelayedMessageArmsNoTimerButTheConnectionTestDoes) {
    enterGame();
    game.server().stall();
    QZNetSendProtToClient(9, HeartbeatRequest{});
    game.step(1100);
    EXPECT_FALSE(isWaitingBoxUp());
    CS_judgeConnect();
    game.step(1100);
    EXPECT_TRUE(isWaitingBoxUp());
    // One is the relayed heartbeat, the other the one that the connection test sends itself.
    EXPECT_EQ(game.sent<HeartbeatRequest>().size(), 2u);
}

TEST_F(GameConnection, AStallInTheMiddleOfTheHandshakeTimesOutToo) {
    game.beginLogIn(StartingSave::Rookie);
    // The installed handler is fetched before it is replaced, then called from the replacement.
    // The server is stalled first, so whatever the handler sends next gets no answer and the
    // handshake hangs halfway.
    const ProtHandler onCharList = QZProtGetHandler(CharListMessage::protId);
    QZProtRegHandler(CharListMessage::protId, [&](MessageView reply) {
        game.server().stall();
        onCharList(reply);
    });
    game.skip(15001);
    EXPECT_TRUE(isOnScreen(noticeText));
    expectInputFree();
}

TEST_F(GameConnection, ADroppedLinkReconnectsAndResendsASavedBattleStartOnce) {
    enterGame();
    game.server().stall();
    // The stall keeps the answer away, so the request is still unanswered when the link drops. The
    // server then sees it twice: once directly and once in the login after the reconnect.
    lockTouchAndSend(BattleStartRequest{.targetId = 77, .moduleId = 1});
    game.step();
    game.server().drop();
    game.server().resume();
    game.step();
    const auto starts = game.sent<BattleStartRequest>();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1].targetId, 77);
    EXPECT_FALSE(isReconnectNoticeUp());

    // The end of the battle is what makes the client forget the saved start. The handler is
    // replaced by a plain unlock, and the next reconnect must log in with nothing to resend.
    QZProtRegHandler<BattleOverReply>(unlockTouch);
    game.push(BattleOverReply{});
    game.server().clearReceived();
    game.server().drop();
    game.step();
    expectLogin();
    EXPECT_TRUE(game.sent<BattleStartRequest>().empty());
}

TEST_F(GameConnection, RequestsMadeWithoutALinkGoOutByIdUnlessTheHomeResetCameFirst) {
    const Ids saved{101, 709, 30007};
    enterGame();
    // Leaves the client without a link. The sends fail and must not leave touch locked, but the
    // requests are kept for the next login.
    QZChangeServer();
    EXPECT_FALSE(lockTouchAndSend(StageResultRequest{}));
    QZNetSendProt(BattleStartRequest{});
    QZNetSendProt(ActivityStageResultRequest{});
    expectInputFree();
    connectToGateway();
    game.step();
    // The order is that of the login's query list and not that of the calls: the reconnect test
    // further down makes the same three requests in another order and expects the same ids.
    EXPECT_EQ(onlyThose(game.sentIds(), saved), saved);

    QZErrorBacktoHomeHandler();
    game.server().clearReceived();
    game.server().drop();
    game.step();
    EXPECT_EQ(onlyThose(game.sentIds(), saved), Ids{});
}

TEST_F(GameConnection, AnImpossibleLengthReconnectsAndNoSocketLeaks) {
    enterGame();
    const auto descriptors = openDescriptors();
    // Every field of the head gets the same byte, so the length reads as 0 with the first filler
    // and as 0x7f7f7f7f, about 2.1 billion, with the second. Neither can be a real message, and
    // the client has to drop the link and log in anew.
    for (const char filler : {'\0', '\x7f'}) {
        game.server().clearReceived();
        game.server().pushBytes(std::string(messageHeaderSize, filler));
        game.step();
        expectLogin();
    }
    // Each reconnect opens a socket, so the old one must have been closed. Fewer descriptors than
    // before are fine.
    EXPECT_LE(openDescriptors(), descriptors);
}

TEST_F(GameConnection, ALossBeforeTheHubReturnsToTheLoginScreen) {
    int returns = 0;
    // The link breaks in the middle of the handshake, and enterGame has not marked the hub as
    // built, so there is nothing to reconnect in place.
    game.server().dropAfter(CharListMessage::protId);
    game.beginLogIn(StartingSave::Rookie);
    coreHooks->returnToLoginScreen = [&] { ++returns; };
    // Locked on purpose, so that the check at the end proves that the loss freed it.
    CQZSetLayerTouchEnabled(false);
    game.step();
    EXPECT_EQ(returns, 1);
    expectInputFree();
}

TEST_F(GameConnection, AFailedConnectShowsANoticeThatOutlastsALayerReset) {
    enterGame();
    constexpr int closedPort = 1;
    // Marks a request as running, which the failed connect has to clear again.
    CQZStartRequestRunning();
    QZNetStart("127.0.0.1", closedPort);
    game.step();
    // The reset clears the message box layer, and the notice still has to be on screen a frame
    // later.
    CQZResetMsgBoxLayer();
    game.step();
    EXPECT_TRUE(isOnScreen(noticeText));
    expectInputFree();

    // The notice may say something else.
    QZCreateReconnectNoti("连接中断");
    EXPECT_TRUE(isOnScreen("连接中断"));
}

TEST_F(GameConnection, AConnectThatStaysPendingIsGivenUpAfterFifteenSeconds) {
    enterGame();
    Listener gateway;
    // With the listener's queue full, a further connect neither succeeds nor fails. QZNetStart
    // therefore returns a valid descriptor, and only the time limit can end the attempt: 15000 ms
    // is still within it, 15001 is not.
    gateway.fillBacklog();
    CQZStartRequestRunning();
    ASSERT_GT(QZNetStart("127.0.0.1", gateway.port()), 0);
    game.skip(15000);
    EXPECT_FALSE(isOnScreen(noticeText));
    game.skip(1);
    EXPECT_TRUE(isOnScreen(noticeText));
    expectInputFree();
}

TEST_F(GameConnection, ASocketThatCannotBeMadeIsRefusedAtOnceAndThatShowsTheNotice) {
    enterGame();
    const int socket = CQZClientSockCreate();
    rlimit usual{};
    getrlimit(RLIMIT_NOFILE, &usual);
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards without special rights.
    const rlimit none{.rlim_cur = 0, .rlim_max = usual.rlim_max};
    setrlimit(RLIMIT_NOFILE, &none);
    const int fd = CQZClientSockConnect(socket, login_register->ip, login_register->port);
    setrlimit(RLIMIT_NOFILE, &usual);
    EXPECT_EQ(fd, -1);

    // The sanitizers need descriptors of their own, so the notice gets another cause for the same refusal.
    CQZStartRequestRunning();
    EXPECT_EQ(QZNetStart(login_register->ip, 0), -1);
    EXPECT_TRUE(isOnScreen(noticeText));
    expectInputFree();
}

TEST_F(GameConnection, WhatTheSocketDoesNotTakeFollowsInOrder) {
    const Listener gateway;
    Connection connection(CQZClientSockConnect(CQZClientSockCreate(), "127.0.0.1", gateway.port()));
    const int peer = gateway.accept();
    // 16 MiB, so that one send cannot be taken whole and the connection has to keep the rest.
    constexpr size_t moreThanASocketHolds = 16 << 20;
    std::string sent(moreThanASocketHolds, '\0');
    // A mark every 1000 bytes, such as 247 at 1000 and 243 at 2000. The marks repeat only after
    // 251000 bytes, so a lost, doubled or swapped block shows up in the comparison.
    for (size_t i = 0; i < sent.size(); i += 1000)
        sent[i] = static_cast<char>(i % 251);
    ASSERT_TRUE(connection.send(sent));
    ASSERT_TRUE(connection.send("tail"));
    sent += "tail";

    std::string arrived(sent.size(), '\0');
    // Each read makes room in the socket, and the flush after it passes on more of what was kept.
    // Without it the remainder would stay in the connection and the loop would wait for bytes that
    // never come.
    for (size_t count = 0; count < arrived.size(); connection.flush()) {
        const ssize_t more = recv(peer, arrived.data() + count, arrived.size() - count, 0);
        ASSERT_GT(more, 0) << "after " << count << " bytes";
        count += static_cast<size_t>(more);
    }
    // Compared as a bool, so that a failure does not print two strings of 16 MiB.
    EXPECT_TRUE(arrived == sent);
    close(peer);
}

TEST_F(GameConnection, TheGamesOwnReconnectBoxLogsInAgainWhateverIsTappedBehindIt) {
    enterGame();
    QZReconnectShowbox();
    // The box lays no mask: a tap on the city below it sends into the dead link, and the box's OK still answers.
    game.server().drop();
    playJourney(game, "wait 600\ntap \"竞技场\"\nwait 600\nshot own-box\ntap res/button/btn_OK_0001.png", "reconnect");
    expectLogin();
}

TEST_F(GameConnection, ALoadingScreenGivesWayToTheWaitingBoxAndStillEnds) {
    enterGame();
    int loaded = 0;
    // Added before QZLoadInitLoadTabs, which starts the list over, so this missing picture must
    // not be among those that the media check at the end finds wanting.
    QZLoadAddImageTabToLoading({"no/such/picture.png"});
    QZLoadInitLoadTabs();
    // Enough pictures to keep the loading going past the 1000 ms at which the waiting box is due.
    // The loading screen then leaves while its callback is still outstanding, and the callback
    // runs once later.
    QZLoadAddImageTabToLoading(std::vector<std::string>(400, "host/box.png"));
    QZLoadStart([&] { ++loaded; });
    game.server().stall();
    QZNetSendProt(HeartbeatRequest{});
    game.step(900);
    saveShot(game, "loading");
    EXPECT_TRUE(
        std::ranges::any_of(Help_text.Sheet1, [](const HelpTextRow& tip) { return isOnScreen(tip.Help_text); }));
    // The loading screen covers the hub, so its button cannot be reached.
    EXPECT_FALSE(tapPointOf({"征战"}));
    game.step(100);
    EXPECT_FALSE(isOnScreen("host/loading_track.png"));
    EXPECT_EQ(loaded, 0);
    game.step(9000);
    EXPECT_EQ(loaded, 1);
    requireAllMedia(game);
}

TEST_F(GameConnection, ARefusedCharacterChoiceSaysWhyAndAFullServerClosesTheLink) {
    // The first three codes have texts of their own, and any other code is shown as a number
    // behind the general text.
    const std::pair<int, const char*> refusals[] = {
        {40001, "登录失败"}, {40002, "禁止登录"}, {40003, "服务器人数爆满，请稍后再试"}, {12345, "登录失败(12345)"}};
    for (const auto& [code, text] : refusals) {
        game.server().refuseNext(code, CharSelectMessage::protId);
        game.beginLogIn(StartingSave::Rookie);
        game.step(2000);
        EXPECT_TRUE(isOnScreen(text)) << code;
        // A send succeeds after the other refusals, as the link is still there. Only a full server
        // has closed it.
        EXPECT_EQ(QZNetSendProt(HeartbeatRequest{}), code != errcode::Login_OverMaxPlayer) << code;
        expectInputFree();
    }
    playJourney(game, "tap host/button_ok.png");
    EXPECT_FALSE(CQZGetIfReconnect()) << "OK leads to the login screen";
}

TEST_F(GameConnection, AReconnectRefusedAtTheGatewayLeavesItsBoxAnswerable) {
    enterGame();
    // Armed before the link goes, as it has to meet the reconnect's own server list request. The
    // stall holds that reconnect up long enough to lock touch in the middle of it.
    game.server().refuseNext(500, ServerListRequest::protId);
    game.server().stall();
    game.server().drop();
    game.step();
    ASSERT_TRUE(loginGlobals->IfReconnectioning);
    // A screen that locked touch as the link went, its replies now lost.
    CQZSetLayerTouchEnabled(false);
    game.server().resume();
    game.step(2000);
    EXPECT_TRUE(isOnScreen("登录失败(500)"));
    expectInputFree();
}

TEST_F(GameConnection, AnUnlistedServerAndAMalformedCharacterListAreTold) {
    game.beginLogIn(StartingSave::Rookie);
    // Changed between the start of the login and the step that brings the server list, so the
    // chosen name is missing from it. The handshake stops after its first two messages.
    login_register->servername = "nowhere";
    game.step();
    EXPECT_TRUE(isOnScreen("该服务器暂未开启，请稍后再试"));
    EXPECT_EQ(game.sentIds(), (Ids{100, 5}));
    expectInputFree();

    enterGame();
    game.push(CharListMessage{.result = 0, .charList = "x,y"});
    EXPECT_TRUE(isOnScreen("登录失败"));
    // The broken list must not overwrite the character already chosen.
    EXPECT_EQ(loginGlobals->globalCharId, game.player().charId);
}

TEST_F(GameConnection, AnOversizedMessageIsRefusedAloudAndABurstArrivesWhole) {
    enterGame();
    // The name alone is as long as a whole message may be, so with its head it cannot fit. The
    // refusal happens before anything is sent.
    EXPECT_FALSE(lockTouchAndSend(CharCreateMessage{.charname = std::string(maxMessageSize, 'x')}));
    EXPECT_TRUE(isOnScreen("内容过长，发送失败"));
    constexpr size_t burst = 1000;
    for (size_t i = 0; i < burst; ++i)
        QZNetSendProt(HeartbeatRequest{});
    game.step(100);
    EXPECT_EQ(game.sent<HeartbeatRequest>().size(), burst);
}

TEST_F(GameConnection, AReconnectInTheGameRunsTheWholeLoginAgainWithTheSavedRequestsInTheirPlace) {
    enterGame();
    ASSERT_TRUE(QZGetFunctionOpenState(QZgameFunctionType::openFriendHelper));
    game.server().stall();
    QZNetSendProt(StageResultRequest{});
    QZNetSendProt(ActivityStageResultRequest{});
    lockTouchAndSend(BattleStartRequest{.targetId = 77, .moduleId = 1});
    game.step();
    game.server().clearReceived();
    game.server().drop();
    game.server().resume();
    game.step();
    expectLogin(resends);
    EXPECT_TRUE(QZGetFunctionOpenState(QZgameFunctionType::openFriendHelper));
    EXPECT_TRUE(game.sent<AssistFriendsRequest>().empty());
}

TEST_F(GameConnection, TheQueriesThatWaitForTheirRepliesLockTouchAndTheRestDoNot) {
    enterGame();
    using enum FirstQuery;
    const std::set<FirstQuery> locking{
        invasionRankLeaders, invasionBosses, activityPoints,   openActivities, pets,          furnaceShop, friends,
        assistFriends,       stories,        activityDungeons, campaign,       vipWelfareTime};
    std::set<FirstQuery> locked;
    for (const Feature* feature : gameFeatures()) {
        for (const FirstQueryRow& row : feature->firstQueries) {
            // Unlocked before each query, so that a lock left by one is not counted for the next.
            CQZSetLayerTouchEnabled(true);
            row.send();
            if (!CQZGetLayerTouchEnabled())
                locked.insert(row.query);
            game.step();
            EXPECT_TRUE(CQZGetLayerTouchEnabled()) << "query " << static_cast<int>(row.query) << " stays locked";
        }
    }
    EXPECT_EQ(locked, locking);
    // Here the list of open features has long arrived, so the gate lets this query through, unlike
    // at the start of the game.
    EXPECT_EQ(game.sent<AssistFriendsRequest>().size(), 1u);
}

} // namespace
