/*
 * Drives the furnace, its shop and the rebirth screens with scripted taps, then compares the
 * client's data with what those taps should have caused. Tests set up a case by editing the
 * client's cards, changing the server's player through edit, or pushing hand-made replies.
 * Previews and balances are read before the refine or rebirth they predict, because that step
 * changes the cards and totals behind them.
 */
#include "base/format.h"
#include "core/feature_ids.h"
#include "core/features.h"
#include "core/player.h"
#include "data/card_formulas.h"
#include "equipment/equip_messages.h"
#include "equipment/furnace/furnace_messages.h"
#include "equipment/furnace/furnace_state.h"
#include "equipment/furnace/mystery_shop_screen.h"
#include "equipment/furnace/older_select_screen.h"
#include "equipment/furnace/rebirth_screens.h"
#include "equipment/furnace/refine_screen.h"
#include "host/bridge/clock.h"
#include "hub/resource_panel.h"
#include "model/cards/fragment_store.h"
#include "model/menu/red_dots.h"
#include "protocol/messages/stove.h"
#include "server/frame/context.h"
#include "support/veteran_test.h"
#include "ui/toolkit.h"

namespace {

class Furnace : public VeteranTest {
protected:
    Furnace() : VeteranTest("furnace") {}

    // Asks for the list again on each call, so a test can compare the rows before and after it
    // changes a card.
    static std::vector<FurnaceRow> cards() { return QZPublicGetFurnaceSeletList(FurnaceKind::cards); }
};

TEST_F(Furnace, SparesCardsThatAreInUseAndQuickAddSparesGoodOnes) {
    // Locked, on the team and wearing equipment are three separate reasons to leave a card out, so
    // one of each must shorten the list by exactly three.
    const std::vector<FurnaceRow> before = cards();
    (*data_role_card)[before[0].dynamicId].isLock = true;
    (*data_role_card)[before[1].dynamicId].isTeam = true;
    (*data_role_card)[before[2].dynamicId].equips.emplace_back();
    EXPECT_EQ(cards().size(), before.size() - 3);

    // Locks the rows below five stars that are not five-fetter cards, which leaves only cards that
    // quick add should refuse. Locks set earlier are overwritten here too.
    for (const FurnaceRow& row : before)
        (*data_role_card)[row.dynamicId].isLock = row.star < 5 && !QZPublicCardIsFiveFetter(row.TMId);
    // Without this check, the message below could simply come from an empty list instead of from
    // quick add passing over good cards.
    EXPECT_FALSE(cards().empty());
    FurnaceMainFunc::enter();
    play("tap \"添加武将\"\nsee \"无可添加炼化的卡牌\"");
}

TEST_F(Furnace, SlidesInUnlessTheResourcePanelOpensIt) {
    QZgameOpenOneFunction(QZgameFunctionType::openFurnace);
    // Checked with no waiting after the open call, so the button must still be missing here; the
    // see in the next script then waits for it to arrive.
    EXPECT_FALSE(isOnScreen("添加武将"));
    play("see \"添加武将\"\ntap \"返回\"");

    QZManageCreate();
    play("reveal \"炼化炉\"");
    // Nothing waits between this tap and the check after it, so the furnace must be in place at
    // once when the panel opens it.
    tapAt(game, tapPointOf({"炼化炉"}).value());
    EXPECT_TRUE(isOnScreen("添加武将"));
}

TEST_F(Furnace, PaysWhatItPreviewsAndAsksBeforeTakingAGoodCard) {
    const int goodCard = QZGetCardNextTMId(cards().back().TMId).value();
    std::vector<int> ids = {cards().front().dynamicId};
    // The card's id exists only once the server has added it, so the lambda captures ids by
    // reference and appends it there.
    edit([&](server::Context& context) {
        server::Card& card = context.player.addCard(QZGetCardNextTMId(goodCard).value());
        card.level = 20;
        card.exp = 7;
        ids.push_back(card.id);
    });
    FurnaceMainFunc::enter(FurnaceKind::cards, ids);
    // Both figures must be taken now, since the refine removes the cards and pays the silver.
    const FurnaceYield preview = QZPublicGetFurnaceSelectDropCount(ids);
    const int64_t silver = QZGetGlobalCharMoney();
    // The quality warning has to hold the request back: 23203 must still be unsent when the
    // warning is showing.
    play("see \"炼化可获得：\"\ntap newRes/nb/word/lianhua1.png\nsee \"品质较高\"\nnot sent 23203\ntap \"确定\"");
    // The refined selection leaves the slots and the yield box empty.
    play(formatText("see \"神魄*%d\"\ntap \"确定\"\nnot see \"炼化可获得：\"\ntap \"神秘商店\"\nsee \"%d\"",
                    preview.dropCount, 5000 + preview.dropCount));
    // A bar follows every id, including the last, so ids 12 and 40 would be sent as "12|40|".
    EXPECT_EQ(game.sent<RefineRequest>().at(0).cardid, formatText("%d|%d|", ids[0], ids[1]));
    EXPECT_EQ(QZGetGlobalCharMoney(), silver + preview.backGold);
    EXPECT_FALSE(findRoleCard(ids[1]));
}

// The count goes from six to five and back to six. At six an unticked row shows the lock and
// cannot be tapped, taking 虎贲战斧 back frees the rows, and ticking 虎贲兵符 locks them again, now
// including 虎贲战斧.
TEST_F(Furnace, SixTicksLockTheOtherRowsUntilOneIsTakenBack) {
    FurnaceMainFunc::enter();
    play(R"(tap "添加装备"
            tap 140 690
            drag 320 300 320 600
            not tap "虎贲兵符"
            see newRes/np/lockIcon.png
            tap "虎贲战斧"
            not see newRes/np/lockIcon.png
            tap "虎贲兵符"
            not tap "虎贲战斧"
            tap "确认"
            see "虎贲兵符")");
    EXPECT_EQ(FurnacePublicNO->selectIds.size(), 6u);
}

TEST_F(Furnace, PaysTheStonesThatItPreviewsForAStrengthenedPiece) {
    const int id = QZPublicGetFurnaceSeletList(FurnaceKind::equipment).front().dynamicId;
    // The level is raised before the screen opens, because the preview depends on it: level 4 must
    // give 10 + 3 + 4 + 5 = 22 stones, and the refine must then add the same 22.
    edit([id](server::Context& context) { context.player.findEquip(id)->level = 4; });
    const int stones = QZGetStrongStoneCount();
    FurnaceMainFunc::enter(FurnaceKind::equipment, {id});
    const int64_t preview = QZPublicGetFurnaceSelectDropCount({id}).dropCount;
    EXPECT_EQ(preview, 10 + 3 + 4 + 5);
    play("tap newRes/nb/word/lianhua1.png");
    EXPECT_EQ(QZGetStrongStoneCount(), stones + preview);
}

TEST_F(Furnace, TheShopAlwaysSellsUniversalFragments) {
    const int held = fragmentStore->fragment_anychip_count;
    // Passing the screen's enter function along with the request opens the shop once the list has
    // been answered.
    FurnaceNetFunc::sEnterShop(FurnaceShopFunc::enter);
    // The button text alone does not identify a row, so near ties the tap to the universal
    // fragments, which the drag first brings into view.
    play(R"(drag 320 300 320 660
            shot universal
            tap "兑换" near "万能碎片*5"
            tap "确定")");
    EXPECT_EQ(fragmentStore->fragment_anychip_count, held + 5);
}

TEST_F(Furnace, ARefineWithOneBadIdTakesNothing) {
    const int id = cards().front().dynamicId;
    // The id is valid the first time and wrong only as a repeat, so the card surviving shows that
    // the valid part is not carried out either.
    FurnaceNetFunc::sConvert(rewardsType::card, {id, id});
    play("tap \"确定\"");
    EXPECT_TRUE(findRoleCard(id));
}

TEST_F(Furnace, SumsTheRefinedGoodsPerTypeAndTemplate) {
    std::string text;
    // Two parts mean type and count, three mean type, template and count. 13_5 and 13_6 add up to
    // 11, and 2001 gets 1 + 2 = 3. The entries 9, 1_2_3_4 and x_1 are dropped, and the sums keep
    // the order of first appearance.
    for (const Goods& goods : parseRefinedGoods("13_5|1_70|23_2001_1|13_6|9|23_2002_4|1_2_3_4|23_2001_2|x_1"))
        text += formatText("%d:%d:%d ", goods.type, goods.id.value_or(0), goods.count);
    EXPECT_EQ(text, "13:0:11 1:0:70 23:2001:3 23:2002:4 ");
}

TEST_F(Furnace, TheShopSortsItsRowsAndAsksBeforeSpendingDiamonds) {
    // The list has four parts, of which x is not a number, and three entries are expected to
    // remain.
    game.push(MysteryShopReply{.shopCoin = 1, .freeCount = 4, .shopedList = "5", .shopList = "31_9999_x_3"});
    ASSERT_EQ(FurnacePublicNO->shoplist.size(), 3u);
    FurnaceShopFunc::enter(); // a list that no request asked for opens nothing by itself
    play("shot diamond_row\ntap 458 508\nnot sent 23207\ntap 458 389\nsee \"您是否消耗30元宝兑换\"\ntap \"确定\"");
    play("sent 23207 {\"shopId\": 31}\nsee \"该商品已下架\"");
}

TEST_F(Furnace, TheRedDotComesOnWhenAFreeRefreshAccrues) {
    // A lambda, so that the flag is looked up afresh at each check.
    const auto dot = [] { return QZGetNoticeFlag(QZgameFunctionType::openFurnace); };
    EXPECT_EQ(dot(), RedDot::isNew);
    // No free refresh is left and the next falls due two seconds from now. The first step, of half
    // a second, stops short of that; the second brings the total to 3.5 seconds and passes it.
    game.push(MysteryFreeRefreshReply{.freereFreshCount = 0,
                                      .freereFreshTime = static_cast<int>(CQZUtilGetServerTime()) + 2});
    game.step(500);
    EXPECT_EQ(dot(), RedDot::none);
    game.step(3000);
    EXPECT_EQ(dot(), RedDot::isNew);
    EXPECT_EQ(FurnacePublicNO->refreshCountLog, 1);
}

TEST_F(Furnace, RebirthReturnsTheSilverOfACardsLevels) {
    const RoleCard card = QZPublicGetFurnaceRebirthList().front();
    // Worked out from the card's present level, so it has to be read before the rebirth sets that
    // level to 1.
    const int refund = QZGetDataFurnaceRebirthBackGold(card.dynamicId);
    FurnaceRebirthFunc::enter();
    // With no card chosen, the rebirth button must not ask about a price.
    play("shot rebirth_empty\ntap \"重生\"\nnot see \"是否花费\"\ntap 178 598\nscreen 7016\nshot rebirth_list");
    // The slot is tapped again after a card is chosen and left with 返回; the rebirth must still go
    // through.
    play("tap 520 630\nscreen 7015\ntap 178 598\ntap \"返回\"\nshot rebirth\ntap \"重生\"\ntap \"确定\"");
    play(formatText("see \"获得银两%d\"\ntap \"确定\"\nnot see \"%d\"", refund, refund));
    EXPECT_EQ(QZGetRoleCardLevel(card.dynamicId), 1);

    // Sent directly, past the screen, for the card that is now at level 1, to get the refusal.
    FurnaceNetFunc::sRebirth(card.dynamicId);
    play("see \"1级武将无需重生\"");
}

TEST_F(Furnace, TheOlderSelectScreenListsEachKind) {
    using enum FurnaceSelectKind;
    for (const FurnaceSelectKind kind : {card, treasure, equipment}) {
        const std::vector<FurnaceRow> rows = FurnaceSelectLFunc::init(kind);
        // The player owns no treasure, so that kind covers opening the screen with no rows;
        // rows[0] may only be read behind the empty check below.
        ASSERT_EQ(rows.empty(), kind == treasure);
        FurnaceSelectFunc::enter(kind, FurnaceKind::none, rows);
        EXPECT_EQ(FurnacePublicNO->nowType, static_cast<int>(kind));
        EXPECT_EQ(isOnScreen("选择宝物"), kind == treasure);
        if (!rows.empty())
            play(
                formatText("see \"%s\"\nshot older_%d", QZGetResConfArticleName(rows[0].TMId), static_cast<int>(kind)));
        // Equipment rows name their level after the name, not on the head.
        if (kind == equipment)
            play("not see \"lv.1\"");
    }
    // The loop entered the screen three times without going back, yet a single 返回 must reach
    // screen 7002.
    play("tap \"返回\"\nscreen 7002");
}

} // namespace
