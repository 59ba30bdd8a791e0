/*
 * Checks the hero ladder from its rule tables up to its drawn screens. Rule functions are called
 * with literal values, while the screen tests load a veteran save and let a journey script open
 * screens, tap them and check what is shown or sent. Where a test needs chosen data, it pushes a
 * reply or hands one straight to a protocol handler. Steps in a script depend on their order,
 * since a later check relies on the screen an earlier step opened.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "arena/ladder_lists.h"
#include "arena/ladder_model.h"
#include "arena/ladder_rules.h"
#include "arena/ladder_screen.h"
#include "core/network.h"
#include "host/bridge/nodes.h"
#include "host/scene/inspect.h"
#include "protocol/messages/cards.h"
#include "support/journey.h"
#include "support/test_game.h"

namespace {

TEST(HeroLadder, ReadsItsRulesAndNamesItsBands) {
    TestGame game;
    EXPECT_EQ(QZHeroDataGetReftime(), 300);
    EXPECT_EQ(QZHeroDataGetRefPrice(), 10);
    // A band of one rank names it once and a closed band names both ends. A last rank of -1 marks
    // the open band, so 1001 to -1 reads as beyond 1001. The pair 0, 0 is not refused but worded
    // like a single rank.
    const std::pair<std::pair<int, int>, std::string> bands[] = {
        {{1, 1}, "第1名"}, {{4, 5}, "第4名-第5名"}, {{1001, -1}, "第1001名以外"}, {{0, 0}, "第0名"}};
    for (const auto& [band, text] : bands)
        EXPECT_EQ(ladderBandText(band.first, band.second), text);
    // An unknown title answers in two ways, an empty optional for the text path and an empty
    // string for the icon path, so callers must test each accordingly.
    EXPECT_EQ(QZHeroDataGetTitleTextPath(99), std::nullopt);
    EXPECT_EQ(QZHeroDataGetTitleIconPath(99), "");
    EXPECT_EQ(QZHeroDataGetTitleName(1), "天下无双");
    QZHeroDataGetTitle(1); // the table gives no title by rank: it answers nothing

    const std::vector<LadderSalaryBand> salary = QZHeroDataGetDayReward();
    ASSERT_EQ(salary.size(), 24u);
    EXPECT_EQ(salary[6].row.goldReward, 51624);
    EXPECT_FALSE(salary[6].dropData.empty());
    const std::vector<LadderTitleReward> titles = QZHeroDataGetTitleReward();
    ASSERT_EQ(titles.size(), 6u);
    EXPECT_EQ(titles[1].minrank, 2);
    EXPECT_EQ(titles[1].maxrank, 5);
    // The reward screen's list is there before the screen is first drawn.
    EXPECT_EQ(HeroRewardTitleReward.size(), titles.size());
}

TEST(HeroLadder, StoresTheCooldownLeftWithoutCap) {
    EXPECT_EQ(heroCooldownLeft(1000, 1400, 300), 0);
    EXPECT_EQ(heroCooldownLeft(1000, 1100, 300), 200);
    // The start lies 100 after the present, so 1200 + 300 - 1100 gives 400, more than the full
    // 300. The low side is clamped: in the first case 1000 + 300 - 1400 is -100 and becomes 0.
    EXPECT_EQ(heroCooldownLeft(1200, 1100, 300), 400);
    EXPECT_EQ(heroCooldownLeft(1000, 1000, 0), 0);
}

TEST(HeroLadder, WritesALogLineForEachKindOfBattle) {
    TestGame game;
    struct Case {
        int flag, result, preRank, rank;
        std::string text;
    };
    // Flag 0 is the player's own challenge, flag 1 one made against the player. Result 2 under
    // flag 0 reads as a win with the rank unchanged although 9 went to 4, so the ranks alone do
    // not decide the wording. The last two cases give no text at all.
    const Case cases[] = {
        {0, 0, 9, 9, "您与甲的比武失败了。"},
        {0, 1, 9, 4, "您与甲的比武获得了胜利，\n排名上升至4位。"},
        {0, 1, 9, 9, "您与甲的比武获得了胜利，\n排名不变。"},
        {0, 2, 9, 4, "您与甲的比武获得了胜利，\n排名不变。"},
        {1, 0, 9, 9, "甲对您的挑战失败了。"},
        {1, 1, 4, 9, "甲对您的挑战成功了，\n您的当前排名是9位。"},
        {1, 2, 4, 9, ""},
        {2, 1, 4, 9, ""},
    };
    for (const Case& c : cases) {
        const ProtLadderBattle battle{.challengeName = "甲",
                                      .result = c.result,
                                      .reward = 0,
                                      .preRank = c.preRank,
                                      .rank = c.rank,
                                      .flag = c.flag};
        EXPECT_EQ(heroLogText(battle), c.text) << c.flag << " " << c.result;
    }
}

TEST(HeroLadder, ATapChallengesThePlayerDrawnInTheCellNotALaterList) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "open 30\nscreen 7201\nsee \"排名：271\"");
    // The pushed list replaces the model's while the cells keep their old rows, so a tap that
    // looked its player up in the new list would send rank 5 instead of 271.
    LadderStateReply later;
    later.challenge_list = {{.charId = 900001, .name = "后来者", .rank = 5, .title = 1}};
    game.push(later);
    playJourney(game, "wait 500\ntap \"排名：271\"");
    ASSERT_FALSE(game.sent<LadderChallengeRequest>().empty());
    EXPECT_EQ(game.sent<LadderChallengeRequest>().back().challengeRank, 271);
    EXPECT_NE(game.sent<LadderChallengeRequest>().back().challenge_role_id, 900001);
    EXPECT_EQ(HeroMainLogicNO->list.front().name, "后来者");

    // The heads' own handler does nothing; a head that is tapped lets the tap through to its cell.
    const size_t challenges = game.sent<LadderChallengeRequest>().size();
    HeroMainFuncTouchCellHead({});
    playJourney(game, "wait 300");
    EXPECT_EQ(game.sent<LadderChallengeRequest>().size(), challenges);
}

TEST(HeroLadder, ATitlesRanksStandAt220OfItsPlateClearOfItsRibbon) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "open 30\nscreen 7201\ntap \"奖励\"\nscreen 7203\ntap \"称号奖励\"\nsee \"第2名-第5名\"");
    const std::vector<host::scene::Sighting> seen = host::scene::sightings();
    const auto boxOf = [&](NodeId node) {
        const auto found = std::ranges::find(seen, node, &host::scene::Sighting::node);
        return found == seen.end() ? Rect{} : found->box;
    };
    // Counts the labels checked, so that the loop cannot pass by finding none.
    int bands = 0;
    for (const host::scene::Sighting& label : seen) {
        if (!label.text.starts_with("第"))
            continue;
        ++bands;
        const NodeId plate = CQZSpriteGetParent(label.node);
        EXPECT_EQ(label.box.x - boxOf(plate).x, 220) << label.text;
        for (const host::scene::Sighting& ribbon : seen) {
            if (CQZSpriteGetParent(ribbon.node) != plate || !ribbon.picture.starts_with("res/pic/duel/title_"))
                continue;
            EXPECT_LT(ribbon.box.x + ribbon.box.width, label.box.x) << label.text;
        }
    }
    EXPECT_GE(bands, 3);
}

TEST(HeroLadder, ShowsARankListInRankOrderWithTheReplysType) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "open 30\nscreen 7201");
    int shownType = 0;
    std::vector<int> ranks;
    HeroNetFunc::sGetRank(1, [&](int type, const std::vector<ProtLadderRank>& list) {
        shownType = type;
        for (const ProtLadderRank& row : list)
            ranks.push_back(row.rank);
    });
    // Holds the server's own answer back, so that the reply below, of type 2 for a request of type
    // 1, is the one that reaches the callback.
    playJourney(game, "server stall");
    QZProtGetHandler(LadderRankingReply::protId)(
        LadderRankingReply{.infoType = 2, .rankList = {{.rank = 7}, {.rank = 3}, {.rank = 5}}});
    EXPECT_EQ(shownType, 2);
    EXPECT_EQ(ranks, (std::vector<int>{3, 5, 7}));
    playJourney(game, "server resume");
}

TEST(HeroLadder, TheRankScreenAsksOnlyForAListTypeThatItDoesNotShow) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "open 30\nscreen 7201\ntap \"排名\"\nsent 1326\nscreen 7202\nsee \"排名：1\"");
    const size_t asked = game.sent<LadderRankingRequest>().size();
    playJourney(game, "tap \"榜首\"\nwait 300");
    EXPECT_EQ(game.sent<LadderRankingRequest>().size(), asked);

    // The type shown is the one last set, whatever the list drawn.
    QZSetHeroRankRankTypeFunc(2);
    // With type 2 set as shown, the same tab now differs from it and sends one request for type 1.
    playJourney(game, "tap \"榜首\"\nsent 1326 {\"infoType\": 1}");
    EXPECT_EQ(game.sent<LadderRankingRequest>().size(), asked + 1);

    // Rows drawn again in place are those that a head tap reads.
    HeroRankFunc::createScorll({{.charId = 900002, .name = "新来者", .rank = 9}});
    playJourney(game, "see \"新来者\"\nnot see \"排名：1\"\nwait 300\ntap 120 702\nsent 20229");
    ASSERT_FALSE(game.sent<OtherTeamsRequest>().empty());
    EXPECT_EQ(game.sent<OtherTeamsRequest>().back().someoneCharId, 900002);
}

TEST(ArenaScreen, ThePurchaseBoxStaysUntilOneOfItsButtonsEvenWhenTheMenuLeavesTheArena) {
    TestGame game(server::StartingSave::Veteran);
    // The box outlives the change to screen 101, and its button still sends the purchase from
    // there.
    playJourney(game,
                "open 3\nscreen 7006\ntap \"购买\"\nsee \"购买一次\"\ntap \"主城\"\nscreen 101\nsee \"购买一次\"\n"
                "tap \"购买一次\"\nsent 1404 {\"buyType\": 1}\nnot see \"购买一次\"");
}

} // namespace
