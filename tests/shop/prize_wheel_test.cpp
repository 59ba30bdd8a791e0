#include <gtest/gtest.h>

#include "host/bridge/clock.h"
#include "host/bridge/nodes.h"
#include "protocol/messages/activity_wheels.h"
#include "protocol/messages/lottery.h"
#include "server/starting_save.h"
#include "shop/prize_wheel.h"
#include "shop/prize_wheel_screen.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"

namespace {

using server::StartingSave;

/// The whole turn of a spin: the first step and the four that slow it down.
double wholeTurn(int from, int to) {
    return firstTurnDegrees(from, to) + 225 + 135 + 90 + 45;
}

TEST(PrizeWheel, EverySpinComesToRestOnTheMiddleOfTheDrawnSlot) {
    struct Case {
        int from, to;
        double first, whole, end;
    };
    for (const Case& spin :
         {Case{3, 3, 585, 1080, 1192.5}, Case{8, 1, 270, 765, 1102.5}, Case{1, 8, 900, 1395, 1417.5}}) {
        EXPECT_EQ(firstTurnDegrees(spin.from, spin.to), spin.first) << spin.from << " to " << spin.to;
        EXPECT_EQ(wholeTurn(spin.from, spin.to), spin.whole);
        const double end = slotMiddle(spin.from) + wholeTurn(spin.from, spin.to);
        EXPECT_EQ(end, spin.end);
        EXPECT_EQ(litWedge(end), spin.to) << "the arrow's rotation grows and is never reduced";
    }
}

TEST(PrizeWheel, TheArrowLightsTheWedgeThatItsRotationFallsIn) {
    EXPECT_EQ(litWedge(45), 1);
    EXPECT_EQ(litWedge(45.0001), 2);
    EXPECT_EQ(litWedge(360), 8);
    EXPECT_EQ(litWedge(0), 8);
    EXPECT_EQ(litWedge(22.5), 1);
    EXPECT_EQ(litWedge(337.5 + 720), 8);
}

TEST(PrizeWheel, TheWinnersListKeepsTheServersOrderAndSkipsNothing) {
    EXPECT_TRUE(parseShowList("").empty());
    const std::vector<WinnerLine> lines = parseShowList("张三_58209|李四_x|王五");
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0].name, "张三");
    EXPECT_EQ(lines[0].dropId, 58209);
    EXPECT_EQ(lines[1].dropId, 0) << "a prize that is not a number is no drop";
    EXPECT_EQ(lines[2].name, "王五");
}

TEST(PrizeWheel, ContactDetailsAreCheckedNameFirst) {
    struct Case {
        const char *name, *phone, *qq;
        std::optional<std::string_view> fault;
    };
    const Case cases[] = {
        {"", "13800138000", "10001", "请输入正确的名字"}, {"张三", "138 0013 8000", "10001", "请输入正确的手机号码"},
        {"张三", "", "10001", "请输入正确的手机号码"},    {"张三", "13800138000", "", "请输入正确的QQ号码"},
        {"张三", "13800138000", "10001", std::nullopt},
    };
    for (const Case& form : cases)
        EXPECT_EQ(contactDetailsFault(form.name, form.phone, form.qq), form.fault) << form.phone << " " << form.qq;
}

TEST(PrizeWheel, OnlineGiftsTurnClaimableOneAFrameAsTheClockReachesThem) {
    TestGame game(StartingSave::Rookie);
    OnlineWheelReply reply{.awardIds = {{.id = 5, .isGet = 1}}, .onlineTime = 725, .canWriteInfo = 0};
    std::vector<MinuteGift> gifts = minuteGiftsOf(reply);
    ASSERT_GE(gifts.size(), 3U);
    EXPECT_EQ(gifts[0].time, 5);
    EXPECT_EQ(gifts[0].flag, MinuteGift::claimed);
    EXPECT_EQ(gifts[1].flag, MinuteGift::claimable) << "ten minutes lie within 725 seconds";
    EXPECT_EQ(gifts[2].flag, MinuteGift::inProgress);
    EXPECT_EQ(onlineClockText(725), "00:12:05");
    EXPECT_EQ(onlineClockText(360'000), "100:00:00");
    // A reply without its online time (-1) reads a second short of zero as the clock's own floors and moduli give it.
    EXPECT_EQ(onlineClockText(-1), "-1:59:59");

    std::vector<MinuteGift> sameMinute{{.time = 1}, {.time = 1}};
    EXPECT_EQ(nextEarnedGift(sameMinute, 59), nullptr);
    MinuteGift* first = nextEarnedGift(sameMinute, 60);
    ASSERT_EQ(first, &sameMinute[0]);
    first->flag = MinuteGift::claimable;
    EXPECT_EQ(nextEarnedGift(sameMinute, 60), &sameMinute[1]);
}

// A push whose level has no wheel row, and a slot beyond the eight: nothing is indexed out of range, and the result
// page still closes the wheel and frees the queue.
TEST(PrizeWheel, AWheelWithoutARowOrWithAnUnknownSlotCanStillBeClosed) {
    TestGame game(StartingSave::Rookie);
    playJourney(game, R"(
server push 21502 {"rewardLevel": 99, "showList": "张三_1|李四_58209"}
see "幸运大转盘"
wait 1200
tap "点击屏幕继续"
server stall
tap "抽奖"
server push 21504 {"rewardId": 12, "rewardLevel": 99, "result": 0}
see "恭喜获得："
tap "点击屏幕继续"
not see "恭喜获得："
screen 101
)");
    EXPECT_FALSE(QZGetLotteryState());
    EXPECT_EQ(lottery_logic->startPos, 1);
}

/// Opens the level wheel and taps 抽奖 while the server holds its replies.
void askForASpinThatTheServerHolds(TestGame& game) {
    playJourney(game, R"(
server push 21502 {"rewardLevel": 5, "showList": ""}
wait 1200
tap "点击屏幕继续"
server stall
tap "抽奖"
)");
}

TEST(PrizeWheel, AReconnectDuringASpinStopsTheLightsAndForgetsWhereTheArrowRests) {
    TestGame game(StartingSave::Rookie);
    askForASpinThatTheServerHolds(game);
    playJourney(game, "server push 21504 {\"rewardId\": 6, \"rewardLevel\": 5, \"result\": 0}\nwait 2000");
    EXPECT_EQ(lottery_logic->isShow, SpinPhase::spinning);
    EXPECT_NE(lottery_logic->Schedule, ScheduleId{});
    playJourney(game, R"(
server forget
server drop
server resume
sent 20219
wait 8000
not see "恭喜获得："
)");
    EXPECT_FALSE(CQZSpriteExists(lottery_ui_object->scene));
    EXPECT_EQ(lottery_logic->startPos, 1);
    EXPECT_EQ(lottery_logic->Schedule, ScheduleId{});
    EXPECT_EQ(lottery_logic->Schedule1, ScheduleId{});
    EXPECT_FALSE(QZGetLotteryState());
}

// Five turns of 2 + 1 + 1 + 1 seconds and a rest of 3: the result page comes 9 s after the spin began, not before.
TEST(PrizeWheel, TheResultPageComesNineSecondsAfterTheSpinBegins) {
    TestGame game(StartingSave::Rookie);
    askForASpinThatTheServerHolds(game);
    game.push(WheelSpinReply{.rewardId = 3, .rewardLevel = 5, .result = 0});
    ASSERT_EQ(lottery_logic->isShow, SpinPhase::spinning);
    const int64_t began = game.elapsed();
    ASSERT_TRUE(game.runUntil([] { return CQZSpriteExists(lottery_ui_object->endScene); }, 12000));
    EXPECT_GE(game.elapsed() - began, 9000);
    EXPECT_LE(game.elapsed() - began, 9000 + 2 * TestGame::frameMs);
}

// The row of gifts ends before a gift of goods whose drop has none; the clock still makes the later gifts claimable,
// and has no icon of theirs to redraw.
TEST(PrizeWheel, TheClockPassesOverGiftsThatHaveNoIcon) {
    TestGame game(StartingSave::Rookie);
    lottery_logic->onlineList = {{.time = 1, .type = OnlineRewardKind::Plain},
                                 {.time = 2, .type = OnlineRewardKind::Plain, .dropId = 1},
                                 {.time = 3, .type = OnlineRewardKind::Wheel}};
    lottery_logic->onlineList[0].dropData = {Goods{.type = 1, .count = 100}};
    lottery_logic->enterTime = CQZUtilGetServerTime();
    lottery_ui_func::enter({}, WheelMode::online);
    game.step();
    ASSERT_EQ(lottery_ui_object->giftIcons.size(), 3U);
    EXPECT_TRUE(CQZSpriteExists(lottery_ui_object->giftIcons[0]));
    EXPECT_FALSE(CQZSpriteExists(lottery_ui_object->giftIcons[1]));
    EXPECT_FALSE(CQZSpriteExists(lottery_ui_object->giftIcons[2]));
    playJourney(game, "server clock +200\nwait 100");
    for (const MinuteGift& gift : lottery_logic->onlineList)
        EXPECT_EQ(gift.flag, MinuteGift::claimable) << gift.time;
}

} // namespace
