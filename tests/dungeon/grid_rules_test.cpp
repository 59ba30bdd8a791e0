/*
 * Checks the rules of the dungeon's grid and the lookups in its configuration tables. The grid
 * tests pass plain maps of CellRecord to functions that work out their answer from the map alone,
 * so they need no game. The data tests create a TestGame before they look anything up, and cover
 * ids and floors that the tables do not hold as well as those they do.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "data/conf_getters.h"
#include "dungeon/dungeon_data.h"
#include "dungeon/grid_rules.h"
#include "support/test_game.h"

namespace {

// Neighbours may come in any order and may include numbers off the grid. These are dropped and the
// rest sorted, so that just the valid cells are compared.
std::vector<int> sorted(std::vector<int> cells) {
    std::ranges::sort(cells);
    std::erase_if(cells, [](int cell) { return cell < 1 || cell > cellCount; });
    return cells;
}

// Cells count from 1, row by row, five to a row. Cell 6 starts the second row, so 5 is not beside
// it although the numbers touch, and in the same way 10 has no neighbour 11.
TEST(DungeonGrid, NeighboursNeverWrapAcrossTheEdges) {
    const struct {
        int cell;
        std::vector<int> sides, around;
    } cases[] = {
        {1, {2, 6}, {2, 6, 7}},
        {6, {1, 7, 11}, {1, 2, 7, 11, 12}},
        {10, {5, 9, 15}, {4, 5, 9, 14, 15}},
        {13, {8, 12, 14, 18}, {7, 8, 9, 12, 14, 17, 18, 19}},
        {25, {20, 24}, {19, 20, 24}},
    };
    for (const auto& [cell, sides, around] : cases) {
        EXPECT_EQ(sorted(getGaid(cell, Neighbours::sides)), sides) << cell;
        EXPECT_EQ(sorted(getGaid(cell, Neighbours::around)), around) << cell;
    }
}

TEST(DungeonGrid, AnOpenLiveEnemyLocksEveryCoveredCellAroundIt) {
    std::map<int, CellRecord> map;
    for (int index = 1; index <= cellCount; ++index)
        map[index] = {};
    // Cell 8 is above the open 13 and diagonal to the monster in 14, so it is reachable but
    // locked. Cell 12 is beside 13 and out of the monster's reach.
    map[13] = {.state = openCell, .result = eventDone};
    map[14] = {.state = openCell, .id = CellEvent::monster, .cardTMId = 35001, .result = eventPending};

    // Beside the open start, yet touched diagonally by the monster.
    EXPECT_TRUE(coverStateOf(map, 8).locked);
    EXPECT_FALSE(coverStateOf(map, 8).unreachable);
    EXPECT_TRUE(coverStateOf(map, 12).tappable());
    // Neither beside an open cell nor near the monster.
    EXPECT_EQ(coverStateOf(map, 1).locked, false);
    EXPECT_TRUE(coverStateOf(map, 1).unreachable);
    // Touched by the monster, but beside no open cell: both marks.
    EXPECT_TRUE(coverStateOf(map, 10).locked && coverStateOf(map, 10).unreachable);

    // The state is worked out from the map on each call, so finishing the monster's event frees
    // cell 8 without any other step.
    map[14].result = eventDone;
    EXPECT_TRUE(coverStateOf(map, 8).tappable());
    // A boss that is still covered locks nothing.
    map[9] = {.id = CellEvent::boss};
    EXPECT_TRUE(coverStateOf(map, 8).tappable());
}

TEST(DungeonGrid, OpenContentTakesTapsOnlyWhileItsEventWaits) {
    // A door is the case to watch: it takes taps once its event is done and not while it is
    // pending, whereas a finished chest or statue takes none.
    EXPECT_FALSE(isContentTappable({.state = openCell, .id = CellEvent::door, .result = eventPending}));
    EXPECT_TRUE(isContentTappable({.state = openCell, .id = CellEvent::door, .result = eventDone}));
    EXPECT_FALSE(isContentTappable({.state = openCell, .id = CellEvent::chest, .result = eventDone}));
    EXPECT_FALSE(isContentTappable({.state = openCell, .id = CellEvent::statue, .result = eventDone}));
    EXPECT_EQ(getItemRes(CellEvent::statue, eventDone), "newRes/ui/beast/gaid_statue.png");
    // An empty path means that there is no item picture to draw; a finished statue, by contrast,
    // keeps its own.
    EXPECT_EQ(getItemRes(CellEvent::trap, eventDone), "");
    EXPECT_EQ(getItemRes(CellEvent::monster, eventPending), "");
}

TEST(DungeonData, LooksUpUnlocksPricesAndTheTrapWheel) {
    TestGame game;
    const auto next = QZGetNextBeastFloor(0);
    ASSERT_TRUE(next);
    // Floors to go are counted from the floor given: 50 from floor 0, then 30 from floor 50, so
    // the second beast comes at floor 80. Past the last unlock there is no result.
    EXPECT_EQ(next->floorsToGo, 50);
    EXPECT_EQ(next->beastId, 5002);
    EXPECT_EQ(QZGetNextBeastFloor(50)->floorsToGo, 30);
    EXPECT_EQ(QZGetNextBeastFloor(60)->beastId, 5003);
    EXPECT_FALSE(QZGetNextBeastFloor(120));

    EXPECT_EQ(QZGetResetBeastAreaPrice(DungeonArea::daily, 1), 100);
    EXPECT_EQ(QZGetResetBeastAreaPrice(DungeonArea::daily, 4), 300);
    EXPECT_EQ(QZBeastDataBoxDropID(DungeonArea::daily, 30), 50001);
    EXPECT_EQ(QZBeastDataBoxDropID(DungeonArea::deep, 0), 50001);
    // A floor between two steps uses the step below it, so 55 reads the entry of 50.
    EXPECT_EQ(QZBeastDataBoxDropID(DungeonArea::deep, 55), QZBeastDataBoxDropID(DungeonArea::deep, 50));

    // The price depends on how many times the chest is opened: the first is free, the second costs
    // a key, the third 50, and a fifth has no price left and reads 0.
    EXPECT_EQ(QZGetBeastBossBoxPrice(DungeonArea::daily, 1).amount, 0);
    EXPECT_EQ(QZGetBeastBossBoxPrice(DungeonArea::daily, 2).type, DungeonGoods::chestKey);
    EXPECT_EQ(QZGetBeastBossBoxPrice(DungeonArea::daily, 3).amount, 50);
    EXPECT_EQ(QZGetBeastBossBoxPrice(DungeonArea::daily, 5).amount, 0);

    EXPECT_EQ(QZGetBeastGetDialDataStopId(DungeonArea::daily, 7405), 6);
    // An unknown buff falls back to row 1, so the wheel always has a row to stop on.
    EXPECT_EQ(QZGetBeastGetDialDataStopId(DungeonArea::daily, 9999), 1);
    EXPECT_EQ(QZGetBeastGetDialDataState(DungeonArea::daily, 6), -1);
    EXPECT_EQ(QZGetBeastGetDialDataValueList(DungeonArea::daily).size(), 8u);

    EXPECT_EQ(QZGetBeastEnemyHp(999999), 0);
    EXPECT_FALSE(QZGetBeastEnemyCardId(999999));
    EXPECT_EQ(QZBeastString(18), "累\u3000\u3000计：");
    // The arguments fill the text's gaps in the order given.
    EXPECT_EQ(QZBeastText(22, "20", "元宝"), "宝箱钥匙不足，是否花费20元宝购买开启？");
}

TEST(DungeonData, NamesBuffsStatueTradesAndTheFriendsLifeShares) {
    TestGame game;
    EXPECT_EQ(QZGetBeastBuffName(7443), "神像之佑");
    EXPECT_EQ(QZGetBeastBuffDesc(7443), "全军生命恢复30%");
    EXPECT_EQ(QZGetBeastBuffName(401), "魂魄涌现") << "a special buff, when no skill has the id";
    EXPECT_EQ(QZGetBeastBuffDesc(401), "获得的魂魄加倍");
    EXPECT_EQ(QZGetBeastBuffName(999999), "");
    EXPECT_DOUBLE_EQ(QZGetBeastRewardFixedBuffValue(7443), 0.3);
    EXPECT_DOUBLE_EQ(QZGetBeastRewardFixedBuffValue(999999), 0);

    const StatueTrade goodsForBuff = QZGetBeastStatueDataName(1, DungeonArea::daily);
    EXPECT_EQ(goodsForBuff.askedName, QZGetDropGoodsName(DungeonGoods::diamonds) + "*150");
    EXPECT_EQ(goodsForBuff.askedPicture, QZGetDropGoodsImage(DungeonGoods::diamonds));
    EXPECT_EQ(goodsForBuff.givenName, "神像之佑");
    EXPECT_EQ(goodsForBuff.givenPicture, "newRes/ui/beast/b_hp.png");
    const StatueTrade none = QZGetBeastStatueDataName(4, DungeonArea::daily);
    // The four strings are joined, so the result is empty only if each of them is.
    EXPECT_EQ(none.askedName + none.givenName + none.askedPicture + none.givenPicture, "");

    EXPECT_EQ(QZGetBeastBoxKeyPrice(), 20);
    EXPECT_EQ(QZGetResetBeastAreaBuyLimitCount(DungeonArea::daily), 3);
    const LifeShares life = QZGetBeastRoleAddHpEffect(DungeonArea::daily);
    // The two shares are fractions: a fallen member returns with 20% of their life, and the living
    // are healed by 5%.
    EXPECT_DOUBLE_EQ(life.revive, 0.2);
    EXPECT_DOUBLE_EQ(life.heal, 0.05);
    EXPECT_DOUBLE_EQ(QZGetBeastGetDialDataValue(DungeonArea::daily, 2), 0.25);
    EXPECT_EQ(QZGetBeastGetDialDataType(DungeonArea::daily, 2), 1);
}

} // namespace
