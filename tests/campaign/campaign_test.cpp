/*
 * Tests the campaign from the record of passed stages up to the result screen and the stories. The
 * model's tests fill that record with passUpTo() or a pushed CampaignProgressReply and question
 * the functions directly; the others mostly play journeys, scripts that tap, wait, look for texts
 * and check the messages sent. passUpTo() works on the client's record alone, so a test whose
 * server must agree edits the save as well. The state lies in globals such as instance_data, and
 * every test makes a TestGame before it touches them.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "battle/battle.h"
#include "campaign/assist_friends.h"
#include "campaign/campaign_entries.h"
#include "campaign/campaign_messages.h"
#include "campaign/campaign_model.h"
#include "campaign/campaign_screen.h"
#include "campaign/result_record.h"
#include "campaign/story.h"
#include "core/scenes.h"
#include "host/bridge/nodes.h"
#include "host/scene/inspect.h"
#include "host/scene/stage.h"
#include "model/menu/red_dots.h"
#include "protocol/messages/battle_helper.h"
#include "protocol/messages/instance.h"
#include "server/campaign/progress.h"
#include "server/frame/context.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"
#include "ui/hooks.h"
#include "ui/pictures.h"
#include "ui/shared_pictures.h"

using namespace instance_func;
using server::StartingSave;

namespace {

/// Passes the easiest difficulty of every stage up to that one.
void passUpTo(int lastStage) {
    for (const StageRow& stage : meskar_instance.instance) {
        if (stage.id <= lastStage)
            add_pass_stage(stage.id, stage.levels.front());
    }
}

TEST(CampaignModel, ListsWhatHasBeenReached) {
    TestGame game(StartingSave::Rookie);
    // The rows build on each other, as passUpTo() only adds, so the stages have to rise. Passing
    // 40004 changes nothing, 40005 replaces chapter 4001 by 4002, and after 40031 three chapters
    // are listed, the newest first.
    const std::pair<int, std::vector<int>> chaptersAfter[] = {
        {0, {4001}}, {40004, {4001}}, {40005, {4002}}, {40010, {4003}}, {40031, {4005, 4004, 4003}}};
    for (const auto& [stage, chapters] : chaptersAfter) {
        passUpTo(stage);
        EXPECT_EQ(get_view_chapters(), chapters) << stage;
    }
    // The list is newest first and ends at the open stage: 40031 is passed, 40032 is open, and
    // 40033, still locked, is left out.
    EXPECT_EQ(GetStagesByChapterId(4005), (std::vector{40032, 40031}));
    std::vector<int> ids{40032, 40030, 40031};
    EXPECT_EQ(sort_table(ids), (std::vector{40030, 40031, 40032}));
    EXPECT_EQ(sort_table(ids, 2), (std::vector{40032, 40031, 40030}));
    EXPECT_TRUE(HardStageIdSort(400031, 400032));
    // Equal ids must compare false, as a sort demands of its ordering.
    EXPECT_FALSE(HardStageIdSort(400032, 400032));
    EXPECT_EQ(get_stage_states(40032), StageState::opened);
    EXPECT_EQ(get_stage_states(40033), StageState::locked);

    // The call that gives true uses the mark up, and another pass in the same stage does not bring
    // it back. 40004 gives false although it is passed too.
    EXPECT_FALSE(take_chapter_first_pass(40004));
    EXPECT_TRUE(take_chapter_first_pass(40005));
    add_pass_stage(40005, 400051);
    EXPECT_FALSE(take_chapter_first_pass(40005));

    // With all stages passed there is no next chapter to open, and the list still begins with the
    // last one of the table.
    passUpTo(49999);
    EXPECT_EQ(get_view_chapters().front(), meskar_instance.instancegroup.back().id);
}

TEST(CampaignModel, StarsOpenBoxesAndLightTheBadge) {
    TestGame game(StartingSave::Rookie);
    // The finish list joins difficulties with underscores. The "x", the empty entry and 400119,
    // which is no difficulty of its stage, give no star, so three stages with two stars each make
    // 6. In the volume list a chapter is followed by its claimed boxes: 4009_1_2 means boxes 1 and
    // 2 of chapter 4009.
    game.push(CampaignProgressReply{.finishList = "400111_400112_x_400119__400121_400122_400131_400132",
                                    .volumnList = "4009_1_2|oops|4004_1",
                                    .result = 0});
    EXPECT_EQ(get_total_stars_by_chapter(4003), 6);
    EXPECT_EQ(GetStageHardTable(40011),
              (std::vector<StageHardRow>{{1, 400111, true}, {2, 400112, true}, {3, 400113, false}}));
    EXPECT_EQ(get_star_box_state(4003, 1), StarBoxState::claimable);
    EXPECT_EQ(get_star_box_state(4009, 2), StarBoxState::claimed);
    EXPECT_EQ(get_next_item_need_stars(4010), 10);
    // The box that can be claimed in chapter 4003 is enough to light the badge.
    EXPECT_NE(QZGetNoticeFlag(2), RedDot::none);

    // 400113 brings the third star. 400111 is in the record already, and adding it again must not
    // bring a fourth.
    add_pass_stage(40011, 400113);
    add_pass_stage(40011, 400111);
    EXPECT_EQ(get_star_by_stage(40011), 3);
}

TEST(CampaignModel, KeepsEachChaptersPassedStagesAndMarksItsCompletionOnce) {
    TestGame game(StartingSave::Rookie);
    const std::vector<int> first = GetAllStagesByChapterId(4001);
    const std::vector<int> second = GetAllStagesByChapterId(4002);
    // The index first.size() - 2 further down needs at least two stages.
    ASSERT_GE(first.size(), 2u);
    // Nothing is passed at this point, so is_pass_all_stages() does not look at progress: it tells
    // whether a stage is the last of its chapter.
    EXPECT_FALSE(is_pass_all_stages(first.front()));
    EXPECT_TRUE(is_pass_all_stages(first.back()));
    EXPECT_EQ(get_new_stage_id(first.front()), first.front() + 1);
    EXPECT_EQ(get_new_stage_id(first.back()), second.front());
    // After the last stage of the last chapter there is no new stage to give.
    EXPECT_EQ(get_new_stage_id(GetAllStagesByChapterId(meskar_instance.instancegroup.back().id).back()), std::nullopt);

    passUpTo(first[first.size() - 2]);
    EXPECT_EQ(instance_data->progress.pass_chapters[4001].size(), first.size() - 1);
    EXPECT_FALSE(chapter_is_pass(4001));
    // All stages but the last are passed here, and a chapter that is not complete refuses the
    // mark.
    set_chapter_is_first_pass(first.front(), true);
    EXPECT_FALSE(chapter_is_first_pass(4001));

    passUpTo(first.back());
    EXPECT_TRUE(chapter_is_pass(4001));
    EXPECT_TRUE(chapter_is_first_pass(4001));
    EXPECT_TRUE(chapter_is_first_pass_by_stageId(first.front()));
    EXPECT_FALSE(chapter_is_first_pass_by_stageId(99999));
    // Any stage of the chapter reaches its mark: it was read through the first one and is cleared
    // through the last.
    set_chapter_is_first_pass(first.back(), false);
    EXPECT_FALSE(chapter_is_first_pass(4001));

    // A stage that the tables do not know is passed, but belongs to no chapter.
    instance_data->progress.pass_hard[49999] = {499991};
    // Builds pass_chapters anew from pass_hard. The unknown stage must not turn up under the key
    // 0, and the list of chapter 4001 must come out as it was.
    format_instance_data();
    EXPECT_FALSE(instance_data->progress.pass_chapters.contains(0));
    EXPECT_EQ(instance_data->progress.pass_chapters[4001], first);
}

TEST(CampaignModel, TellsClaimedBoxesFromReachedOnes) {
    TestGame game(StartingSave::Rookie);
    game.push(CampaignProgressReply{
        .finishList = "400111_400112_400121_400122_400131_400132", .volumnList = "4003_2", .result = 0});
    // Pins the edge case: box 1 asks for exactly the six stars that the chapter has, and reaching
    // the number is enough.
    ASSERT_EQ(GetChapterInfo(4003)->starReward.front().stars, get_total_stars_by_chapter(4003));
    EXPECT_TRUE(is_can_get_star_reward(4003, 1));
    EXPECT_FALSE(is_get_star_reward(4003, 1));
    EXPECT_TRUE(is_get_star_reward(4003, 2));
    // Boxes count from 1, so 0 is as unknown as 99, and both give false instead of reading past
    // the table.
    EXPECT_FALSE(is_can_get_star_reward(4003, 0));
    EXPECT_FALSE(is_can_get_star_reward(4003, 99));
    update_gifts_data(4003, 1);
    EXPECT_EQ(get_star_box_state(4003, 1), StarBoxState::claimed);
}

// The stars count the entries of the server's list, so 400111 listed twice gives two, while the
// table of difficulties goes by id and shows only the first as passed. add_pass_stage() differs:
// it leaves out a difficulty that is there already.
TEST(CampaignModel, EachListedDifficultyIsAStar) {
    TestGame game(StartingSave::Rookie);
    game.push(CampaignProgressReply{.finishList = "400111_400111", .volumnList = "", .result = 0});
    EXPECT_EQ(get_star_by_stage(40011), 2);
    EXPECT_EQ(GetStageHardTable(40011), (std::vector<StageHardRow>{{1, 400111, true}, {2, 400112, false}}));
}

TEST(CampaignModel, ListsTheGoodsOfEachBox) {
    TestGame game(StartingSave::Rookie);
    const std::vector<std::vector<Goods>> boxes = get_dropdb_info(4003);
    const std::vector<std::optional<Goods>> firsts = get_items_info(4003);
    // The sizes are asserted first because the loop indexes both lists by the same box, and each
    // firsts entry must match the front of its box.
    ASSERT_EQ(boxes.size(), GetChapterInfo(4003)->starReward.size());
    ASSERT_EQ(firsts.size(), boxes.size());
    for (size_t box = 0; box < boxes.size(); ++box) {
        ASSERT_FALSE(boxes[box].empty()) << box;
        EXPECT_EQ(firsts[box]->type, boxes[box].front().type) << box;
        EXPECT_EQ(firsts[box]->id, boxes[box].front().id) << box;
        EXPECT_EQ(firsts[box]->count, boxes[box].front().count) << box;
    }
    // A chapter that the tables do not have gives an empty list.
    EXPECT_TRUE(get_dropdb_info(3999).empty());
}

// The stages up to 40010 open the third chapter, but the rookie is below its level of 10.
// Confirming the message has to lead to the stages of the chapter before, not back to the list.
TEST(CampaignScreen, AChapterAboveThePlayersLevelOffersTheOneBefore) {
    TestGame game(StartingSave::Rookie);
    passUpTo(40010);
    playJourney(game, R"(
        tap "征战"
        see "10级"
        shot locked
        tap "第三章"
        see "您需要达到10级"
        tap "确认"
        see "黄天末路")",
                "campaign_chapters");
}

TEST(CampaignScreen, TheLastChaptersOpenByLevelAfterTheFiveBannersStand) {
    TestGame game(StartingSave::Rookie);
    // The server's save gets the same stages as passUpTo(40140) gives the client below, so the two
    // agree. Level 50 is chosen to fall short of the 55 that the sixteenth chapter asks for, while
    // the fourteenth opens.
    game.server().editPlayer(game.player().charId, [](server::Context& context) {
        context.player.profile().level = 50;
        for (const StageRow& stage : meskar_instance.instance)
            if (stage.id <= 40140)
                context.player.section<server::CampaignSave>().passed.insert(stage.levels.front());
    });
    game.step();
    passUpTo(40140);
    playJourney(game, R"(
        tap "征战"
        see "第十三章 九伐中原"
        see "55级"
        shot chapters
        tap "第十六章 天下归一"
        see "您需要达到55级"
        tap "确认"
        see "下邳月夜"
        drag 320 200 320 580
        drag 320 200 320 580
        drag 320 200 320 580
        drag 320 200 320 580
        see "旧日枭雄的魂魄不散"
        shot story
        tap "返回"
        tap "第十四章 江东烟雨"
        tap "石头城"
        see "普通"
        shot difficulties)",
                "campaign_late_chapters");
}

TEST(CampaignScreen, AStarRowFillsItsFirstSlotsAndGivesThemInOrder) {
    TestGame game(StartingSave::Rookie);
    QZEnterInstance();
    game.step();
    const std::vector<NodeId> slots = create_stage_star(campaignScreen().box, {100, 100}, 2, 3, 43, 0.9);
    game.step();
    std::vector<std::string> pictures;
    // The outer loop goes by the returned slots and not by the sightings, so the pictures come in
    // the order of the slots: two lit stars, then one empty.
    for (const NodeId slot : slots)
        for (const host::scene::Sighting& sighting : host::scene::sightings())
            if (sighting.node == slot)
                pictures.push_back(sighting.picture);
    EXPECT_EQ(pictures, (std::vector<std::string>{instance_pic::small_star, instance_pic::small_star,
                                                  instance_pic::small_star_bg}));
}

// Both clicks ask to skip a battle of stage 40080. The one for 400803 is stopped by a message and
// must send nothing; the one for 400801 sends a single start request with flag 1 and becomes the
// selected difficulty.
TEST(CampaignScreen, APassedDifficultyIsSkippedOnlyThroughTheVipGate) {
    TestGame game(StartingSave::Veteran);
    instance_data->select_stage = 40080;
    click_stage_jump(400803);
    game.step();
    EXPECT_TRUE(game.sent<StageStartRequest>().empty());
    playJourney(game, "tap \"确定\"");

    click_stage_jump(400801);
    game.step();
    ASSERT_EQ(game.sent<StageStartRequest>().size(), 1u);
    EXPECT_EQ(game.sent<StageStartRequest>().front().fbId, 400801);
    EXPECT_EQ(game.sent<StageStartRequest>().front().flag, 1);
    EXPECT_EQ(instance_data->select_stage_hard, 400801);
}

// The flag of request 30003 names the kind of honours: 1 for the first pass, 2 for the best. The
// first list opens with 1 and is switched to 2, and the next one, for another difficulty, must
// then ask for 2 at once.
TEST(CampaignScreen, ARowsHonoursOpenOnTheKindShownLast) {
    TestGame game(StartingSave::Veteran);
    instance_data->select_stage = 40080;
    click_honour_rank(400801);
    playJourney(game, R"(
        sent 30003 {"fbId": 400801, "flag": 1}
        tap "最佳通关"
        sent 30003 {"flag": 2})");
    // Both kinds' buttons carry the glow; only the kind shown lights it.
    std::map<std::string, bool> lit;
    for (const host::scene::Sighting& seen : host::scene::sightings()) {
        // The glow is not part of the picture seen but a child, tagged 99, of the node that holds
        // it.
        if (seen.picture == button_pic::best_pass || seen.picture == button_pic::first_pass)
            lit[seen.picture] = CQZSpriteIsVisible(CQZGetSpriteByTag(CQZSpriteGetParent(seen.node), 99));
    }
    EXPECT_EQ(lit, (std::map<std::string, bool>{{button_pic::best_pass, true}, {button_pic::first_pass, false}}));
    playJourney(game, "tap \"确定阵型\"");
    click_honour_rank(400802);
    playJourney(game, R"(sent 30003 {"fbId": 400802, "flag": 2})");

    const NodeId button = _uiCreatePicture(campaignScreen().box, public_pic::image_bg);
    set_button_dark(button, true);
    EXPECT_TRUE(host::stage().find(button)->dimmed);
    set_button_dark(button, false);
    EXPECT_FALSE(host::stage().find(button)->dimmed);
}

TEST(AssistFriends, AreFetchedOnlyWhenFewOrStale) {
    TestGame game(StartingSave::Veteran);
    EXPECT_TRUE(game.sent<AssistFriendsRequest>().empty());
    // Gives the number of requests since the game began, not those of this visit, so an unchanged
    // number means that the list was reused.
    const auto requestsAfterEntering = [&] {
        QZEnterHelper(HelperReferer::campaign);
        game.step(100);
        QZEnterInstance();
        return game.sent<AssistFriendsRequest>().size();
    };
    EXPECT_EQ(requestsAfterEntering(), 1);
    // Moves the time of the last fetch back instead of waiting. At 890 seconds the list is still
    // used; 11 more make 901, and it is fetched again.
    helper_data->get_helper_time -= 890;
    EXPECT_EQ(requestsAfterEntering(), 1);
    helper_data->get_helper_time -= 11;
    EXPECT_EQ(requestsAfterEntering(), 2);

    // Of the four friends two are kept: the second has too few fields and the third an "x" where a
    // number belongs. The last of the text moves to the front.
    helper_func::init_helper_data(
        "7_甲_10021_1_1_1_0_0_1_9_9|8_乙_10021|9_丙_10021_1_1_x_5_0_1_9_9|6_丁_10021_1_1_1_5_1_1_9_9");
    ASSERT_EQ(helper_data->helper_list.size(), 2);
    EXPECT_EQ(helper_data->helper_list.front().fname, "丁");
    // The list was fetched just now, so it is its length of two that causes this request.
    EXPECT_EQ(requestsAfterEntering(), 3);
}

TEST(AssistFriends, TheirTabAndReturnLeadBackToTheDifficulties) {
    TestGame game(StartingSave::Veteran);
    // Returning from the tab shows the difficulties of the selected stage, so one has to be
    // selected although the tab is opened directly.
    instance_data->select_stage = 40080;
    QZEnterInstance();
    game.step();
    helper_func::create_tab(campaignScreen().box);
    playJourney(game, R"(
        see "选择好友"
        tap "返回"
        see "得星条件：通关困难难度")");
}

TEST(AssistFriends, AChoiceThatIsBackedOutOfIsForgotten) {
    TestGame game(StartingSave::Veteran);
    QZEnterHelper(HelperReferer::campaign);
    playJourney(game, "tap \"可获得\"");
    // A chosen friend has an id above 0; -1 stands for no choice, and the way back has to restore
    // it, or the next battle would take the friend along.
    EXPECT_GT(QZGetHelperId(), 0);
    playJourney(game, "tap \"返回\"\nsee \"可获得\"");
    EXPECT_EQ(QZGetHelperId(), -1);
}

// Plays one stage twice, first with the rookie's weak team and then with a strong one, and cuts
// the connection while the result of the win is still due.
TEST(Result, ALossIsFoughtAgainAndWonAcrossADroppedLink) {
    TestGame game(StartingSave::Rookie);
    const auto edit = [&](const std::function<void(server::Context&)>& change) {
        game.server().editPlayer(game.player().charId, change);
        game.step();
    };
    // Passes every stage before 40010 on the server, each at its first difficulty, so that the
    // server accepts a battle there. The dropped link that follows makes the client connect again
    // after the change.
    edit([](server::Context& context) {
        context.player.profile().level = 25;
        for (int stageId = StageRow::firstId; stageId < 40010; ++stageId)
            context.player.section<server::CampaignSave>().passed.insert(GetStageHardInfo(stageId).front());
    });
    playJourney(game, R"(
        server drop
        wait 3000
        tap "征战"
        tap "第二章")");
    instance_data->select_stage = 40010;
    instance_data->select_stage_hard = 400101;
    helper_func::open_formation();
    playJourney(game, R"(
        tap "开始战斗"
        tap 320 560 until "你不小心失败了"
        wait 500
        shot defeat)",
                "campaign_result");
    EXPECT_FALSE(stage_is_pass(40010));

    // Raises the cards of the team that has just lost, so the same battle, fought again, is won.
    edit([](server::Context& context) {
        for (const server::TeamMember& member : context.player.team(1).members)
            context.player.findCard(member.cardId)->level = 99;
    });
    // The repeated battle is started with isAgain 1 and without a friend. The server is stalled
    // before the tap that sends request 30007, so the request is out but unanswered when the link
    // drops; the victory must still appear once the server resumes.
    playJourney(game, R"(
        tap "再战"
        sent 30011 {"flag": 0, "isAgain": 1, "friendId": -1}
        see "这面黄旌" within 180000
        tap 320 480
        server stall
        tap 320 480
        sent 30007
        server drop
        server resume
        see "战斗胜利"
        tap "确认"
        see "第三章")");
    EXPECT_TRUE(stage_is_pass(40010));
}

// No battle has been fought, so the server has no result to give. The failure must end at the
// stages of the chapter selected here, and the query must not be repeated.
TEST(Result, AFailedQueryLeadsBackToTheStages) {
    TestGame game(StartingSave::Veteran);
    instance_data->select_chapter = 4010;
    QZBatFbGoToInstanceReward();
    playJourney(game, "see \"获取关卡信息失败\"\ntap \"确定\"\nsee \"葭萌夜战\"");
    EXPECT_EQ(game.sent<StageResultRequest>().size(), 1u);
}

// The chapter is selected first because the exit returns to its stages. Two exits for one result
// must still send only one quit request.
TEST(Result, ItsExitRunsOncePerResult) {
    TestGame game(StartingSave::Veteran);
    instance_data->select_chapter = 4010;
    QZCreateInstanceRewardsPublic(snapshotPlayer(), 0, 0, {}, PveResult::lost, ResultScene::instance);
    playJourney(game, "wait 600\nshot lost\ntap \"确认\"\nsee \"葭萌夜战\"", "campaign_result");
    // The record went with the first exit: a second one finds no mode to return to.
    exit_the_reward_ui();
    game.step();
    EXPECT_EQ(game.sent<StageQuitRequest>().size(), 1u);
}

TEST(Result, ItsPanelGoesBeforeItsRoot) {
    TestGame game(StartingSave::Veteran);
    QZCreateInstanceRewardsPublic(snapshotPlayer(), 0, 0, {}, PveResult::lost, ResultScene::instance);
    playJourney(game, "see \"你不小心失败了\"");
    // Both nodes are kept before the exit, which clears reward_ui and with it the way to the root.
    const NodeId panel = resultState->reward_ui;
    const NodeId root = CQZSpriteGetParent(panel);
    exit_instance_reward_ui();
    EXPECT_FALSE(CQZSpriteExists(panel));
    EXPECT_FALSE(resultState->reward_ui);
    EXPECT_TRUE(CQZSpriteExists(root));
    EXPECT_FALSE(isOnScreen("你不小心失败了"));
    // A full bag's way to another screen takes both.
    toolkitHooks->closeBattleResult();
    EXPECT_FALSE(CQZSpriteExists(root));
    // Neither way of closing used so far counts as leaving the stage, so no quit request may have
    // gone out.
    EXPECT_TRUE(game.sent<StageQuitRequest>().empty());

    // The root takes its panel along, and forgets it.
    QZCreateInstanceRewardsPublic(snapshotPlayer(), 0, 0, {}, PveResult::lost, ResultScene::instance);
    playJourney(game, "see \"你不小心失败了\"");
    ASSERT_TRUE(resultState->reward_ui);
    exit_reward_scene();
    EXPECT_FALSE(resultState->reward_ui);
    EXPECT_FALSE(isOnScreen("你不小心失败了"));
}

TEST(Result, EachAdviceEndsTheStageBeforeItsFeatureOpens) {
    // Lies outside the loop, because each pass has a game of its own and the screens are compared
    // across all three.
    std::set<QZSceneType> screens;
    for (void (*go)() : {click_card_lvup, click_card_starup, gotoMall}) {
        TestGame game(StartingSave::Veteran);
        QZCreateInstanceRewardsPublic(snapshotPlayer(), 0, 0, {}, PveResult::lost, ResultScene::instance);
        playJourney(game, "see \"你不小心失败了\"");
        go();
        game.step(3000);
        // Exactly one request: the stage has to be ended when the player follows an advice, and
        // ended once.
        EXPECT_EQ(game.sent<StageQuitRequest>().size(), 1u);
        EXPECT_FALSE(isOnScreen("你不小心失败了"));
        screens.insert(QZGameGetNowSceneType());
    }
    // The level-up and the star-up are two tabs of one screen.
    EXPECT_EQ(screens.size(), 2u);
    EXPECT_FALSE(screens.contains(QZSceneType::instance_reward));
}

TEST(Result, OtherModesShowCountsAndTheSoulBonus) {
    TestGame game(StartingSave::Veteran);
    // Counts are cut to whole units of ten thousand, so 25000 shows as x2万 and not as 2.5 or 3.
    std::vector<RewardEntry> goods{{.rewardType = 2, .count = 25000}};
    // Keeps the first entry and fills up to nine with eight equal ones.
    goods.resize(9, {.id = 2001, .count = 3});
    QZCreateInstanceRewardsPublic(snapshotPlayer(), 12000, 0, goods, PveResult::won, ResultScene::pet, 120);
    // The raw string needs a delimiter of its own, since the script contains a closing bracket
    // followed by a quote, which would end a plain one.
    playJourney(game, R"journey(
        see "12000"
        see "x2万"
        see "x3"
        see "魂魄x120%)"
        not see "获得经验"
        shot souls)journey",
                "campaign_result");
}

TEST(Result, AnAssistFriendOffTheFriendListMayBeAskedWhateverTheServersFlag) {
    TestGame game(StartingSave::Veteran);
    // is_friend claims a friendship, but 999999 is not on the player's friend list. The list
    // decides, so the screen still offers to add the friend.
    init_reward_data({.friend_id = 999999,
                      .friend_spot = 10,
                      .card_sid = 10021,
                      .card_lv = 3,
                      .is_friend = 1,
                      .battle_result = PveResult::won,
                      .old_info = snapshotPlayer(),
                      .new_info = snapshotPlayer()});
    queueResultScreen();
    playJourney(game, "wait 2000\ntap \"确认\"\nsee \"获得友情点\"\nsee \"加为好友\"");
}

TEST(Result, TheHookFollowsTheLevelUpPopUp) {
    TestGame game(StartingSave::Veteran);
    int calls = 0;
    // The levels 9 and 11 differ, which is what brings up the pop-up. The hook must wait while it
    // shows and run once when a tap beside it closes it.
    init_reward_data({.old_info = {.lv = 9}, .new_info = {.lv = 11}});
    resultState->instance_rewards_lvup_callBack = [&] { ++calls; };
    QZShowLvUpAnimation();
    playJourney(game, "see \"好友上限\"\nwait 1000");
    EXPECT_EQ(calls, 0);
    playJourney(game, "tap 20 500\nnot see \"好友上限\"");
    EXPECT_EQ(calls, 1);
}

// After the reconnect the story goes on with its next line instead of starting over, and its end
// is reported with request 22003. Entering the same story a second time then leads straight to the
// screen behind it.
TEST(Story, SurvivesAReconnectAndIsPlayedOnce) {
    TestGame game(StartingSave::Rookie);
    QZEnterStory(400031, StoryPlace::beforeHelper);
    playJourney(game, R"(
        see "青州城被围了三天"
        tap 320 480
        server drop
        wait 3000
        see "敌阵后排有术士"
        tap 320 480
        sent 22003
        screen 200
        tap "返回")");
    QZEnterStory(400031, StoryPlace::beforeHelper);
    playJourney(game, "screen 200\nnot see \"青州城被围了三天\"");
}

// The id 999999 has no row in the tables, so the story falls back to that of the first stage. The
// last argument, 1, stands for a win.
TEST(Story, ADifficultyWithoutARowPlaysTheFirstStagesStory) {
    TestGame game(StartingSave::Rookie);
    QZEnterStory(999999, StoryPlace::afterVictory, 1);
    playJourney(game, "see \"五面旌旗\"");
}

// The same place with 0, a loss, goes straight on to the result's request 30007, and no story is
// reported as played.
TEST(Story, OnlyAWinPlaysTheVictoryStory) {
    TestGame game(StartingSave::Rookie);
    QZEnterStory(400011, StoryPlace::afterVictory, 0);
    playJourney(game, "sent 30007\nnot sent 22003");
}

// The refusal comes before the battle has any record, so its result stays empty, neither won nor
// lost. An empty result must not be taken for a loss, which would skip the victory story.
TEST(Story, AStageBattleRefusedBeforeAnyOfItsRecordIsNoLossAndPlaysTheVictoryStory) {
    TestGame game(StartingSave::Rookie);
    playJourney(game, "server refuse 100 101");
    QZBatEnter(BattleModule::campaign, 400011);
    playJourney(game, "sent 101\nsee \"五面旌旗\"");
    EXPECT_EQ(QZBatGetResultVictory(), std::nullopt);
}

} // namespace
