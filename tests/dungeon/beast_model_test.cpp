/*
 * Tests the client's side of the holy beasts, from the table lookups through the cached list to
 * what the screens show. Tests that need a running game create their own TestGame, drive it with a
 * journey script, and push server messages as structures. Time must then be stepped before the
 * result is read from beastState or from the sightings on the stage. Where a pushed message has to
 * be the answer to a tap, the server is stalled first so that its own reply does not interfere.
 */
#include <gtest/gtest.h>

#include "base/format.h"
#include "core/features.h"
#include "core/scenes.h"
#include "data/tables/resconf/holy_beast.h"
#include "dungeon/beast_model.h"
#include "dungeon/beast_screens.h"
#include "host/bridge/clock.h"
#include "host/scene/inspect.h"
#include "host/scene/stage.h"
#include "model/cards/card_store.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/shared_pictures.h"

namespace {

constexpr int dragon = 5001, tiger = 5002;
// The way to the dragon's page, shared as the start of several scripts. Longer scripts turn it
// into a std::string first, since a string_view cannot be joined with a literal by +.
constexpr std::string_view openPager = "open 32\nscreen 3505\ntap \"青龙\"\nscreen 3506";

// Counts whole labels equal to the text, not parts of longer ones, so tests can tell one pop-up
// line from two.
int countOnScreen(std::string_view text) {
    int count = 0;
    for (const host::scene::Sighting& sighting : host::scene::sightings())
        if (wordsOf(sighting) == text)
            ++count;
    return count;
}

TEST(BeastTables, ExperienceAndStagesFollowTheLevels) {
    TestGame game(server::StartingSave::Rookie);
    struct Case {
        int from, to, experience;
    };
    // The experience is summed over the levels passed: 1 to 3 costs 1950 + 3610 = 5560. From level
    // 15 on there is nothing more to pay, even for levels outside the table.
    for (const Case& each : {Case{1, 2, 1950}, Case{2, 3, 3610}, Case{1, 3, 5560}, Case{15, 16, 0}, Case{16, 17, 0}})
        EXPECT_EQ(QZGetPetUpgradeSrcLvToDesLvExp(dragon, each.from, each.to), each.experience)
            << each.from << " to " << each.to;

    EXPECT_EQ(QZGetPetNextStageLv(dragon, 4), 5);
    // Stages lie at levels 5, 10 and 15. Below the first the current stage is 0 and there is no
    // skill; level 12 lies between 10 and 15; at 15 the next stage is 0 and its description is
    // empty.
    EXPECT_EQ(QZGetPetCurrentStageLv(dragon, 4), 0);
    EXPECT_FALSE(QZGetPetCurrentSkillId(dragon, 4));
    EXPECT_EQ(QZGetPetCurrentStageLv(dragon, 12), 10);
    EXPECT_EQ(QZGetPetNextStageLv(dragon, 12), 15);
    EXPECT_EQ(QZGetPetNextStageLv(dragon, 15), 0);
    EXPECT_EQ(QZGetPetAddStatus(dragon, 15), "");
    // A stage is described at the level at which it is reached.
    EXPECT_EQ(QZGetPetAddStatus(dragon, 4), QZGetSkillDesOneLine(*QZGetPetSkillId(dragon, 4), 5));
    // This shows that the text really depends on the level; without it, the comparison above could
    // not tell level 5 from level 1.
    EXPECT_NE(QZGetPetAddStatus(dragon, 4), QZGetSkillDesOneLine(*QZGetPetSkillId(dragon, 4), 1));
    EXPECT_EQ(QZGetPetAddStatus(dragon, 4).find("%d"), std::string::npos);
}

TEST(BeastTables, AttributeListsNameTheirEntries) {
    TestGame game(server::StartingSave::Rookie);
    // The flag chooses between readable names and the attribute ids as text: with false the second
    // entry is called "301".
    const std::vector<BeastAttribute> plain = QZGetPetMainAttrNameAndValueOnTMId(dragon, true, 1);
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0].name, "攻击");
    EXPECT_EQ(plain[0].value, 260);
    EXPECT_EQ(QZGetPetMainAttrNameAndValueOnTMId(dragon, false, 1)[1].name, "301");
    // A level beyond the table reads level 1; an unknown beast gives nothing.
    EXPECT_EQ(QZGetPetMainAttrNameAndValueOnTMId(dragon, true, 99)[0].value, 260);
    EXPECT_TRUE(QZGetPetMainProperty(4999, 3).empty());

    // The extended list puts the level in front of the attributes, hence three entries instead of
    // two. The spaces inside its names are part of the strings.
    const std::vector<BeastAttribute> extended = QZGetPetMainAttrNameAndValueOnTMIdEx(tiger, 7);
    ASSERT_EQ(extended.size(), 3u);
    EXPECT_EQ(extended[0].name, "等　　级");
    EXPECT_EQ(extended[0].value, 7);
    EXPECT_EQ(extended[1].name, "攻  击  力");
    EXPECT_EQ(extended[2].name, "生  命  值");
    EXPECT_EQ(QZGetAtrributeNameEx(303), "物   免");
    EXPECT_EQ(QZGetAtrributeNameEx(310), "未找到");
}

TEST(BeastTables, TheRingFollowsTheBonusesHeld) {
    struct Case {
        BeastBoostsReply info;
        int percent, movie;
    };
    // The daily bonus counts only with a floor passed: 5 with floor 0 adds nothing, while 10 + 5
    // with floor 10 gives 15. The ring changes in steps: 0 and 15 share the first movie, 25 and 30
    // the second, and 75 has the third.
    const Case cases[] = {
        {{.silverExp = 0, .goldExp = 0, .passDailyExp = 5, .passFloor = 0}, 0, 20531},
        {{.silverExp = 10, .goldExp = 0, .passDailyExp = 5, .passFloor = 10}, 15, 20531},
        {{.silverExp = 10, .goldExp = 15, .passDailyExp = 5, .passFloor = 10}, 30, 20532},
        {{.silverExp = 10, .goldExp = 15, .passDailyExp = 0, .passFloor = 10}, 25, 20532},
        {{.silverExp = 60, .goldExp = 15, .passDailyExp = 0, .passFloor = 0}, 75, 20533},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(beastBonusPercent(each.info), each.percent);
        // The ring is given the expected percentage, not the computed one, so a wrong sum does not
        // also show up as a wrong ring.
        EXPECT_EQ(beastRingMovie(each.percent), each.movie) << each.percent;
    }
}

TEST(BeastTables, ABeastWithoutADisplayRowTakesThatOfTheFirst) {
    TestGame game;
    EXPECT_EQ(&QZGetPetResconf(tiger), meskar_resconf::holyBeast.find(tiger));
    EXPECT_EQ(&QZGetPetResconf(5999), meskar_resconf::holyBeast.find(dragon));
    EXPECT_FALSE(QZGetPetResconf(5999).name.empty());
}

TEST(BeastCache, HoldsEveryBeastOfTheTableInOrder) {
    TestGame game(server::StartingSave::Veteran);
    // A push before the first opening finds no record.
    game.push(BeastAddedPush{.TMId = tiger, .dynamicId = 77, .lv = 2});
    EXPECT_TRUE(beastState->newPetCache.empty());

    playJourney(game, "open 32\nscreen 3505");
    // The reply names one beast that the table lacks and one that it has. The cache still gets the
    // table's four: 5009 is left out, the tiger takes the reply's level, and the dragon, which the
    // reply does not mention, stays closed at level 1.
    game.push(BeastsReply{.expRate = "1.25",
                          .soul = 40,
                          .petInfo = {{.TMId = 5009, .dynamicId = 9}, {.TMId = tiger, .dynamicId = 12, .lv = 3}},
                          .result = 0});
    const auto& cache = beastState->newPetCache;
    ASSERT_EQ(cache.size(), 4u);
    EXPECT_EQ(cache[0].TMId, dragon);
    EXPECT_FALSE(cache[0].isOpen);
    EXPECT_EQ(cache[0].lv, 1);
    EXPECT_TRUE(cache[1].isOpen);
    EXPECT_EQ(cache[1].lv, 3);
    // Positions count from 1, so the tiger in cache[1] gives 2. An id that is not found gives 1,
    // the same answer as for the first beast.
    EXPECT_EQ(QZGetPetInfoIndexBydynamicId(12), 2);
    EXPECT_EQ(QZGetPetInfoIndexBydynamicId(9), 1);
    // Zero finds no beast, although the cache holds closed ones.
    EXPECT_FALSE(QZGetPetInfo(0));
    // The rate arrives as text and is kept as a number.
    EXPECT_EQ(QZGetPetGrowSpeed(), 1.25);
    EXPECT_EQ(beastState->petTotalSoul, 40);

    // Once the cache exists, the push opens the beast in its place. The reference taken above sees
    // the change because the same container is updated.
    game.push(BeastAddedPush{.TMId = 5003, .dynamicId = 31, .lv = 1});
    EXPECT_TRUE(cache[2].isOpen);
    EXPECT_EQ(cache[2].dynamicId, 31);
}

TEST(BeastCache, ItsQueryWithoutAStepOpensTheBeastList) {
    TestGame game(server::StartingSave::Veteran);
    // The request is called without saying what should follow it, and the list is then the scene
    // that opens when the reply has come.
    QZRequestNewPetInfo();
    game.step(500);
    EXPECT_EQ(QZGameGetNowSceneType(), QZSceneType::petPutOnAndPutOff);
    EXPECT_FALSE(beastState->newPetCache.empty());
}

TEST(BeastCache, WhileItIsOnItsWayAgainNothingIsAskedAboutABeast) {
    TestGame game(server::StartingSave::Veteran);
    // Opening the beasts again asks for the list anew, and the refusal leaves the cache empty
    // while the pager is still on screen. The taps that follow hit buttons whose beast has no
    // record, so neither feeding nor growth may be asked for.
    playJourney(game,
                std::string(openPager) +
                    "\nserver refuse 24000001 24001\nopen 32\nsent 24001\nserver forget\n"
                    "tap \"噬魂一次\"\ntap newRes/ui/beast/arrow_right.png\ntap res/card/azure_dragon.png\nwait 500\n"
                    "not sent 24010\nnot sent 24061");
    EXPECT_TRUE(beastState->newPetCache.empty());
    EXPECT_EQ(QZGameGetNowSceneType(), QZSceneType::petUpgrade);
}

TEST(BeastPager, ALevelUpListsEachFigureAndEachSkillUnlocked) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, openPager);
    EXPECT_FALSE(QZGetPetIsNotMove()); // the first page took the flag of the load
    // Reading the flag does not clear it; a page that takes it does, as the check above shows.
    QZSetPetCreateUIIsNotMove(true);
    EXPECT_TRUE(QZGetPetIsNotMove());
    QZSetPetCreateUIIsNotMove(false);
    game.server().stall(); // the replies below answer the feedings
    playJourney(game, "tap \"噬魂一次\"");
    // The old level and figures are set after the tap and before the reply, because the reply's
    // level is compared with them to decide what to announce.
    beastState->petOldLv = 4;
    beastState->petOldAttrData = QZGetPetMainAttrNameAndValueOnTMIdEx(dragon, 4);
    game.push(BeastFeedReply{.soul = 100, .dynamicId = dragon, .lv = 11, .exp = 30, .result = 0});
    game.step(1000);
    // Going from 4 to 11 passes the stages at 5 and 10, so two skills are announced; the one at 15
    // is still ahead.
    EXPECT_EQ(countOnScreen("新技能解锁"), 2);
    EXPECT_FALSE(QZGetPetIsNotMove()); // set by the reply, taken by the page that it redrew
    EXPECT_TRUE(isOnScreen("11"));
    EXPECT_TRUE(isOnScreen("1430")); // the attack of level 11
    playJourney(game, "tap \"确认\"\nnot see \"新技能解锁\"\nsee \"Lv.11\"\nsee \"30/98310\"");

    // Experience alone opens no pop-up.
    playJourney(game, "tap \"噬魂一次\"");
    // With the old level equal to the reply's there is no rise, so the page changes its bar from
    // 30 to 60 without a pop-up.
    beastState->petOldLv = 11;
    game.push(BeastFeedReply{.soul = 90, .dynamicId = dragon, .lv = 11, .exp = 60, .result = 0});
    game.step(1000);
    EXPECT_FALSE(isOnScreen("新技能解锁"));
    EXPECT_TRUE(isOnScreen("60/98310"));
    // A reply about a beast that is not cached still gives the souls left, and changes no beast.
    game.push(BeastFeedReply{.soul = 1, .dynamicId = 4444, .lv = 12, .exp = 0, .result = 0});
    EXPECT_EQ(beastState->petTotalSoul, 1);
    // The stray reply says level 12, yet the new level stays at the 11 of the last reply that
    // matched a beast.
    EXPECT_EQ(beastState->petNewLv, 11);
    EXPECT_TRUE(isOnScreen("60/98310"));
}

TEST(BeastHeroes, EveryCardIsListedTwentyToAPage) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "open 32\nscreen 3505");
    // The dragon is given level 6, past its first stage, and no wearer, which is why no card shows
    // a tick below.
    game.push(BeastsReply{
        .expRate = "1", .soul = 0, .petInfo = {{.TMId = dragon, .dynamicId = dragon, .lv = 6}}, .result = 0});
    QZCreatePetPutOnHeroList(dragon);
    game.step(1000);
    const size_t cards = QZGetRoleCardDataTaTble().size();
    // With 20 cards or fewer there would be a single page, and the count below would prove little.
    ASSERT_GT(cards, 20u);
    // Adding 19 before dividing rounds up: 21 cards give 40 / 20 = 2 pages, and 40 cards give 59 /
    // 20 = 2 as well.
    EXPECT_TRUE(isOnScreen(formatText("1/%d", (cards + 19) / 20)));
    EXPECT_FALSE(isOnScreen("newRes/np/tick.png"));
    // The page plate stands at the paged view's own bottom left corner, which lies in the box as the standard list.
    std::optional<Rect> plate, box;
    for (const host::scene::Sighting& sighting : host::scene::sightings()) {
        if (sighting.picture == public_pic::slider_index_box)
            plate = sighting.box;
        else if (sighting.picture == public_pic::view_box)
            box = sighting.box;
    }
    // Both optionals are dereferenced below, so a missing picture has to end the test here.
    ASSERT_TRUE(plate && box);
    EXPECT_NEAR(plate->x, box->x + c_ScorllPointX, 0.01);
    EXPECT_NEAR(plate->y, box->y + c_ScorllPointY, 0.01);
    // A beast that is not cached has no list.
    playJourney(game, "tap \"返回\"\nscreen 3505");
    // The journey first goes back to the beast list, so that a hero list opened by mistake would
    // show as a change of scene.
    QZCreatePetPutOnHeroList(4444);
    game.step(500);
    EXPECT_EQ(QZGameGetNowSceneType(), QZSceneType::petPutOnAndPutOff);
}

TEST(BeastGrowth, RemainingTimeIsACountdownForADayAndDaysAbove) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, openPager);
    game.server().stall(); // the boosts below answer the tap
    playJourney(game, "tap res/card/azure_dragon.png");
    // The end times are built from the server's clock, so they lie exactly a day, and a day and a
    // second, ahead of it.
    const int now = static_cast<int>(CQZUtilGetServerTime());
    game.push(BeastBoostsReply{.silverExp = 10,
                               .silverFinishTime = now + 86400,
                               .goldExp = 15,
                               .goldFinishTime = now + 86401,
                               .passDailyExp = 5,
                               .passFloor = 0,
                               .result = 0});
    game.step(1000);
    EXPECT_EQ(QZGameGetNowSceneType(), QZSceneType::petGrowInfo);
    // One second over a day already reads as two days, so a begun day counts in full. Exactly one
    // day is still a countdown.
    EXPECT_TRUE(isOnScreen("2天"));
    EXPECT_EQ(countOnScreen("(剩余时间:"), 2);
    // The rate is 1 + (10 + 15) / 100; the daily 5 is left out because passFloor is 0.
    EXPECT_TRUE(isOnScreen("x1.25"));
    // The countdown and its brackets stand in the frame's own order, with no z of their own.
    const auto shownNode = [](auto matches) -> const host::Node* {
        // The first matching label wins, and the null returned when there is none is what the
        // caller has to check for.
        for (const host::scene::Sighting& sighting : host::scene::sightings())
            if (matches(sighting.text))
                return host::stage().find(sighting.node);
        return nullptr;
    };
    // The countdown is recognised by its ending in seconds, which the label giving days does not
    // have.
    const host::Node* countdown = shownNode([](const std::string& text) { return text.ends_with("秒"); });
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->z, 0);
    EXPECT_EQ(shownNode([](const std::string& text) { return text == "(剩余时间:"; })->z, 0);
    // The current level's row: its level in the rows' style before the highlight, its attributes highlighted.
    EXPECT_EQ(shownNode([](const std::string& text) { return text == "4级"; })->paint.tint, LabelStyle(2).colour);
    EXPECT_EQ(shownNode([](const std::string& text) { return text == "攻击+405"; })->paint.tint, LabelStyle(11).colour);
    // The next level's row is back in the plain style, so the highlight does not run on past the
    // current level.
    EXPECT_EQ(shownNode([](const std::string& text) { return text == "5级"; })->paint.tint, LabelStyle(2).colour);
    // Behind the rows the beast's big picture stands greyed at 1.1, at its own full opacity.
    const host::Node* big = nullptr;
    // The loop has no break: if the picture is seen more than once, the last sighting counts.
    for (const host::scene::Sighting& sighting : host::scene::sightings())
        if (sighting.picture == "res/card/azure_dragon.png")
            big = host::stage().find(sighting.node);
    ASSERT_NE(big, nullptr);
    EXPECT_TRUE(big->paint.grey);
    EXPECT_EQ(big->paint.opacity, 255);
    EXPECT_DOUBLE_EQ(big->scale.x, 1.1);
    // The table of the levels scrolls in a view 370 high.
    EXPECT_EQ(longestListInSight().view.height, 370);
    // It scrolls by the rows' whole height, each row with the 40 after it, less the view: 15 levels of 34 + 40 and
    // the three skill lines under levels 5, 10 and 15, of 29 each.
    EXPECT_EQ(longestListInSight().range, 15 * (34 + 40) + 3 * 29 - 370);
}

TEST(BeastGrowth, ABoostBoughtAgainRenewsItsTimeWithoutRaisingTheRate) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, std::string(openPager) + "\ntap res/card/azure_dragon.png\nscreen 3508");
    const int now = static_cast<int>(CQZUtilGetServerTime());
    game.push(BeastBoostsReply{.silverExp = 10,
                               .silverFinishTime = now + 60,
                               .goldExp = 0,
                               .goldFinishTime = 0,
                               .passDailyExp = 5,
                               .passFloor = 0,
                               .result = 0});
    // The rate is set by hand to match the silver boost just pushed, so that a purchase adding
    // another 10 percent would be noticed.
    QZSetPetGrowSpeed(1.1);
    // Buying a boost that is still running first asks whether to go on, and the request is sent
    // after that is confirmed.
    playJourney(
        game,
        "tap \"速率越高，噬魂获得的经验越高\"\ntap \"购买\"\nsee \"已拥有相同饲料提升，继续购买将会刷新持续时间。\"\n"
        "tap \"确定\"\nsent 24063 {\"expType\": 1}\nsee \"购买成功\"");
    EXPECT_DOUBLE_EQ(QZGetPetGrowSpeed(), 1.1);
    // The time runs 72 hours from the purchase. The clock has moved on since it was read, so the
    // end may lie later than this, but not earlier.
    EXPECT_GE(beastState->petGrowInfoTable.silverFinishTime, now + 72 * 3600);

    // The gold boost is not owned yet, so no question comes first. It raises the rate from 1.1 by
    // its 15 percent to 1.25.
    playJourney(game, "tap \"确定\"\ntap \"购买\" 2\nsent 24063 {\"expType\": 2}\nsee \"购买成功\"");
    EXPECT_DOUBLE_EQ(QZGetPetGrowSpeed(), 1.25);
    EXPECT_EQ(beastState->petGrowInfoTable.goldExp, 15);
}

TEST(BeastGrowth, APurchaseThatCannotBePaidChangesNothing) {
    TestGame game(server::StartingSave::Veteran);
    // The diamonds are cut to 100 before the tap, too few for the boost, so the shortage message
    // appears instead of a purchase.
    playJourney(game, std::string(openPager) + "\ntap res/card/azure_dragon.png\nscreen 3508\nserver diamonds 100\n"
                                               "tap \"速率越高，噬魂获得的经验越高\"\ntap \"购买\"\nsee \"元宝不足\"");
    // Both the boost record and the rate must keep their starting values; a change to either would
    // show that the purchase was counted before it was paid.
    EXPECT_EQ(beastState->petGrowInfoTable.silverExp, 0);
    EXPECT_DOUBLE_EQ(QZGetPetGrowSpeed(), 1);
}

} // namespace
