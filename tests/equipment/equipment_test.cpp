/*
 * Tests the equipment features from both ends: the client's cache and screens on one side, and the
 * simulated server that answers them on the other. Tests change the server's player through edit,
 * act through cache functions, screen scripts or raw messages, and let the replies and pushes
 * update the cache. Several then call expectCacheMatchesServer, which fails if the two sides have
 * drifted apart. Some stall the server or call a message handler directly, to control when a reply
 * arrives and what it says.
 */
#include <algorithm>
#include <tuple>

#include "cards/cards.h"
#include "core/features.h"
#include "core/network.h"
#include "core/player.h"
#include "core/scenes.h"
#include "data/card_formulas.h"
#include "data/equip_formulas.h"
#include "data/errcode.h"
#include "equipment/equip_detail.h"
#include "equipment/equip_entry.h"
#include "equipment/equip_frame.h"
#include "equipment/equip_lists.h"
#include "equipment/equip_messages.h"
#include "equipment/equip_suits.h"
#include "equipment/pet_popup.h"
#include "equipment/pets/pet_state.h"
#include "equipment/rank_up.h"
#include "equipment/rank_up_screen.h"
#include "equipment/sale_screen.h"
#include "equipment/strengthening.h"
#include "growth/upgrade_animation.h"
#include "host/bridge/layers.h"
#include "model/cards/card_store.h"
#include "model/cards/team_roster.h"
#include "model/equipment/equip_cache.h"
#include "model/equipment/equip_lookups.h"
#include "protocol/messages/error.h"
#include "server/frame/context.h"
#include "server/model/economy.h"
#include "support/veteran_test.h"

namespace {

// These are template ids. Requests need the dynamicId of a single piece, which piece() finds from
// the template.
constexpr int militiaCap = 3001;
constexpr int militiaBlade = 3011;
constexpr int tigerHelmet = 3041;
constexpr int tigerAxe = 3051;
constexpr int peerlessCrown = 3161;
constexpr int peerlessBell = 3181;
constexpr int firstPet = 5001;

using Ids = std::vector<int>;

// The fixture adds shortcuts for finding, wearing and comparing pieces to the veteran player's
// game.
class Equipment : public VeteranTest {
protected:
    Equipment() : VeteranTest("equipment") {}

    // The base class is constructed before this member, so the game is already there when the team
    // is read. value() throws if there is no such card, and the test then fails before its body
    // runs.
    const int hero = QZGetTeamCardHeaderDynamicId(1).value();

    // Returns a copy of the first piece with that template. The copy does not follow later
    // changes, so tests call this again after a reply to read the new level or wearer.
    static ProtEquip piece(int TMId) {
        const std::vector<ProtEquip> all = QZGetEquipDataTable();
        const auto found = std::ranges::find(all, TMId, &ProtEquip::TMId);
        return found != all.end() ? *found : throw std::runtime_error("no such piece");
    }

    // The result is sorted, so expectations list templates in ascending order whatever order the
    // pieces were put on in.
    static Ids templatesWornBy(int card) {
        Ids templates;
        for (const WornEquip& worn : QZGetHasWearEquip(card))
            templates.push_back(worn.TMId);
        std::ranges::sort(templates);
        return templates;
    }

    // Picks the card with the fewest stars, the first one on a tie. The player must own at least
    // one card, because the minimum of an empty range is undefined.
    static int oneStarCard() {
        return std::ranges::min(QZGetRoleCardDataTaTble(), {},
                                [](const RoleCard& card) { return QZGetCardDataStar(card.id); })
            .dynamicId;
    }

    // This goes through the same cache call as the screens, so its checks apply and a piece may
    // stay unworn. settle lets the reply come in before the test reads the worn lists.
    void wear(int TMId, int card) {
        QZEquipCacheWear(piece(TMId), card);
        game.settle();
    }

    // The wallet is changed on the server, but the tests read the client's stone count right
    // afterwards, so they rely on edit to bring the client up to date.
    void setStones(int count) {
        edit([count](server::Context& context) {
            context.player.profile().wallet[server::Currency::strongStone] = count;
        });
    }

    /// What the replies have made of the cache must be what a fresh login would get.
    void expectCacheMatchesServer() {
        const auto summary = [] {
            std::vector<Ids> records;
            for (const ProtEquip& each : QZGetEquipDataTable())
                records.push_back({each.dynamicId, each.TMId, each.roleCardDynamicId, each.lv, each.exp});
            return records;
        };
        // The cache is read before edit runs, so nothing that edit does to the client can slip
        // into this copy. The lists are compared element by element, so both sides must also hold
        // the pieces in the same order.
        const auto cached = summary();
        edit([&](server::Context& context) {
            std::vector<Ids> saved;
            for (const auto& [id, each] : context.player.equips())
                saved.push_back({id, each.templateId, each.wearer, each.level, each.exp});
            EXPECT_EQ(cached, saved);
            EXPECT_EQ(QZGetStrongStoneCount(), context.player.amount(server::Currency::strongStone));
        });
    }
};

TEST_F(Equipment, PushesKeepTheWornListsInStep) {
    const int other = oneStarCard();
    ProtEquip cap = piece(militiaCap);
    cap.roleCardDynamicId = hero;
    game.push(EquipAddedPush{.equipInWearList = {cap}});
    // The same piece is pushed again with another wearer. It must leave the first card's list as
    // well as join the second, or it would be worn twice.
    cap.roleCardDynamicId = other;
    game.push(EquipAddedPush{.equipInWearList = {cap}});
    EXPECT_EQ(templatesWornBy(hero), Ids{});
    EXPECT_EQ(templatesWornBy(other), Ids{militiaCap});

    // The ids are joined by underscores. The first part is not a number and the second names no
    // piece the player has, yet the third must still be removed.
    game.push(EquipRemovedPush{.equipInDel = "x_99999_" + std::to_string(cap.dynamicId)});
    EXPECT_EQ(templatesWornBy(other), Ids{});
    EXPECT_EQ(QZEquipCacheGetEquip(cap.dynamicId), nullptr);

    const ProtEquip blade = piece(militiaBlade);
    game.push(EquipAddedPush{.equipInWearList = {{.TMId = militiaBlade,
                                                  .dynamicId = blade.dynamicId,
                                                  .roleCardDynamicId = other,
                                                  .wearPos = EquipPart::weapon}}});
    // This copy was taken before the push and does not name the new wearer. The deletion must find
    // the wearer in the cache, or the card would keep a piece that no longer exists.
    QZEquipCacheDeleteEquip(blade);
    EXPECT_EQ(templatesWornBy(other), Ids{});
}

TEST_F(Equipment, TheHeroPickerPutsTheTeamFirst) {
    std::vector<RoleCard> cards = QZGetRoleCardDataTaTble();
    QZEquipCacheSortChars(cards);
    EXPECT_TRUE(std::ranges::is_sorted(cards, QZEquipCacheCharSort));
    // Finds the first card outside the team. It must not be the very first card, and no team
    // member may follow it, which together prove that the team leads.
    const auto firstOutsider = std::ranges::find(cards, false, &RoleCard::isTeam);
    ASSERT_NE(firstOutsider, cards.begin());
    EXPECT_TRUE(std::all_of(firstOutsider, cards.end(), [](const RoleCard& card) { return !card.isTeam; }));
}

TEST_F(Equipment, TheSlotListGoesByWearerThenPotentialThenLevel) {
    // Worn pieces come first, the higher wearer id ahead: 5 (wearer 7), then 4 (wearer 3). Of the
    // unworn ones the tiger helmet, 3, leads by potential despite its level 1, and the two caps
    // follow by level, 9 before 5.
    std::vector<ProtEquip> records{{.TMId = militiaCap, .dynamicId = 1, .lv = 5},
                                   {.TMId = militiaCap, .dynamicId = 2, .lv = 9},
                                   {.TMId = tigerHelmet, .dynamicId = 3, .lv = 1},
                                   {.TMId = militiaCap, .dynamicId = 4, .roleCardDynamicId = 3},
                                   {.TMId = militiaCap, .dynamicId = 5, .roleCardDynamicId = 7}};
    std::ranges::sort(records, QZEquipCacheSelectEquipSort);
    Ids order;
    for (const ProtEquip& record : records)
        order.push_back(record.dynamicId);
    EXPECT_EQ(order, (Ids{5, 4, 3, 2, 1}));
}

TEST_F(Equipment, TheBagCountsUnwornPiecesOnly) {
    // A piece keeps the wearer it names until the server sends it again, even one that has left the card store.
    const int gone = 99999;
    // Fills up to 29 unworn pieces, one below the limit of 30. The pet and the two worn pieces
    // added next must not count, so only the last cap makes the bag full.
    for (int id = 1000; QZEquipCacheQueryUnWear().size() < 29; ++id)
        QZEquipCacheAddEquip({.TMId = militiaCap, .dynamicId = id});
    QZEquipCacheAddEquip({.TMId = firstPet, .dynamicId = 2000});
    QZEquipCacheAddEquip({.TMId = militiaCap, .dynamicId = 2001, .roleCardDynamicId = hero});
    QZEquipCacheAddEquip({.TMId = militiaCap, .dynamicId = 2002, .roleCardDynamicId = gone});
    EXPECT_TRUE(QZEquipIsWear(*QZEquipCacheGetEquip(2002)));
    EXPECT_FALSE(QZEquipCacheBagBeFull());
    QZEquipCacheAddEquip({.TMId = militiaCap, .dynamicId = 2003});
    EXPECT_TRUE(QZEquipCacheBagBeFull());
}

TEST_F(Equipment, OpensOnceTheLastBatchHasCome) {
    // A batch that comes twice counts as one more reply; a count below 1 is never reached.
    for (const auto& [batchCount, replies, finished] : {std::tuple{3, 3, true}, std::tuple{0, 4, false}}) {
        // This starts the count of replies anew, so the second case does not inherit the three
        // from the first.
        NSMsgEquipGetAllData();
        for (int i = 0; i < replies; ++i) {
            QZEquipEnter();
            // The check comes before each reply, the last one included, so the scene must stay
            // closed until the full number is in.
            EXPECT_FALSE(isEquipSceneOpen());
            QZProtGetHandler(EquipListReply::protId)(EquipListReply{.batchCount = batchCount});
        }
        EXPECT_EQ(globalEquipFinishedRecvAllData(), finished) << batchCount;
    }
}

TEST_F(Equipment, AutoWearTakesOnlyWhatIsBetterAndFitsTheStars) {
    const int recruit = oneStarCard();
    wear(peerlessCrown, recruit);
    // The client itself turns the crown down because it has more stars than the card, so no
    // request reaches the server.
    play(R"(see "无法装备,装备星级不得超过卡牌星级")");
    EXPECT_TRUE(game.sent<EquipWearRequest>().empty());

    QZEquipCacheAutoWear(recruit);
    game.settle();
    // The recruit gets the best pieces that its stars allow, one for each of four parts, and not
    // the stronger ones left in the bag.
    EXPECT_EQ(templatesWornBy(recruit), (Ids{3001, 3011, 3021, 3031}));

    wear(tigerHelmet, hero);
    QZEquipCacheAutoWear(hero);
    game.settle();
    EXPECT_EQ(templatesWornBy(hero), (Ids{3161, 3171, 3181, 3191}));
    // The helmet was worn and has been replaced by a better head piece, so it must be free again.
    EXPECT_FALSE(QZEquipIsWear(piece(tigerHelmet)));

    // With the best pieces already on, a second run must find nothing to improve and send no
    // request.
    game.server().clearReceived();
    QZEquipCacheAutoWear(hero);
    game.settle();
    EXPECT_TRUE(game.sent<EquipWearRequest>().empty());
    expectCacheMatchesServer();
}

TEST_F(Equipment, ARemovalIsAppliedAfterItsScreenHasGone) {
    wear(militiaCap, hero);
    QZEquipInterfaceCreate(hero);
    play("server stall");
    QZEquipCacheRemoveWear(piece(militiaCap));
    // The player leaves while the stalled server still holds the reply. The removal must reach the
    // cache even though the screen that asked for it is gone.
    play("tap \"返回\"\nserver resume\nwait 100");
    EXPECT_EQ(templatesWornBy(hero), Ids{});
    EXPECT_EQ(QZGameGetNowSceneType(), QZSceneType::menuScene);
    expectCacheMatchesServer();
}

TEST_F(Equipment, LeavingTheScreenForgetsTheRemovalsInFlightAndRemoveAllTakesEveryPieceOff) {
    for (const int TMId : {militiaCap, militiaBlade, firstPet})
        wear(TMId, hero);
    QZEquipInterfaceCreate(hero);
    play("server stall");
    QZEquipCacheRemoveWear(piece(militiaCap));
    play("tap \"返回\"");
    QZEquipInterfaceCreate(hero);
    QZEquipCacheRemoveWear(piece(militiaBlade));
    play("server resume\nwait 100");
    // The cap's removal was still unanswered when the screen was left. The new request must hold
    // the blade alone, for a remembered cap would make it two.
    EXPECT_EQ(game.sent<EquipTakeOffRequest>().back().equipWearList.size(), 1u);
    EXPECT_EQ(templatesWornBy(hero), Ids{firstPet});

    wear(militiaCap, hero);
    wear(militiaBlade, hero);
    QZEquipCacheRemoveOneCardAllWears(hero);
    game.settle();
    EXPECT_EQ(templatesWornBy(hero), Ids{});
    for (const int TMId : {militiaCap, militiaBlade, firstPet})
        EXPECT_FALSE(QZEquipIsWear(piece(TMId))) << TMId;
    expectCacheMatchesServer();
}

TEST_F(Equipment, WhatTheGeneralErrorRefusedIsNotSentAgain) {
    wear(militiaCap, hero);
    wear(militiaBlade, hero);
    // Hands the client the general error without the server, which imitates a refusal that does
    // not say which request it answers.
    const auto refuse = [] {
        QZProtGetHandler(ErrorCodePush::protId)(ErrorCodePush{.result = errcode::CardEquip_Error});
    };
    QZEquipCacheWear(piece(tigerHelmet), hero);
    refuse();
    QZEquipCacheWear(piece(tigerAxe), hero);
    QZEquipCacheRemoveWear(piece(militiaCap));
    refuse();
    QZEquipCacheRemoveWear(piece(militiaBlade));
    game.settle();
    // The helmet and the cap were refused, so the last request of each kind must carry only the
    // piece asked for after its refusal.
    EXPECT_EQ(game.sent<EquipWearRequest>().back().equipWearList.size(), 1u);
    EXPECT_EQ(game.sent<EquipTakeOffRequest>().back().equipWearList.size(), 1u);
}

TEST_F(Equipment, TheServerRefusesWhatTheScreensWouldNotSend) {
    const int crown = piece(peerlessCrown).dynamicId;
    const int pet = piece(firstPet).dynamicId;
    setStones(0);
    // Sends the request directly, past the checks of the screens. The error's text must appear,
    // and the state must be unchanged on both sides.
    const auto expectRefused = [this](MessageView request, int code) {
        QZNetSendProt(request);
        game.step(100);
        EXPECT_TRUE(isOnScreen(QZGetErrstr(code))) << code;
        expectCacheMatchesServer();
    };
    expectRefused(EquipWearRequest{.equipWearList = {{crown, hero, EquipPart::weapon}}}, errcode::CardEquip_PosNo);
    expectRefused(EquipWearRequest{.equipWearList = {{crown, oneStarCard(), EquipPart::head}}},
                  errcode::CardEquip_NoStar);
    // Ids are joined by bars, with one at the end. The crown alone could be sold, but the pet in
    // the list makes the server refuse the whole sale.
    expectRefused(EquipSellRequest{.sellStr = std::to_string(crown) + "|" + std::to_string(pet) + "|"},
                  errcode::CardEquip_CanNotSell);
    expectRefused(EquipStrengthenRequest{.upEquipDynamicId = crown}, errcode::CardEquip_UpStarNoMateral);
    expectRefused(PetStrengthenRequest{.upEquipDynamicId = crown}, errcode::CardEquip_Error);
}

TEST_F(Equipment, SuitLinesLightOnlyThePartsWornByTheirOwnTemplates) {
    const auto active = [](const std::vector<SuitLine>& lines) {
        return std::ranges::count_if(lines, &SuitLine::isActive);
    };
    const int rankedAxe = QZGetEquipNextTMId(tigerAxe).value();
    // Without a list of worn pieces only the piece shown counts, so one part lights up and no
    // bonus does.
    const SuitLines alone = describeSuit(tigerHelmet).value();
    EXPECT_EQ(active(alone.parts), 1);
    EXPECT_EQ(active(alone.bonuses), 0);
    // The helmet and the axe belong to the same suit and reach its first bonus at two parts. The
    // bell belongs to another suit and adds nothing.
    const SuitLines paired =
        describeSuit(tigerHelmet, {{.TMId = tigerHelmet}, {.TMId = peerlessBell}, {.TMId = tigerAxe}}).value();
    EXPECT_EQ(active(paired.parts), 2);
    EXPECT_EQ(active(paired.bonuses), 1);
    // A piece of a higher rank has a template of its own, which the suit does not list.
    const SuitLines withRanked = describeSuit(tigerHelmet, {{.TMId = tigerHelmet}, {.TMId = rankedAxe}}).value();
    EXPECT_EQ(active(withRanked.parts), 1);
    EXPECT_EQ(active(withRanked.bonuses), 0);
    const SuitLines ranked = describeSuit(rankedAxe, {{.TMId = rankedAxe}, {.TMId = tigerHelmet}}).value();
    // Its own line stays plain, while the count still starts with the piece shown.
    EXPECT_EQ(active(ranked.parts), 1);
    EXPECT_EQ(active(ranked.bonuses), 1);
    EXPECT_FALSE(describeSuit(militiaCap));
}

TEST_F(Equipment, TheRouterOpensAPreviewForEquipmentAndNothingForAPet) {
    // Neither a pet nor money opens anything here; a pet's preview has its own call, previewPet,
    // used below.
    QZShowGoodsDetailInfoTMID(firstPet);
    QZShowGoodsDetailInfoTMID(rewardsType::money);
    EXPECT_EQ(CQZGetPopLayerChildCount(), 0);
    QZShowGoodsDetailInfoTMID(tigerAxe);
    play("see \"虎贲战斧+1\"\nnot see \"更换装备\"\nshot preview\ntap \"关闭\"");
    previewPet(firstPet);
    play("see \"0/10\"\nnot see \"更换装备\"");
}

TEST_F(Equipment, APieceFromTheDrawRevealOffersOnlyTheCloseButton) {
    // The second argument decides on the buttons: false leaves only the close button, true also
    // offers strengthening.
    cardSlots->showEquipment(piece(tigerAxe).dynamicId, false);
    play("see \"虎贲战斧+1\"\nnot see \"强化\"\nnot see \"更换装备\"\ntap \"关闭\"");
    cardSlots->showEquipment(piece(tigerAxe).dynamicId, true);
    play("see \"强化\"\ntap \"关闭\"");
}

TEST_F(Equipment, StoredExperienceLowersTheCostAndCountsAsSpent) {
    const int id = 1000;
    const int toFive = stonesBetweenLevels(militiaCap, 1, 5);
    const int toSix = stonesBetweenLevels(militiaCap, 5, 6);
    // The stored experience exceeds the cost of level 6 by 3. The raw need is therefore -3, and
    // nextLevelOf turns it into a cost of 0. The total spent is the cost of reaching level 5 plus
    // all that is stored.
    QZEquipCacheAddEquip({.TMId = militiaCap, .dynamicId = id, .lv = 5, .exp = toSix + 3});
    EXPECT_EQ(QZGetEquipStrongToLvNeedStone(id, 6), -3);
    EXPECT_EQ(nextLevelOf(*QZEquipCacheGetEquip(id)).cost, 0);
    EXPECT_EQ(QZGetEquipStrongToLvNeedStone(id, 0, true), toFive + toSix + 3);

    // One stone short of level 6, so the reach stops at level 5 and costs only what was needed to
    // get there.
    setStones(toFive + toSix - 1);
    EXPECT_EQ(QZEquipStrongMax(piece(militiaCap).dynamicId), (StrengthenReach{.cost = toFive, .level = 5}));
}

TEST_F(Equipment, StrengtheningFromOutsideOpensTheSceneAndStopsAtThePlayersLevel) {
    const int id = piece(militiaCap).dynamicId;
    // The piece starts one level below the player's, and the stones below pay for exactly that
    // level. The automatic run can therefore send one request, and picking the piece again brings
    // up the limit message.
    edit([id](server::Context& context) { context.player.findEquip(id)->level = context.player.level() - 1; });
    setStones(stonesBetweenLevels(militiaCap, QZGetGlobalCharLv() - 1, QZGetGlobalCharLv()));
    QZEuqipMoreInfoCreate(id);
    play(R"(tap "强化"
            screen 3006
            tap "自动强化"
            wait 3000
            not tap "强化一次"
            tap 170 670
            reveal "义军头巾"
            tap "义军头巾"
            see "装备等级不能超过人物等级"
            screen 3007)");
    EXPECT_EQ(game.sent<EquipStrengthenRequest>().size(), 1u);
    expectCacheMatchesServer();
}

TEST_F(Equipment, TheGeneralErrorEndsAnAutomaticRun) {
    QZGoToStrongEquip(piece(militiaCap).dynamicId);
    // The error arrives while the stalled server still owes a reply. The record of sent messages
    // is emptied before the long wait, so a run that was still going would show up as a new 20514.
    // The button keeps its cancel label until it is tapped.
    play(R"(tap "自动强化"
            server stall
            wait 1000
            server push 15 {"result": 205004}
            server resume
            tap "确定"
            server forget
            wait 3000
            not sent 20514
            tap "取消强化"
            see "自动强化")");
}

TEST_F(Equipment, APetIsWornFromItsListAndStrengthenedWithSouls) {
    QZEquipInterfaceCreate(hero);
    QZEquipSelectUICreate(EquipPart::pet);
    play("tap \"青龙\"\nscreen 3001\nshot pet-worn");
    EXPECT_EQ(templatesWornBy(hero), Ids{firstPet});

    const int pet = piece(firstPet).dynamicId;
    const StrengthenReach reach = QZGetBeastRiseNeedStoneMax(pet);
    // What will be left is worked out before anything is spent, because both lookups read the
    // pet's present state.
    const int soulsLeft = QZGetPetSoulCountWithEquipDyId(pet) - QZGetBeastRiseNeedStoneByDynamicId(pet, reach.level);
    // Reaching more than level 2 ensures that the automatic run has several levels to climb.
    ASSERT_GT(reach.level, 2);
    QZCreateBeastAttrUI(pet, true);
    play("tap \"更换装备\"\nscreen 3005");
    QZCreateBeastAttrUI(pet);
    // A pet climbs to its reach in one go, so no cancel button appears. The button that removes
    // everything must take the pet off as well.
    play("tap \"强化\"\ntap \"自动强化\"\nnot see \"取消强化\"\ntap \"装备\"\ntap \"一键卸载\"");
    EXPECT_EQ(piece(firstPet).lv, reach.level);
    EXPECT_EQ(QZGetPetSoulCountWithEquipDyId(pet), soulsLeft);
    EXPECT_EQ(templatesWornBy(hero), Ids{});
    expectCacheMatchesServer();
}

TEST_F(Equipment, EachUnitServesOneMaterialEntry) {
    const int ore = QZGetEquipShengjieMaterial(militiaCap).front().id;
    *data_item_card = {{ore, 2}};
    QZEquipCacheAddEquip({.TMId = militiaCap, .dynamicId = 1000, .roleCardDynamicId = hero});
    QZEquipCacheAddEquip({.TMId = militiaCap, .dynamicId = 1001});
    const GoodsPair cap{rewardsType::equip, militiaCap};
    const GoodsPair item{rewardsType::item, ore};
    using enum MaterialState;
    // Each entry uses up one unit. Besides the piece being raised there is one free cap and one
    // worn cap, so three entries read available, worn and missing. Two ores serve two entries and
    // leave the third missing.
    EXPECT_EQ(QZMatchEquipShengjieMaterial(piece(militiaCap).dynamicId, {cap, cap, cap, item, item, item}),
              (std::vector<MaterialUnit>{{militiaCap, available},
                                         {militiaCap, worn},
                                         {militiaCap, missing},
                                         {ore, available},
                                         {ore, available},
                                         {ore, missing}}));
    // Two stacks of one item count together.
    *data_item_card = {{ore, 1}, {ore, 1}};
    EXPECT_EQ(QZMatchEquipShengjieMaterial(piece(militiaCap).dynamicId, {item, item}),
              (std::vector<MaterialUnit>{{ore, available}, {ore, available}}));

    *data_item_card = {{ore, 2 * 99 + 5}};
    // The bag shows at most 99 of an item in one stack, so 203 ores become 99, 99 and 5.
    EXPECT_EQ(QZGetSuilianshiBag(), (std::vector<ItemStack>{{ore, 99}, {ore, 99}, {ore, 5}}));
}

TEST_F(Equipment, RankUpNeedsTheWearersStarsAndShowsOnTheWearer) {
    // The lowest card has too few stars for the next rank of the cap, so the client asks for the
    // piece to be taken off and sends nothing.
    wear(militiaCap, oneStarCard());
    QZEquipShengjieUICreate(piece(militiaCap).dynamicId);
    play("tap \"开始升阶\"\nsee \"请先卸下装备\"\nnot sent 20520\ntap \"确定\"");

    wear(militiaBlade, hero);
    const int blade = piece(militiaBlade).dynamicId;
    const int ore = QZGetEquipShengjieMaterial(militiaBlade).front().id;
    // Leaves exactly three ores on the server. The first rank-up uses two, so one remains and the
    // next attempt finds too few.
    edit([ore](server::Context& context) { charge(context, server::goodsOf(ore, context.player.itemCount(ore) - 3)); });
    QZEquipShengjieUICreate(blade);
    play(R"(tap "开始升阶"
            see "点击屏幕继续"
            tap 320 240
            see "材料不足"
            shot materials-short
            tap "开始升阶"
            see "材料不够")");
    EXPECT_EQ(QZGetItemCardCount(ore), 1);
    EXPECT_EQ(templatesWornBy(hero), Ids{QZGetEquipNextTMId(militiaBlade).value()});

    // The reply alone must do it too: the server need not push the piece.
    game.push(EquipRankUpReply{.newEquipTmdId = tigerAxe, .upEquipDynamicId = blade, .result = 0});
    // A rank-up changes the template and keeps the dynamicId, so the wearer's list must show the
    // new template under the same piece.
    EXPECT_EQ(templatesWornBy(hero), Ids{tigerAxe});
}

TEST_F(Equipment, TheTapThatClosesARankUpLeavesTheScreenAsTheReplyDrewIt) {
    wear(militiaBlade, hero);
    QZEquipShengjieUICreate(piece(militiaBlade).dynamicId);
    play("tap \"开始升阶\"\nsee \"点击屏幕继续\"");
    const std::string underneath = describeScreen();
    play("tap 320 240\nnot see \"点击屏幕继续\"");
    const std::string shown = describeScreen();
    EXPECT_NE(shown, underneath);
    // The animation is already closed here. A second call of its click handler must change
    // nothing.
    QZClickEquipShenjieAnimation();
    game.settle();
    EXPECT_EQ(describeScreen(), shown);
}

TEST_F(Equipment, EveryRankUpRaisesAnUnstrengthenedPiece) {
    for (const EquipExtendRow& row : meskar_equip.equipextend) {
        // A row without a target is the top of its line and has nothing to be compared with. For
        // the rest, the first main attribute at level 1 must be higher after the rank-up.
        if (row.target) {
            EXPECT_GT(QZGetCardDataEquipMainAttrNameAndValueOnTMId(row.target->id, true, 1).at(0).value,
                      QZGetCardDataEquipMainAttrNameAndValueOnTMId(row.id, true, 1).at(0).value)
                << row.id;
        }
    }
}

TEST_F(Equipment, FeedingAPieceConsumesItsMaterialsOnlyOnSuccess) {
    const int cap = piece(militiaCap).dynamicId;
    const int blade = piece(militiaBlade).dynamicId;
    QZEquipCacheUpgrade(cap, {blade});
    play("tap \"确定\"\nserver stall");
    // The reply is held back, so the request has gone out but the blade must still be in the
    // cache. Removing it on sending would lose it if the server refused.
    EXPECT_EQ(game.sent<EquipLevelUpRequest>().at(0).equipCardStr, std::to_string(blade) + "|");
    EXPECT_TRUE(QZEquipCacheGetEquip(blade));

    QZEquipCacheUpgrade(cap, {blade});
    // For this reply a result of 1 is the success, unlike the rank-up reply, where 0 is. It names
    // no materials, so the client must remember from the call that the blade was used up.
    QZProtGetHandler(EquipLevelUpReply::protId)(EquipLevelUpReply{.upEquipDynamicId = cap, .result = 1, .lv = 3});
    EXPECT_EQ(piece(militiaCap).lv, 3);
    EXPECT_FALSE(QZEquipCacheGetEquip(blade));
}

TEST_F(Equipment, APieceThatHasLeftTheCacheReadsAsNone) {
    const int id = piece(militiaCap).dynamicId;
    QZGoToStrongEquip(id);
    // The piece vanishes while its strengthening screen is open. The tap must then find no piece,
    // offer the choice again and send nothing.
    edit([id](server::Context& context) { context.player.removeEquip(id); });
    play("tap \"强化一次\"\nsee \"选择\"\nnot sent 20514");
    QZEquipShengjieUICreate(id);
    play("not tap \"开始升阶\"");
}

TEST_F(Equipment, APlaceThatTheCardFillsOpensNoListEvenWhileTheCacheLacksItsPiece) {
    // Works on a copy of the card and swaps its head piece for one whose id the cache does not
    // hold. The place counts as filled by the card's own record, so tapping it must not open the
    // list for an empty place.
    RoleCard card = *findRoleCard(hero);
    std::erase_if(card.equips, [](const WornEquip& worn) { return worn.wearPos == EquipPart::head; });
    card.equips.push_back({.equipId = 987'654, .wearPos = EquipPart::head, .TMId = militiaCap});
    setCardData(hero, card);
    QZEquipInterfaceCreate(hero);
    play("screen 3001\ntap res/nui/equip_head_box.png\nwait 400\nscreen 3001\nnot see \"套装效果\"");
}

TEST_F(Equipment, TheBagListShowsUnwornPieces) {
    // The crown is worn, so its name must not appear among the bag's entries.
    wear(peerlessCrown, hero);
    QZEquipBagUICreate();
    // Each name carries its level, which the heads then leave off.
    play("wait 400\nsee \"方天画戟+1\"\nnot see \"lv.1\"\nnot see \"紫金冠\"\nsee \"19\"\nnot see \"背包数量\"\nshot "
         "bag\ntap 110 "
         "700\nsee \"装备介绍\"");
}

TEST_F(Equipment, TheSaleTakesTwentyAtMostAndKeepsThemWhenRefused) {
    // Twenty more caps give the automatic choice enough pieces to reach its limit of twenty.
    edit([](server::Context& context) { grant(context, server::goodsOf(militiaCap, 20)); });
    const int silver = QZGetGlobalCharMoney();
    QZEquipSellUICreate(1, EquipListUse::selling);
    // Twenty caps bring 4000 silver, 200 each. With the choice full, the crown cannot be added
    // until the choice is cleared. The refused sale must keep both chosen pieces, so that
    // confirming again sells the same two.
    play(R"(tap "自动勾选"
            tap "确认"
            tap "自动勾选"
            tap "白色装备"
            shot qualities
            tap "确认"
            see "已选数量:20"
            see "总计出售:4000银两"
            not tap "紫金冠"
            shot sale-full
            tap "取消勾选"
            not see "已选数量"
            tap "紫金冠"
            tap "方天画戟"
            server refuse 205003 20510
            tap "确认"
            see "共计出售2件装备,可获得16000银两"
            see "出售确认"
            shot sale-summary
            tap "确认"
            see "此装备无法出售"
            see "已选数量:2"
            tap "确认"
            tap "确认"
            see "背包数量: 38/30"
            not see "已选数量"
            tap "主城")");
    // Only the accepted sale may pay: 16000 once, and nothing for the refused attempt.
    EXPECT_EQ(QZGetGlobalCharMoney(), silver + 16000);
    expectCacheMatchesServer();
}

} // namespace
