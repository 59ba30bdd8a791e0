/*
 * Checks the mid-autumn boss fight and the mooncake exchange, partly as plain functions on strings
 * and numbers and partly inside a TestGame. The game tests push a server message by hand and then
 * read the shared state behind midAutumnData and QZZhongqiuData, the texts on the screen, or the
 * ids of the requests sent. What runs later in the game is given time with settle() before it is
 * read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <tuple>
#include <vector>

#include "events/mid_autumn.h"
#include "events/mid_autumn_screen.h"
#include "events/mooncake.h"
#include "events/mooncake_screen.h"
#include "protocol/messages/mid_autumn.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"

namespace {

using server::StartingSave;

TEST(MidAutumn, MaterialListsMergeByIdAndPassOverBrokenPieces) {
    // The two pieces for 51 add up to 2 + 4 = 6 in the place where 51 first stood. The last three
    // pieces lack a usable id or count and leave no entry, not even one with a count of zero.
    const auto list = QZMDayDataCut("51_2|53_1|51_4|x_3|52_|55");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, 51);
    EXPECT_EQ(list[0].count, 6);
    EXPECT_EQ(list[1].id, 53);
    EXPECT_EQ(list[1].count, 1);
    EXPECT_TRUE(QZMDayDataCut("").empty());
    EXPECT_EQ(QZMDayDataCut("51_-2147483648|51_-1")[0].count, INT_MIN) << "a sum stops at the smallest number";
    EXPECT_EQ(QZMDayDataCut("51_2147483647|51_1")[0].count, INT_MAX);
    // The order is that of first appearance, not of the ids: 55 gets 1 + 3 = 4 and stays ahead of
    // 52.
    const auto merged = QZMDayDataAdd({{.id = 55, .count = 1}, {.id = 52, .count = 2}, {.id = 55, .count = 3}});
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(std::tuple(merged[0].id, merged[0].count, merged[1].id), std::tuple(55, 4, 52));
}

TEST(MidAutumn, LifeAndSharesReadAsTheScreensShowThem) {
    EXPECT_EQ(festivalLifePercent(3527, 10000), 35);
    // 2,000,000,000 times 100 does not fit in 32 bits, so the percentage has to be worked out in a
    // wider type. A total of zero gives 0 instead of a division by zero.
    EXPECT_EQ(festivalLifePercent(2'000'000'000, 2'100'000'000), 95);
    EXPECT_EQ(festivalLifePercent(5, 0), 0);
    // hurtPer counts hundredths of a percent, so 1250 is 12.50, and zeros at the end are cut.
    const struct {
        int hurtPer;
        const char* text;
    } shares[] = {{1250, "12.5%"}, {1200, "12%"}, {1234, "12.34%"}, {5, "0.05%"}, {0, "0%"}};
    for (const auto& share : shares)
        EXPECT_EQ(damageShareText(share.hurtPer), share.text);
}

TEST(MidAutumn, TheLackingMaterialsAreNamedInTheRecipesOrder) {
    TestGame game(StartingSave::Rookie);
    updateYuebingList();
    updateCailiaoList("51_1|54_9");
    EXPECT_EQ(ownedMaterial(51), 1);
    EXPECT_EQ(ownedMaterial(54), 0);
    EXPECT_EQ(lackingMaterials(3), "莲蓉");
    // A new list replaces the old one: 51 was owned a moment ago and is now lacking too.
    updateCailiaoList("");
    EXPECT_EQ(lackingMaterials(3), "饼皮、莲蓉");
    updateCailiaoList("51_1|52_1");
    EXPECT_EQ(lackingMaterials(3), "");
}

TEST(MidAutumn, ACraftingsSuccessIsToldEvenWhenItsScreenHasClosed) {
    TestGame game(StartingSave::Veteran);
    // The flag marks an exchange still waiting for its answer; it is set by hand because no
    // mooncake screen was opened.
    QZZhongqiuData->ZQExchangeStatus = true;
    game.push(MooncakeMaterialsReply{.material = "51_2"});
    EXPECT_TRUE(isOnScreen("兑换成功!"));
    EXPECT_FALSE(QZZhongqiuData->ZQExchangeStatus);
}

TEST(MidAutumn, ABoughtTryFightsOnlyFromTheBossScreen) {
    TestGame game(StartingSave::Veteran);
    game.push(
        MidAutumnBossReply{.bossId = 2, .remainHP = 10, .totalHP = 20, .bossLevel = 1, .bossStatus = 0, .playTime = 0});
    // Empties the record, so that the ids checked below can only come from the bought try.
    game.server().clearReceived();
    game.push(MidAutumnBuyTryMessage{.result = 1});
    game.settle();
    EXPECT_EQ(midAutumnData->QZMDayUIData->playTime, 1);
    for (const int id : game.sentIds())
        EXPECT_NE(id, 101);
    EXPECT_EQ(midAutumnData->lastBuyResult, 1);
}

TEST(MidAutumn, ATryBoughtOnTopOfTheLargestCountKeepsIt) {
    TestGame game(StartingSave::Veteran);
    game.push(MidAutumnBossReply{
        .bossId = 2, .remainHP = 10, .totalHP = 20, .bossLevel = 1, .bossStatus = 0, .playTime = INT_MAX});
    game.push(MidAutumnBuyTryMessage{.result = 1});
    EXPECT_EQ(midAutumnData->QZMDayUIData->playTime, INT_MAX);
}

TEST(MidAutumn, ABossReplyWithoutASlotStartsNoBattle) {
    TestGame game(StartingSave::Veteran);
    game.server().clearReceived();
    // Three tries are left, so a lack of tries cannot be what holds the battle back.
    game.push(MidAutumnBossReply{.bossId = -1, .bossStatus = 0, .playTime = 3});
    QZMDayBattleBtnCall();
    game.settle();
    for (const int id : game.sentIds())
        EXPECT_NE(id, 101);
}

TEST(MidAutumn, TheDamageRankingShowsItsFirstTenRowsUntilClosed) {
    TestGame game(StartingSave::Veteran);
    const char* names[] = {"赵云", "马超", "黄忠", "张飞", "关羽", "魏延",
                           "姜维", "庞统", "法正", "马岱", "王平", "廖化"};
    // The short list comes second, so names left over from the twelve rows would be caught.
    for (const size_t count : {size_t{12}, size_t{3}}) {
        std::vector<ProtMidAutumnRank> rows;
        for (size_t index = 0; index < count; ++index)
            rows.push_back({.rank = static_cast<int>(index) + 1, .charName = names[index], .hurtPer = 1250});
        updateFightPowerList(rows);
        QZZhongqiuRankFunc::enter();
        game.settle();
        for (size_t index = 0; index < std::size(names); ++index)
            EXPECT_EQ(isOnScreen(names[index]), index < std::min<size_t>(count, 10)) << count << " " << names[index];
        EXPECT_TRUE(isOnScreen("12.5%"));
        QZZhongqiuRankFunc::close();
        game.settle();
        EXPECT_FALSE(isOnScreen("赵云"));
        EXPECT_FALSE(isOnScreen("12.5%"));
    }
}

} // namespace
