/*
 * Covers mail, achievements, guild chat and feedback, each of which keeps its records in a global
 * state that message handlers fill. Most tests push a reply as the server would and then read that
 * state through the model's functions, while some write the state directly to reach a case
 * quickly. The fixture provides a running game and two mail helpers. The achievement reward test
 * works on drop rows built by hand and needs no game.
 */
#include <gtest/gtest.h>

#include "core/network.h"
#include "data/tables/achieve.h"
#include "data/tables/dropdb.h"
#include "host/bridge/layers.h"
#include "protocol/messages/achievement.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/feedback.h"
#include "protocol/messages/mail.h"
#include "social/achievement_model.h"
#include "social/feedback_model.h"
#include "social/guild_chat.h"
#include "social/mail_model.h"
#include "support/test_game.h"

namespace {

class SocialModels : public testing::Test {
protected:
    TestGame game{server::StartingSave::Veteran};

    // Pushes one mail with a result of 0, which marks success. The content has two lines, so that
    // the description test can see the break replaced.
    void mail(int mailId, int isRead, std::string attachList, int sendDate, int fromId = 0) {
        game.push(MailListReply{.mailId = mailId,
                                .isRead = isRead,
                                .content = "第一行\n第二行",
                                .attachList = std::move(attachList),
                                .sendDate = sendDate,
                                .fromId = fromId,
                                .result = 0});
    }

    std::vector<int> mailOrder() {
        // Sorts the shared list itself and not a copy, so later steps of a test find the mails in
        // this order.
        QZEmailSort();
        std::vector<int> ids;
        for (const MailRecord& record : mailState->email_info)
            ids.push_back(record.mailId);
        return ids;
    }
};

TEST_F(SocialModels, AttachmentsReadAsRecordsAndAShortOneIsFilledWithZeros) {
    // The third record has two fields, so its count is filled with 0.
    const std::vector<MailAttachment> list = parseAttachments("2_0_100|21_10021_1|23_2011|");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].count, 100);
    EXPECT_EQ(list[1].id2, 10021);
    EXPECT_EQ(list[2].id2, 2011);
    EXPECT_EQ(list[2].count, 0);
    EXPECT_TRUE(parseAttachments("").empty());
}

TEST_F(SocialModels, MailsAreKeptOnceAndListedUnreadFirstThenWithAttachmentsThenNewest) {
    mail(1, 1, "", 100);
    mail(2, 0, "", 200);
    mail(3, 1, "1_0_5|", 50);
    mail(4, 0, "1_0_5|", 10);
    mail(4, 1, "", 999);
    // Mail 4 leads although it is the oldest: unread comes before attachments, and attachments
    // before date. Mail 2 is unread without any, 3 is read with one, and 1 is read without.
    EXPECT_EQ(mailOrder(), (std::vector{4, 2, 3, 1}));
    EXPECT_EQ(QZGetEmailInfo(4)->isRead, 0) << "a second copy of a mail changes nothing";
    // A description is seven characters, commas included, followed by the dots. This content fits
    // exactly and still gets them.
    EXPECT_EQ(QZGetEmailDesc(2), "第一行,第二行......");
    game.push(MailListReply{.mailId = 5, .content = "一\r\n二\r三\n四五六七", .result = 0});
    EXPECT_EQ(QZGetEmailDesc(5), "一,二,三,四......") << "a break of either kind, or both, is one comma";
    // Mail 5 was added at the back after the sort, so this removes it and leaves the first four.
    mailState->email_info.pop_back();
    // 100 seconds after the epoch is 00:01 UTC, which is 08:01 eight hours ahead.
    EXPECT_EQ(QZGetEmailInfo(1)->dateStr, "1970/01/01  08:01") << "in the game's time zone, whatever the process's";
    EXPECT_EQ(QZGetEmailCountUnReadByType(0), 2);
    EXPECT_TRUE(hasDeletableMail());

    // Mail 77 is not held and is passed over; mail 1 goes, and three of the four remain.
    game.push(MailDeleteReadReply{.szDeleteMailIdList = "1_77", .result = 0});
    EXPECT_EQ(QZGetEmailInfo(1), nullptr);
    EXPECT_EQ(mailState->email_info.size(), 3u);
    game.push(MailDeleteReadReply{.szDeleteMailIdList = "2", .result = 1700007});
    EXPECT_NE(QZGetEmailInfo(2), nullptr) << "a refused one-tap delete removes nothing";
}

TEST_F(SocialModels, AChapterIsCollectableByItsDoneGoalsAndWithoutItsRowNeedsNone) {
    const int chapter = 1;
    const int needed = meskar_achieve.achievegroup.at(chapter).finishNum;
    std::string done;
    for (int goal = 1; goal <= needed; ++goal)
        done += std::to_string(goal) + "_";
    // Drops the goals that came with the save, so that the count rests on the pushed ids alone.
    achievementData->QZAchivementStateList.clear();
    game.push(AchievementsClaimablePush{.List = done});
    EXPECT_EQ(chapterDoneCount(chapter), needed);
    EXPECT_EQ(getChapterState(chapter), AchieveState::collectable);
    // A chapter recorded as collected stays so, although its done goals alone would make it
    // collectable.
    achievementData->QZAchivementVolumeList[chapter] = AchieveState::collected;
    EXPECT_EQ(getChapterState(chapter), AchieveState::collected);
    // Past the last chapter there is no row: a missing figure counts as 0, so nothing is needed.
    EXPECT_EQ(getChapterState(achieveChapterCount() + 1), AchieveState::collectable);
    // An id that no goal has is skipped.
    game.push(AchievementsClaimablePush{.List = "99999"});
    EXPECT_EQ(achieveGoalState(99999), AchieveState::notStarted);
}

TEST_F(SocialModels, AChaptersStateIsCollectedAsRecordedElseByItsDoneGoals) {
    struct Case {
        int recorded, done, needed, state;
    };
    // A record of collected wins over the counts, even at 0 of 5. A record of collectable does
    // not: with 4 of 5 done the chapter is still in progress.
    for (const auto [recorded, done, needed, state] : {
             Case{AchieveState::collected, 0, 5, AchieveState::collected},
             Case{AchieveState::collected, 7, 5, AchieveState::collected},
             Case{AchieveState::collectable, 4, 5, AchieveState::inProgress},
             Case{0, 5, 5, AchieveState::collectable},
             Case{0, 1, 5, AchieveState::inProgress},
             Case{0, 0, 5, AchieveState::notStarted},
         })
        EXPECT_EQ(getChapterState(recorded, done, needed), state) << recorded << " " << done << "/" << needed;
    achievementData->QZAchivementStateList = {{1, AchieveState::collected}, {2, AchieveState::collectable}};
    achievementData->QZAchivementVolumeList[1] = AchieveState::collectable;
    const ChapterProgress progress = getCurrentChapterProgress(1);
    EXPECT_EQ(progress.recorded, AchieveState::collectable);
    // A collected goal and a collectable one both count as done.
    EXPECT_EQ(progress.done, 2);
}

TEST(AchievementReward, TheLineNamesTheHighestTemplateWithItsCountsSummedElseTheLastAmount) {
    const auto goods = [](int matID, int count) { return DropCandidate{.type = 23, .matID = matID, .count = count}; };
    const auto amount = [](int type, int value) { return DropCandidate{.type = type, .value = value}; };
    const auto dropOf = [](std::vector<std::vector<DropCandidate>> groups) {
        DropRow drop;
        for (auto& group : groups)
            drop.ids.emplace_back(std::move(group));
        return drop;
    };
    // Only each group's first candidate counts; one template's entries add up, and the highest id stays.
    const AchievementRewardEntry mixed = achievementRewardEntry(
        dropOf({{goods(2010, 1)}, {goods(2010, 2)}, {amount(1, 500)}, {goods(2005, 4), goods(2010, 9)}}));
    EXPECT_EQ(mixed.matID, 2010);
    EXPECT_EQ(mixed.amount, 3);
    EXPECT_TRUE(mixed.needsBag);
    // With no goods at all, the later amount replaces the earlier one: 60 of type 8, not 500 of
    // type 1.
    const AchievementRewardEntry amounts = achievementRewardEntry(dropOf({{amount(1, 500)}, {amount(8, 60)}}));
    EXPECT_EQ(amounts.matID, std::nullopt);
    EXPECT_EQ(amounts.type, 8);
    EXPECT_EQ(amounts.amount, 60);
    EXPECT_FALSE(amounts.needsBag);
}

TEST_F(SocialModels, TheChatKeepsTheLastLiveLinesAndOnlyItsChannel) {
    game.push(GuildChatRecordReply{.tbRecordList = std::vector<ProtChatLine>(25, {1, "甲", 0, "旧"})});
    EXPECT_EQ(guildChat->chatArray_guildCaches.size(), 25u) << "the record is not trimmed";
    // Channel 1 is not the guild's, so this line must leave the list as it is.
    game.push(ChatPush{.nChannel = 1, .charId = 2, .szCharName = "乙", .nTime = 1, .szTalk = "别处"});
    game.push(ChatPush{.nChannel = 2, .charId = 2, .szCharName = "乙", .nTime = 1, .szTalk = "新"});
    // A live line pushes out one old line and does not cut the list down to the limit: 25 + 1 - 1
    // = 25.
    EXPECT_EQ(guildChat->chatArray_guildCaches.size(), 25u);
    EXPECT_EQ(guildChat->chatArray_guildCaches.back().msg, "新");
    guildChat->chatArray_guildCaches.clear();
    // Lines "0" to "20" are one more than the limit holds, so "0" falls out and "1" becomes the
    // first.
    for (int line = 0; line < 21; ++line)
        QZChatCacheInsertGuildMsg(3, "丙", line, std::to_string(line));
    ASSERT_EQ(guildChat->chatArray_guildCaches.size(), chatConst_guildCachesNumMax);
    EXPECT_EQ(guildChat->chatArray_guildCaches.front().msg, "1");
}

TEST_F(SocialModels, TheFeedbackFormChecksBytesThenCountThenPromptThenCharactersThenWords) {
    constexpr std::string_view prompt = "点击这里输入";
    struct Case {
        std::string text;
        std::optional<std::string> refusal;
    };
    // The lower limit counts bytes, the upper one characters: nine letters are too short, while
    // four Chinese characters make 12 bytes in UTF-8 and pass. The prompt itself has 18 bytes, so
    // it gets past the length check and is refused as empty.
    const Case cases[] = {
        {"abcdefghi", "不能少于10个字"},
        {"四个汉字", std::nullopt},
        {std::string(prompt), "内容不能为空"},
        {std::string(50, 'a'), std::nullopt},
        {std::string(51, 'a'), "字数长度不能超过50个字"},
        {"这里有外挂出售吗", "输入的内容包含敏感字"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(feedbackRefusal(c.text, prompt), c.refusal) << c.text;
    // Fills the list to its limit with blank questions, so that a text accepted above is now
    // refused for the count.
    feedbackData->feedbackQuestion.resize(feedbackQuestionLimit);
    EXPECT_EQ(feedbackRefusal("四个汉字", prompt), "已经超过30个问题，请先删除前面已经提问的问题");
}

TEST_F(SocialModels, AnAnswerIsKeptAndUnlocksTouchAsTheFeedbackRepliesDo) {
    feedbackData->feedbackQuestion = {{.questionId = 5, .questionContent = "问"}};
    // Touch is locked by a list request, yet the push that follows is an answer to a question. It
    // has to release the lock just as a reply to the request would.
    lockTouchAndSend(FeedbackListRequest{});
    game.push(FeedbackAnsweredPush{.questionList = {{5, 10, "答"}}});
    EXPECT_TRUE(CQZGetLayerTouchEnabled());
    EXPECT_EQ(QZGetFeedbackQuestion(5)->replyContent, "答");
    EXPECT_EQ(QZGetFeedbackQuestion(5)->isReply, 1);
}

} // namespace
