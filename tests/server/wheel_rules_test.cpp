/*
 * Checks when the server grants, counts and refuses wheel spins and online gifts. The tests change
 * the player through edit() to earn a spin, then ask for it over the connection. A refused level
 * spin has a non-zero result in its own reply, while the other refusals come as an ErrorCodePush
 * in place of the reply. Slots are drawn by the server, so a drawn slot is only held to the range
 * 1 to 8.
 */
#include "data/tables/playerlv.h"
#include "protocol/messages/activity_wheels.h"
#include "protocol/messages/error.h"
#include "protocol/messages/lottery.h"
#include "server/model/economy.h"
#include "server/test_client.h"

namespace {

using server::Context;
using server::grant;
using server::playerExp;
using server::StartingSave;
using WheelRules = RulesTest;

// Adds up what each level below the target costs: level 5 takes rows 1 to 4, and level 1 takes
// nothing. The sum counts from the start of level 1.
int experienceToLevel(int level) {
    int experience = 0;
    for (int from = 1; from < level; ++from)
        experience += meskar_playerlv.playerlv.at(from).exp;
    return experience;
}

TEST_F(WheelRules, LevelFiveEarnsOneSpinOfTheLevelWheel) {
    play(StartingSave::Rookie);
    EXPECT_NE(ask(WheelSpinRequest{}).get<WheelSpinReply>().result, 0) << "no spin before the level";

    const Answer levelled = edit([](Context& context) { grant(context, playerExp(experienceToLevel(5))); });
    const WheelEarnedPush offer = levelled.get<WheelEarnedPush>();
    EXPECT_EQ(offer.rewardLevel, 5);
    // Entries are joined by '|', so three separators mean four entries.
    EXPECT_EQ(std::ranges::count(offer.showList, '|'), 3) << offer.showList;

    const WheelSpinReply spin = ask(WheelSpinRequest{}).get<WheelSpinReply>();
    EXPECT_EQ(spin.result, 0);
    EXPECT_EQ(spin.rewardLevel, 5);
    EXPECT_GE(spin.rewardId, 1);
    EXPECT_LE(spin.rewardId, 8);
    EXPECT_NE(ask(WheelSpinRequest{}).get<WheelSpinReply>().result, 0) << "the spin is spent";
    // Grants only the difference between the two sums, the cost of levels 5 and 6. Reaching level
    // 7 this way brings no new offer.
    EXPECT_TRUE(edit([](Context& context) { grant(context, playerExp(experienceToLevel(7) - experienceToLevel(5))); })
                    .all<WheelEarnedPush>()
                    .empty());
}

TEST_F(WheelRules, TheFirstRechargeGrantsThreeSpins) {
    play(StartingSave::Veteran);
    EXPECT_EQ(ask(FirstRechargeWheelRequest{}).get<FirstRechargeWheelReply>().remainCount, 0);
    EXPECT_TRUE(ask(FirstRechargeSpinRequest{}).all<FirstRechargeSpinReply>().empty());

    // Writing the recharged total is enough: the next query already counts three spins for 120
    // diamonds.
    edit([](Context& context) { context.player.profile().rechargedDiamonds = 120; });
    EXPECT_EQ(ask(FirstRechargeWheelRequest{}).get<FirstRechargeWheelReply>().remainCount, 3);
    for (int spin = 0; spin < 3; ++spin) {
        const int slot = ask(FirstRechargeSpinRequest{}).get<FirstRechargeSpinReply>().awardId;
        EXPECT_GE(slot, 1);
        EXPECT_LE(slot, 8);
    }
    // The recharged total is still 120, so the spent spins must be remembered apart from it.
    EXPECT_EQ(ask(FirstRechargeWheelRequest{}).get<FirstRechargeWheelReply>().remainCount, 0);
    EXPECT_NE(ask(FirstRechargeSpinRequest{}).get<ErrorCodePush>().result, 0);
}

TEST_F(WheelRules, ContactDetailsAreTakenOnlyForAPrizeThatWantsThem) {
    play(StartingSave::Veteran);
    // Without a prize that wants contact details, the fields read "empty" rather than being blank,
    // and the drop id is -1.
    const ContactInfoReply none = ask(ContactInfoRequest{}).get<ContactInfoReply>();
    EXPECT_EQ(std::tuple(none.name, none.tel, none.qq, none.dropId), std::tuple("empty", "empty", "empty", -1));
    // All three details are filled in, so the refusal does not come from a blank field.
    EXPECT_NE(ask(ContactSaveRequest{.name = "张三", .tel = "13800138000", .qq = "10001"}).get<ErrorCodePush>().result,
              0);
}

TEST_F(WheelRules, OnlineGiftsWaitForTheirMinutesAndAreClaimedOnce) {
    play(StartingSave::Veteran);
    const OnlineWheelReply opened = ask(OnlineWheelRequest{}).get<OnlineWheelReply>();
    EXPECT_LT(opened.onlineTime, 60);
    ASSERT_FALSE(opened.awardIds.empty());
    for (const ProtOnlineReward& gift : opened.awardIds)
        EXPECT_EQ(gift.isGet, 0) << gift.id;
    // Gift 5 needs 300 seconds online, and less than 60 have passed since the login.
    EXPECT_NE(ask(OnlineRewardRequest{.id = 5}).get<ErrorCodePush>().result, 0) << "five minutes have not passed";

    // 600 seconds reach the gifts of minutes 5 and 10 at once, the second one exactly on its
    // limit.
    standIn.advanceClock(600);
    EXPECT_GE(ask(OnlineWheelRequest{}).get<OnlineWheelReply>().onlineTime, 600);
    const Answer gift = ask(OnlineRewardRequest{.id = 5});
    EXPECT_EQ(gift.get<OnlineRewardReply>().awardId, -1) << "a gift of goods turns no wheel";
    EXPECT_FALSE(gift.all<ErrorCodePush>().size());
    EXPECT_NE(ask(OnlineRewardRequest{.id = 5}).get<ErrorCodePush>().result, 0) << "claimed already";
    // Gift 10 turns the wheel, so it answers with a slot where the gift of goods gave -1.
    const int slot = ask(OnlineRewardRequest{.id = 10}).get<OnlineRewardReply>().awardId;
    EXPECT_GE(slot, 1);
    EXPECT_LE(slot, 8);
    const OnlineWheelReply later = ask(OnlineWheelRequest{}).get<OnlineWheelReply>();
    const auto claimed =
        std::ranges::count_if(later.awardIds, [](const ProtOnlineReward& row) { return row.isGet == 1; });
    // Gifts 5 and 10; the refused second claim of gift 5 adds nothing.
    EXPECT_EQ(claimed, 2);
}

} // namespace
