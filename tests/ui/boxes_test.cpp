/*
 * Opens the toolkit's message boxes and popups, then checks what they show, what can be tapped and
 * which calls follow. Texts and pictures are found among the scene's sightings, while taps name
 * the label or picture to hit. Functions placed in toolkitHooks stand for the game's other systems
 * and have to be set before the tap that reaches them. Boxes live on shared layers, so the tests
 * that loop over cases clear the screen before each one. World boxes and positions measure y
 * upwards from the bottom.
 */
#include "ui/toolkit_fixture.h"

#include "core/player.h"
#include "data/errcode.h"
#include "host/bridge/storage.h"
#include "host/scene/driver.h"
#include "host/scene/stage.h"
#include "protocol/messages/error.h"
#include "ui/daily_boxes.h"

namespace {

TEST_F(Toolkit, EachServerErrorUnlocksTouchAndShowsItsBox) {
    // Several codes share one text, such as 5, 901000 and 1300004. The neighbours 99 and 100
    // differ: the first falls through to the unknown error text, which carries the number, the
    // second has a text of its own.
    const std::pair<int, const char*> cases[] = {{9, "或者扩充您的背包"},
                                                 {11, "请前往炼化"},
                                                 {13, "是否需要购买"},
                                                 {5, "元宝不足，是否充值"},
                                                 {901000, "元宝不足，是否充值"},
                                                 {1300004, "元宝不足，是否充值"},
                                                 {100, "点击返回主界面"},
                                                 {1000, "点击返回主界面"},
                                                 {99, "未知错误99"},
                                                 {4242, "未知错误4242"},
                                                 {900003, "BOSS已被击杀或逃跑"},
                                                 {900004, "BOSS已被击杀或逃跑"},
                                                 {1300019, "重新刷新排行榜"}};
    for (const auto& [code, text] : cases) {
        clearScreen();
        // Touch is locked first; otherwise the check below would pass even if the handler never
        // unlocked it.
        CQZSetLayerTouchEnabled(false);
        QZErrorProcessor(code);
        game.step(300);
        EXPECT_TRUE(isOnScreen(text)) << code;
        EXPECT_TRUE(CQZGetLayerTouchEnabled()) << code;
    }
}

TEST(ServerError, ReachesThePlayer) {
    TestGame game(server::StartingSave::Veteran);
    // The error arrives as a server push here, so this covers the way from the message to the box,
    // not just the handler that the test above calls directly.
    game.push(ErrorCodePush{.result = 4242});
    game.step(300);
    EXPECT_TRUE(isOnScreen("未知错误4242"));
}

TEST_F(Toolkit, TheFullBagPopupOpensOnceAndAgainAfterALayerReset) {
    std::string calls;
    toolkitHooks->closeBattleResult = [&] { calls += "leave "; };
    toolkitHooks->openCardSale = [&] { calls += "sell"; };
    QZCreateBagFullBox();
    // The reset takes the box away without its own close button. The next call must open a new
    // one, so whatever prevents duplicates may not depend on the box being closed by hand.
    CQZResetPopLayer();
    QZCreateBagFullBox();
    QZCreateBagFullBox();
    // Of the two calls after the reset only the first opens a box.
    EXPECT_EQ(CQZGetPopLayerChildCount(), 1);

    bool expanded = false;
    toolkitHooks->buyBagPlaces = [&] { expanded = true; };
    EXPECT_FALSE(tap("扩充")) << "the shop is locked";
    EXPECT_FALSE(expanded);
    EXPECT_TRUE(tap("出售"));
    // One tap runs both hooks in this order: the battle result is closed before the card sale
    // opens.
    EXPECT_EQ(calls, "leave sell");
    EXPECT_EQ(CQZGetPopLayerChildCount(), 0);
}

TEST_F(Toolkit, TheBagIsFullAtItsLimitAndStaminaIsEnoughAtTheNeed) {
    // The number of cards is held at 50 while the limit moves: a limit of 50 counts as full, 51
    // leaves one place. Stamina works the other way round at its edge, where having exactly the 10
    // needed is enough.
    toolkitHooks->QZGetCardBagCardsCount = [] { return 50; };
    globalCharData->bagCount = 50;
    EXPECT_TRUE(QZCheckBagIsFull());
    globalCharData->bagCount = 51;
    EXPECT_FALSE(QZCheckBagIsFull());
    globalCharData->calibration = 10;
    EXPECT_TRUE(QZCheckStaminaIsEnough(10));
    EXPECT_FALSE(QZCheckStaminaIsEnough(11));
}

TEST_F(Toolkit, AGiftCodeIsSentOnlyWhenTypedAndClosesItsBoxOnlyWhenAccepted) {
    std::string sent;
    Callback accept;
    // The hook stores the callback instead of running it, so the test decides when the code counts
    // as accepted.
    toolkitHooks->check_serial_number_cs = [&](const std::string& code, Callback onAccepted) {
        sent = code;
        accept = std::move(onAccepted);
    };
    QZCreateInputSerialNumberBox();
    ASSERT_TRUE(tap("确认"));
    // Nothing was typed, so the hook was not called and the stored callback is still empty.
    EXPECT_FALSE(accept);
    // This button belongs to the notice about the empty input, which has to go before the input
    // box can be used again.
    ASSERT_TRUE(tap("确定"));

    tapAt(game, {320, 505});
    host::scene::textEntered("WUJING");
    ASSERT_TRUE(tap("确认"));
    ASSERT_EQ(sent, "WUJING");
    // Sending alone leaves the box open; it goes only once the stored callback runs.
    EXPECT_EQ(CQZGetPopLayerChildCount(), 1);
    accept();
    game.step(300);
    EXPECT_EQ(CQZGetPopLayerChildCount(), 0);
    EXPECT_TRUE(isOnScreen("领取成功"));
}

TEST_F(Toolkit, APopupCoversTheScreenUntilItsCloseButtonIsTapped) {
    int closed = 0;
    _creatUi_Button(root, button_pic::bg, button_pic::buy, [] {}, {.at = {100, 100}});
    _uiCreateCloseButton(_uiCreatePopup({470, 200}, {.onClosed = [&] { ++closed; }}), {.at = {235, 50}});
    // The same tap fails here and works after the popup is closed, which shows that the popup was
    // what blocked it.
    EXPECT_FALSE(tap("购买"));
    EXPECT_TRUE(tap("关闭"));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(tap("购买"));
}

TEST_F(Toolkit, APopBoxLeavesOnlyItsOwnButtonsTouchable) {
    const PopBox box = _uiCreatePopBox(root, {400, 300});
    // This button is added after the box and with a high z, yet it must not take taps: the box
    // decides what is touchable, not the drawing order.
    _creatUi_Button(root, button_pic::bg, button_pic::buy, [] {}, {.at = {100, 100}, .z = 500});
    // The box is captured by value and its container is removed, not just the frame; that gives
    // touch back to the rest of the screen.
    _creatUi_Button(box.frame, button_pic::bg, button_pic::close, [box] { _uiRemoveFromParent(box.container); },
                    {.at = centreOf(box.frame)});
    EXPECT_FALSE(tap("购买"));
    EXPECT_TRUE(tap("关闭"));
    EXPECT_TRUE(tap("购买"));
}

TEST_F(Toolkit, AWebViewShowsAShippedPageButNoOtherFile) {
    const auto wordsAt = [&](const char* address) {
        clearScreen();
        QZCreateWebView(root, address, {460, 600});
        game.step();
        return isOnScreen("武将");
    };
    EXPECT_TRUE(wordsAt("meskar_guide.html"));
    // The address climbs out of its folder with two dots, so the view must not show the file's
    // words.
    EXPECT_FALSE(wordsAt("../tables/Help_text.json"));
}

TEST_F(Toolkit, TheRewardBoxListsItsGoodsAndStaysClosableHoweverLong) {
    int closed = 0;
    // Sixty lines are meant to outgrow the box; the confirm button must still be within reach of a
    // tap.
    std::vector<Goods> goods(60, {rewardsType::money, {}, 10});
    goods[0] = {rewardsType::item, 2001, 3, "贡酒"};
    QZCreateGetItemMsgBox(goods, [&] { ++closed; });
    game.step(300);
    EXPECT_TRUE(isOnScreen("获得"));
    EXPECT_TRUE(isOnScreen("贡酒*3"));
    EXPECT_TRUE(isOnScreen(QZGetDropGoodsName(rewardsType::money) + "*10"));
    EXPECT_TRUE(tap("确定"));
    EXPECT_EQ(closed, 1);
}

TEST_F(Toolkit, TheRewardBoxStacksItsLinesUnderTheHeadingEachOneLabelHigh) {
    QZCreateGetItemMsgBox(
        std::vector<Goods>{{rewardsType::item, 2001, 3, "贡酒"}, {rewardsType::item, 2001, 4, "虎符"}});
    game.step(300);
    std::vector<Rect> lines;
    for (const host::scene::Sighting& sighting : host::scene::sightings())
        if (sighting.text == "获得" || sighting.text == "贡酒*3" || sighting.text == "虎符*4")
            lines.push_back(sighting.box);
    ASSERT_EQ(lines.size(), 3U);
    for (size_t below = 1; below < lines.size(); ++below) {
        EXPECT_EQ(lines[below].y + lines[below].height, lines[below - 1].y) << below;
        EXPECT_EQ(lines[below].x + lines[below].width / 2, lines[0].x + lines[0].width / 2) << below;
    }
}

TEST_F(Toolkit, APreviewKeepsTheEmptyHeadingsPlaceBeforeItsOneLine) {
    const NodeId lines = QZCreateLookItemMsgBox(std::vector<Goods>{{rewardsType::item, 2001, 3, "贡酒"}}, "宝箱");
    game.step(300);
    std::optional<Rect> line;
    for (const host::scene::Sighting& sighting : host::scene::sightings())
        if (sighting.text == "贡酒*3")
            line = sighting.box;
    ASSERT_TRUE(line);
    EXPECT_EQ(line->x, CQZSpriteGetWorldBox(lines).x + 5);
}

TEST_F(Toolkit, TheGoodsBoxesHangTheirLinesAndTitleFromTheirPointsBelowTheBoxsTop) {
    const std::vector<Goods> two{{rewardsType::item, 2001, 3, "贡酒"}, {rewardsType::item, 2001, 4, "虎符"}};
    // Turns a node's y into its distance below the top of its parent: at y 260 in a box 300 high
    // it gives 40. The expected points then hold whatever the height of the box.
    const auto placeIn = [](NodeId node) {
        const NodeId box = CQZSpriteGetParent(node);
        const Point at = CQZGetSpritePosition(node);
        return Point{at.x, CQZSpriteHeight(box) - at.y};
    };
    QZCreateGetItemMsgBox(two);
    std::optional<NodeId> heading;
    for (const host::scene::Sighting& sighting : host::scene::sightings())
        if (sighting.text == "获得")
            heading = sighting.node;
    ASSERT_TRUE(heading);
    EXPECT_EQ(placeIn(CQZSpriteGetParent(*heading)), (Point{200, 40}));
    clearScreen();

    const NodeId lines = QZCreateLookItemMsgBox(two, "宝箱");
    EXPECT_EQ(placeIn(lines), (Point{200, 80}));
    std::optional<NodeId> plate;
    for (const host::scene::Sighting& sighting : host::scene::sightings())
        if (sighting.picture == "newRes/np/titleBox1.png")
            plate = sighting.node;
    ASSERT_TRUE(plate);
    EXPECT_EQ(placeIn(*plate), (Point{CQZSpriteWidth(CQZSpriteGetParent(*plate)) / 2, 15}));
    EXPECT_EQ(CQZGetSpriteAnchorPoint(*plate), Anchor::top);
}

TEST_F(Toolkit, TheGoodsLinesStandOnTheGoodsBoxItselfWithNoPanelBetween) {
    const auto picturesAbove = [](NodeId node) {
        std::vector<std::string> pictures;
        // The walk starts at the parent, so a picture on the node itself does not count, and it
        // runs up to the root. A panel slipped in between would add a second name to the list.
        for (const host::Node* above = host::stage().find(node)->parent; above; above = above->parent)
            if (const std::string picture = above->shownPicture(); !picture.empty())
                pictures.push_back(picture);
        return pictures;
    };
    const std::vector<std::string> onlyTheBox{"host/goods_box.png"};
    EXPECT_EQ(picturesAbove(QZCreateLookItemMsgBox(std::vector<Goods>{{rewardsType::item, 2001, 3, "贡酒"}}, "宝箱")),
              onlyTheBox);
    clearScreen();
    QZCreateGetItemMsgBox(std::vector<Goods>{{rewardsType::item, 2001, 3, "贡酒"}});
    std::optional<NodeId> line;
    for (const host::scene::Sighting& sighting : host::scene::sightings())
        if (sighting.text == "贡酒*3")
            line = sighting.node;
    ASSERT_TRUE(line);
    EXPECT_EQ(picturesAbove(*line), onlyTheBox);
}

TEST_F(Toolkit, ABoxOfATextAloneHasOneButtonAndAFloatingTextShowsAtOnce) {
    QZMsgBoxCreateWithStringExtra("书库已整理");
    game.step(300);
    EXPECT_TRUE(isOnScreen("书库已整理"));
    // With no kind given the box has only its confirm button, so there is no cancel to tap.
    EXPECT_FALSE(tap("取消"));
    EXPECT_TRUE(tap("确定"));
    game.step(300);
    EXPECT_FALSE(isOnScreen("书库已整理"));

    QZMsgTextCreateWithString("已保存");
    game.step(50);
    EXPECT_TRUE(isOnScreen("已保存"));
}

TEST_F(Toolkit, ATickedDailyBoxStaysAwayUntilItsTimeOfDay) {
    constexpr int64_t hour = 3600;
    const auto show = [] { return _uiCreateCheckMsgBox("整理书库？", BoxKind::Ok, {}, "QZBookClear"); };
    // The clock stands at 10:00.
    const std::pair<const char*, int64_t> cases[] = {{"05:00:00", 19}, {"11:00:00", 1}, {"100:00:00", 90}};
    for (const auto& [refreshTime, hoursAway] : cases) {
        clearScreen();
        // Forgets the time that the case before has stored, which would otherwise keep the box
        // from showing.
        QZResetMsgBoxTimeOnLogin();
        ASSERT_TRUE(show());
        // Without the tick this call must store nothing, so the box shows again. The same call
        // after the tick keeps it away.
        QZSetNextTime("QZBookClear", refreshTime);
        clearScreen();
        ASSERT_TRUE(show()) << "it was not ticked";

        ASSERT_TRUE(tap("host/check_off.png"));
        QZSetNextTime("QZBookClear", refreshTime);
        EXPECT_FALSE(show());
        EXPECT_EQ(CQZGetNextTime("msgbox-1QZBookClear"), TestGame::startTime + hoursAway * hour);
    }
}

TEST_F(Toolkit, ABlockedDailyBoxStaysAwayUntilOneHundredHoursAfterMidnight) {
    const auto show = [] { return _uiCreateCheckMsgBox("整理书库？", BoxKind::Ok, {}, "QZBookClear"); };
    QZResetMsgBoxTimeOnLogin();
    ASSERT_TRUE(show());
    ASSERT_TRUE(tap("host/check_off.png"));
    // The clock stands at 10:00.
    QZSetMsgBoxTimeCheckBlock("QZBookClear");
    clearScreen();
    EXPECT_FALSE(show());
    // No time of day is passed in, yet the result equals that of 100:00:00 in the test above: 100
    // hours from midnight, less the 10 already gone.
    EXPECT_EQ(CQZGetNextTime("msgbox-1QZBookClear"), TestGame::startTime + 90 * 3600);
}

TEST_F(Toolkit, PopupFramesAndStripsTakeTheirSizesAndPlaces) {
    const NodeId popup = QZCreatePopMsgbox(300);
    EXPECT_EQ(CQZSpriteGetParent(popup), CQZLayerNode(Layer::Popup));
    // The frame is centred on (320, 480): 85 + 470 / 2 = 320 and 330 + 300 / 2 = 480.
    EXPECT_EQ(CQZSpriteGetWorldBox(popup), (Rect{85, 330, 470, 300}));
    const NodeId loose = QZCreateMsgBox(200);
    EXPECT_FALSE(CQZSpriteGetParent(loose));
    EXPECT_EQ(CQZGetSpriteConSize(loose), (Size{470, 200}));
    // The loose box has no parent, so no layer reset would take it away and the test removes it
    // itself.
    _uiRemoveFromParent(loose);

    const NodeId box = CQZSpriteNew();
    // Anchored by its bottom left at the origin, so the world boxes below read as places inside
    // it. Both strips are centred: (624 - 590) / 2 = 17 and (624 - 610) / 2 = 7. The header's top
    // lies at 565 + 60 = 625, 19 below the box's top.
    QZSetParentAndSize(root, box, {624, 644}, {.anchor = Anchor::bottomLeft});
    EXPECT_EQ(CQZSpriteGetWorldBox(QZCreateHeaderBox(box, 60)), (Rect{17, 565, 590, 60}));
    EXPECT_EQ(CQZSpriteGetWorldBox(QZCreateBottomBox(box, 80)), (Rect{7, 6, 610, 80}));
}

} // namespace
