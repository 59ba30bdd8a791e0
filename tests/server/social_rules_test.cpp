/*
 * Exercises what passes between the player and others: friends, invite codes, mail, achievements,
 * feedback and guild chat. A request can bring pushes along with its reply, so a test keeps the
 * whole Answer where it wants both, taking a single message with get and the full set of one type
 * with all. Many tests repeat a request to show that a reward or a state change comes just once.
 * State that no request here reaches, such as stamina, card levels or the guild id, is set through
 * edit, whose own Answer carries the pushes that the change caused.
 */
#include <algorithm>

#include "data/errcode.h"
#include "data/tables/achieve.h"
#include "protocol/messages/achievement.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/error.h"
#include "protocol/messages/feedback.h"
#include "protocol/messages/friends.h"
#include "protocol/messages/gift_bag.h"
#include "protocol/messages/mail.h"
#include "server/model/economy.h"
#include "server/model/figures.h"
#include "server/model/mailbox.h"
#include "server/test_client.h"

namespace {

using server::StartingSave;
using SocialRules = RulesTest;

/// The first generated player, 白马游侠.
constexpr int generated = 900001;

TEST_F(SocialRules, AGeneratedPlayerAcceptsAndGivesStaminaBack) {
    play(StartingSave::Veteran);
    // The generated player accepts at once, so the reply and the acceptance arrive in the same
    // answer.
    const Answer asked = ask(FriendAddRequest{.friendCharId = generated});
    EXPECT_EQ(asked.get<FriendAddReply>().errorCode, 0);
    EXPECT_TRUE(asked.get<FriendAcceptedPush>().freindInfo.starts_with("900001_白马游侠_"));
    EXPECT_EQ(ask(FriendAddRequest{.friendCharId = generated}).get<FriendAddReply>().errorCode,
              errcode::Friend_AlreadyYourFriend);

    // The list comes in two batches, each ending with a whole record.
    const std::vector<FriendListReply> list = ask(FriendListRequest{}).all<FriendListReply>();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].batchCount, 2);
    EXPECT_TRUE(list[0].freindInfoList.ends_with("_1|")) << "may be sent stamina today";

    const Answer sent = ask(FriendSendStaminaRequest{.charId = generated});
    EXPECT_EQ(sent.get<FriendSendStaminaReply>().errorCode, 0);
    // The friend's return gift is pushed along with the reply, and it is the gift collected
    // further down.
    EXPECT_EQ(sent.get<FriendStaminaPush>().charId, generated);
    EXPECT_EQ(ask(FriendSendStaminaRequest{.charId = generated}).get<FriendSendStaminaReply>().errorCode,
              errcode::Friend_NoSendVpToday);

    // A full player cannot collect. The refusal leaves the gift in place, for it is still there
    // once stamina has been spent.
    EXPECT_EQ(ask(FriendCollectStaminaRequest{.charId = generated}).get<FriendCollectStaminaReply>().errorCode,
              errcode::Friend_VPIsFull);
    // Makes room for the gift; without it the next request would meet the same full stamina.
    edit([](server::Context& context) { server::charge(context, server::stamina(10)); });
    // Ids are joined by an underscore. 42 is no friend with a gift waiting, so it drops out and
    // the reply names 900001 alone.
    const Answer taken = ask(FriendCollectAllRequest{.charIdStr = "900001_42"});
    EXPECT_EQ(taken.get<FriendCollectAllReply>().charIdStr, "900001");
    EXPECT_EQ(ask(InviteInfoRequest{}).get<InviteInfoReply>().VPReceiveLeft, 9);
    EXPECT_EQ(ask(FriendCollectStaminaRequest{.charId = generated}).get<FriendCollectStaminaReply>().errorCode,
              errcode::Friend_NoReceiveVpToday);
}

TEST_F(SocialRules, FriendRequestsAreRefusedForThemselvesAndForNobody) {
    play(StartingSave::Veteran);
    int own = 0;
    edit([&](server::Context& context) { own = context.player.id(); });
    EXPECT_EQ(ask(FriendAddRequest{.friendCharId = own}).get<FriendAddReply>().errorCode,
              errcode::Friend_NoAddYourself);
    EXPECT_EQ(ask(FriendAddRequest{.friendCharId = 12345}).get<FriendAddReply>().errorCode,
              errcode::Friend_PlayerNotExist);
    // The generated player exists but has not been added here, so the refusal concerns the
    // friendship and not an unknown id.
    EXPECT_EQ(ask(FriendRemoveRequest{.charId = generated}).get<FriendRemoveReply>().errorCode,
              errcode::Friend_NotYourFriend);
    EXPECT_TRUE(ask(FriendSearchRequest{.name = "无名之辈"}).get<FriendSearchReply>().freindInfo.empty());
}

TEST_F(SocialRules, AnInviteCodeNamesItsOwnerOnce) {
    play(StartingSave::Veteran);
    const InviteInfoReply own = ask(InviteInfoRequest{}).get<InviteInfoReply>();
    EXPECT_EQ(own.modelOpen, 1);
    EXPECT_EQ(own.inviteTask, "1|2|");
    // The player's own code is well formed, yet it earns the same error as the malformed one
    // below.
    EXPECT_EQ(ask(NameInviterRequest{.friendCode = own.friendCode}).get<NameInviterReply>().errorCode,
              errcode::Friend_CodeWrong);
    EXPECT_EQ(ask(NameInviterRequest{.friendCode = "WJ!"}).get<NameInviterReply>().errorCode,
              errcode::Friend_CodeWrong);
    // This code belongs to the generated player, as the id at the head of freindInfo shows.
    const NameInviterReply named = ask(NameInviterRequest{.friendCode = "WJ4LW2BB0"}).get<NameInviterReply>();
    EXPECT_EQ(named.errorCode, 0);
    EXPECT_TRUE(named.freindInfo.starts_with("900001_"));
    EXPECT_EQ(ask(NameInviterRequest{.friendCode = "WJ4LW2BB0"}).get<NameInviterReply>().errorCode,
              errcode::Friend_CodeNoMore);
    // Naming an inviter closes the entry: modelOpen was 1 at the start of the test and is now 0.
    EXPECT_EQ(ask(InviteInfoRequest{}).get<InviteInfoReply>().modelOpen, 0);
}

TEST_F(SocialRules, AGiftCodeMailsItsGiftOnceAndTheMailIsCollectedBeforeItGoes) {
    play(StartingSave::Veteran);
    EXPECT_EQ(ask(GiftCodeRequest{.key = "NOSUCHCODE"}).get<GiftCodeReply>().result,
              errcode::GiftBag_ActivationCodeWrong);
    const Answer redeemed = ask(GiftCodeRequest{.key = "WUJING2026"});
    EXPECT_EQ(redeemed.get<GiftCodeReply>().result, 0);
    // The gift arrives by mail in the same answer as the code's reply. The id of that mail is kept
    // for the deletion and collection below.
    const MailListReply mail = redeemed.get<MailListReply>();
    EXPECT_EQ(mail.fromId, 0);
    EXPECT_FALSE(mail.attachList.empty());
    EXPECT_EQ(ask(GiftCodeRequest{.key = "WUJING2026"}).get<GiftCodeReply>().result, errcode::GiftBag_hadGeted);

    // A mail that still holds its attachments survives both ways of deleting. The single deletion
    // gives an error, while the bulk one passes over the mail and returns an empty list.
    EXPECT_EQ(ask(MailDeleteRequest{.mailId = mail.mailId}).get<MailDeleteReply>().result, errcode::Mail_MailHasAttach);
    EXPECT_EQ(ask(MailDeleteReadRequest{}).get<MailDeleteReadReply>().szDeleteMailIdList, "");
    // Read right before the collection, so that the 200 gained can come from this mail alone.
    int diamonds = 0;
    edit([&](server::Context& context) { diamonds = context.player.amount(rewardsType::diamond); });
    EXPECT_EQ(ask(MailCollectRequest{.mailId = mail.mailId}).get<MailCollectReply>().result, 0);
    edit([&](server::Context& context) { EXPECT_EQ(context.player.amount(rewardsType::diamond), diamonds + 200); });
    EXPECT_EQ(ask(MailCollectRequest{.mailId = mail.mailId}).get<MailCollectReply>().result,
              errcode::Mail_GetMailAttachFail);
    // With the attachments gone the same bulk request removes the mail and names its id.
    EXPECT_EQ(ask(MailDeleteReadRequest{}).get<MailDeleteReadReply>().szDeleteMailIdList, std::to_string(mail.mailId));
    EXPECT_TRUE(ask(MailListRequest{}).all<MailListReply>().empty());
}

TEST_F(SocialRules, MailGoesOnlyToFriendsAndAGeneratedFriendWritesBack) {
    play(StartingSave::Veteran);
    const MailSendRequest letter{.mailContent = "久仰大名", .targetId = generated};
    // The letter is refused while its target is a stranger. The identical letter goes through
    // below, which leaves the friendship as the sole difference.
    EXPECT_EQ(ask(letter).get<MailSendReply>().result, errcode::Mail_ReceiverIlligal);
    ask(FriendAddRequest{.friendCharId = generated});
    // A lone space counts as empty content.
    EXPECT_EQ(ask(MailSendRequest{.mailContent = " ", .targetId = generated}).get<MailSendReply>().result,
              errcode::Mail_TitleOrContentIsNull);
    EXPECT_EQ(
        ask(MailSendRequest{.mailContent = std::string(76, 'a'), .targetId = generated}).get<MailSendReply>().result,
        errcode::Mail_MailLengthError);
    const Answer sent = ask(letter);
    EXPECT_EQ(sent.get<MailSendReply>().result, 0);
    // The friend's answer comes as a mail in the same exchange, with the generated player as its
    // sender.
    EXPECT_EQ(sent.get<MailListReply>().fromId, generated);
}

TEST_F(SocialRules, OtherRulesMailThePlayerThroughTheMailbox) {
    play(StartingSave::Veteran);
    // No request is sent here: edit returns what the server pushed, which shows that a delivered
    // mail reaches the client unasked.
    const Answer pushed = edit([](server::Context& context) {
        server::deliverMail(context, {.content = "赏", .attachments = {server::silver(100)}, .fromName = "军务府"});
    });
    const MailListReply mail = pushed.get<MailListReply>();
    EXPECT_EQ(mail.fromName, "军务府");
    // One attachment is three fields joined by underscores and closed by a bar, the last of them
    // the amount: 100 silver gives 1_0_100|.
    EXPECT_EQ(mail.attachList, "1_0_100|");
    EXPECT_EQ(ask(MailListRequest{}).all<MailListReply>().size(), 1u);
}

TEST_F(SocialRules, GoalsFollowTheCardsAndAChapterRaisesEveryCard) {
    play(StartingSave::Veteran);
    const AchievementsReply states = ask(AchievementsRequest{}).get<AchievementsReply>();
    // The claims below need goal 1 to be open for collection, so the test stops here if it is not.
    ASSERT_TRUE(states.collectList.starts_with("1_")) << states.collectList;

    // One request type serves both kinds of claim, with -1 in the field that is not meant: here a
    // goal is claimed, and further down a chapter.
    const Answer goal = ask(AchievementClaimRequest{.achieveId = 1, .volumnId = -1});
    EXPECT_EQ(goal.get<AchievementsClaimedPush>().List, "1");
    EXPECT_EQ(ask(AchievementClaimRequest{.achieveId = 1, .volumnId = -1}).get<ErrorCodePush>().result,
              errcode::AchievePoint_AchieveHaveCollect);
    EXPECT_EQ(ask(AchievementClaimRequest{.achieveId = 9999, .volumnId = -1}).get<ErrorCodePush>().result,
              errcode::AchievePoint_GetAchieveDataError);

    int lifeBefore = 0;
    // Takes the first card's life before the chapter is claimed. No card is added in between, so
    // begin() gives the same card afterwards and the difference is the chapter's reward.
    edit([&](server::Context& context) {
        lifeBefore = server::cardFigures(context.player, context.player.cards().begin()->second).hp;
    });
    EXPECT_EQ(ask(AchievementClaimRequest{.achieveId = -1, .volumnId = 1}).get<AchievementChaptersPush>().List, "1");
    edit([&](server::Context& context) {
        const int life = server::cardFigures(context.player, context.player.cards().begin()->second).hp;
        // The expected gain is read from the achievement table, so the test follows the table when
        // its figures change.
        EXPECT_EQ(life, lifeBefore + meskar_achieve.achievegroup.at(1).hpReward);
    });
    EXPECT_EQ(ask(AchievementClaimRequest{.achieveId = -1, .volumnId = 1}).get<ErrorCodePush>().result,
              errcode::AchievePoint_AchieveHaveCollect);
    EXPECT_EQ(ask(AchievementsRequest{}).get<AchievementsReply>().volumnList, "1");
}

TEST_F(SocialRules, AGoalThatACardMeetsIsToldOnce) {
    play(StartingSave::Rookie);
    ask(AchievementsRequest{});
    const AchieveRow& goal = meskar_achieve.achieve.at(1);
    const Answer gained = edit([&](server::Context& context) {
        server::grant(context, server::Goods{rewardsType::card, goal.card, 1});
        // Raises all cards of the goal's template, including any that the save already held.
        for (auto& [id, card] : context.player.section<server::Belongings>().cards) {
            if (card.templateId == goal.card)
                card.level = goal.cardLv;
        }
        // Writing the level straight into the save notifies nobody, so the event that a level-up
        // would raise is raised by hand.
        context.raise({server::GameEvent::Kind::CardLevelled, goal.card, goal.cardLv});
    });
    // Only the start of the list is compared, since other goals may become claimable at the same
    // moment.
    EXPECT_TRUE(gained.get<AchievementsClaimablePush>().List.starts_with("1"))
        << gained.get<AchievementsClaimablePush>().List;
    // The goal is still met and unclaimed, but a second event must not announce it again.
    const Answer again = edit([](server::Context& context) { context.raise({server::GameEvent::Kind::CardLevelled}); });
    EXPECT_TRUE(again.all<AchievementsClaimablePush>().empty());
}

TEST_F(SocialRules, QuestionsAreAnsweredAfterAWhileAndOnlyAnsweredOnesGo) {
    play(StartingSave::Veteran);
    const FeedbackAskReply asked =
        ask(FeedbackAskRequest{.questionContent = "希望多开活动", .questionType = 4}).get<FeedbackAskReply>();
    EXPECT_EQ(asked.result, 0);
    // The question has no answer yet, so it cannot be deleted. The same request succeeds once ten
    // minutes have passed and the list shows a reply.
    EXPECT_EQ(ask(FeedbackDeleteRequest{.questionId = asked.questionId}).get<FeedbackDeleteReply>().result,
              errcode::ZENRO_PROTISNOTLEGAL);
    standIn.advanceClock(600);
    const Answer listed = ask(FeedbackListRequest{});
    ASSERT_EQ(listed.get<FeedbackListReply>().questionList.size(), 1u);
    EXPECT_EQ(listed.get<FeedbackListReply>().questionList[0].isReply, 1);
    EXPECT_TRUE(listed.all<FeedbackAnsweredPush>().empty()) << "the list tells of the answer itself";
    EXPECT_EQ(ask(FeedbackDeleteRequest{.questionId = asked.questionId}).get<FeedbackDeleteReply>().result, 0);
    EXPECT_EQ(ask(FeedbackAskRequest{.questionContent = "", .questionType = 1}).get<FeedbackAskReply>().result,
              errcode::ZENRO_PROTISNOTLEGAL);
}

TEST_F(SocialRules, TheGuildChannelNeedsAGuild) {
    play(StartingSave::Veteran);
    EXPECT_TRUE(ask(GuildChatRecordRequest{}).get<GuildChatRecordReply>().tbRecordList.empty());
    EXPECT_EQ(ask(ChatRequest{.nChannel = 2, .szTalk = "在吗"}).get<ErrorCodePush>().result,
              errcode::chat_have_no_guild);
    // Puts the player in a guild directly, without going through any joining request, so that the
    // same chat line can be tried with and without one.
    edit([](server::Context& context) { context.player.profile().guildId = 12; });
    EXPECT_EQ(ask(GuildChatRecordRequest{}).get<GuildChatRecordReply>().tbRecordList.size(), 3u);
    const Answer said = ask(ChatRequest{.nChannel = 2, .szTalk = "在吗"});
    const std::vector<ChatPush> lines = said.all<ChatPush>();
    ASSERT_FALSE(lines.empty());
    // The player's own line comes first; others may follow it, so their number is left open.
    EXPECT_EQ(lines.front().szTalk, "在吗");
    EXPECT_EQ(lines.front().nChannel, 2);
    EXPECT_EQ(ask(ChatRequest{.nChannel = 2, .szTalk = std::string(31, 'a')}).get<ErrorCodePush>().result,
              errcode::chat_message_toolong);
}

} // namespace

namespace {

TEST_F(SocialRules, InvitedPlayersComeEverySecondDayAndTheirRewardsAreMailed) {
    play(StartingSave::Veteran);
    // Each answer holds the messages of one request, so those of all six days are gathered to be
    // counted together.
    std::vector<AnyMessage> heard;
    for (int day = 1; day <= 6; ++day) {
        standIn.advanceClock(86400);
        const Answer answer = ask(InviteInfoRequest{});
        heard.insert(heard.end(), answer.begin(), answer.end());
    }
    const Answer all{heard};
    // One invited player every second day makes three in six days.
    EXPECT_EQ(all.all<InviteCodeUsedPush>().size(), 3u);
    // Six info replies have been gathered, and the values expected here are those of the latest:
    // three players invited and the first task gone from the list.
    EXPECT_EQ(all.get<InviteInfoReply>().friendCodeCount, 3);
    EXPECT_EQ(all.get<InviteInfoReply>().inviteTask, "2|");
    // The task completes on one of the days and must not be announced again on the days after it.
    ASSERT_EQ(all.all<InviteTaskDonePush>().size(), 1u);
    EXPECT_EQ(all.get<InviteTaskDonePush>().taskId, 1);
    EXPECT_TRUE(all.get<MailListReply>().attachList.starts_with("21_")) << "the reward is a card";
}

} // namespace
