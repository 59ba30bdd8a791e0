/*
 * Feeds friend messages to a running game and reads the shared friends_data that their handlers
 * change. Persons and leader cards travel as two packed texts, with records parted by "|" and
 * fields by "_", and are joined by their place in the list. From there the tests follow requests,
 * answers, stamina gifts and invite counts, with duplicates, absent players and the ends of the
 * int range among the inputs. Each test has its own game from the Veteran save.
 */
#include <gtest/gtest.h>

#include <limits>

#include "host/bridge/clock.h"
#include "protocol/messages/friends.h"
#include "social/friends_model.h"
#include "support/test_game.h"

namespace {

// Gives null for a player who is not in the list. It is called anew at each check, so no pointer
// is held while a push changes the list.
const FriendRecord* friendOf(int charId) {
    return friends_func::findFriend(charId);
}

class Friends : public testing::Test {
protected:
    TestGame game{server::StartingSave::Veteran};

    /// A friend list of the game's own, as the server would send it in one batch.
    void listFriends(const std::string& persons, const std::string& cards) {
        // The game's own request is sent and settled first, so that its answer cannot arrive later
        // and replace the list pushed here. A batch count of 1 makes that one reply complete.
        friends_pro::getlist_cs();
        game.settle();
        game.push(FriendListReply{.batchCount = 1, .freindInfoList = persons, .leaderCardInfoList = cards});
    }
};

TEST_F(Friends, RecordsReadEveryFieldAndAMissingOneIsZero) {
    // Person 8 stops after the name and card 10041 after its second field, so the later fields of
    // both read as 0. The first person's last field, 3, is vipinfo, and the first card's sixth,
    // 300, is cardattack.
    const std::vector<FriendRecord> list =
        friends_func::init_friends_data("7_关羽_1_100_2_5000_3|8_张飞", "10021_5_30_2_900_300|10041_6");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, 7);
    EXPECT_EQ(list[0].name, "关羽");
    EXPECT_EQ(list[0].vipinfo, 3);
    EXPECT_EQ(list[0].cardattack, 300);
    EXPECT_EQ(list[1].name, "张飞");
    EXPECT_EQ(list[1].power, 0);
    EXPECT_EQ(list[1].vipinfo, 0);
    EXPECT_EQ(list[1].cardlv, 0);
    EXPECT_EQ(list[1].cardmid, 6);
    // A bad number reads as 0, and the text ending in "|" adds no record.
    const std::vector<FriendRecord> bad = friends_func::init_friends_data("x_李_y|", "");
    ASSERT_EQ(bad.size(), 1u);
    EXPECT_EQ(bad[0].id, 0);
    EXPECT_EQ(bad[0].cardsid, 0);
}

TEST_F(Friends, ASecondRequestFromOnePlayerKeepsTheFirst) {
    // Both pushes carry id 9 and differ in name and card, so the check shows which of the two was
    // kept.
    game.push(FriendAskedPush{.freindInfo = "9_赵云_1_100_0_0_1|", .leaderCardInfo = "10061|"});
    game.push(FriendAskedPush{.freindInfo = "9_子龙_0_200_0_0_0|", .leaderCardInfo = "10062|"});
    ASSERT_EQ(friends_data->receive_list.size(), 1u);
    EXPECT_EQ(friends_data->receive_list[0].name, "赵云");
    EXPECT_EQ(friends_data->receive_list[0].cardsid, 10061);
    // The record read is given either way; texts without a record give none.
    std::vector<FriendRecord> list = friends_data->receive_list;
    const std::optional<FriendRecord> read = friends_func::insert_info_to_table(list, "9_子龙", "10062");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->name, "子龙");
    EXPECT_EQ(list.size(), 1u);
    EXPECT_FALSE(friends_func::insert_info_to_table(list, "", "").has_value());
}

TEST_F(Friends, BatchesJoinAsTheyComeAndTheListWaitsForTheLast) {
    // The cut falls inside a name, so the batches have to be joined as text before they are split:
    // "7_关" and "羽_1|8_张飞|" give two whole records. Reading each batch alone would break the first
    // person.
    game.push(FriendListReply{.batchCount = 2, .freindInfoList = "7_关", .leaderCardInfoList = "10021_5|"});
    EXPECT_TRUE(friends_data->friends_list.empty());
    game.push(FriendListReply{.batchCount = 2, .freindInfoList = "羽_1|8_张飞|", .leaderCardInfoList = "10041_6|"});
    ASSERT_EQ(friends_data->friends_list.size(), 2u);
    EXPECT_EQ(friends_data->friends_list[0].name, "关羽");
    EXPECT_EQ(friends_data->friends_list[0].isonline, 1);
}

TEST_F(Friends, AListAskedForTwiceGoesOutOnceAndTheLastAskingDecides) {
    std::vector<int> answered;
    // Drops what starting the game has already sent, so that the count below covers the two calls
    // alone.
    game.server().clearReceived();
    friends_pro::getlist_cs([&] { answered.push_back(1); });
    friends_pro::getlist_cs([&] { answered.push_back(2); });
    game.settle();
    EXPECT_EQ(game.sent<FriendListRequest>().size(), 1u);
    EXPECT_EQ(answered, std::vector<int>{2});
}

TEST_F(Friends, GiftFlagsAreSetAndClearedAsBits) {
    listFriends("7_关羽_1_100_0_0_1|", "10021|");
    // Two gifts from the same friend still leave one waiting; a send clears only the may-send flag.
    game.push(FriendStaminaPush{.charId = 7});
    game.push(FriendStaminaPush{.charId = 7});
    // vipinfo holds two flags: 1 for may send and 2 for a gift waiting. The first gift turns 1
    // into 3, and the second must leave 3, where adding would give 5. Clearing the send flag gives
    // 2, and clearing it again still gives 2, where subtracting would give 1.
    EXPECT_EQ(friendOf(7)->vipinfo, 3);
    game.push(FriendSendStaminaReply{.errorCode = 0, .charId = 7});
    EXPECT_EQ(friendOf(7)->vipinfo, 2);
    game.push(FriendSendStaminaReply{.errorCode = 0, .charId = 7});
    EXPECT_EQ(friendOf(7)->vipinfo, 2);
    // Agreeing to a request whose player may be sent stamina already invents no gift.
    game.push(FriendAskedPush{.freindInfo = "9_赵云_1_1_0_0_1|", .leaderCardInfo = "10061|"});
    game.push(FriendAnswerReply{.errorCode = 0, .charId = 9, .isPass = 1});
    // The flag was set before the answer, so it stays 1; adding would make it 2, which means a
    // gift is waiting.
    EXPECT_EQ(friendOf(9)->vipinfo, 1);
}

TEST_F(Friends, RepliesForPlayersWhoAreGoneChangeNothing) {
    listFriends("7_关羽_1_100_0_0_3|", "10021|");
    game.push(FriendRemovedPush{.charId = 7});
    EXPECT_EQ(friendOf(7), nullptr);
    const int left = friends_data->left_get_times;
    game.push(FriendSendStaminaReply{.errorCode = 0, .charId = 7});
    game.push(FriendCollectStaminaReply{.errorCode = 0, .charId = 7});
    // The receipt is used up even though the friend is no longer there, so the count falls by one
    // while the list stays empty.
    EXPECT_EQ(friends_data->left_get_times, left - 1);
    EXPECT_TRUE(friends_data->friends_list.empty());
    // An answer to nobody who asked adds no friend.
    game.push(FriendAnswerReply{.errorCode = 0, .charId = 12, .isPass = 1});
    EXPECT_EQ(friendOf(12), nullptr);
}

TEST_F(Friends, EachUseOfTheCodeCountsUpToTheLargestNumber) {
    // One below the largest int: the first use reaches the limit, and the second has to stay there
    // instead of overflowing.
    game.push(InviteInfoReply{.friendCodeCount = 2'147'483'646});
    game.push(InviteCodeUsedPush{});
    EXPECT_EQ(friends_data->invite_times, 2'147'483'647);
    game.push(InviteCodeUsedPush{});
    EXPECT_EQ(friends_data->invite_times, 2'147'483'647);
}

TEST_F(Friends, ReceiptsLeftStopAtTheSmallestNumber) {
    listFriends("1_甲_0_50_0_0_2|2_乙_0_90_0_0_2|", "10021|10041|");
    friends_data->left_get_times = std::numeric_limits<int>::min() + 1;
    // Two gifts would take two receipts, but only one step is left above the smallest int, so the
    // count stops there.
    game.push(FriendCollectAllReply{.charIdStr = "1_2"});
    EXPECT_EQ(friends_data->left_get_times, std::numeric_limits<int>::min());
    game.push(FriendCollectStaminaReply{.charId = 1});
    EXPECT_EQ(friends_data->left_get_times, std::numeric_limits<int>::min());
}

TEST_F(Friends, AgeTextsFollowTheThresholds) {
    const int64_t now = CQZUtilGetServerTime();
    struct Case {
        int64_t ago;
        std::string text;
    };
    // Units are cut down, not rounded: one second short of 604800, a full week, reads as 6 days,
    // and 3599 seconds as 59 minutes. A login in the future, 30 seconds ahead, reads as 0 seconds.
    const Case cases[] = {{604800, "大于一周"}, {604799, "6天"}, {3599, "59分钟"},
                          {59, "59秒"},         {0, "0秒"},      {-30, "0秒"}};
    for (const Case& c : cases)
        EXPECT_EQ(friends_func::format_login_time(now - c.ago), c.text) << c.ago;
}

TEST_F(Friends, ReceivingAllTakesTheFirstRowsThatReceiptsAllow) {
    listFriends("1_甲_0_50_0_0_2|2_乙_0_90_0_0_2|3_丙_0_70_0_0_2|", "10021|10041|10061|");
    friends_data->left_get_times = 2;
    // Three gifts wait but two receipts are left, so the smaller number counts.
    EXPECT_EQ(friends_func::get_max_get_stamina_times(), 2);
    std::vector<int> order;
    for (const FriendRecord& record : friends_func::get_send_stamina_list())
        order.push_back(record.id);
    // The rows come by their fourth field, largest first: 90, 70, 50. All three are listed, so two
    // receipts reach players 2 and 3.
    EXPECT_EQ(order, (std::vector{2, 3, 1}));
}

} // namespace
