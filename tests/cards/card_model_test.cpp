/*
 * Checks the card model: owned cards, items, teams, equipment and skills, and the lookups that
 * read them with the static tables. The state is global, so the fixture resets it around each test
 * and offers helpers that put cards, equipment and teams into it. Changes come in through the
 * protocol handlers or these helpers, and the tests then read them back through the lookup
 * functions. Expected values are mostly worked out from the tables themselves, so they follow the
 * data when it changes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/format.h"
#include "cards/card_messages.h"
#include "cards/card_sale.h"
#include "core/network.h"
#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "data/row_search.h"
#include "data/static_data.h"
#include "data/tables/card.h"
#include "data/tables/cardlv.h"
#include "data/tables/fetter.h"
#include "data/tables/resconf/item.h"
#include "data/tables/resconf/skill.h"
#include "data/tables/skill.h"
#include "model/cards/card_lookups.h"
#include "model/cards/card_sort.h"
#include "model/cards/fetters.h"
#include "model/cards/item_store.h"
#include "model/cards/skill_texts.h"
#include "model/cards/team_roster.h"
#include "model/equipment/equip_lookups.h"
#include "model/equipment/equip_records.h"
#include "protocol/messages/cards.h"

namespace {

using Ids = std::vector<int>;
using Stacks = std::vector<ItemStack>;

// Sets up tables, state and message handlers for each test. The helpers write straight into the
// global model, so a test builds its cards before it fields them or lets them wear anything.
class CardModel : public testing::Test {
protected:
    CardModel() {
        // The tables come first, since the state and the handlers set up after them belong to a
        // model that reads its rows from there.
        loadTables();
        resetGameState();
        initCardMessages();
    }
    // The model outlives the fixture, so cards and teams left here would show up in the next test.
    ~CardModel() override { resetGameState(); }

    // Runs the handler registered for the reply at once, with no connection involved, so its
    // effects can be checked on the next line.
    template <class Reply>
    static void receive(const Reply& reply) {
        QZProtGetHandler(Reply::protId)(reply);
    }

    // Builds a card in the server's text form. The fields are template id, dynamic id, level,
    // experience, skill level, lock, skill experience, life and attack, so the card starts with
    // skill level 1, life 500 and attack 80. Using a dynamic id again replaces that card.
    static void own(int dynamicId, int TMId, int level = 1, bool locked = false) {
        getRoleCard(formatText("%d_%d_%d_0_1_%d_0_500_80", TMId, dynamicId, level, locked ? 1 : 0));
    }

    static void wear(int cardId, int equipId, int wearPos, int TMId = EquipExtendRow::fallbackId) {
        (*equipArray_equipCaches)[equipId] = {TMId, equipId, cardId, wearPos};
        // The link is kept on both sides: the equipment's record names its card, and the card gets
        // the equipment's id. The record goes in first because this call passes on nothing but the
        // two ids.
        QZCardDataInsertCardEquip(cardId, equipId);
    }

    // Replaces the whole team of that order. The first id becomes the leader, so the list must not
    // be empty, and members take positions from 1 in the order given.
    static void field(int order, const Ids& dynamicIds) {
        ProtTeam& team = (*data_team_Info)[order] = {.leader = dynamicIds.front()};
        for (const int dynamicId : dynamicIds)
            team.teamMemberList.push_back({static_cast<int>(team.teamMemberList.size()) + 1, dynamicId});
        // Runs once the member list is complete, so that it works on the whole team.
        card_team_dataFunc::compareCard();
    }

    // The pair of card and star must exist, as the result is used without a check.
    static int templateOf(int baseCard, int star) { return meskar_cardlv.findTemplate(baseCard, star)->id; }
    // The card with the lowest star limit, at star 1, which serves as the most common card.
    static int troop() { return templateOf(std::ranges::min(meskar_card.card, {}, &CardRow::starLimit).id, 1); }
    // A card whose limit reaches 8 has templates at both 7 and 8 stars, so hero() and hero(8) are
    // the same card at different stars.
    static int hero(int star = 7) {
        return templateOf(firstRowWhere(meskar_card.card, [](const CardRow& row) { return row.starLimit >= 8; })->id,
                          star);
    }
    // Takes a plain function pointer, so the condition cannot capture anything, and at least one
    // row must match.
    static const ItemRow& itemWhere(bool (*isWanted)(const ItemRow&)) {
        return *firstRowWhere(meskar_item.item, isWanted);
    }
    // An experience pill that is listed in the bag, where it is split into stacks of maxStack.
    static const ItemRow& pill() {
        return itemWhere([](const ItemRow& row) { return row.type == ItemType::expPill && row.isBag == 1; });
    }

    // Reduces entries to their dynamic ids, so that a whole order can be compared in one line.
    // Item stacks have no card id and appear as -1, -2 and so on.
    static Ids idsOf(const std::vector<CardEntry>& entries) {
        Ids ids;
        std::ranges::transform(entries, std::back_inserter(ids), &CardEntry::dID);
        return ids;
    }
};

TEST_F(CardModel, AppliesASeriesWhenItIsCompleteEvenIfItsLastChunkIsEmpty) {
    // The chunk breaks off inside a number: "5_4" here and "0_2" at the start of the next good
    // chunk join to level 5 and experience 40. Chunks must therefore be joined before they are
    // split into records.
    receive(RoleCardsReply{.cardStr = "10001_7_1_0_1_0_0_500_80|10002_8_5_4", .batchCount = 3});
    // A refused reply neither adds its text nor counts: after it and one more good chunk the
    // series of three is still waiting.
    receive(RoleCardsReply{.result = 1, .cardStr = "refused", .batchCount = 3});
    // Besides the rest of card 8, this brings a record with too few fields, one with nine fields
    // that are not numbers, and an empty one at the end. All of these are dropped, which leaves
    // two cards.
    receive(RoleCardsReply{.cardStr = "0_2_1_30_900_120|10003_9_1|a_b_c_d_e_f_g_h_i|", .batchCount = 3});
    EXPECT_TRUE(data_role_card->empty());
    receive(RoleCardsReply{.batchCount = 3});

    EXPECT_EQ(data_role_card->size(), 2u);
    const RoleCard card = QZGetCardByDynamicId(8);
    EXPECT_EQ((Ids{card.id, card.level, card.exp, card.skillLevel, card.isLock, card.skillExp, card.hp, card.atk}),
              (Ids{10002, 5, 40, 2, 1, 30, 900, 120}));

    // A complete series stands for the full collection, so an empty one clears it.
    receive(RoleCardsReply{.batchCount = 1});
    EXPECT_TRUE(data_role_card->empty());
}

TEST_F(CardModel, AReplacedCardKeepsItsTeamAndWhatItWears) {
    own(7, hero());
    field(2, {7});
    wear(7, 70, EquipPart::weapon);
    wear(7, 71, EquipPart::pet);
    // The same dynamic id comes back with another template, as happens when a card rises a star.
    // Team and equipment hang on the dynamic id and must survive.
    own(7, hero(8));
    EXPECT_EQ(QZRoleCardIsTeamOrder(7), 2);
    // Two pieces are worn but only one is counted here, while the team's figure below adds the
    // capacity of both.
    EXPECT_EQ(QZGetCardCharWearingEquipNum(7), 1);
    EXPECT_EQ(QZGetTeamNowControl(2),
              QZGetCardDataCapacity(hero(8)) + 2 * QZGetCardEquipCapacity(EquipExtendRow::fallbackId));

    // Nothing is worn on the head, so this must leave the weapon where it is.
    QZCardDataDeleteEquipOnWearPos(7, EquipPart::head);
    EXPECT_EQ(QZGetCardDataEquipByWearpos(7, EquipPart::weapon).equipId, 70);
    QZCardDataDeleteEquipOnWearPos(7, EquipPart::weapon);
    EXPECT_EQ(QZGetCardDataEquipByWearpos(7, EquipPart::weapon).equipId, -1);
    // Taking a piece off also clears the card in the equipment's own record; otherwise it would
    // still seem to be worn.
    EXPECT_EQ(QZEquipCacheGetEquip(70)->roleCardDynamicId, 0);

    // The list holds a word that is no number, an owned card, a card that is not owned and an
    // empty end. Only card 7 has anything to remove, and its team's figure falls to 0.
    receive(RoleCardsRemovedPush{.cardDynamicIdStr = "x|7|8|"});
    EXPECT_FALSE(QZGetRoleCardLevel(7));
    EXPECT_EQ(QZGetTeamNowControl(2), 0);
}

TEST_F(CardModel, ALockFlagChangesWithTheCardsPushAndNotWithTheReply) {
    own(7, troop());
    // Sends the request and changes nothing locally. The reply alone leaves the flag as it was,
    // because the new state arrives as a card record.
    QZCardProtect(7);
    receive(LockCardReply{});
    EXPECT_EQ(QZGetRoleCardLockState(7), false);

    QZCardProtect(7);
    // The sixth field, the lock, is 1 in this record. The push comes before the reply, so the flag
    // is already right when the reply is handled.
    receive(RoleCardsAddedPush{.cardStr = formatText("%d_7_1_0_1_1_0_500_80", troop())});
    receive(LockCardReply{});
    EXPECT_EQ(QZGetRoleCardLockState(7), true);
}

TEST_F(CardModel, ItemCountsFollowThePushes) {
    receive(ItemsReply{.cardStr = "2012_1|2013_4|2014_0", .batchCount = 1});
    // The push carries differences, not totals: 2013 goes from 4 to 4 + 2 = 6, and 2012 falls from
    // 1 to 0 and is removed. 2011 is new and goes to the end, while changes of -2 and 0 create no
    // stack.
    receive(ItemCountsPush{.cardStr = "2011_3|2012_-1|2013_2|2099_-2|2098_0|"});
    // 2014 keeps its count of 0 because the push does not name it; an untouched empty stack is not
    // cleared away.
    EXPECT_EQ(*data_item_card, (Stacks{{2013, 6}, {2014, 0}, {2011, 3}}));
}

TEST_F(CardModel, TheBagHasAnEntryPerCardAndStartedStack) {
    // An item that the bag does not list, to show which of the counts below include it.
    const ItemRow& loose =
        itemWhere([](const ItemRow& row) { return row.isBag == 0 && row.type != ItemType::expPill; });
    own(1, troop());
    own(2, hero());
    modifyItemCardData(loose.id, 2);
    // Two full stacks and one pill over, so the pills take three entries.
    modifyItemCardData(pill().id, 2 * pill().maxStack + 1);

    const std::vector<CardEntry> entries = QZInitCardDataEx();
    // Cards come first, then the stacks with ids counted down from -1. The loose item has no
    // entry.
    EXPECT_EQ(idsOf(entries), (Ids{1, 2, -1, -2, -3}));
    EXPECT_EQ(entries[3].count, pill().maxStack);
    EXPECT_EQ(entries[4].count, 1);
    EXPECT_EQ(QZGetCardBagCardsCount(), 5);
    // This list has one entry per unit instead of per stack, and it includes the loose items: 2
    // cards, 2 loose items and all the pills.
    EXPECT_EQ(std::ssize(QZInitCardData()), 2 + 2 + 2 * pill().maxStack + 1);
    // Of the two cards only one may be swallowed, and the loose items are left out, but each pill
    // counts singly.
    EXPECT_EQ(std::ssize(QZSelectJugeSwallowCard()), 1 + 2 * pill().maxStack + 1);
}

TEST_F(CardModel, EachOrderRanksTheSameBagItsOwnWay) {
    own(1, troop(), 1);
    own(2, troop(), 2);
    // The only card at its level limit, which is what sends it behind the other cards in the rise
    // order although it has the most stars.
    own(3, hero(8), QZGetCardDataLevelLimit(hero(8)));
    own(4, hero(), 1);
    own(5, troop(), 1);
    // Card 5 equals card 1 except that it is in a team. It therefore leads the list and rise
    // orders, and comes after the other troops when cards are picked automatically.
    field(1, {5});
    modifyItemCardData(pill().id, 1);

    const std::pair<CardOrder, Ids> cases[] = {{QZCardListSort, {5, 3, 4, 2, 1, -1}},
                                               {QZCardSellSort, {1, 5, 2, 4, 3, -1}},
                                               {QZCardRiseSort, {5, 4, 2, 1, 3, -1}},
                                               {QZSortAutoSelect, {1, 2, 5, 4, 3, -1}}};
    for (const auto& [order, expected] : cases) {
        // Each order starts from a fresh bag, so that no result depends on how the one before left
        // the entries.
        std::vector<CardEntry> entries = QZInitCardDataEx();
        sortCards(entries, order);
        EXPECT_EQ(idsOf(entries), expected);
        // Besides the ids, this checks that the order agrees with itself when neighbouring entries
        // are compared.
        EXPECT_TRUE(std::ranges::is_sorted(entries, order));
    }
}

TEST_F(CardModel, TheSaleTicksByPageAndSumsItemsByTemplate) {
    for (int dynamicId = 1; dynamicId <= CellNumber + 1; ++dynamicId)
        own(dynamicId, troop());
    // The ids from 30 on lie clear of the troops numbered 1 to CellNumber + 1, so no card replaces
    // another.
    own(30, hero());
    own(31, troop(), 1, true);
    own(32, troop());
    field(1, {32});
    modifyItemCardData(pill().id, pill().maxStack + 1);
    CardSale sale;
    sale.restock();
    // The listed entries are the CellNumber + 1 troops, one hero and two stacks of pills. The
    // locked card and the one in a team are left out.
    ASSERT_EQ(sale.entries().size(), CellNumber + 4u);

    sale.selectCommonCards(1);
    // The second page also holds the hero and the pills, but only its one troop is ticked, which
    // gives CellNumber + 1 units in all.
    sale.selectCommonCards(2);
    EXPECT_EQ(sale.totals().units, CellNumber + 1);
    sale.deselectPage(1);
    // Positions count from 0 with the troops and the hero in front, so these two calls tick the
    // two stacks of pills.
    sale.toggle(CellNumber + 2);
    sale.toggle(CellNumber + 3);
    // With the first page unticked, card 21 is the only card left in the request.
    EXPECT_EQ(sale.request().roleCardStr, "21|");
    EXPECT_TRUE(sale.QZGetCardFlag(21));
    EXPECT_FALSE(sale.QZGetCardFlag(1)) << "its page was unticked";
    EXPECT_FALSE(sale.QZGetCardFlag(31)) << "a locked card is not listed";
    // Both stacks share a template and are sent as one record with their sum, maxStack + 1.
    EXPECT_EQ(sale.request().funcCardStr, formatText("%d_%d|", pill().id, pill().maxStack + 1));
    EXPECT_EQ(sale.totals().silver, QZGetCardDataPrice(troop()) + pill().sell * (pill().maxStack + 1));
}

TEST_F(CardModel, AFetterHoldsOnlyInOneTeamAtSevenStars) {
    const FetterRow& fetter =
        *firstRowWhere(meskar_fetter.fetterNew, [](const FetterRow& row) { return row.pair.size() == 2; });
    // Looks up the fetter's line for card 1 by name. The line must be there whether or not the
    // fetter holds, since the result is used unchecked.
    const auto holds = [&] {
        const std::vector<FetterLine> lines = QZGetCardFetterDesc(1);
        return std::ranges::find(lines, fetter.name, &FetterLine::name)->isFetter;
    };
    own(1, templateOf(fetter.pair[0], 7));
    own(2, templateOf(fetter.pair[1], 7));
    // Owning both cards is not enough, and neither is having them in two different teams, as
    // checked next.
    EXPECT_FALSE(holds());
    field(1, {1});
    field(2, {2});
    EXPECT_FALSE(holds());
    // Card 2 has to leave its old team first, or it would stand in two teams at once.
    data_team_Info->erase(2);
    field(1, {1, 2});
    EXPECT_TRUE(holds());
    // Replaces card 2 by its six-star form. It keeps its place in the team, so the star alone ends
    // the fetter.
    own(2, templateOf(fetter.pair[1], 6));
    EXPECT_FALSE(holds());
}

TEST_F(CardModel, SkillTextsFollowTheSkillLevel) {
    // Percentages are cut off, not rounded: 0.29 * 100 comes to slightly less than 29 in floating
    // point and shows as 28.
    EXPECT_EQ(shownPercent(0.29), 28);
    // One effect and a coefficient other than 0 are needed, so that the text has a single chance
    // to show and changes with the level.
    const SkillRow& skill = *firstRowWhere(meskar_skill.skill, [](const SkillRow& row) {
        return row.Type == SkillType::Cast && row.effect.size() == 1 && row.upCoeffcient != 0;
    });
    // Each row gives a level, the turns saved on the cooldown and the turns saved before the first
    // use. The cooldown is one turn shorter from level 5, the first use one turn earlier from
    // level 10.
    const int turnsSaved[][3] = {{4, 0, 0}, {5, 1, 0}, {9, 1, 0}, {10, 1, 1}};
    for (const auto& [lv, cooldown, first] : turnsSaved)
        EXPECT_EQ(QZGetSkillInfoById(skill.id, lv),
                  formatText("%d回合冷却，第%d回合释放", skill.coldtime - cooldown, skill.first - first));
    EXPECT_NE(QZGetSkillDesc(skill.id, 1), QZGetSkillDesc(skill.id, 2));
    EXPECT_NE(
        QZGetSkillDesc(skill.id, 1).back().find(formatText("，有%d%%概率出现", shownPercent(skill.probability[0]))),
        std::string::npos);
}

TEST_F(CardModel, EquipmentGrowsByLevelAndExperience) {
    const int TMId = EquipExtendRow::fallbackId;
    // Card 0 and position 0 mean that nobody wears the piece; it is only in the cache.
    wear(0, 70, 0);
    // Growth is linear from level 1, so level 5 adds 5 - 1 = 4 times the coefficient.
    EXPECT_EQ(QZGetCardDataEquipMainAttrNameAndValue(70, true, 5).at(0).value,
              QZGetCardDataEquipMainAttrNameAndValue(70).at(0).value +
                  4 * QZGetCardDataEquipExtend(TMId).coeffcient[0].value);
    // One point short of the step stays on level 1 with step - 1 points, while the exact step
    // gives level 2 with none left over.
    const int step = QZGetCardDataEquipNextLvExp(1);
    EXPECT_EQ(QZGetCardDataEquipUpgradedInfoOnAddExp(70, step - 1), (EquipProgress{1, step - 1}));
    EXPECT_EQ(QZGetCardDataEquipUpgradedInfoOnAddExp(70, step), (EquipProgress{2, 0}));
    // One point more than the top level needs is dropped; the piece ends at its limit with
    // experience 0.
    EXPECT_EQ(QZGetCardDataEquipUpgradedInfoOnAddExp(70, QZGetCardDataEquipToMaxLvNeedExp(70) + 1),
              (EquipProgress{QZGetCardDataMaxLimitLv(TMId), 0}));
}

TEST_F(CardModel, WhatIsMissingGivesNeutralValues) {
    // The top of the id range for role cards, which the checks below treat as an id without a row.
    constexpr int unknownCard = role_card_max_id;
    // A card that is not owned still gives a complete record with template 10001, so callers get
    // something they can read but cannot tell from this id that the card is missing.
    EXPECT_EQ(QZGetCardByDynamicId(99).id, 10001);
    EXPECT_EQ(QZGetCardSkillUpToDesLv(99, 5000), 0);
    EXPECT_EQ(QZGetCardDataEquipByWearpos(99, EquipPart::head).TMId, -1);
    EXPECT_EQ(QZGetCardDataEquipCanGetExp(99), 0);
    EXPECT_TRUE(QZGetCardFetterDesc(99).empty());
    EXPECT_EQ(QZGetCardByIndex(0).id, 1);
    EXPECT_TRUE(QZGetCanUpRiseTable().empty());
    EXPECT_TRUE(QZGetSkillDescTable(unknownCard, 1).empty());
    EXPECT_EQ(QZGetCardDataCampPicPath(unknownCard), "newRes/ui/vocation_104.png");
    EXPECT_EQ(QZGetCardEvaluateRes(unknownCard), "newRes/uiWord/C.png");
    EXPECT_EQ(QZGetCardDataDesc(equip_card_max_id), "描述NIL");
    EXPECT_EQ(QZGetItemCardDataName(item_card_max_id + 1), "0");
    EXPECT_EQ(QZGetItemCardDataSource(item_card_max_id + 1), "0");
}

TEST_F(CardModel, EachLookupFallsBackToItsOwnValue) {
    constexpr int card = role_card_max_id;
    // Steps down from the top of the range to the first id without a row, as the top itself may be
    // in use.
    int item = item_card_max_id;
    while (meskar_item.item.find(item))
        --item;
    const int shipped = meskar_item.item.begin()->id;
    // The name goes into the failure message, since the two numbers alone would not tell which
    // lookup is wrong.
    const struct {
        const char* lookup;
        int got, fallBack;
    } cases[] = {
        {"card index", QZGetCardIndex(card), 0},
        {"card star", QZGetCardDataStar(card), 1},
        {"card quality", QZGetCardDataQuality(card), 1},
        {"card star limit", QZGetCardDataStarLimit(card), 1},
        {"card camp", QZGetCardDataCamp(card), 101},
        {"card class", QZGetCardDataClass(card), 202},
        {"card gender", QZGetCardDataGender(card), 1},
        {"card type", QZGetCardDataType(card), 1},
        {"card price", QZGetCardDataPrice(card), 0},
        {"base life", QZGetCardDataBaseHp(card), 0},
        {"base attack", QZGetCardDataBaseAt(card), 0},
        {"life coefficient", static_cast<int>(QZGetCardDataHpCoeffcient(card)), 0},
        {"attack coefficient", static_cast<int>(QZGetCardDataAtCoefficient(card)), 0},
        {"skills", static_cast<int>(QZGetCardSkillIdTable(card).size()), 0},
        {"monster's extension", QZGetCardMonsterCardExtendId(monster_card_max_id), 11621},
        {"item star", QZGetCardDataStar(item), 0},
        {"item quality", QZGetCardDataQuality(item), 1},
        {"item price", QZGetCardDataPrice(item), 0},
        {"shipped item's star limit", QZGetCardDataStarLimit(shipped), 1},
        {"shipped item's camp", QZGetCardDataCamp(shipped), 101},
        {"shipped item's class", QZGetCardDataClass(shipped), 202},
        {"item effect", QZGetItemCardDataEffect(item), 0},
        {"item effect type", QZGetItemCardDataEffectType(item), 1},
        {"item type", QZGetItemType(item), 1},
        {"item row quality", QZGetItemCardDataQuality(item), 1},
        {"item row price", QZGetItemCardDataPrice(item), 0},
        {"item row star", QZGetItemCardDataStar(item), 0},
        {"missing skill's row", QZGetSkillDB(7000).id, 7001},
        {"missing skill's value", static_cast<int>(QZGetSkillValue(7000, 3)), 0},
        {"skill level cap", QZGetSkillLimit(), 10},
        {"experience to level 1", QZGetCardDataExp(1), 0},
        {"level of no experience", QZGetCardLvByExp(0), 1},
        {"base level of star 1", QZGetCardDataBaseLv(troop()), 0},
        {"skill experience below level 1", QZGetCardSkillUpExp(0), QZGetCardSkillUpExp(1)},
    };
    for (const auto& each : cases)
        EXPECT_EQ(each.got, each.fallBack) << each.lookup;
    // The joined text is empty only if each of the five texts is, so one check covers them all.
    EXPECT_EQ(QZGetRoleCardDesc(card) + QZGetCardSource(card) + QZGetCardSkillName(card) +
                  QZGetCardPassiveSkillName(card) + QZGetItemCardDataDesc(item),
              "");
    EXPECT_FALSE(QZGetItemCardTextImage(item));
    EXPECT_EQ(QZGetCardGender(card), "男");
    EXPECT_EQ(QZGetCardClassStr(card), "神谋");
    EXPECT_FALSE(QZGetCardCampStr(card).empty());
    // The lower bounds belong to their ranges, and the first monster id and first equipment id
    // already lie outside the ranges tested here.
    EXPECT_TRUE(QZIsRoleCard(role_card_min_id) && QZIsItemCard(item_card_min_id));
    EXPECT_FALSE(QZIsRoleCard(monster_card_min_id) || QZIsItemCard(equip_card_min_id));
    EXPECT_EQ(QZGetCardType(equip_card_min_id), CardType::other);
}

TEST_F(CardModel, EveryLookupOfTheCardsAnswersFromItsRowOrItsFallback) {
    constexpr int unknownCard = role_card_max_id;
    constexpr int unknownEquip = equip_card_max_id;
    constexpr int unknownSkill = card_skill_max_id + 1;

    const CardExtendRow* famous =
        firstRowWhere(meskar_cardlv.cardextend, [](const CardExtendRow& row) { return QZGetCardRecommend(row.id); });
    // Finds a card that is not recommended and whose star meets the condition, so that only the
    // star can decide between two such cards.
    const auto plainOfStar = [](auto isWanted) {
        return firstRowWhere(meskar_cardlv.cardextend, [&](const CardExtendRow& row) {
            return !QZGetCardRecommend(row.id) && isWanted(QZGetCardDataStar(row.id));
        });
    };
    const CardExtendRow* low = plainOfStar([](int star) { return star == 1; });
    const CardExtendRow* high = plainOfStar([](int star) { return star > 1; });
    // The three pointers are used without checks from here on.
    ASSERT_TRUE(famous && low && high);
    EXPECT_FALSE(QZGetCardRecommend(unknownCard));
    EXPECT_EQ(QZGetCardEvaluateLevel(unknownCard), 1);
    EXPECT_EQ(QZGetItemResource(item_card_max_id + 1).id, ItemLook::fallbackId);
    std::vector<CardEntry> swallowed(3);
    // Put in the reverse of the expected order, so the sort has to move them for the test to pass.
    swallowed[0].id = high->id;
    swallowed[1].id = low->id;
    swallowed[2].id = famous->id;
    sortCards(swallowed, QZSortAutoSwallo);
    EXPECT_EQ(swallowed[0].id, famous->id) << "a famous card first, then the lower star";
    EXPECT_EQ(swallowed[1].id, low->id);

    // Needs a row with at least one property, as the checks below take the first one.
    const FetterRow* withBonus =
        firstRowWhere(meskar_fetter.fetterNew, [](const FetterRow& row) { return !row.property.empty(); });
    ASSERT_NE(withBonus, nullptr);
    const FetterRow& fetter = *withBonus;
    EXPECT_EQ(QZGetFetterNew(-1).id, 1);
    EXPECT_EQ(QZGetCardFetterName(fetter.id), fetter.name);
    EXPECT_DOUBLE_EQ(QZGetCardFetterAttrValue(fetter.id), QZGetFetterNewProperty(fetter.id).front().fraction);
    const FetterAttribute first = QZGetCardFetterAttr(fetter.id).front();
    EXPECT_NE(QZGetCardFetterContent(fetter.id).find(
                  formatText("同时上阵，%s提高%d%%", first.name, shownPercent(first.value))),
              std::string::npos);
    // This template is asked about without being owned or fielded, so each fetter of its group
    // gets a line but none of them holds.
    const int member = templateOf(fetter.pair.front(), 1);
    const std::vector<FetterLine> lines = QZGetCardFetterDescBy(member);
    EXPECT_EQ(lines.size(), QZGetFetterGroup(member).size());
    EXPECT_TRUE(std::ranges::none_of(lines, &FetterLine::isFetter));

    EXPECT_EQ(QZGetCardDataEquipName(unknownEquip), "名字NIL");
    EXPECT_EQ(QZGetCardDataEquipDesc(unknownEquip), "描述NIL");
    // These three lookups have the same signature and the same fallback of 1.
    for (const auto lookup : {QZGetCardDataEquipWearPart, QZGetCardDataEquipLimitLv, QZGetCardDataEquipPotential})
        EXPECT_EQ(lookup(unknownEquip), 1);
    EXPECT_EQ(QZGetCardDataEquipSuitId(unknownEquip), QZGetCardDataEquipBase(EquipExtendRow::fallbackId).suit);
    // The argument false leaves the names out, and the attribute id is given as text instead.
    for (const EquipAttribute& main :
         QZGetCardDataEquipMainAttrNameAndValueOnTMId(EquipExtendRow::fallbackId, false, 1))
        EXPECT_EQ(main.name, std::to_string(main.id)) << "without names, the attribute ids";
    for (const EquipAttribute& extra : QZGetCardDataEquipAdditionAttrNameAndValue(EquipExtendRow::fallbackId))
        EXPECT_NE(extra.name, QZGetAtrributeName(0)) << "an attribute 0 ends the list";

    EXPECT_EQ(QZGetSkillRes(unknownSkill).id, SkillLook::fallbackId);
    EXPECT_TRUE(QZGetSkillEffect(unknownSkill).empty());
    EXPECT_TRUE(QZGetSkillEffectProbability(unknownSkill).empty());
    EXPECT_EQ(QZGetSkillEffectValue(0), 0);
    EXPECT_EQ(QZGetBuffDes(0), "");
    EXPECT_EQ(QZGetSkillStatusDes(unknownSkill), "");
    // The skill must have effects and a text: the check below reads the text's last line.
    const SkillRow* withEffects = firstRowWhere(meskar_skill.skill, [](const SkillRow& row) {
        return row.Type == SkillType::Passive && !row.effect.empty() && !QZGetSkillDesc(row.id, 1).empty();
    });
    ASSERT_NE(withEffects, nullptr);
    const SkillRow& passive = *withEffects;
    // Searching for an empty text would find it at position 0, so this also fails if the skill has
    // no status text at all.
    EXPECT_EQ(QZGetSkillDesc(passive.id, 1).back().find(QZGetSkillStatusDes(passive.id)), std::string::npos)
        << "a passive skill carries no clause";
    const auto isDescribedPassive = [](int id) {
        return QZGetSkillDB(id).Type == SkillType::Passive && !QZGetSkillDesc(id, 1).empty();
    };
    const CardExtendRow* bearer = firstRowWhere(meskar_cardlv.cardextend, [&](const CardExtendRow& row) {
        return std::ranges::any_of(QZGetCardSkillIdTable(row.id), isDescribedPassive);
    });
    ASSERT_NE(bearer, nullptr);
    const std::vector<int> skills = QZGetCardSkillIdTable(bearer->id);
    // The first described passive in the card's own skill order, which must also be the first in
    // the table of passive texts.
    const int itsPassive = *std::ranges::find_if(skills, isDescribedPassive);
    EXPECT_EQ(QZGetBeSkilledDescTable(bearer->id, 1).front(), QZGetSkillDesc(itsPassive, 1).front());
    EXPECT_FALSE(QZGetGernalSkillDescTable(bearer->id, 1).empty());
}

TEST_F(CardModel, APassiveSkillAddsItsShareOfTheBareFigures) {
    // The bonus must be above 0 at level 10 and skill level 3, the values that the card below is
    // given.
    const auto withPassive = [](const CardExtendRow& row) { return QZGetCardSelfHpAddDis(row.id, 10, 3) > 0; };
    const CardExtendRow& hardy = *firstRowWhere(meskar_cardlv.cardextend, withPassive);
    getRoleCard(formatText("%d_5_10_0_3_0_0_500_80", hardy.id));
    // The expected life comes from template and level plus the bonus; the 500 in the record has no
    // part in it.
    EXPECT_EQ(QZGetCardSelfHpAdd(5), QZGetCardDataHp(hardy.id, 10) + QZGetCardSelfHpAddDis(hardy.id, 10, 3));
    // The same card at a higher skill level gains more, so the bonus does depend on that level.
    EXPECT_GT(QZGetCardSelfHpAddDis(hardy.id, 10, 3), QZGetCardSelfHpAddDis(hardy.id, 10, 1));
    EXPECT_EQ(QZGetCardSelfAtAddDis(hardy.id, 10, 3), QZGetCardSkillAtAdd(hardy.id, 10, 3));
}

} // namespace
