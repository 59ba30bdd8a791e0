/*
 * Checks the football quiz: which matches are open for a guess, how they are grouped by day, what
 * a stake pays, and how a bet is answered. Many tests call CupDataFunc directly with a time or a
 * list of their own, while the match table and the pairings in finalMatchList are shared state
 * that a TestGame sets up. The pairings decide who plays in the knockout matches, so tests set or
 * clear them before asking for those matches. The last test plays a whole bet through the screens.
 */
#include <algorithm>
#include <map>
#include <utility>

#include <gtest/gtest.h>

#include "data/tables/world_cup.h"
#include "data/text_styles.h"
#include "events/world_cup.h"
#include "events/world_cup_screens.h"
#include "host/bridge/clock.h"
#include "protocol/messages/football_quiz.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"

namespace {

using server::StartingSave;

// The first match has its sides from the start, while the sides of the second come from
// finalMatchList.
constexpr int firstGroupMatch = 1;
constexpr int firstSemiFinal = 13;

// Takes the time as an argument, so that a test can step around a limit by one second without
// moving the game's clock.
bool lists(int64_t now, int matchId) {
    const std::vector<CupMatch> list = CupDataFunc::getTeamList(now);
    return std::ranges::any_of(list, [matchId](const CupMatch& match) { return match.id == matchId; });
}

TEST(WorldCup, TheListHoldsTheNextTwoDaysWithBothSidesKnown) {
    TestGame game(StartingSave::Veteran);
    const int64_t kickOff = meskar_activityWorldCup.match.at(firstGroupMatch).gameTime;
    // 172800 seconds are two days. The window includes its far end and leaves out the kick-off
    // itself, when guessing is over.
    EXPECT_TRUE(lists(kickOff - 172800, firstGroupMatch));
    EXPECT_FALSE(lists(kickOff - 172801, firstGroupMatch));
    EXPECT_TRUE(lists(kickOff - 1, firstGroupMatch));
    EXPECT_FALSE(lists(kickOff, firstGroupMatch));

    const int64_t semiFinal = meskar_activityWorldCup.match.at(firstSemiFinal).gameTime;
    // Drops the pairings that the game may have brought along, so that the semi-final starts with
    // no side known.
    finalMatchList->clear();
    EXPECT_FALSE(lists(semiFinal - 3600, firstSemiFinal));
    (*finalMatchList)[firstSemiFinal] = {.countryA = 5, .countryB = 0};
    // A side of 0 is still unknown, so one known side is not enough to list the match.
    EXPECT_FALSE(lists(semiFinal - 3600, firstSemiFinal));
    (*finalMatchList)[firstSemiFinal] = {.countryA = 5, .countryB = 6};
    ASSERT_TRUE(lists(semiFinal - 3600, firstSemiFinal));
    EXPECT_EQ(CupDataFunc::getTeamId(firstSemiFinal), std::pair(5, 6));
    // An unknown match gives the pair 1 and 1 instead of failing.
    EXPECT_EQ(CupDataFunc::getTeamId(-1), std::pair(1, 1));
}

TEST(WorldCup, MatchesGroupByTheCalendarDayOfTheDevice) {
    TestGame game(StartingSave::Veteran);
    // Builds the times from local time, so that the expected dates hold in whatever time zone the
    // test runs.
    const auto at = [](int day, int hour, int minute) {
        return fromLocalTime({.year = 2026, .month = 3, .day = day, .hour = hour, .minute = minute});
    };
    // Matches 1 and 2 are only an hour apart but lie on either side of midnight, while 1 and 3
    // share a day with more than 22 hours between them.
    const std::vector<CupMatch> matches{
        {.id = 1, .gameTime = at(2, 23, 30)}, {.id = 2, .gameTime = at(3, 0, 30)}, {.id = 3, .gameTime = at(2, 1, 0)}};
    const std::vector<CupDay<CupMatch>> ascending = CupDataFunc::setTeam(matches, false);
    ASSERT_EQ(ascending.size(), 2u);
    EXPECT_EQ(ascending[0].date, "2026/03/02");
    EXPECT_EQ(ascending[0].gameData.size(), 2u);
    EXPECT_EQ(ascending[0].gameData[0].id, 3);
    EXPECT_EQ(ascending[1].date, "2026/03/03");
    // The flag turns round both the days and the matches within a day: 2 March now comes second
    // and starts with match 1, at 23:30.
    const std::vector<CupDay<CupMatch>> descending = CupDataFunc::setTeam(matches, true);
    EXPECT_EQ(descending[0].date, "2026/03/03");
    EXPECT_EQ(descending[1].gameData[0].id, 1);
}

TEST(WorldCup, KnockoutOddsPayTheStakeTimesTheHeat) {
    // The heat is the odds times 100, so a stake of 2000 at 155 pays 2000 * 155 / 100 = 3100.
    const struct {
        int heat;
        const char* odds;
        int stake;
        int64_t payout;
    } cases[] = {{250, "2.5", 500, 1250}, {180, "1.8", 100, 180},    {200, "2", 2000, 4000},
                 {133, "1.33", 100, 133}, {155, "1.55", 2000, 3100}, {137, "1.37", 500, 685}};
    for (const auto& odds : cases) {
        EXPECT_EQ(cupOdds(odds.heat), odds.odds) << odds.heat;
        EXPECT_EQ(cupPayout(odds.stake, odds.heat), odds.payout) << odds.heat;
    }
}

TEST(WorldCup, TheRewardTextNamesTheTiersDropsOrTheKnockoutPayout) {
    TestGame game(StartingSave::Veteran);
    EXPECT_EQ(QZWorldCupPublicRewardStr(firstGroupMatch, 1, std::nullopt),
              "猜中后可获得元宝*200。\n未猜中可获得银两*10000。");
    // The payout text replaces only the reward for a right guess; the consolation still comes from
    // the drop of tier 2.
    EXPECT_EQ(QZWorldCupPublicRewardStr(firstSemiFinal, 2, "1250元宝"),
              "猜中后可获得1250元宝。\n未猜中可获得银两*50000。");
    // There is no tier 4, and the sentences then stay without a reward.
    EXPECT_EQ(QZWorldCupPublicRewardStr(firstGroupMatch, 4, std::nullopt), "猜中后可获得。\n未猜中可获得。");
    const std::map<int, CupStake> stakes = CupDataFunc::betNum(firstGroupMatch);
    // Stops the test if a tier is missing, since at() below would throw.
    ASSERT_EQ(stakes.size(), 3U);
    for (const auto& [tier, amount] : {std::pair(1, 100), std::pair(2, 500), std::pair(3, 2000)}) {
        EXPECT_EQ(stakes.at(tier).count, amount) << tier;
        EXPECT_EQ(stakes.at(tier).currency, 2) << tier;
    }
    EXPECT_TRUE(CupDataFunc::betNum(-1).empty());
}

TEST(WorldCup, PairingsReplaceTheKeptOnesAndPastGuessesGoNewestFirst) {
    TestGame game(StartingSave::Veteran);
    CupDataFunc::getTeamFinalList({{.matchId = firstSemiFinal, .left = 5, .right = 6}, {.matchId = 14, .left = 7}});
    EXPECT_EQ(CupDataFunc::getTeamId(firstSemiFinal), std::pair(5, 6));
    // The second list does not name the semi-final, so its pairing has to go: lists replace each
    // other and are not merged.
    CupDataFunc::getTeamFinalList({{.matchId = 14, .left = 7, .right = 8}});
    EXPECT_FALSE(finalMatchList->contains(firstSemiFinal));
    EXPECT_EQ(CupDataFunc::getTeamId(14), std::pair(7, 8));

    // 99999 is not in the match table and is skipped, which leaves two days. Match 14 is played
    // later than match 1 and so comes first, and its side 7 is taken from the pairing set above.
    const std::vector<CupDay<CupGuess>> days = CupDataFunc::getLogList(
        {{.id = firstGroupMatch, .winSide = 3, .state = 2}, {.id = 99999, .state = 1}, {.id = 14, .state = 0}});
    ASSERT_EQ(days.size(), 2u);
    ASSERT_EQ(days[0].gameData.size(), 1u);
    EXPECT_EQ(days[0].gameData[0].id, 14);
    EXPECT_EQ(days[0].gameData[0].tA, 7);
    EXPECT_EQ(days[0].gameData[0].gameTime, meskar_activityWorldCup.match.at(14).gameTime);
    EXPECT_EQ(days[1].gameData[0].id, firstGroupMatch);
    EXPECT_EQ(days[1].gameData[0].winSide, 3);
    EXPECT_EQ(days[1].gameData[0].state, 2);
}

TEST(WorldCup, RankRewardsNameAndColourByQualityAndCurrencyByType) {
    TestGame game(StartingSave::Veteran);
    // Quality 0 has no entry of its own and reads like 6.
    const struct {
        int quality;
        const char* word;
        Rgb colour;
    } qualities[] = {{1, "白卡", 0xFFFFFF}, {2, "绿卡", 0xCCFF4A}, {3, "蓝卡", 0x00EAFF}, {4, "紫卡", 0xE347FF},
                     {5, "橙卡", 0xFFBA00}, {6, "红卡", 0xFF1C25}, {0, "红卡", 0xFF1C25}};
    const double size = LabelStyle(4).size;
    for (const auto& quality : qualities) {
        EXPECT_EQ(QZGetQualityDes(quality.quality), quality.word) << quality.quality;
        EXPECT_EQ(QZGetQualityFontMaxSize(quality.quality).colour, quality.colour) << quality.quality;
        EXPECT_EQ(QZGetQualityFontMaxSize(quality.quality).size, size);
    }
    // Types 1 and 29 stand for those without a colour of their own, which fall back to blue.
    const struct {
        int type;
        int family;
    } currencies[] = {{2, StyleFamily::purple},
                      {13, StyleFamily::yellow},
                      {15, StyleFamily::yellow},
                      {1, StyleFamily::blue},
                      {29, StyleFamily::blue}};
    for (const auto& currency : currencies) {
        EXPECT_EQ(QZGetDropTypeFontMaxSize(currency.type).colour, QZGetColorConfDataColor(currency.family))
            << currency.type;
        EXPECT_EQ(QZGetDropTypeFontMaxSize(currency.type).size, size);
    }
}

TEST(WorldCup, ARefusedBetLeavesTheQuizOpenAndAnAcceptedOneLocksIt) {
    TestGame game(StartingSave::Veteran);
    playJourney(game, "tap \"活动\"\nreveal \"足球竞猜\"\ntap \"足球竞猜\"\nscreen 7400\ntap 319 358\nscreen 7403");
    // The refusal is pushed without a bet having been sent. The state must stay 0, or the real bet
    // below could not be placed.
    game.push(CupBetReply{.result = 732002});
    EXPECT_EQ(CupQuizNO->state, 0);
    EXPECT_TRUE(isOnScreen("竞猜时间已过"));
    playJourney(game,
                "tap \"确定\"\ntap newRes/ui/worldcup/stake_3.png\ntap \"下注\"\nsent 734 {\"bet\": 3}\nsee \"关闭\"");
    EXPECT_EQ(CupQuizNO->state, 1);
    // The same match again is the server's to refuse.
    playJourney(game, "tap \"关闭\"\nscreen 7400\nsee \"已参与\"");
}

} // namespace
