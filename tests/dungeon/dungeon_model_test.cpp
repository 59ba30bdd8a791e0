/*
 * Drives the dungeon's popups, floor, formation, ranking, effects and trap wheel in a simulated
 * game and reads the result back from the screen, the node tree and the shared records. The tests
 * mostly write BeastEntryNO and BeastAreaNO directly, call a dungeon function, and then advance
 * time with game.step or a journey script before they look. Popups work in two stages: saveProt
 * stores a push, and a later create builds a node from what is stored, or returns an empty NodeId
 * when nothing fits the selected area. Effects are checked by time, so the step lengths belong to
 * the expectations.
 */
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "core/scenes.h"
#include "data/errcode.h"
#include "dungeon/battle_result.h"
#include "dungeon/dungeon_data.h"
#include "dungeon/dungeon_model.h"
#include "dungeon/dungeon_screens.h"
#include "dungeon/floor_screen.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/scene/inspect.h"
#include "host/scene/stage.h"
#include "model/cards/card_store.h"
#include "protocol/messages/secret_area.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"
#include "ui/card_pictures.h"
#include "ui/layout.h"
#include "ui/pictures.h"

namespace {

/// What the first floor gives: silver for clearing it, souls for passing it.
AreaExtraRewardPush rewardOf(int area, int kind) {
    // Kind 1 gives 1100 silver, which the first test finds on screen as x1100, and other kinds
    // give 51 souls. A thingsId of -1 marks goods without a template.
    const ProtAreaGoods goods =
        kind == 1 ? ProtAreaGoods{.thingsType = DungeonGoods::silver, .thingsId = -1, .thingsCnt = 1100}
                  : ProtAreaGoods{.thingsType = DungeonGoods::souls, .thingsId = -1, .thingsCnt = 51};
    return {.secretAreaType = area, .rewardType = kind, .reward = {goods}, .result = 0};
}

// The summary names no beasts, so a test that wants them fills in strPetTMId itself. The five
// figures all differ, so one shown in another's place can be told apart.
AreaFinishedPush summaryOf(int area) {
    return {.secretAreaType = area,
            .topFloor = 7,
            .soulFloor = 1,
            .oneTimeSoul = 2,
            .moneyFloor = 3,
            .oneTimeMoney = 4,
            .result = 0};
}

// One call of QZBeastPopControlEnter starts the whole chain: each confirm closes a popup and
// brings the next, from the clear reward to the pass reward to the summary. The deep area's reward
// is stored as well, but does not come between them while the daily area is selected.
TEST(DungeonPopups, EnteringAFloorShowsTheClearRewardThenThePassRewardThenTheSummary) {
    TestGame game(server::StartingSave::Veteran);
    // On the daily area's floor, where the rewards of a cleared floor show.
    playJourney(game, "open 32\ntap \"秘境\"\ntap newRes/ui/beast/tiaozhan.png\ntap \"确定\"\ntap \"统御力\" 1\n"
                      "tap \"确认\"\nscreen 3502");
    // The area has to be selected before the popups are built, because create gives a reward only
    // for the selected area.
    BeastEntryNO->selectArea = DungeonArea::daily;
    BeastRewardFunc::saveProt(rewardOf(DungeonArea::daily, 1));
    BeastRewardFunc::saveProt(rewardOf(DungeonArea::daily, 2));
    BeastRewardFunc::saveProt(rewardOf(DungeonArea::deep, 2));
    BeastOverFunc::saveProt(summaryOf(DungeonArea::daily));

    QZBeastPopControlEnter();
    game.step(300);
    EXPECT_TRUE(isOnScreen("您已清除本层所有敌人\n获得额外奖励"));
    EXPECT_TRUE(isOnScreen("x1100"));
    saveShot(game, "dungeon-clear_reward");
    playJourney(game, "tap \"确认\"\nsee \"恭喜通关本层\"\ntap \"确认\"\nsee \"探索结束\"");
    // Closing the pass reward dropped the deep area's too.
    BeastEntryNO->selectArea = DungeonArea::deep;
    // The deep area is selected just before this check, since with the daily area selected a deep
    // reward that was still stored would give no popup either.
    EXPECT_FALSE(BeastRewardFunc::create(BeastRewardFunc::passKind));
}

TEST(DungeonPopups, ARewardOfTheOtherAreaWaitsAndAReconnectDropsEverything) {
    TestGame game(server::StartingSave::Veteran);
    BeastEntryNO->selectArea = DungeonArea::deep;
    BeastRewardFunc::saveProt(rewardOf(DungeonArea::daily, 1));
    // A daily reward is stored while the deep area is selected, so create finds nothing to build
    // and returns an empty id.
    EXPECT_FALSE(BeastRewardFunc::create(BeastRewardFunc::clearKind));

    // Reward, summary and unlock notice all belong to the selected deep area. When the creates
    // after QZBeastInItData fail, the cause can only be that the stores were emptied, not a
    // mismatch of areas.
    BeastRewardFunc::saveProt(rewardOf(DungeonArea::deep, 1));
    BeastOverFunc::saveProt(summaryOf(DungeonArea::deep));
    *beastUnlockNotice = {.BeastGetPetData = "5002", .BeastGetPetsecretAreaType = DungeonArea::deep};
    QZBeastInItData();
    EXPECT_FALSE(BeastRewardFunc::create(BeastRewardFunc::clearKind));
    EXPECT_FALSE(BeastOverFunc::create());
    EXPECT_FALSE(QZBeastGetPetBoxCreate());

    // A reconnect while a reward is open also empties the list that it was built from.
    BeastRewardFunc::saveProt(rewardOf(DungeonArea::deep, 1));
    ASSERT_TRUE(BeastRewardFunc::create(BeastRewardFunc::clearKind));
    // The count is 1 because the two clear rewards saved earlier went with the first
    // QZBeastInItData.
    EXPECT_EQ(BeastRewardFunc::listed(BeastRewardFunc::clearKind), 1u);
    QZBeastInItData();
    EXPECT_EQ(BeastRewardFunc::listed(BeastRewardFunc::clearKind), 0u);
}

TEST(DungeonPopups, ADoorOfTheOtherAreaNamesNoBeastAndChoicesThatCannotBeListedAreNone) {
    TestGame game(server::StartingSave::Veteran);
    BeastEntryNO->selectArea = DungeonArea::daily;
    *beastUnlockNotice = {.BeastGetPetData = "5002", .BeastGetPetsecretAreaType = DungeonArea::deep};
    // The notice belongs to the deep area and the daily one is selected, so no box is built
    // although a beast is named.
    EXPECT_FALSE(QZBeastGetPetBoxCreate());

    AreaExtraRewardPush unlisted = rewardOf(DungeonArea::daily, 2);
    // Neither part of this list yields a choice to show, and the second is not even a number. The
    // pass reward must still open, leave out the line that introduces the choices, and close on a
    // single confirm.
    unlisted.dropId = "987654,x";
    BeastRewardFunc::saveProt(unlisted);
    ASSERT_TRUE(BeastRewardFunc::create(BeastRewardFunc::passKind));
    game.step(300);
    EXPECT_FALSE(isOnScreen("和以下奖励之一"));
    playJourney(game, "tap \"确认\"\nnot see \"恭喜通关本层\"");
}

TEST(DungeonState, BuffsKeepOnlyTheirFourSlotsAndAFoughtCellWaitsForItsKillEffect) {
    TestGame game(server::StartingSave::Veteran);
    // Buff ids count from 1 and land in slot id - 1. Ids 0 and 5 lie outside the four slots and
    // are ignored, while id 2 comes twice and the later effect wins, so slot 1 ends as "d" and the
    // others stay empty.
    BeastAreaFunc::initBuff(
        {{.id = 0, .effect = "a"}, {.id = 2, .effect = "b"}, {.id = 5, .effect = "c"}, {.id = 2, .effect = "d"}});
    EXPECT_EQ(BeastAreaNO->buff, (std::array<std::string, 4>{"", "d", "", ""}));

    BeastAreaNO->mapData[14] = {.state = openCell, .id = CellEvent::monster, .cardTMId = 35001};
    BeastAreaNO->selectGaid = 14;
    // The reply already reports cell 14 as done. After a win, initData keeps the map's record
    // pending and parks the reply's record in selectGaidData, so that the monster is still there
    // for its kill effect to play on.
    AreaEnterReply reply{.floor = 3, .boxKey = 1, .soul = 90, .result = 0};
    reply.tbMap = {
        {.index = 14, .status = openCell, .eventId = CellEvent::monster, .cardTMId = 35001, .result = eventDone}};
    BeastAreaFunc::initData(reply, EnterType::afterWin);
    EXPECT_EQ(BeastAreaNO->cell(14)->result, eventPending);
    EXPECT_EQ(BeastAreaNO->selectGaidData->result, eventDone);
    BeastAreaFunc::show(EnterType::afterWin); // what the enter request's continuation does
    // The step has to outlast the kill effect, for only at its end does the parked record replace
    // the one in the map.
    game.step(2500);
    EXPECT_EQ(BeastAreaNO->cell(14)->result, eventDone);
}

TEST(DungeonState, ARefusedChestLetsTheSoulCounterFollowPushesAgain) {
    TestGame game(server::StartingSave::Veteran);
    // Sending the request lowers isPushSoul at once, so that pushes do not move the counter
    // meanwhile. The answer must raise it again even when it is a refusal, or the counter would go
    // on ignoring pushes.
    QZBeastNetFunc::sOpenBox(11);
    EXPECT_FALSE(BeastAreaNO->isPushSoul);
    game.step(200);
    EXPECT_TRUE(BeastAreaNO->isPushSoul);
    // The wine request follows the same pattern with isPushBuff, the flag of the buff bar.
    QZBeastNetFunc::sWine(4, {});
    EXPECT_FALSE(BeastAreaNO->isPushBuff);
    game.step(200);
    EXPECT_TRUE(BeastAreaNO->isPushBuff);
}

TEST(DungeonState, ARefusedFloorShowsItsBoxAndLeadsToTheEntryOnlyFromTheBattleResult) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "open 32\ntap \"秘境\"\nscreen 3501");
    // Opening the entry screen has its own traffic. Clearing the record here makes the last check
    // cover only what follows the refused entry.
    game.server().clearReceived();
    // The refusal is tied to the protocol id of the enter request, so it waits for that request.
    game.server().refuseNext(24000003, AreaEnterRequest::protId);
    BeastAreaFunc::enter();
    playJourney(game, "see \"秘境状态异常\"\ntap \"确定\"\nscreen 3501");
    EXPECT_TRUE(game.sent<AreaStateRequest>().empty()) << "the entry screen stands: the box is all";
}

TEST(DungeonState, ARefusedResetTeamOrFormationShowsItsCodesTextWithAnOkAlone) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "open 32\ntap \"秘境\"\nscreen 3501");
    // Entry i here belongs to ids[i] below. The two lists must keep the same order, or a refusal
    // would be armed for a request that is not the one sent.
    const std::vector<std::function<void()>> requests{
        [] { QZBeastNetFunc::sReset(2, {}); },
        [] { QZBeastNetFunc::sSetTeam({}, {}); },
        [] { QZBeastNetFunc::sSetFormation({}, {}); },
    };
    const int ids[] = {AreaResetRequest::protId, AreaChooseTeamRequest::protId, AreaFormationRequest::protId};
    for (size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(ids[i]);
        // A shortage of diamonds too: the dungeon offers no recharge.
        game.server().refuseNext(errcode::ZENRO_DIAMOND_NOT_ENOUGH, ids[i]);
        requests[i]();
        // The script also closes the box and checks that it is gone, since a box left open would
        // satisfy the next round's first check.
        playJourney(game,
                    "see \"元宝数量不足\"\nnot see \"元宝不足，是否充值\"\ntap \"确定\"\nnot see \"元宝数量不足\"");
        EXPECT_EQ(QZGameGetNowSceneType(), QZSceneType::beastEntry);
    }
}

TEST(DungeonTeam, TheCountsStandFromTheStartAndTheConfirmWaitsForALeader) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "open 32\ntap \"秘境\"\nscreen 3501");
    BeastTeamFunc::create();
    // The command total is matched only up to the slash, so the check does not depend on the
    // player's limit.
    playJourney(game, "screen 3503\nwait 1000\nsee \"已选择英雄：0\"\nsee \"统御力：0/\"");
    // tapPointOf gives nothing when no element of that name can be tapped, which is how a confirm
    // that is not on offer reads here.
    EXPECT_FALSE(tapPointOf({.name = "确认"})) << "no leader, no confirm";
    // Tapping a hero's entry works as a switch: the first tap picks the hero and the same tap
    // later takes the pick back.
    playJourney(game, "tap \"统御力\" 1\nsee \"已选择英雄：1\"");
    EXPECT_TRUE(tapPointOf({.name = "确认"}));
    // Taking the only pick back leaves no leader again.
    playJourney(game, "tap \"统御力\" 1\nsee \"已选择英雄：0\"");
    EXPECT_FALSE(tapPointOf({.name = "确认"}));
}

TEST(DungeonRewards, EachRecordBecomesAnEntryOfEitherFormAndATemplateOfMinusOneNone) {
    // The first record has no template and the second has one. The battle form turns -1 into id 0,
    // and the floor form turns it into an empty optional. Type and count pass through both forms
    // unchanged.
    const std::vector<ProtAreaGoods> records{{.thingsType = DungeonGoods::souls, .thingsId = -1, .thingsCnt = 40},
                                             {.thingsType = 23, .thingsId = 2001, .thingsCnt = 2}};
    const std::vector<RewardEntry> battle = QZBeastinitReward(records, BattleRewardForm{});
    ASSERT_EQ(battle.size(), 2u);
    EXPECT_EQ(std::tuple(battle[0].rewardType, battle[0].id, battle[0].count), std::tuple(DungeonGoods::souls, 0, 40));
    EXPECT_EQ(std::tuple(battle[1].rewardType, battle[1].id, battle[1].count), std::tuple(23, 2001, 2));
    const std::vector<Goods> floor = QZBeastinitReward(records, FloorRewardForm{});
    ASSERT_EQ(floor.size(), 2u);
    EXPECT_EQ(std::tuple(floor[0].type, floor[0].id, floor[0].count),
              std::tuple(DungeonGoods::souls, std::optional<int>(), 40));
    EXPECT_EQ(std::tuple(floor[1].type, floor[1].id, floor[1].count), std::tuple(23, std::optional(2001), 2));
}

TEST(DungeonRanking, AListedPlayerSeesTheirRecordAndTheRanksPastThePicturesReadAsNumbers) {
    TestGame game(server::StartingSave::Veteran);
    // Both rows borrow the template of the player's first card, because only names, ranks and
    // floors are checked.
    const int card = QZGetRoleCardDataTaTble().front().id;
    const AreaRankingReply reply{
        .tbRank = {{.chName = "张辽", .cardTMId = card, .cardLevel = 40, .rank = 1, .floor = 150},
                   {.chName = "徐晃", .cardTMId = card, .cardLevel = 30, .rank = 25, .floor = 12}},
        .myFloor = 88,
        .myRank = 7,
        .result = 0};
    // With myRank 7 the player counts as listed, so their record and floor 88 replace the line for
    // unranked players. Rank 1 has a picture of its own, while rank 25 is drawn as text.
    BeastRankFunc::create(reply);
    game.step(600);
    EXPECT_TRUE(isOnScreen("newRes/ui/beast/my_record.png"));
    EXPECT_TRUE(isOnScreen("88层"));
    EXPECT_FALSE(isOnScreen("主公还未上榜，请继续努力!"));
    EXPECT_TRUE(isOnScreen("newRes/ui/beast/rank_1.png"));
    EXPECT_TRUE(isOnScreen("25"));
    EXPECT_TRUE(isOnScreen("徐晃"));
    saveShot(game, "dungeon-ranking_listed");
    // Asked again while the ranking is current, nothing is built over it.
    BeastRankFunc::create({.myFloor = 3, .myRank = 2, .result = 0});
    game.step(100);
    // The second reply carries floor 3, so floor 88 still on screen proves that the call left the
    // ranking as it was.
    EXPECT_TRUE(isOnScreen("88层"));
    EXPECT_FALSE(isOnScreen("3层"));
}

TEST(DungeonPopups, TheSummaryNamesBeastsOnlyInTheDeepArea) {
    TestGame game(server::StartingSave::Veteran);
    BeastEntryNO->selectArea = DungeonArea::daily;
    BeastOverFunc::saveProt(summaryOf(DungeonArea::daily));
    ASSERT_TRUE(BeastOverFunc::create());
    game.step(300);
    EXPECT_TRUE(isOnScreen("探索收获："));
    // These two texts occur only in the beast rows, one for beasts unlocked and one for floors
    // still to go.
    EXPECT_FALSE(isOnScreen("已解锁") || isOnScreen("层后可解锁"));
    playJourney(game, "tap \"确认\"\nscreen 3501");

    AreaFinishedPush deep = summaryOf(DungeonArea::deep);
    // Floor 55 lies past floor 50, where beast 5002 unlocks. The second entry of the list below is
    // not a number and must not upset the first.
    deep.topFloor = 55;
    deep.strPetTMId = "5002,x";
    // The area is the one selected: a summary that waited while the daily area was chosen has no beast rows.
    BeastOverFunc::saveProt(deep);
    const NodeId waited = BeastOverFunc::create();
    ASSERT_TRUE(waited);
    game.step(300);
    EXPECT_FALSE(isOnScreen("已解锁"));
    // The node is deleted directly, because its confirm button would lead back to the entry
    // screen. It has to go before the next summary is built, so that the texts read are those of
    // one popup.
    QZRenderDeleteSpriteOnId(waited);

    BeastEntryNO->selectArea = DungeonArea::deep;
    BeastOverFunc::saveProt(deep);
    ASSERT_TRUE(BeastOverFunc::create());
    game.step(300);
    EXPECT_TRUE(isOnScreen("已解锁"));
    EXPECT_FALSE(isOnScreen("层后可解锁"));
}

TEST(DungeonPopups, TheFriendOffersItsBuffBesideTheOneItWouldReplace) {
    TestGame game(server::StartingSave::Veteran);
    BeastEntryNO->selectArea = DungeonArea::daily;
    // With an empty team nobody counts as fallen, so the life buff is offered as healing and not
    // as a revival.
    BeastAreaNO->team.clear();
    const int card = QZGetRoleCardDataTaTble().front().id;
    // An oldId of -1 means that no buff would be replaced. The shown texts must be on screen and
    // the hidden ones must not.
    struct Case {
        int oldId, newId;
        std::vector<std::string> shown, hidden;
    };
    const Case cases[] = {
        {-1, 3, {"已有相同增益效果", "200", "魂魄", "点击确定可兑换魂魄", "newRes/ui/beast/b_soul.png"}, {}},
        {-1, 4, {"获得好友助战", "下次战斗，击晕敌方1回合", "newRes/ui/beast/b_stun.png"}, {}},
        // Nobody has fallen: the heal share, as a real percent.
        {-1, 5, {"+5%", "回复全队5%生命"}, {"复活一名死亡队友"}},
        {2,
         1,
         {"是否替换增益效果", "newRes/ui/beast/b_def.png", "newRes/ui/beast/b_atk.png", "x7", "下次战场攻击力提升"},
         {}},
    };
    for (const Case& each : cases) {
        // Each round draws into a box of its own and deletes it at the end, so a text from one
        // case cannot satisfy the next.
        const NodeId box = QZBeastPopBox({560, 800});
        const AreaPlayerReply reply{.name = "关平",
                                    .cardTMId = card,
                                    .cardLv = 30,
                                    .oldId = each.oldId,
                                    .oldEffect = "x7",
                                    .newId = each.newId,
                                    .newEffect = each.newId == 3 ? "200" : "x9",
                                    .result = 0};
        BeastOverFunc::drawBox(box, reply);
        BeastOverFunc::drawBuff(box, reply);
        game.step(100);
        for (const std::string& text : each.shown)
            EXPECT_TRUE(isOnScreen(text)) << each.newId << ": " << text;
        for (const std::string& text : each.hidden)
            EXPECT_FALSE(isOnScreen(text)) << each.newId << ": " << text;
        QZRenderDeleteSpriteOnId(box);
    }
    // The share is turned into a percentage that keeps its decimal: 0.125 gives 12.5%, where
    // rounding to whole numbers would lose the half.
    EXPECT_EQ(beastPercent(0.125), "12.5%");
}

TEST(DungeonCards, AnEnemyShowsItsLifeInPlaceOfItsStarsAndACardWithoutALookNothing) {
    TestGame game;
    // Template 999999 has no look, so no card is made even though a life value is given.
    EXPECT_FALSE(QZCharCardCreateWithHP({}, 999999, {.hp = 10}));
    // The enemy's id is not a card template: this lookup turns 35001 into the card that draws it,
    // while the life is looked up by the enemy id itself.
    const std::optional<int> enemy = QZGetBeastEnemyCardId(35001);
    ASSERT_TRUE(enemy);
    const NodeId card = QZCharCardCreateWithHP({}, *enemy, {.hp = QZGetBeastEnemyHp(35001)});
    ASSERT_TRUE(card);
    EXPECT_FALSE(CQZGetSpriteByTag(card, cardStarCountTag));
    EXPECT_FALSE(CQZGetSpriteByTag(card, cardStarIconTag));
    const NodeId plain = QZCharCardCreateWithHP({}, *enemy);
    EXPECT_TRUE(CQZGetSpriteByTag(plain, cardStarCountTag));
    // The switches of the plain card pass through.
    const NodeId movable = QZCharCardCreateWithHP({}, *enemy, {.onTap = [] {}, .movable = true, .hp = 10});
    // A node that takes no input may have no handlers at all, hence the null check here and again
    // for the card that cannot be dragged.
    const host::Handlers* handlers = host::stage().find(movable)->handlersIfAny();
    ASSERT_TRUE(handlers);
    EXPECT_TRUE(handlers->drag.allowed);
    EXPECT_FALSE(host::stage().find(card)->handlersIfAny() && host::stage().find(card)->handlersIfAny()->drag.allowed);
    CQZSpriteDelete(card);
    CQZSpriteDelete(plain);
    CQZSpriteDelete(movable);
}

TEST(DungeonFloor, ACardThatCannotBeDrawnLeavesNoShadowAndRedrawsWithoutAFloorLeaveTheFlags) {
    TestGame game(server::StartingSave::Veteran);
    // Both flags are lowered first because a redraw that runs through raises them, as create does
    // further down. If they stay false, the two draw calls did nothing.
    BeastAreaNO->isPushSoul = false;
    BeastAreaNO->isPushBuff = false;
    BeastAreaFunc::drawLeftTop();
    BeastAreaFunc::drawBuff();
    EXPECT_FALSE(BeastAreaNO->isPushSoul) << "no floor is built: the redraw returns at once";
    EXPECT_FALSE(BeastAreaNO->isPushBuff);

    BeastAreaNO->mapData = {{12, {.state = openCell, .id = CellEvent::monster, .cardTMId = 999999}},
                            {14, {.state = openCell, .id = CellEvent::monster, .cardTMId = 35001}}};
    BeastAreaFunc::create();
    game.step(100);
    EXPECT_TRUE(BeastAreaNO->isPushSoul);
    EXPECT_TRUE(BeastAreaNO->isPushBuff);
    // gardTab is indexed by cell number. The count covers only the direct children of the cell's
    // base node, where the shadow hangs beside the card.
    const auto shadows = [](int index) {
        const host::Node& base = *host::stage().find(BeastAreaOBJ->gardTab[static_cast<size_t>(index)]);
        return std::ranges::count_if(base.children, [](const host::Node* child) {
            return child->shownPicture() == "newRes/ui/beast/card_shadow.png";
        });
    };
    EXPECT_EQ(shadows(12), 0) << "a group without a card to show";
    EXPECT_EQ(shadows(14), 1);
    const NodeId card = BeastAreaFunc::cellContent(14);
    ASSERT_TRUE(card);
    EXPECT_GT(host::stage().find(card)->z, 0) << "the card lies over its shadow";
}

/// The card that takes touches at that point of the screen, front first; none when nothing does.
NodeId cardAt(Point at) {
    // Sightings run from back to front, so the walk goes in reverse and its first hit is the
    // topmost node at the point.
    const std::vector<host::scene::Sighting> seen = host::scene::sightings();
    for (auto sighting = seen.rbegin(); sighting != seen.rend(); ++sighting)
        if (sighting->takesTouches && sighting->box.contains(at))
            return sighting->node;
    return {};
}

// A node can exist without being seen, for instance a card hidden while it is dragged, so this
// asks for more than CQZSpriteExists does.
bool inSight(NodeId node) {
    return std::ranges::any_of(host::scene::sightings(),
                               [node](const host::scene::Sighting& sighting) { return sighting.node == node; });
}

TEST(DungeonFormation, ADropThatMovesNothingLeavesTheCardWhereItStandsAndInSight) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, R"(open 32
tap "秘境"
tap newRes/ui/beast/tiaozhan.png
tap "确定"
tap "统御力" 1
tap "统御力" 2
tap "确认"
screen 3502
tap 446 486
wait 600
tap 446 504
wait 1500
see "开始战斗")");
    const NodeId card = cardAt({126, 628});
    ASSERT_TRUE(card);
    // The drop lands close to where the drag began, so no card changes places. The node must
    // survive, and must also be shown again after the drag.
    dragBetween(game, {126, 628}, {140, 600});
    game.step(300);
    EXPECT_TRUE(CQZSpriteExists(card)) << "the frames are not drawn again";
    EXPECT_TRUE(inSight(card)) << "the picked card shows again";
    // This drop goes 202 to the right in the same row and does change the line-up. The frames are
    // rebuilt, so the old node id is gone.
    dragBetween(game, {126, 628}, {328, 628});
    game.step(300);
    EXPECT_FALSE(CQZSpriteExists(card)) << "a move draws the frames again";
}

TEST(DungeonFormation, AFightAskedForWhileAWinesFlashEndsStillOpensItsFormation) {
    TestGame game(server::StartingSave::Veteran);
    BeastAreaNO->mapData = {{13, {.state = openCell, .id = CellEvent::wine, .result = eventPending}}};
    BeastAreaNO->selectGaid = 13;
    // The wine's buff has id 1, so its effect stands in the first of the four slots.
    BeastAreaNO->buff = {"x120%", "", "", ""};
    BeastAreaFunc::create();
    game.step(100);
    BeastAreaFunc::drawWineEffect({.id = 1, .effect = "x120%", .eventRes = eventDone});
    // The wine has left the cell and its slot is flashing: the floor takes taps again, and a monster is met.
    game.step(1150);
    // The fight's flash starts while the wine's is still running. The wine's end then redraws the
    // buff bar, and that redraw must not take the fight's flash and its follow-up with it.
    BeastAreaFunc::enterFormationEff();
    game.step(2000);
    EXPECT_TRUE(isOnScreen("开始战斗")) << "the end of the wine's flash redraws the bar under the fight's own flash";
}

TEST(DungeonPopups, TheSharedBoxIsAHostPopBoxOverItsMaskThatGoesWithItsPanel) {
    TestGame game;
    bool closed = false;
    const NodeId panel = QZBeastPopBox({400, 300}, [&closed](NodeId) { closed = true; });
    // QZBeastPopBox returns the inner panel. The box that holds it and the mask is the panel's
    // parent, and it hangs on the UI layer.
    const NodeId box = CQZSpriteGetParent(panel);
    const host::Node& container = *host::stage().find(box);
    EXPECT_EQ(container.z, 999);
    EXPECT_EQ(container.parent->id, CQZLayerNode(Layer::UI));
    // The mask is recognised by its swallowing of touches everywhere, and its z of -1 puts it
    // beneath the panel, so the panel's own buttons can still be reached.
    const auto mask = std::ranges::find(container.children, host::Swallow::Everywhere, &host::Node::swallow);
    ASSERT_NE(mask, container.children.end());
    EXPECT_EQ((*mask)->z, -1);
    EXPECT_EQ(CQZSpriteGetWorldBox(panel).centre(), screenCentre);
    // Only the panel is deleted, as a popup's own code would do. The outer box has to follow and
    // the close callback has to run, or the mask would go on blocking the screen.
    CQZSpriteDelete(panel);
    EXPECT_FALSE(CQZSpriteExists(box)) << "no box is left to swallow touches";
    EXPECT_TRUE(closed);
}

/// The node in sight that shows a picture whose path holds that part.
NodeId showing(std::string_view part) {
    // Only part of the path needs to match. The hit furthest back wins, and an empty id means that
    // no such picture is in sight.
    for (const host::scene::Sighting& sighting : host::scene::sightings())
        if (sighting.picture.find(part) != std::string::npos)
            return sighting.node;
    return {};
}

TEST(DungeonEffects, TheKillLightPlaysOnceAndTheTombstoneTakesTheCell) {
    TestGame game(server::StartingSave::Veteran);
    BeastAreaData& floor = *BeastAreaNO;
    const CellRecord alive{.state = openCell, .id = CellEvent::monster, .cardTMId = 35001, .result = eventPending};
    // Cell 2, reached from the open cell 1 and far from the monster, takes taps when nothing blocks the floor.
    floor.mapData = {{1, {.state = openCell}}, {2, {.state = coveredCell}}, {13, alive}, {14, {.state = coveredCell}}};
    floor.selectGaid = 13;
    // The map keeps the living record while the dead copy waits in selectGaidData. This is the
    // state after a won fight, and create with afterWin plays the kill light from it.
    CellRecord dead = alive;
    dead.result = eventDone;
    floor.selectGaidData = dead;
    BeastAreaFunc::create(EnterType::afterWin);
    game.step(100);
    const NodeId light = showing("kill_light");
    ASSERT_TRUE(light);
    const NodeId cover = CQZGetSpriteByTag(BeastAreaOBJ->gardTab[2], 2);
    // The sightings are read afresh on each call, because whether the cover can be tapped changes
    // while the effect runs. An empty result means that it is out of sight or cannot be reached.
    const auto tapPoint = [cover] {
        const auto seen = host::scene::sightings();
        const auto found = std::ranges::find(seen, cover, &host::scene::Sighting::node);
        return found == seen.end() ? std::nullopt : host::scene::tapPointOf(*found);
    };
    EXPECT_FALSE(tapPoint()) << "the effect blocks the floor";
    game.step(1000);
    EXPECT_FALSE(CQZSpriteExists(light)) << "a one-shot movie removes itself";
    // The light is gone by now, but the cell is settled later: after this second step the map
    // holds the dead record and the tombstone shows.
    game.step(1000);
    EXPECT_EQ(BeastAreaNO->mapData.at(13).result, eventDone);
    EXPECT_TRUE(showing("uiEffect_dead"));
    EXPECT_TRUE(tapPoint());
}

TEST(DungeonEffects, TheWinesBubbleFadesButStaysOnTheMapUntilItIsBuiltAgain) {
    TestGame game(server::StartingSave::Veteran);
    BeastAreaNO->mapData = {{13, {.state = openCell, .id = CellEvent::wine, .result = eventPending}}};
    BeastAreaNO->selectGaid = 13;
    BeastAreaFunc::create();
    game.step(100);
    // Counting the map's direct children catches what the picture check cannot: a node that has
    // faded to nothing but still exists.
    const auto onMap = [] { return host::stage().find(BeastAreaOBJ->area)->children.size(); };
    const size_t before = onMap();
    BeastAreaFunc::drawWineEffect({.id = 2, .effect = "x120%", .eventRes = eventDone});
    game.step(2000);
    EXPECT_EQ(BeastAreaNO->mapData.at(13).result, eventDone);
    EXPECT_FALSE(showing("wineFlag")) << "the bubble has faded";
    EXPECT_EQ(onMap(), before + 1) << "the bubble alone stays, unseen";
}

TEST(DungeonTrap, TheWheelStopsOnItsRowAndThenRunsItsStopFunction) {
    TestGame game(server::StartingSave::Veteran);
    BeastEntryNO->selectArea = DungeonArea::daily;
    const NodeId box = QZBeastPopBox({480, 600});
    int stopped = 0;
    // The lookup turns buff 7405 into row 6 of the daily wheel, and the wheel must come to rest on
    // that row.
    BeastDialUIFunc::create(box, {240, 340}, {0.5, 0.5}, QZGetBeastGetDialDataStopId(DungeonArea::daily, 7405),
                            [&stopped] { ++stopped; });
    game.step(1650);
    // The callback has not run at 1650 and has run exactly once by 2050, so it comes with the stop
    // and is not repeated.
    EXPECT_EQ(stopped, 0);
    game.step(400);
    EXPECT_EQ(stopped, 1);
    // Each window shows the cell that it came to rest on: a fall, the life icon, and the row's share.
    EXPECT_TRUE(isOnScreen("newRes/ui/beast/cursorFlag1.png"));
    EXPECT_FALSE(isOnScreen("newRes/ui/beast/cursorFlag2.png"));
    EXPECT_TRUE(isOnScreen("newRes/ui/beast/b_hp.png"));
    EXPECT_FALSE(isOnScreen("newRes/ui/beast/b_soul.png"));
    EXPECT_TRUE(isOnScreen("20%"));
    EXPECT_FALSE(isOnScreen("100%"));
}

} // namespace
