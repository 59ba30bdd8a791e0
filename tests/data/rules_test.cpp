/*
 * Pins down what the data layer answers for known ids, unknown ids and values at the edge of a
 * range. The ErrorCodes tests work on the registry of messages without the fixture, while the
 * TableRules tests load the tables and reset the game state before they run. Expected values are
 * mostly literal table contents, so a change to the data can call for a change here. Where a
 * getter returns a row by pointer, the address is compared, which shows that it is the table's own
 * row.
 */
#include "base/game_state.h"
#include "base/localise.h"
#include "data/conf_getters.h"
#include "data/errcode.h"
#include "data/goods.h"
#include "data/static_data.h"
#include "data/tables/activity.h"
#include "data/tables/animconf.h"
#include "data/tables/dawninvade.h"
#include "data/tables/duel.h"
#include "data/tables/equip.h"
#include "data/tables/functionopen.h"
#include "data/tables/fund.h"
#include "data/tables/guild.h"
#include "data/tables/lottery.h"
#include "data/tables/monster.h"
#include "data/tables/push.h"
#include "data/tables/resconf/card.h"
#include "data/tables/resconf/item.h"
#include "data/tables/resconf/monster.h"
#include "data/tables/resconf/skill.h"
#include "data/tables/secret_area.h"
#include "data/tables/shop.h"
#include "data/tables/shop_integral.h"
#include "data/tables/task.h"
#include "data/tables/vip.h"
#include "data/text_styles.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture and calls SetUp for each test, so a getter that remembers its
// last answer does not carry it from one test into the next.
class TableRules : public testing::Test {
    void SetUp() override {
        loadTables();
        resetGameState();
    }
};

TEST(ErrorCodes, EachCodeHasOneMessageWhichIsGivenAsWritten) {
    EXPECT_EQ(errorMessages().size(), 450u);
    EXPECT_EQ(QZGetErrstr(errcode::Vip_BagFull), "背包已满");
    EXPECT_EQ(QZGetErrstr(errcode::TheBeast_CardCntError), "统御力不足");
    EXPECT_EQ(QZGetErrstr(24000005), "卡牌数量不对");
    // The message comes back with its %s and %d still in place; filling them is left to the
    // caller.
    EXPECT_EQ(QZGetErrstr(errcode::Bag_VPMaxOverUse), "已使用%s%d个,体力已达上限！");
    // An unregistered code gives an empty string, whereas an unregistered name gives nullopt in
    // the next test.
    EXPECT_EQ(QZGetErrstr(700005), "");
}

TEST(ErrorCodes, NamesGiveTheirCodesAndTheLastRegistrationOfANameOrACodeHolds) {
    // Several names may share a code: this one and Vip_BagFull both give 9.
    EXPECT_EQ(QZGetErrcode("ZENRO_BAGISFULL"), 9);
    EXPECT_EQ(QZGetErrcode("Vip_BagFull"), 9);
    EXPECT_EQ(QZGetErrcode("BattleStart_Error"), 100);
    EXPECT_EQ(QZGetErrcode("StudiesStudy_LessGold"), 15);
    EXPECT_EQ(QZGetErrstr(15), "银两不足");
    EXPECT_EQ(QZGetErrcode("TheBeast_CardCntError"), 24000034);
    EXPECT_EQ(QZGetErrcode("NoSuchName"), std::nullopt);

    // Codes and names that nothing else registers.
    QZRegErrcode("Probe_First", 99000001, "一");
    // Registering the name again moves it to the new code, but the old code keeps its message.
    QZRegErrcode("Probe_First", 99000002, "二");
    EXPECT_EQ(QZGetErrcode("Probe_First"), 99000002);
    EXPECT_EQ(QZGetErrstr(99000001), "一");
    // A second name on the same code replaces that code's message.
    QZRegErrcode("Probe_Second", 99000001, "三");
    EXPECT_EQ(QZGetErrstr(99000001), "三");
    // This call takes no message: it ties the name to the code and leaves the text registered
    // before.
    QZReRegErrcode("Probe_Third", 99000001);
    EXPECT_EQ(QZGetErrcode("Probe_Third"), 99000001);
    EXPECT_EQ(QZGetErrstr(99000001), "三");
}

TEST(ErrorCodes, TheMessagesAndTheAttributeNamesAreLookedUpUnderTheirContexts) {
    setTextLookup([](std::string_view text, std::string_view context) { return fmt::format("{}|{}", context, text); });
    QZRegErrcode("Probe_Looked_Up", 99000003, "四");
    EXPECT_EQ(QZGetErrstr(99000003), "错误码|四");
    EXPECT_EQ(QZGetAtrributeName(AttributeId::attack), "属性名称|攻击");
    // The registry keeps the message as it was looked up when it was registered.
    setTextLookup(nullptr);
    EXPECT_EQ(QZGetErrstr(99000003), "错误码|四");
    // Registering the same name and code again stores the message afresh, now without a lookup and
    // so as written.
    QZRegErrcode("Probe_Looked_Up", 99000003, "四");
    EXPECT_EQ(QZGetErrstr(99000003), "四");
}

TEST_F(TableRules, ACellOfTheActivityListMayHoldANumberWhereOthersHoldALists) {
    // A single number and a list end up in the same vector: a lone 15 reads as {15}, and a row
    // without dates gives an empty vector.
    EXPECT_EQ(meskar_activity.activity.at(39).refresh_date.numbers, std::vector{15});
    EXPECT_EQ(meskar_activity.activity.at(3).refresh_date.numbers, (std::vector{1, 7}));
    EXPECT_TRUE(meskar_activity.activity.at(1).refresh_date.numbers.empty());
}

TEST_F(TableRules, AnUnknownTextStyleRepeatsTheLastOneFound) {
    // The order of these calls matters, because the getter remembers. Style 99 is unknown and
    // nothing has been found yet, so a default comes back; 24 is then found, and the unknown 67
    // repeats it.
    EXPECT_EQ(QZGetColorConfData(99), (ConfTextStyle{"黑体", 22, 0xFFFFFF}));
    EXPECT_EQ(QZGetColorConfData(24), (ConfTextStyle{"", 26, 0xF96FDD}));
    EXPECT_EQ(QZGetColorConfData(67), (ConfTextStyle{"", 26, 0xF96FDD}));
    // The argument counts sizes within the colour from 1: green 1 is 18 high and green 2 is 21.
    EXPECT_EQ(QZGetGreenFont(2), (ConfTextStyle{"黑体", 21, 0x06F400}));
    EXPECT_EQ(QZGetGrayFont(1), (ConfTextStyle{"黑体", 18, 0x464242}));
    EXPECT_EQ(QZGetColorConfDataFont(24), "");
    EXPECT_EQ(QZGetColorConfDataSize(61), 40);
    EXPECT_EQ(QZGetDropTypeColor(13), 0xFFFF00u);
}

TEST_F(TableRules, EachColourFamilyStartsAtItsOwnStyle) {
    // Runs of five sizes per colour; the black, brown and gray families start where their fixed first indices fall.
    const std::pair<ConfTextStyle (*)(int), ConfTextStyle> families[] = {
        {QZGetWhiteFont, {"黑体", 18, 0xFFFFFF}},     {QZGetYellowFont, {"黑体", 18, 0xFFFF00}},
        {QZGetGreenFont, {"黑体", 18, 0x06F400}},     {QZGetBlueFont, {"黑体", 18, 0x33EFCE}},
        {QZGetPurpleFont, {"黑体", 18, 0xF96FDD}},    {QZGetRedFont, {"黑体", 18, 0xFF4D4D}},
        {QZGetBlackFont, {"黑体", 26, 0xFF4D4D}},     {QZGetLightBrownFont, {"黑体", 24, 0x993A01}},
        {QZGetDarkBrownFont, {"黑体", 21, 0x095B01}}, {QZGetGrayFont, {"黑体", 18, 0x464242}},
    };
    // Red and black both start with colour 0xFF4D4D, so the size, 18 against 26, is what tells
    // these two apart.
    for (const auto& [family, first] : families)
        EXPECT_EQ(family(1), first) << first.color;
    EXPECT_EQ(QZGetColorConfDataColor(12), 0x06F400u);

    // Qualities 1 to 6 have their own colours; 0 lies outside them and takes the colour of 6.
    const std::pair<int, uint32_t> qualities[] = {{1, 0xFFFFFF}, {2, 0x06F400}, {3, 0x33EFCE}, {4, 0xF96FDD},
                                                  {5, 0xFFBA00}, {6, 0xFF1C25}, {0, 0xFF1C25}};
    for (const auto& [quality, colour] : qualities)
        EXPECT_EQ(QZGetQualityColor(quality), colour) << quality;
}

TEST_F(TableRules, SkillsAndBaseAnimationsAreFoundByTheirIdsUnderTheResourceRoot) {
    EXPECT_EQ(QZGetResConfPrePath(), "res");
    const SkillLook& skill = meskar_resconf::skill.front();
    EXPECT_EQ(QZGetResConfSkill(skill.id), &skill);
    EXPECT_EQ(QZGetResConfSkill(-1), nullptr);
    const BaseAnimRow& anim = meskar_animconf.baseAnim.front();
    EXPECT_EQ(QZGetAnimsConfBaseAnim(anim.id), &anim);
    EXPECT_EQ(QZGetAnimsConfBaseAnim(-1), nullptr);
}

TEST_F(TableRules, MasksAndAnimationsAreFoundByTheirIds) {
    const ItemLook& fragment = meskar_resconf::item.at(2702);
    // Were the mask empty, the comparison below could pass even if the getter had found nothing.
    ASSERT_FALSE(fragment.mask.empty());
    EXPECT_EQ(QZGetItemMaskTable(fragment.id), fragment.mask);
    EXPECT_TRUE(QZGetItemMaskTable(3001).empty());
    const SkillAnimRow& first = meskar_animconf.skillAnim.front();
    EXPECT_EQ(QZGetAnimsConfSkillAnim(first.id), &first);
    EXPECT_EQ(QZGetAnimsConfSkillAnim(-1), nullptr);
}

TEST_F(TableRules, AMonsterBorrowsItsCardsLookButKeepsItsName) {
    const MonsterLook& monster = meskar_resconf::monster.back();
    // The icon is reached in two steps: the monster's row gives a card id, and that card's row
    // gives the head. The name is read from the monster itself.
    EXPECT_EQ(QZGetResConfIconPath(monster.id), "res" + meskar_resconf::card.at(monster.card).head);
    EXPECT_EQ(QZGetNameColorOnQuality(monster.id), QZGetNameColorOnQuality(monster.card));
    EXPECT_EQ(QZGetResConfArticleName(monster.id), monster.name);
}

TEST_F(TableRules, GettersFallBackForUnknownIds) {
    EXPECT_EQ(QZGetResConfIconPath(29999), "res/icon/head/AH001.png");
    EXPECT_EQ(QZGetResConfCharCard(29999).id, 10001);
    EXPECT_EQ(QZGetResConfArticleName(4000), "名字nil");
    EXPECT_EQ(QZGetDropGoodsImage(999), QZGetResConfIconPath(10001));
    EXPECT_EQ(QZGetDropGoodsNamePet(rewardsType::diamond, 0), "元宝");
    EXPECT_EQ(QZGetDropItemType(5001), std::nullopt);
    EXPECT_EQ(QZGetAtrributeName(310), "未找到");
    EXPECT_EQ(battleSpeedMultiple(4), 0.7);
    // No value and an empty value are different answers here: 5 has no string at all, while 8 has
    // one that is empty.
    EXPECT_EQ(QZGetUnlinePushString(5), std::nullopt);
    EXPECT_EQ(QZGetUnlinePushString(8), "");
    EXPECT_FALSE(isHubActivity(999));
}

TEST_F(TableRules, TheStrengtheningColumnIsNamedByThePotential) {
    const EquipLevelRow& row = meskar_equip.equiplv.front();
    EXPECT_EQ(QZGetEquipExpFont(15), "exp15Next");
    // The potential picks the column: 10 reads exp10Next and 18 reads exp18Next. For 11 there is
    // no column, and the answer is nullopt, not a cost of 0.
    EXPECT_EQ(row.stonesToNext(10), row.exp10Next);
    EXPECT_EQ(row.stonesToNext(18), row.exp18Next);
    EXPECT_EQ(row.stonesToNext(11), std::nullopt);
}

TEST_F(TableRules, MenuButtonsComeInTheirOwnOrder) {
    std::vector<int> features;
    for (const MenuButtonRow* button : menuButtonsAt(MenuButtonPlace::BottomBar))
        features.push_back(button->id);
    // The sequence does not follow the ids, so this comparison covers both which buttons belong to
    // the bar and the order they come in.
    EXPECT_EQ(features, (std::vector{24, 2, 3, 12, 11, 16}));
}

TEST_F(TableRules, AchievedInviteTasksComeLast) {
    const auto tasks = inviteTasks({2});
    // The two entries are read by index below, so a wrong count must stop the test here.
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(tasks[0].row->id, 2);
    EXPECT_TRUE(tasks[1].done);
}

TEST_F(TableRules, VipGatesAndStaminaLimits) {
    // Gate 60 opens in either of two ways: by the number 6 without a card, or by the hour card at
    // 1.
    EXPECT_TRUE(isVipGateOpen(60, 6, 0));
    EXPECT_TRUE(isVipGateOpen(60, 1, VipCardBit::hour));
    // Gate 66 asks for both: 55 with the hour card is refused, 54 with the week card is refused,
    // and 55 with the week card passes.
    EXPECT_FALSE(isVipGateOpen(66, 55, VipCardBit::hour));
    EXPECT_FALSE(isVipGateOpen(66, 54, VipCardBit::week));
    EXPECT_TRUE(isVipGateOpen(66, 55, VipCardBit::week));
    // The calls stand at the limits: 999 is refused and 1000 passes, while a last argument of 99
    // passes and 100 is refused.
    EXPECT_FALSE(canBuyStamina(3, 999, 0));
    EXPECT_TRUE(canBuyStamina(3, 1000, 99));
    EXPECT_FALSE(canBuyStamina(0, 1000, 100));
}

TEST_F(TableRules, DrawPricesAndRefusals) {
    EXPECT_EQ(drawPrice(2, 4), 280);
    EXPECT_EQ(drawShowcase(1).size(), 15u);
    // A showcase of twelve goods starts over from its first to fill fifteen places.
    const std::vector<int>& listed = meskar_shop.draw.find(5)->cycle;
    // The range of three taken below needs a list at least that long, and 12 + 3 makes the fifteen
    // places.
    ASSERT_EQ(listed.size(), 12u);
    // The repeat is appended to a copy, because a vector's own range must not be inserted into
    // itself.
    std::vector<int> filled = listed;
    filled.insert(filled.end(), listed.begin(), listed.begin() + 3);
    EXPECT_EQ(drawShowcase(5), filled);

    // This row is built by hand, so the rules are tested apart from the table's contents.
    DrawPoolRow pool;
    pool.drawType = 7;
    pool.priceChange = {20, 10};
    pool.vipLv = VipCardFlags{0, 1, 0};
    // The first number is the starting price and the second the step: 20 + 2 * 10 = 40.
    EXPECT_EQ(pool.price(3), 40);
    // The middle flag asks for the week card, and a month card does not stand in for it. The
    // refusal is the text to show; nullopt means that nothing is refused.
    EXPECT_EQ(pool.refusal(VipCardBit::month), "周卡专属卡包，是否马上购买周卡");
    EXPECT_EQ(pool.refusal(VipCardBit::week), std::nullopt);
}

TEST_F(TableRules, UnknownGoodsListNothingAndCostNothing) {
    EXPECT_EQ(drawPrice(999, 1), 0);
    EXPECT_TRUE(drawShowcase(999).empty());
    EXPECT_EQ(staminaPrice(999), 0);
    // Unknown points goods still carry a usable drop id, so the id alone does not tell that the
    // row was missing.
    EXPECT_EQ(pointsGoods(999).dropId, 59001);
    EXPECT_EQ(pointsGoods(999).price, 0);
}

TEST_F(TableRules, TheFundAndTheWheelLookAheadOfTheLevel) {
    EXPECT_EQ(fundReturnsFrom(30), 6300);
    // The next level is strictly above the one given: 4 leads to 5, and after 5 there is none.
    EXPECT_EQ(nextLotteryLevel(4), 5);
    EXPECT_EQ(nextLotteryLevel(5), std::nullopt);
}

TEST_F(TableRules, BeastsUnlockAndGrow) {
    EXPECT_EQ(nextHolyBeast(0)->id, 5002);
    EXPECT_EQ(nextHolyBeast(120), nullptr);
    // Level 14 is the last with a cost; at the top level, 15, the answer is 0, which here means no
    // further level and not a free one.
    EXPECT_EQ(beastExpToNextLevel(14), 195490);
    EXPECT_EQ(beastExpToNextLevel(15), 0);
    const HolyBeastRow& beast = meskar_holyBeast.holy.at(5001);
    // A skill is found at the level where it is unlocked, so 4 has none. skillAfter looks strictly
    // above its argument: from 10 it gives the one at 15.
    EXPECT_EQ(beast.skillAt(4), nullptr);
    EXPECT_EQ(beast.skillAt(10)->skillId, 7482);
    EXPECT_EQ(beast.skillAfter(10)->level, 15);
}

TEST_F(TableRules, SecretAreaChestsAndResets) {
    using enum SecretArea;
    // For the first chest the last argument decides between a key and 20 diamonds. For the ninth
    // it makes no such difference: 100 diamonds are asked although it is true.
    EXPECT_TRUE(bossChestCost(Daily, 1, true).takesKey);
    EXPECT_EQ(bossChestCost(Daily, 1, false).diamonds, 20);
    EXPECT_EQ(bossChestCost(Daily, 9, true).diamonds, 100);
    // A price of 0 is a free reset, while nullopt means that no reset is to be had; a caller must
    // keep the two apart.
    EXPECT_EQ(secretAreaResetPrice(Daily, 1, 3), 0);
    EXPECT_EQ(secretAreaResetPrice(Daily, 0, 2), 300);
    EXPECT_EQ(secretAreaResetPrice(Daily, 0, 3), std::nullopt);
    // Drops go by bands of floors: 30 and 37 share one, and 29 still belongs to the band before.
    EXPECT_EQ(secretChestDrop(Abyss, 37), secretChestDrop(Abyss, 30));
    EXPECT_NE(secretChestDrop(Abyss, 29), secretChestDrop(Abyss, 30));
}

TEST_F(TableRules, AGuildLevelOrPostWithoutARowHasNothing) {
    EXPECT_EQ(guildLevelRule(1).needContribution, 2000);
    // A level beyond the table gives a rule full of zeros instead of a null, so callers can read
    // its fields without a check.
    EXPECT_EQ(guildLevelRule(11).needContribution, 0);
    EXPECT_EQ(guildLevelRule(11).maxNum, 0);
    EXPECT_EQ(guildPost(0).postName, "成员");
    EXPECT_EQ(guildPost(3).noticeModify, 0);
}

TEST_F(TableRules, OpponentsAreRatedByAnyPowerRatio) {
    struct Case {
        int64_t opponent, own;
        int star, winReward;
    };
    // The star follows the opponent's power as a percentage of one's own, not rounded up: 99 of
    // 200 is 49.5 and stays below the band at 50, and 189 of 200 is 94.5 and stays below 95. With
    // own power 0 there is no ratio and no star. Two negatives make a positive ratio, so -500
    // against -3 reaches the top band, while 500 against -3 falls below all bands.
    for (const Case& c : {Case{49, 100, 1, 18},
                          {50, 100, 2, 20},
                          {95, 100, 5, 30},
                          {2'000'000'000, 1, 5, 30},
                          {99, 200, 1, 18},
                          {189, 200, 4, 26},
                          {190, 200, 5, 30},
                          {600, 200, 5, 30},
                          {1, 0, 0, 0},
                          {0, 0, 0, 0},
                          {500, -3, 0, 0},
                          {-500, -3, 5, 30},
                          // The open top band ends where the table's empty bound does.
                          {9'999'999'999'999, 1, 5, 30},
                          {10'000'000'000'000, 1, 0, 0}}) {
        const OpponentRating rating = rateOpponent(c.opponent, c.own);
        EXPECT_EQ(rating.star, c.star) << c.opponent << " against " << c.own;
        EXPECT_EQ(rating.winReward, c.winReward);
    }
}

TEST_F(TableRules, RankBandsMayBeOpenEnded) {
    EXPECT_EQ(meskar_heroRank.rewardOf(16).goldReward, 51624);
    // Rank 90000 is answered by a band without an upper end. The titles do end: 501 gets -1,
    // meaning none.
    EXPECT_EQ(meskar_heroRank.rewardOf(90000).goldReward, 51623);
    EXPECT_EQ(meskar_duel.titleOf(5, 50), 7);
    EXPECT_EQ(meskar_duel.titleOf(501, 50), -1);
}

TEST_F(TableRules, BossLifeOutgrows32Bits) {
    const auto& monsters = meskar_monster.monstergroup.at(39015).battleMonster;
    // Subtracting the life at 0 cancels the base life and leaves what the 1000 adds.
    const int64_t gain = invasionBossLife(5, 3, 1000) - invasionBossLife(5, 3, 0);
    // One monster alone adds 60,000,000,000, far beyond the 2,147,483,647 of a signed 32-bit
    // integer. std::ssize keeps the product signed, like the gain it is compared with.
    EXPECT_EQ(gain, std::ssize(monsters) * 60'000'000'000);
    EXPECT_EQ(invasionBossLife(5, 4, 1000), 0);
}

} // namespace
