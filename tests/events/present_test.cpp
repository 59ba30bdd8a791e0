/*
 * Checks the present event: the order of packages and boxes, the three lists that its screen waits
 * for, and how replies to claims and sends change the shared state behind `present`. Most tests
 * play a journey to screen 5001 first, since that fills the lists, and then push replies by hand
 * or have the server refuse a request. The box picked for sending or opening is kept in `present`,
 * and a reply counts as a success only if its echo names that same box. Several tests also watch
 * the touch lock, which must be free again once a request has ended.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/net_client.h"
#include "events/present.h"
#include "events/present_rewards.h"
#include "events/present_screen.h"
#include "events/world_cup.h"
#include "host/bridge/layers.h"
#include "protocol/messages/present.h"
#include "server/model/generated_players.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"

namespace {

using server::StartingSave;

// Keeps the order of the packages, so that comparing the result checks the sorting as well as the
// contents.
std::vector<int> idsOf(const std::vector<PresentPackage>& packages) {
    std::vector<int> ids;
    for (const PresentPackage& package : packages)
        ids.push_back(package.id);
    return ids;
}

TEST(Presents, PackagesListClaimableThenInProgressThenClaimed) {
    TestGame game(StartingSave::Rookie);
    // Thresholds 100, 300, 500, 1000, 2000, 5000: a total equal to one makes it claimable.
    const auto packages = presentPackagesOf(500, {2, 6});
    // With a total of 500, packages 1 and 3 can be claimed, 4 and 5 are still out of reach, and 2
    // and 6 are claimed. Being claimed outweighs the total: 6 needs 5000 and still stands among
    // the claimed.
    EXPECT_EQ(idsOf(packages), (std::vector<int>{1, 3, 4, 5, 2, 6}));
    EXPECT_EQ(packages[1].state, PackageState::claimable);
    EXPECT_EQ(packages.back().state, PackageState::claimed);
    EXPECT_EQ(presentPackagesOf(0, {}).front().state, PackageState::inProgress);
}

TEST(Presents, BoxesToSendGoByExpiryThenPackage) {
    std::vector<HandselBox> boxes{
        {.giftId = 3, .delDate = 50}, {.giftId = 1, .delDate = 90}, {.giftId = 2, .delDate = 50}};
    sortHandselBoxes(boxes);
    // Boxes 2 and 3 share the date 50, so the lower giftId goes first; box 1 comes last because
    // its date is later.
    EXPECT_EQ(boxes, (std::vector<HandselBox>{{2, 50}, {3, 50}, {1, 90}}));
}

TEST(Presents, OnlyVipFriendsAreOffered) {
    TestGame game(StartingSave::Veteran);
    // The first generated player becomes a friend, whom the server lets receive a box.
    playJourney(game, R"(tap "更多"
tap "好友"
tap "加为好友"
tap newRes/np/trans_0.png
type "白马游侠"
tap "搜索"
tap "添加"
tap "确定"
tap "返回"
see "白马游侠"
tap "主城"
open 7
screen 5001
tap "赠送礼盒")");
    // A list whose only friend has viplv 0 must end in the message, not in an empty choice.
    QZPresentCreateFriendList({{.id = 1, .name = "甲", .viplv = 0}});
    playJourney(game, "see \"没有可赠送的好友\"\ntap \"确定\"");
    const int friendId = server::generatedPlayerId(0);
    // The box to send is normally picked on the screen. It is set by hand here, before the tap on
    // the friend sends it.
    present->handsel = present->handsel_gifts.front();
    QZPresentCreateFriendList({{.id = 1, .name = "甲", .viplv = 0},
                               {.id = friendId,
                                .name = "乙",
                                .viplv = 2,
                                .isonline = 1,
                                .logintime = "在线",
                                .cardsid = 10001,
                                .cardlv = 5}});
    ASSERT_EQ(present->vip_friends.size(), 1u);
    const size_t before = present->handsel_gifts.size();
    playJourney(game, "see \"请选择要赠送的好友\"\ntap \"乙\"\nsent 2104\nsee \"你的礼物已经寄给\"");
    EXPECT_EQ(present->handsel_gifts.size(), before - 1);
}

TEST(Presents, TouchStaysLockedUntilTheLastOfTheThreeListsIsIn) {
    TestGame game(StartingSave::Veteran);
    // With the server stalled, the three replies arrive only through the pushes below, one at a
    // time.
    game.server().stall();
    int opened = 0;
    // The callback itself unlocks touch, so touch that is still locked after two replies and a
    // count of zero both show that it has not run yet.
    QZPresentCreateUI([&] {
        ++opened;
        CQZSetLayerTouchEnabled(true);
    });
    EXPECT_FALSE(CQZGetLayerTouchEnabled());
    game.push(PresentsWaitingReply{});
    game.push(PresentInfoReply{});
    EXPECT_FALSE(CQZGetLayerTouchEnabled());
    EXPECT_EQ(opened, 0);
    game.push(PresentsReceivedReply{});
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(CQZGetLayerTouchEnabled());
}

TEST(Presents, AClaimAnsweredAfterTheScreenClosedChangesNothing) {
    TestGame game(StartingSave::Veteran);
    // Leaving the screen empties the lists, so anything found in them afterwards would have been
    // put there by the late messages.
    playJourney(game, "open 7\nscreen 5001\ntap \"返回\"\nscreen 101");
    game.push(PresentClaimReply{.result = 0, .giftId = 1});
    game.push(PresentsAddedPush{.sendInfoList = {{.giftId = 1, .delDate = 99}}});
    EXPECT_TRUE(present->recharge_gifts.empty());
    EXPECT_TRUE(present->handsel_gifts.empty());
    EXPECT_FALSE(isOnScreen("领取成功，礼盒赠送给好友吧^^"));
}

TEST(Presents, ARefusedClaimShowsItsCodesTextAndKeepsThePackages) {
    TestGame game(StartingSave::Veteran);
    playJourney(game, "open 7\nscreen 5001");
    const std::vector<PresentPackage> before = present->recharge_gifts;
    ASSERT_FALSE(before.empty());
    // The refusal has to be set up before the claim is sent, because it applies to the next
    // request with that id.
    game.server().refuseNext(902003, PresentClaimRequest::protId);
    QZPresentRechargeReceiveC2S(before.back().id);
    playJourney(game, "see \"没有足够的充值额度\"\ntap \"确定\"");
    EXPECT_EQ(idsOf(present->recharge_gifts), idsOf(before));
    EXPECT_TRUE(CQZGetLayerTouchEnabled());
}

TEST(Presents, ASendWhoseEchoNamesAnotherBoxKeepsItAsARefusal) {
    TestGame game(StartingSave::Veteran);
    playJourney(game, "open 7\nscreen 5001");
    // Adds a box, so that there is one to pick and a different one for the echo to name.
    game.push(PresentsAddedPush{.sendInfoList = {{.giftId = 1, .delDate = 2000000000}}});
    ASSERT_GE(present->handsel_gifts.size(), 2u);
    present->handsel = present->handsel_gifts[0];
    const HandselBox other = present->handsel_gifts[1];
    game.push(PresentSendReply{.result = 0, .giftId = other.giftId, .delDate = other.delDate});
    // Result 0 alone is not enough. A count of exactly 1 shows that the box named by the echo was
    // neither removed nor doubled.
    EXPECT_EQ(std::ranges::count(present->handsel_gifts, other), 1);
    EXPECT_FALSE(isOnScreen("你的礼物已经寄给"));
}

TEST(Presents, AClaimWhoseEchoNamesAnotherBoxKeepsItAsARefusal) {
    TestGame game(StartingSave::Veteran);
    playJourney(game, "open 7\nscreen 5001");
    const ReceivedBox first = present->receiving_gifts[0];
    present->receiving = present->receiving_gifts[1];
    game.push(PresentOpenReply{
        .result = 0, .giftId = first.giftId, .friendCharId = first.friendCharId, .startDate = first.startDate});
    EXPECT_EQ(std::ranges::count(present->receiving_gifts, first), 1);
    // The same reply is pushed again, now with the matching box picked, and this time it takes the
    // box out. This shows that the first push failed on the mismatch and not on its contents.
    present->receiving = first;
    game.push(PresentOpenReply{
        .result = 0, .giftId = first.giftId, .friendCharId = first.friendCharId, .startDate = first.startDate});
    EXPECT_EQ(std::ranges::count(present->receiving_gifts, first), 0);
}

TEST(Presents, OnlyTheTabShownTakesNoTap) {
    TestGame game(StartingSave::Veteran);
    playJourney(game, "open 7\nscreen 5001\ntap \"收到礼盒\"\nsee \"一键领取\"");
    EXPECT_FALSE(tapPointOf({"收到礼盒"}));
    EXPECT_TRUE(tapPointOf({"充值礼包"}));
    EXPECT_TRUE(tapPointOf({"赠送礼盒"}));
    playJourney(game, "tap \"赠送礼盒\"\nsee \"仅限VIP好友\"");
    EXPECT_FALSE(tapPointOf({"赠送礼盒"}));
    EXPECT_TRUE(tapPointOf({"收到礼盒"}));
}

TEST(Presents, ABoxMasksTheScreenAndLeavesTheMenuBarFree) {
    TestGame game(StartingSave::Veteran);
    playJourney(game, "open 7\nscreen 5001\ntap \"黄金礼包\"\nsee \"领取成功，礼盒赠送给好友吧^^\"");
    EXPECT_FALSE(tapPointOf({"收到礼盒"})) << "the tabs lie under the mask";
    // The menu bar still takes the tap, and changing the screen takes the box away with it.
    playJourney(game, "tap \"商城\"\nscreen 211\nnot see \"领取成功，礼盒赠送给好友吧^^\"");
}

TEST(EventEntries, WithoutALinkTheirRequestsLeaveTouchFree) {
    TestGame game(StartingSave::Veteran);
    const std::pair<const char*, void (*)()> entries[] = {
        {"presents", [] { QZPresentCreateUI(QZPresentOpenScreen); }},
        {"football quiz", [] { CupNetFunc::enterScene({}); }},
    };
    for (const auto& [name, enter] : entries) {
        // Cuts the link anew before each entry. No reply can come then, so a lock set for the
        // request would never be released.
        QZChangeServer();
        enter();
        EXPECT_TRUE(CQZGetLayerTouchEnabled()) << name;
    }
}

} // namespace
