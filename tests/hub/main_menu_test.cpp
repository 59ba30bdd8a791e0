/*
 * Plays the hub of a simulated game and checks its red dots, menu buttons, top bar and city. Each
 * test starts its own TestGame before it touches the QZ functions, because these take no game
 * argument and work on state shared behind them. A test then changes that state through a server
 * push, a journey script or a direct call, and steps the game on so that the scene can follow.
 * Results are read either from the query functions or from the sightings of what is on screen.
 */
#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "base/format.h"
#include "core/player.h"
#include "core/scenes.h"
#include "core/unlock_gate.h"
#include "data/tables/house.h"
#include "host/bridge/clock.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/scene/driver.h"
#include "hub/city.h"
#include "hub/hub.h"
#include "hub/main_menu.h"
#include "hub/menu_buttons.h"
#include "hub/top_bar.h"
#include "model/menu/red_dots.h"
#include "model/tutorial/guide_targets.h"
#include "protocol/messages/character.h"
#include "protocol/messages/function_open.h"
#include "protocol/messages/icon_push.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"
#include "ui/layout.h"
#include "ui/movie.h"
#include "ui/pictures.h"
#include "ui/shared_widgets.h"

namespace {

using namespace QZgameFunctionType;
using server::StartingSave;

// Takes the list by value and moves it into the push, so a caller can hand over a braced list.
void pushBadges(TestGame& game, std::vector<ProtBadge> badges) {
    game.push(BadgesPush{.iconList = std::move(badges)});
}

// Gives a test a dark start, whatever the starting save has lit. Setting RedDot::none clears the
// counters along with the flag. The loop reaches ids from 0 to openActivityReward, so a feature
// numbered above that keeps its dot.
void putOutBadges() {
    for (int openId = 0; openId <= openActivityReward; ++openId)
        QZResetNoticeState(openId, RedDot::none);
}

TEST(RedDots, KeepCountersButNoFlagForALockedFeature) {
    TestGame game(StartingSave::Rookie);
    // The flag is refused while the feature is locked, but the counters 2 and 3 are stored. The
    // next call passes no counters and must leave those two alone; only RedDot::none wipes them.
    QZResetNoticeState(openAchieve, RedDot::isNew, 2, 3);
    EXPECT_EQ(QZGetNoticeFlag(openAchieve), RedDot::none);
    QZResetNoticeState(openAchieve, RedDot::isNew);
    EXPECT_EQ(QZGetNoticeValue(openAchieve), (NoticeValues{2, 3}));
    QZResetNoticeState(openAchieve, RedDot::none);
    EXPECT_EQ(QZGetNoticeValue(openAchieve), NoticeValues{});
}

TEST(RedDots, FollowTheServersCountsUpToAnUnknownKind) {
    TestGame game(StartingSave::Veteran);
    putOutBadges();
    // The counts differ so that a counter can be traced to its entry: 3 ends up with openEmail, 4
    // in the second counter of openPresent, 5 with openDaily. Kind 7 comes twice, with 1 and then
    // 6, and openActivity must hold 6 and not 7, so a later count replaces the earlier one. The
    // entry behind kind 12 must leave no trace in the rows below.
    pushBadges(game,
               {{0, 9, 1}, {2, 3, 1}, {1, 4, 2}, {10, 5, 3}, {7, 1, 1}, {7, 6, 3}, {5, -2, 1}, {12, 1, 1}, {3, 1, 1}});

    const struct {
        int openId;
        int flag;
        NoticeValues counters;
    } expected[] = {
        // An activity that has just opened marks the hub new, over its waiting reward too.
        {openEmail, RedDot::isNew, {3, 0}},    {openPresent, RedDot::isNew, {0, 4}}, {openDaily, RedDot::none, {5, 0}},
        {openActivity, RedDot::isNew, {6, 0}}, {openFrineds, RedDot::none, {}},      {openAchieve, RedDot::none, {}},
    };
    for (const auto& row : expected) {
        EXPECT_EQ(QZGetNoticeFlag(row.openId), row.flag) << row.openId;
        EXPECT_EQ(QZGetNoticeValue(row.openId), row.counters) << row.openId;
    }
    // The boss dot can also be read under a second id, RedDot::bossScreen, which must follow the
    // flag set for openBoss.
    QZResetNoticeState(openBoss, RedDot::reward, 5);
    EXPECT_EQ(QZGetNoticeFlag(RedDot::bossScreen), RedDot::reward);
}

TEST(RedDots, AreSummedUpOnTheClosedBoxAndAwayFromTheMenu) {
    TestGame game(StartingSave::Veteran);
    putOutBadges();
    // openVip sits in a side column and not in the box, so its dot must not count towards the box.
    // openEmail is inside and does count.
    QZResetNoticeState(openVip, RedDot::reward);
    EXPECT_EQ(QZGetNoticeFlag(RedDot::foldOutBox), RedDot::none);
    QZResetNoticeState(openEmail, RedDot::isNew);
    EXPECT_EQ(QZGetNoticeFlag(RedDot::foldOutBox), RedDot::isNew);
    // An open box shows the dots of its buttons themselves, so the summary goes out and returns
    // once the box is folded up again.
    playJourney(game, "tap \"更多\"");
    EXPECT_EQ(QZGetNoticeFlag(RedDot::foldOutBox), RedDot::none);
    playJourney(game, "tap \"收起\"");
    EXPECT_EQ(QZGetNoticeFlag(RedDot::foldOutBox), RedDot::isNew);

    // The dot for openMenu calls the player back to the menu. It stays dark on the menu itself,
    // although the dot of openEmail is still lit, and shows once another screen is open.
    EXPECT_EQ(QZGetNoticeFlag(openMenu), RedDot::none);
    playJourney(game, "tap newRes/building/cards.png");
    EXPECT_EQ(QZGetNoticeFlag(openMenu), RedDot::isNew);
}

TEST(RedDots, SitThirtyFurtherLeftOnTheRightColumn) {
    TestGame game(StartingSave::Veteran);
    putOutBadges();
    QZResetNoticeState(openVip, RedDot::reward);
    QZResetNoticeState(openExcharge, RedDot::reward);
    // The comparison needs one lit button in each column. If the column order changes, these lines
    // stop the test before it measures the wrong buttons.
    ASSERT_EQ(QZIsMenuMiddleButton(openVip), SideColumn::left);
    ASSERT_EQ(QZIsMenuMiddleButton(openExcharge), SideColumn::right);
    game.step(1000);
    saveShot(game, "main_menu-side-badges");

    // From the top right corner of the button that holds it, by the side of the screen.
    std::map<bool, Point> offsetOnTheRight;
    for (const host::scene::Sighting& seen : host::scene::sightings()) {
        if (seen.picture != "newRes/ui/rewardFlag.png")
            continue;
        const NodeId holder = CQZSpriteGetParent(seen.node);
        const Point corner{CQZSpriteWidth(holder), CQZSpriteHeight(holder)};
        // The key is true for a holder on the right half of the screen. With a holder 100 wide and
        // 80 high and a flag at (90, 70), the offset is (-10, -10); the same button on the right
        // must then give (-40, -10).
        offsetOnTheRight[CQZSpriteGetWorldBox(holder).x > screenCentre.x] = CQZGetSpritePosition(seen.node) - corner;
    }
    // Indexing a missing key below would create a zero point and compare that, so both sides must
    // have been found first.
    ASSERT_EQ(offsetOnTheRight.size(), 2U);
    EXPECT_EQ(offsetOnTheRight[true], (offsetOnTheRight[false] - Point{30, 0}));
}

TEST(MainMenu, ClosesTheGapOfASwitchedOffButtonExceptOnTheBottomBar) {
    TestGame game(StartingSave::Veteran);
    EXPECT_EQ(QZIsMenuMiddleButton(openVip), SideColumn::left);
    // State 0 switches a button off. Without openDaily the side buttons close up, which carries
    // openVip over to the other column, while the bottom bar goes on listing six places.
    game.push(MenuSwitchPush{.id = openDaily, .state = 0});
    game.push(MenuSwitchPush{.id = openShop, .state = 0});
    EXPECT_EQ(QZIsMenuMiddleButton(openVip), SideColumn::right);
    EXPECT_EQ(QZIsMenuMiddleButton(openDaily), std::nullopt);
    EXPECT_EQ(shownMenuButtons(MenuButtonPlace::BottomBar).size(), 6U);
}

TEST(MainMenu, TheFoldOutBoxGrowsAThirdRowForItsNinthButton) {
    // Opens the box and returns the height of its frame, or 0 if there is no frame, which fails
    // the expectation instead of reading past the end. It taps the label of a closed box, so the
    // box must be shut again before the second call.
    const auto openFrameHeight = [](TestGame& game) {
        playJourney(game, "tap \"更多\"\nwait 1000");
        const auto seen = host::scene::sightings();
        const auto frame = std::ranges::find(seen, "newRes/ui/menu/box_frame.png", &host::scene::Sighting::picture);
        return frame == seen.end() ? 0.0 : frame->box.height;
    };
    TestGame game(StartingSave::Veteran);
    EXPECT_DOUBLE_EQ(openFrameHeight(game), 354); // ten buttons
    game.push(MenuSwitchPush{.id = openFrineds, .state = 0});
    game.push(MenuSwitchPush{.id = openEmail, .state = 0});
    // Eight buttons are left and fill two rows of four. The third row accounts for the difference,
    // 354 - 264 = 90.
    EXPECT_DOUBLE_EQ(openFrameHeight(game), 264);
}

TEST(MainMenu, ABottomBarTouchIsKeptUntilTheStateIsReset) {
    TestGame game(StartingSave::Veteran);
    EXPECT_FALSE(QZIsFirstCreateMenu());
    EXPECT_FALSE(QZGetMenuTouchState());
    // Changing or staying on a screen does not clear the touch state. Whoever reads it has to
    // reset it.
    playJourney(game, "tap \"主城\"\nscreen 101");
    EXPECT_TRUE(QZGetMenuTouchState());
    QZSetMenuTouchState(false);
    EXPECT_FALSE(QZGetMenuTouchState());
}

TEST(RedDots, TheDailyListIsLitWhileALoginRewardWaits) {
    TestGame game(StartingSave::Veteran);
    EXPECT_EQ(QZGetNoticeFlag(openDaily), RedDot::none);
    // 86400 seconds move the server to the next day, and the dropped connection makes the client
    // log in again, which is how it learns of the new reward.
    playJourney(game, "server clock +86400\nserver drop\nsee \"天天有礼\"");
    EXPECT_EQ(QZGetNoticeFlag(openDaily), RedDot::reward);
    // Puts the dot out on the client only. The server still holds the reward, so asking it for the
    // flags must light the dot again once the reply has settled.
    QZResetNoticeState(openDaily, RedDot::none);
    QZSendGetIconFlagLogin();
    game.settle();
    EXPECT_EQ(QZGetNoticeFlag(openDaily), RedDot::reward);
    playJourney(game, "tap \"领取奖励\"\nsee \"今日奖励已领取\"");
    EXPECT_EQ(QZGetNoticeFlag(openDaily), RedDot::none);
}

TEST(MainMenu, OnlyListedButtonsLoseTheirGreyAtOnceButNoneKeepsItsTip) {
    TestGame game(StartingSave::Rookie);
    game.step(500);
    ASSERT_TRUE(isGreyOnScreen("竞技场") && isGreyOnScreen("VIP"));
    // Both features open at the same moment, but only the arena button is repainted on the spot.
    // The VIP button keeps its grey picture until the menu is built again.
    game.push(FeatureOpenedPush{.id = openArena});
    game.push(FeatureOpenedPush{.id = openVip});
    EXPECT_FALSE(isGreyOnScreen("竞技场"));
    EXPECT_TRUE(isGreyOnScreen("VIP"));

    // The grey is only a picture by now: the tap goes through to the screen without the unlock
    // tip, and the return to the menu draws the button in colour.
    playJourney(game, "tap \"VIP\"\nscreen 7008");
    EXPECT_FALSE(isOnScreen("解锁此功能"));
    playJourney(game, "tap \"返回\"\nsee \"VIP\"");
    EXPECT_FALSE(isGreyOnScreen("VIP"));
}

TEST(MainMenu, TheReinforcementButtonGlowsFromTheNextBuildUntilItIsTapped) {
    TestGame game(StartingSave::Rookie);
    // Runs the game until a glow is seen and returns whether that happened. Where false is
    // expected, the run goes on to its limit, so a late glow would be caught too.
    const auto glows = [&] {
        const auto isGlow = [](const host::scene::Sighting& seen) {
            return seen.picture.find("button_glow") != std::string::npos;
        };
        return game.runUntil([&] { return std::ranges::any_of(host::scene::sightings(), isGlow); });
    };
    game.push(FeatureOpenedPush{.id = openHelper});
    EXPECT_FALSE(glows());
    EXPECT_FALSE(isGreyOnScreen("援军"));

    // Opening the feature removes the grey but adds no glow to the standing menu. The glow comes
    // with a new build, and the tap below must keep it from coming back with the next one.
    QZCreateMenuScene();
    game.step(5000);
    EXPECT_TRUE(glows());
    game.step(300);
    saveShot(game, "hub-reinforcement-glow");
    playJourney(game, "tap \"援军\"\ntap \"返回\"");
    EXPECT_FALSE(glows());
}

TEST(MainMenu, ThePrizeWheelTakesTheMenusTutorialTargetsAndGivesThemBack) {
    TestGame game(StartingSave::Veteran);
    game.step(3000);
    const GuideTarget targets[] = {GuideTargetId::campaignButton, GuideTargetId::boxArrow,
                                   GuideTargetId::thirdTeamButton};
    std::vector<NodeId> held;
    for (const GuideTarget& target : targets)
        held.push_back(guideNodeOf(target));
    // Without these nodes the checks for empty targets below would pass with nothing having been
    // released.
    ASSERT_TRUE(std::ranges::all_of(held, [](NodeId node) { return bool(node); }));

    QZDelMenuNewGuild();
    for (const GuideTarget& target : targets)
        EXPECT_FALSE(guideNodeOf(target)) << target.text;
    QZReRegisterMenuNewGuild();
    // The very same nodes must come back, so the menu has to keep them while its targets are
    // released instead of building new ones.
    for (size_t i = 0; i < held.size(); ++i)
        EXPECT_EQ(guideNodeOf(targets[i]), held[i]) << i;
}

TEST(MainMenu, TheBeaconTowerOpensTheInvasion) {
    TestGame game(StartingSave::Veteran);
    // The city is wider than the screen, so it is scrolled to the tower first; a tap can only
    // reach a picture that is in view.
    QZBGSetPosition(openBoss);
    playJourney(game, "tap newRes/building/invasion.png\nsent 905\nscreen 205\nsee \"乱党列表\"");
}

TEST(MainMenu, ATapOnTheBottomBarsEdgeOpensNoBuildingBehindIt) {
    TestGame game(StartingSave::Veteran);
    // The wait gives a wrongly touched building time to open its screen before the second look at
    // the screen number.
    playJourney(game, "screen 101\ntap 170 122\nwait 1000\nscreen 101\nnot see \"武将\"");
}

TEST(MainMenu, TheCityCanBeRemoved) {
    TestGame game(StartingSave::Veteran);
    QZBGSetPosition(openBoss);
    playJourney(game, "see \"烽火台\"");
    QZExitCityBg();
    // With the city gone, scrolling to a building must do nothing, and the menu's own buttons must
    // go on working.
    QZBGSetPosition(openBoss);
    QZBGSetPosition(openMenu);
    playJourney(game, "not see \"烽火台\"\ntap \"征战\"\nsee \"第九章 赤壁鏖兵\"");
}

TEST(TopBar, RegainsOnePointOfStaminaEachPeriodUpToTheCap) {
    TestGame game(StartingSave::Veteran);
    globalCharData->calibration = 98;
    // 310 seconds are one full period of 300 and 10 seconds of the next, so 290 remain, shown as
    // 04:50. The full period adds no point here: the value stays 98 and reaches 99 after 291
    // seconds.
    const int reference = static_cast<int>(CQZUtilGetServerTime()) - 310;
    game.push(StaminaClockPush{.cdtime = reference});
    EXPECT_EQ(QZGetCharCalibrationRecoverTime(), reference);
    EXPECT_TRUE(isOnScreen("04:50"));
    game.step(291'000);
    EXPECT_TRUE(isOnScreen("99/100"));
    game.step(300'000);
    EXPECT_TRUE(isOnScreen("100/100"));
    // At the cap the countdown has to vanish. A clock that simply went on would have started again
    // from 05:00.
    EXPECT_FALSE(isOnScreen("04:5") || isOnScreen("05:00"));
}

TEST(TopBar, ShowsTheInformationBoxForAsLongAsTheTouchLasts) {
    TestGame game(StartingSave::Veteran);
    game.step(500);
    host::scene::touchBegan({320, 900});
    game.step();
    EXPECT_TRUE(isOnScreen("月卡剩余天数：30天"));
    EXPECT_FALSE(isOnScreen("周卡剩余天数"));
    saveShot(game, "hub-information");
    host::scene::touchCancelled();
    // No step lies between the cancel and this check, so the box must be gone as soon as the touch
    // is.
    EXPECT_FALSE(isOnScreen("当前等级"));
}

TEST(TopBar, PastTheTopLevelTheInformationBoxWantsNoMoreExperience) {
    TestGame game(StartingSave::Veteran);
    // No level record reaches this far, and the maximum is then reported as -1. The box must show
    // 0 and not a negative rest worked out from that.
    globalCharData->lv = 9999;
    ASSERT_EQ(QZGetGlobalCharMaxExp(), -1);
    game.step(500);
    host::scene::touchBegan({320, 900});
    game.step();
    EXPECT_TRUE(isOnScreen("升级还需经验：0"));
    host::scene::touchCancelled();
}

TEST(TopBar, WritesThePlayersFiguresAtTheirLayouts) {
    TestGame game(StartingSave::Veteran);
    game.step(500);
    const std::string name = QZGetCharName();
    const struct {
        MenuLabel label;
        std::string text;
    } shown[] = {
        {MenuLabel::name, name},
        {MenuLabel::money, NumToString(QZGetGlobalCharMoney())},
        {MenuLabel::diamonds, std::to_string(QZGetGlobalCharDiamond())},
        {MenuLabel::stamina, formatText("%d/%d", QZGetCharCalibration(), QZGetCharMaxCalibration())},
        {MenuLabel::power, std::to_string(QZGetGlobalCharPower())},
    };
    const auto seen = host::scene::sightings();
    for (const auto& row : shown) {
        // Finds the first node with exactly this text, so the figures of the save must differ from
        // one another and from other texts on screen.
        const auto sighting = std::ranges::find(seen, row.text, &host::scene::Sighting::text);
        ASSERT_TRUE(sighting != seen.end()) << row.text;
        EXPECT_EQ(CQZGetSpritePosition(sighting->node), menuLabelConf(row.label).options.at) << row.text;
    }
    // The level is drawn in digit pictures; its label form writes a text at the same place.
    const NodeId bar = QZCreateMenuTopBar();
    const NodeId level = menuElementLabel(bar, MenuLabel::level, "42");
    EXPECT_EQ(CQZGetSpritePosition(level), menuLabelConf(MenuLabel::level).options.at);
    EXPECT_TRUE(isOnScreen("42"));
}

TEST(MainMenu, AGlowPlaysItsCountOfTimesOrForEver) {
    TestGame game(StartingSave::Veteran);
    constexpr int glowMovie = 20431;
    const NodeId button = _uiCreateNode(CQZLayerNode(Layer::UI));
    const NodeId endless = QZMenuButtonEffect(button, glowMovie, 20, 0, 20);
    const NodeId twice = QZMenuButtonEffect(button, glowMovie, 20, 2, 20);
    EXPECT_EQ(CQZGetSpritePosition(twice), centreOf(button) + Point({0, 20}));
    // The cycle is in seconds. One and a half cycles end inside the second round, and one more
    // makes two and a half, past the end of a glow that plays twice. A count of 0 never ends.
    const double cycle = movieFrameCount(glowMovie) * movieFrameTime(glowMovie);
    game.step(static_cast<int64_t>(1000 * cycle * 1.5));
    EXPECT_TRUE(CQZSpriteExists(twice));
    game.step(static_cast<int64_t>(1000 * cycle));
    EXPECT_FALSE(CQZSpriteExists(twice));
    EXPECT_TRUE(CQZSpriteExists(endless));
    EXPECT_FALSE(QZMenuButtonEffect(button, 1, 0, 0, 0)) << "no record, no glow";
}

TEST(TopBar, StandsOnTheNodeItIsGivenOrOnTheMenuLayer) {
    TestGame game(StartingSave::Veteran);
    const NodeId holder = _uiCreateNode(CQZLayerNode(Layer::UI));
    EXPECT_EQ(CQZSpriteGetParent(QZCreateMenuTopBar(holder)), holder);
    EXPECT_EQ(CQZSpriteGetParent(QZCreateMenuTopBar()), CQZLayerNode(Layer::Menu));
}

TEST(TopBar, ShortensOnlyAmountsAboveTenThousand) {
    TestGame game;
    EXPECT_EQ(NumToString(10'000), "10000");
    EXPECT_EQ(NumToString(10'001), "1万");
    // The amount is cut and not rounded: 129,999 / 10,000 gives 12, though it is almost 13.
    EXPECT_EQ(NumToString(129'999), "12万");
}

TEST(City, ShowsItsNamesOnlyWhileItIsTheHubNotTheBackdropOfAScreen) {
    TestGame game(StartingSave::Veteran);
    constexpr std::string_view name = "newRes/building/name_box.png";
    ASSERT_TRUE(isOnScreen(name));
    QZCreateSceneNodeWithType(QZSceneType::activity);
    game.step(100);
    EXPECT_FALSE(isOnScreen(name));
    QZCreateMenuScene();
    game.step(100);
    EXPECT_TRUE(isOnScreen(name));
}

TEST(City, ItsCloudsDriftOnWhileItIsTheBackdropOfAScreen) {
    TestGame game(StartingSave::Veteran);
    QZCreateSceneNodeWithType(QZSceneType::activity);
    const auto cloudX = [] {
        const auto seen = host::scene::sightings();
        const auto found =
            std::ranges::find(seen, "newRes/ui/cityBg/bg_cloud_blue_02.png", &host::scene::Sighting::picture);
        return found == seen.end() ? std::optional<double>{} : found->box.x + found->box.width;
    };
    game.step(100);
    const std::optional<double> before = cloudX();
    ASSERT_TRUE(before);
    game.step(3000);
    // If the cloud is no longer seen, the old value stands in for the new one and the comparison
    // fails.
    EXPECT_GT(cloudX().value_or(*before), *before);
}

TEST(City, ItsSkyCoversTheScreen) {
    TestGame game;
    const NodeId sky = cityBg_func::createSkyBg(CQZLayerNode(Layer::UI));
    EXPECT_EQ(CQZGetSpriteConSize(sky), designSize);
    EXPECT_EQ(CQZGetSpritePosition(sky), (Point{0, 0}));
    EXPECT_TRUE(isOnScreen("res/public/bg_blue.png"));
}

TEST(City, AnOpeningThatIsCutShortLetsTheNextOneRun) {
    TestGame game(StartingSave::Rookie);
    game.push(FeatureOpenedPush{.id = openBoss});
    game.push(FeatureOpenedPush{.id = openGuild});
    game.step(200);
    // Clears the layers while the first opening is still playing. The second waits behind it, and
    // would wait for ever if an interrupted opening did not count as finished.
    QZResetAllLayer();
    EXPECT_TRUE(game.runUntil([] { return QZGetFunctionBuildingState(openGuild); }));
    EXPECT_TRUE(QZGetFunctionBuildingState(openBoss));
}

TEST(City, AnOpeningBuildingRisesWhereTheBuildingWillStandUnderItsName) {
    TestGame game(StartingSave::Rookie);
    constexpr std::string_view tower = "newRes/building/tower.png";
    const auto boxOf = [](std::string_view picture) {
        const auto seen = host::scene::sightings();
        const auto found = std::ranges::find(seen, picture, &host::scene::Sighting::picture);
        return found == seen.end() ? std::optional<Rect>{} : found->box;
    };
    game.push(FeatureOpenedPush{.id = openPve});
    ASSERT_TRUE(game.runUntil([&] { return boxOf(tower).has_value(); }));
    // Taken as soon as the tower appears, while it is still growing. Its height is not final, so
    // only its foot and its horizontal centre are compared with the standing building.
    const Rect rising = *boxOf(tower);
    ASSERT_TRUE(game.runUntil([] { return QZGetFunctionBuildingState(openPve); }));
    game.step(100);
    const Rect standing = *boxOf(tower);
    const Rect name = *boxOf("newRes/building/name_box.png");
    EXPECT_DOUBLE_EQ(rising.centre().x, designSize.width / 2);
    EXPECT_DOUBLE_EQ(standing.centre().x, designSize.width / 2);
    // The rising building grows from its foot, which is the standing building's, on the line of the city's buildings.
    EXPECT_DOUBLE_EQ(rising.y, standing.y);
    EXPECT_DOUBLE_EQ(standing.y, 120);
    EXPECT_DOUBLE_EQ(std::abs(name.centre().y - standing.centre().y), 427 - 270);
}

} // namespace
