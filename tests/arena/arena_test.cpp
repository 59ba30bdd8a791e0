/*
 * Checks the arena from the server's replies to the screen: opponents, challenges, refreshes, the
 * exchange shop, the result panel and the comparison of two teams. Replies are pushed into the
 * game or fetched by a journey, land in the shared DuelPublicNO or in the exchange counts, and are
 * then read from there, from the messages sent and from the sightings on the screen. Many tests
 * open the arena first, because its screens draw from the state that this fills. The last part
 * measures a single comparison row against its corner.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "arena/arena_model.h"
#include "arena/arena_screens.h"
#include "arena/compare_rows.h"
#include "arena/duel_result.h"
#include "core/scenes.h"
#include "data/errcode.h"
#include "data/tables/shop.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/scene/inspect.h"
#include "model/cards/card_store.h"
#include "model/cards/team_roster.h"
#include "protocol/messages/arena.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"
#include "ui/pictures.h"

namespace {

// The common start of many journeys; scene 7006 is the arena and 7007 its shop.
constexpr std::string_view openArena = "tap \"竞技场\"\nscreen 7006";

TEST(Arena, ABattleRewardThatNobodyAskedForIsOnlyStored) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, openArena);
    // The reward of a battle played earlier, which opens nothing.
    game.push(ArenaSkipBattleReply{.reward = 30, .result = 1});
    EXPECT_EQ(DuelPublicNO->battleReward, 30);
    EXPECT_EQ(QZGameGetNowSceneType(), QZSceneType::duelScene);
    EXPECT_FALSE(isOnScreen("30个"));
}

TEST(Arena, AStateReplyIsStoredAndOpensTheArenaWhoeverAskedForIt) {
    TestGame game(server::StartingSave::Veteran);
    game.push(ArenaStateReply{.challenge_times = 4,
                              .magatama = 7,
                              .fighting = 200,
                              .refreshTime = 0,
                              .challenge_list = {{.charId = 9, .name = "张角", .fighting = 190, .flag = 0}}});
    EXPECT_EQ(QZGameGetNowSceneType(), QZSceneType::duelScene);
    EXPECT_EQ(DuelPublicNO->duelCount, 4);
    ASSERT_EQ(DuelPublicNO->roleList.size(), 1u);
    // The reply gives no star count for this opponent; 5 is what the stored entry then holds.
    EXPECT_EQ(DuelPublicNO->roleList.front().star, 5);
    playJourney(game, "see \"张角\"");

    // A state request without a continuation forgets the one that an earlier request left.
    int runs = 0;
    // The first reply runs the continuation once. If the second request kept it, the second reply
    // would run it again and runs would be 2.
    DuelNetFunc::sEnter([&runs] { ++runs; });
    game.settle();
    DuelNetFunc::sEnter();
    game.settle();
    EXPECT_EQ(runs, 1);
}

TEST(Arena, ACellChallengesTheOpponentThatItShows) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, openArena);
    // The id is copied now, since the list it comes from is cleared before the tap.
    const int shown = DuelPublicNO->roleList.front().charId;
    // A list stored later, without a redraw, changes nothing that the cells do.
    DuelPublicNO->roleList.clear();
    playJourney(game, "tap \"18\"\nsent 1402");
    // back() on an empty vector is undefined, so the test must stop here if no challenge went out.
    ASSERT_FALSE(game.sent<ArenaChallengeRequest>().empty());
    EXPECT_EQ(game.sent<ArenaChallengeRequest>().back().challenge_role_id, shown);
    ASSERT_TRUE(DuelPublicNO->battleCharInfo);
    EXPECT_EQ(DuelPublicNO->battleCharInfo->charId, shown);
}

TEST(Arena, AMissingOfferCannotBeBought) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, openArena);
    // One offer fills only the button for a single purchase, so the one for buying all is grey.
    // With no offers, as in the second box, both are grey.
    DuelSceneFunc::drawBuyBox({.canBuy_list = {{.times = 1, .price = 10}}, .maxCanBuy = 3});
    game.settle();
    EXPECT_FALSE(isGreyOnScreen("购买一次"));
    EXPECT_TRUE(isGreyOnScreen("全部购买"));
    // The first box must be gone before the second opens, or the checks would find the buttons of
    // the wrong one.
    playJourney(game, "tap \"关闭\"\nnot see \"全部购买\"");

    DuelSceneFunc::drawBuyBox({.maxCanBuy = 3});
    game.settle();
    EXPECT_TRUE(isGreyOnScreen("购买一次"));
    EXPECT_TRUE(isGreyOnScreen("全部购买"));
    playJourney(game, "tap \"关闭\"\nnot see \"全部购买\"");
}

TEST(Arena, ARefreshAsksForDiamondsOnlyAboveTheCooldownLimit) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, openArena);
    // 1800 is the last value at which a refresh is free: the request goes out at once and no
    // question appears.
    DuelSceneFunc::refreshTime(1800);
    const size_t before = game.sent<ArenaRefreshRequest>().size();
    playJourney(game, "tap \"刷新\"\nsent 1410\nnot see \"刷新时间已用完\"");
    EXPECT_EQ(game.sent<ArenaRefreshRequest>().size(), before + 1);

    // One more than the limit brings up the question instead, and the number of requests stays
    // where the free refresh left it.
    DuelSceneFunc::refreshTime(1801);
    playJourney(game, "tap \"刷新\"\nsee \"刷新时间已用完，是否消耗198元宝消除冷却时间\"");
    EXPECT_EQ(game.sent<ArenaRefreshRequest>().size(), before + 1);
}

TEST(Arena, TheOpponentsAndTheShopScrollAsFarAsTheirRulesSay) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, openArena);
    const double opponents = static_cast<double>(DuelPublicNO->roleList.size());
    // With three opponents the formula gives 3 * 175 - 430 + 20 = 115; with two it would be
    // negative, and there would be nothing to scroll.
    ASSERT_GE(opponents, 3) << "enough to scroll";
    // 175 an opponent, less the 430 of the view, and 20 more.
    EXPECT_EQ(longestListInSight(), (ListInSight{{596, 430}, opponents * 175 - 430 + 20}));

    // Eight rows give 1000 - 516 + 17 = 501 to scroll.
    DuelPublicNO->shopList.assign(8, {.id = 101, .dropId = 0, .price = 45, .order = 1});
    DuelShopFunc::enter();
    playJourney(game, "wait 500");
    // 125 a row, less the 516 of the view, and 17 more.
    EXPECT_EQ(longestListInSight(), (ListInSight{{596, 516}, 8 * 125 - 516 + 17}));
}

TEST(Arena, AShopRowsExchangeButtonCoversNothingElseOfItsRow) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, std::string(openArena) + "\ntap \"兵符兑换\"\nscreen 7007\nsee \"银两*20000\"");
    const std::vector<host::scene::Sighting> seen = host::scene::sightings();
    const auto boxOf = [&](NodeId node) {
        const auto found = std::ranges::find(seen, node, &host::scene::Sighting::node);
        return found == seen.end() ? Rect{} : found->box;
    };
    // Boxes that only touch do not overlap: one that ends at x = 100 and one that starts there
    // fail the strict comparison.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    int buttons = 0;
    for (const host::scene::Sighting& word : seen) {
        // The picture of the word marks an exchange button, and the button and its row are then
        // found through the parents.
        if (word.picture != "newRes/nb/word/duihuan.png")
            continue;
        ++buttons;
        const NodeId button = CQZSpriteGetParent(word.node);
        const NodeId row = CQZSpriteGetParent(button);
        for (const host::scene::Sighting& other : seen) {
            // Only direct children of the same row are compared. The word is passed over as well,
            // because its parent is the button and not the row.
            if (other.node == button || CQZSpriteGetParent(other.node) != row)
                continue;
            EXPECT_FALSE(overlap(boxOf(button), other.box)) << other.picture << " " << wordsOf(other);
        }
    }
    // Without this the test would also pass if the picture were never found and nothing had been
    // compared.
    EXPECT_GE(buttons, 3);
}

TEST(Arena, AShopRowWithoutGoodsShowsOnlyItsPrice) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, openArena);
    DuelPublicNO->shopList = {{.id = 101, .dropId = 0, .price = 45, .order = 1}};
    DuelShopFunc::enter();
    game.settle();
    playJourney(game, "see \"兵符 45\"\nsee \"兑换\"");
    // Goods are written with a star before their count, as in 银两*20000, so a row without goods
    // must show no star at all.
    EXPECT_FALSE(isOnScreen("*"));
}

TEST(Arena, ARefusedExchangeSpeaksOnlyInTheOpenShop) {
    TestGame game(server::StartingSave::Veteran);
    // The shop is not open yet, so this refusal must stay silent; the same reply speaks once the
    // shop is on the screen.
    game.push(ExchangeReply{.result = errcode::Arena_NotEnoughMoney, .count = 5, .id = 101});
    EXPECT_FALSE(isOnScreen("货币不足"));
    playJourney(game, std::string(openArena) + "\ntap \"兵符兑换\"\nscreen 7007\nsee \"600\"");
    game.push(ExchangeReply{.result = errcode::Arena_NotEnoughMoney, .count = 5, .id = 101});
    playJourney(game, "see \"货币不足\"\ntap \"确定\"\nsee \"600\"");
    // The refused reply carries a count of 5, which must not be added.
    EXPECT_EQ(QZGetGoodsExchangeCount(101), 0);
}

TEST(Arena, AnExchangeOnTopOfACountAtItsLimitStaysThere) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, std::string(openArena) + "\ntap \"兵符兑换\"\nscreen 7007");
    constexpr int most = std::numeric_limits<int>::max();
    const int id = DuelPublicNO->shopList.at(0).id;
    game.push(ExchangeCountsReply{.exchangeInfo = {{.exchangeId = id, .times = most}}});
    // Adding 5 to a count that is already the largest int would overflow, so both the stored count
    // and the times of the shop row must stay there.
    game.push(ExchangeReply{.result = 0, .count = 5, .id = id});
    EXPECT_EQ(QZGetGoodsExchangeCount(id), most);
    const auto row = std::ranges::find(DuelPublicNO->shopList, id, &DuelShopRow::id);
    ASSERT_NE(row, DuelPublicNO->shopList.end());
    EXPECT_EQ(row->times, most);
}

TEST(Arena, APanelWithoutAnOpponentLeavesItsSideBlank) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, openArena);
    // Without an opponent the panel still opens, but the comparison has no one to ask about, so
    // tapping it sends no 1406.
    DuelPublicNO->battleCharInfo.reset();
    DuelResultFunc::enter1(true, BattleModule::arena);
    game.settle();
    playJourney(game, "see \"0个\"\nserver forget\ntap \"阵容对比\"\nwait 500\nnot sent 1406");

    DuelResultFunc::enter1(true, BattleModule::campaign);
    EXPECT_EQ(globalBatModuleResult, static_cast<int>(BattleModule::campaign));
}

TEST(Arena, TheComparisonReadsThePageItCameToRestOn) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, openArena);
    // Set by hand in place of a challenge, since the comparison asks the server about this
    // opponent.
    DuelPublicNO->battleCharInfo = DuelPublicNO->roleList.front();
    DuelResultFunc::enter1(true, BattleModule::arena);
    game.settle();
    playJourney(game, "tap \"阵容对比\"\nsent 1406\nsee \"己方\"");
    EXPECT_EQ(DuelFormationFunc::stopMove(), 1);
    // Dragging 400 to the left turns to the second page; the wait lets it come to rest before
    // stopMove reads it.
    playJourney(game, "drag 500 480 100 480\nwait 500");
    EXPECT_EQ(DuelFormationFunc::stopMove(), 2);

    // The opponent's rows show the life and power that the server sent, not the template's.
    const ProtArenaCard card{.order = 1,
                             .pos = 1,
                             .staticId = *DuelPublicNO->roleList.front().cardStaticId,
                             .level = 10,
                             .hp = 4321,
                             .fighting = 765};
    // The life is the 4321 from the message.
    EXPECT_EQ(DuelFormationFunc::get_card_info(card).hp, 4321);
    DuelFormationFunc::enter(ArenaCompareReply{.challenge_list = {card}});
    game.settle();
    EXPECT_TRUE(isOnScreen("4321"));
    EXPECT_TRUE(isOnScreen("765"));
}

TEST(Arena, ExchangeCountsFollowTheLatestListAndTheLimits) {
    TestGame game(server::StartingSave::Veteran);
    constexpr int unlimited = 101, once = 106, unknown = 99999;
    game.push(
        ExchangeCountsReply{.exchangeInfo = {{.exchangeId = once, .times = 1}, {.exchangeId = unlimited, .times = 9}}});
    // The result is true while the row may still be exchanged: 106 has used its single time, 101
    // has no limit, and an id without a row is refused.
    EXPECT_FALSE(QZGetGoodExchangeLimit(once));
    EXPECT_TRUE(QZGetGoodExchangeLimit(unlimited));
    EXPECT_FALSE(QZGetGoodExchangeLimit(unknown));
    // An id without a row is not counted, so its count stays at 0.
    QZAddExchangeCount(unknown);
    EXPECT_EQ(QZGetGoodsExchangeCount(unknown), 0);
    QZAddExchangeCount(unlimited);
    EXPECT_EQ(QZGetGoodsExchangeCount(unlimited), 10);

    // An empty list replaces the old counts instead of merging with them, which frees 106 again.
    game.push(ExchangeCountsReply{});
    EXPECT_EQ(QZGetGoodsExchangeCount(unlimited), 0);
    EXPECT_TRUE(QZGetGoodExchangeLimit(once));
    QZAddExchangeCount(once);
    EXPECT_EQ(QZGetGoodsExchangeCount(once), 1);

    // A row without a limit may always be exchanged, whichever shop it belongs to.
    int unlimitedRows = 0;
    for (const ExchangeGoodsRow& row : meskar_shop.shop) {
        if (row.buyTime != 0)
            continue;
        ++unlimitedRows;
        // Counting one exchange first makes sure that the row passes for want of a limit and not
        // because its count is still 0.
        QZAddExchangeCount(row.id);
        EXPECT_TRUE(QZGetGoodExchangeLimit(row.id)) << row.id;
    }
    // At least two such rows must exist, so that the loop has tested more than row 101.
    EXPECT_GT(unlimitedRows, 1);
}

} // namespace

namespace {

// Finds the first part whose text or picture is exactly the given one, or null. The pointer leads
// into the caller's vector, which must outlive it and stay unchanged.
const host::scene::Sighting* seenShowing(const std::vector<host::scene::Sighting>& seen, std::string_view what) {
    const auto found = std::ranges::find_if(
        seen, [what](const host::scene::Sighting& part) { return part.text == what || part.picture == what; });
    return found == seen.end() ? nullptr : &*found;
}

TEST(CompareRows, ARowStandsOnItsCornerAndACardNoLongerOwnedKeepsOnlyItsTemplate) {
    TestGame game(server::StartingSave::Veteran);
    game.settle();
    const std::vector<ProtTeamMember> team = QZGetTeamCardData(1);
    ASSERT_FALSE(team.empty());
    const int dynamicId = team.front().cardDynamicId;
    // The dynamic id names the player's own copy of a card, the template id its kind. The row for
    // an owned card needs both, the base row only the template.
    const int templateId = QZGetRoleCardTMId(dynamicId).value_or(0);
    const CardLine owned = arena_func::get_my_card_info(dynamicId, templateId, 10);
    const CardLine base = arena_func::get_card_info(templateId, 10);
    EXPECT_EQ(owned.id, templateId);
    EXPECT_FALSE(base.name.empty());
    EXPECT_EQ(owned.name, base.name);
    EXPECT_GT(owned.hp, 0);
    EXPECT_GT(base.hp, arena_func::get_card_info(templateId, 1).hp) << "the base life grows with the level";

    constexpr int gone = 987654;
    // No owned card has this id, so life and power are 0, while name and star count still come
    // from the template.
    const CardLine lost = arena_func::get_my_card_info(gone, templateId, 10);
    EXPECT_EQ(lost.hp, 0);
    EXPECT_EQ(lost.power, 0);
    EXPECT_EQ(lost.name, base.name);
    EXPECT_EQ(lost.star, base.star);

    // A template that the card data lacks has the star count 1; every part stands where it is measured from the row's
    // corner.
    constexpr int unknownTemplate = 987654;
    const int starless = arena_func::get_card_info(unknownTemplate, 1).star;
    EXPECT_EQ(starless, 1);
    const NodeId parent = _uiCreateNode(CQZLayerNode(Layer::UI));
    constexpr double left = 100, top = 600;
    // The name, life and power are given by hand, so each can be found on the screen by its exact
    // text.
    arena_func::create_compare_team_player(
        parent, left, top, {.id = templateId, .name = "赵云", .star = starless, .hp = 1234, .power = 567});
    game.settle();
    const std::vector<host::scene::Sighting> seen = host::scene::sightings();
    const host::scene::Sighting* life = seenShowing(seen, "1234");
    const host::scene::Sighting* power = seenShowing(seen, "567");
    const host::scene::Sighting* name = seenShowing(seen, "赵云");
    const host::scene::Sighting* count = seenShowing(seen, "newRes/number/startNum_1.png");
    const host::scene::Sighting* star = seenShowing(seen, "newRes/np/star2.png");
    const host::scene::Sighting* heart = seenShowing(seen, "newRes/np/heartIcon.png");
    // The pointers are followed below, so a part that was not drawn must end the test here.
    ASSERT_TRUE(life && power && name && count && star && heart);
    EXPECT_NEAR(life->box.x, left + 160, 1);
    EXPECT_NEAR(power->box.x, left + 160, 1);
    EXPECT_NEAR(heart->box.x, left + 115, 1);
    EXPECT_NEAR(name->box.x, left, 1);
    // The count is measured by its right edge, which stays 5 to the left of the star at 195
    // however wide the number is.
    EXPECT_NEAR(count->box.x + count->box.width, left + 190, 1);
    EXPECT_NEAR(star->box.x, left + 195, 1);
    const auto middleY = [](const host::scene::Sighting& part) { return part.box.y + part.box.height / 2; };
    // Only the distances between the lines are checked, by their middles, so neither the order of
    // the lines nor the height of a text matters.
    EXPECT_NEAR(std::abs(middleY(*power) - middleY(*life)), 50, 1);
    EXPECT_NEAR(std::abs(middleY(*name) - middleY(*power)), 45, 1);
}

} // namespace
