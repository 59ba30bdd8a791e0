/*
 * Tests guild life through the client: founding, applying, posts, donations, shop, auctions and
 * raids. Most tests put the character straight into a generated guild by editing the profile, then
 * check what a post, the balance of contribution or the time allows. Refusals are read from an
 * error push or from the reply's own result, depending on the request. Time limits are tested by
 * advancing the clock and then sending another request, whose answer shows what has happened
 * meanwhile. The raid tests keep an order: a war must be open before RaidStartRequest is accepted,
 * and the battle itself follows that.
 */
#include <algorithm>

#include "data/errcode.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/error.h"
#include "protocol/messages/guild.h"
#include "protocol/messages/guild_raid.h"
#include "protocol/messages/icon_push.h"
#include "protocol/messages/mail.h"
#include "server/guild/guild_raid.h"
#include "server/guild/guild_world.h"
#include "server/model/economy.h"
#include "server/test_client.h"

using namespace server;

namespace {

// Ids of guilds, as enter takes them; the level is the one in the name.
constexpr int levelFourGuild = 2;
constexpr int levelOneGuild = 3;

class GuildRules : public RulesTest {
protected:
    // Suits requests that are refused by an error push. A refusal that travels in the reply's
    // result, as with GuildExchangeRequest, has to be read from that reply.
    int refusalOf(MessageView request) { return ask(request).get<ErrorCodePush>().result; }

    // Joins without an application or an acceptance. The profile gets its guild first and the post
    // is set after it. Calling this again changes the post or moves the character to another
    // guild, which several tests do halfway through.
    void enter(int guildId, int post = postMember) {
        edit([&](Context& context) {
            context.player.profile().guildId = guildId;
            setOwnPost(context, post);
        });
    }

    // Gives -1 for a character in no guild.
    int guildId() {
        int id = 0;
        edit([&](Context& context) { id = context.player.profile().guildId; });
        return id;
    }

    // Within this fixture the name hides the function diamonds(int) that other tests use to make
    // goods for a grant.
    int diamonds() {
        int held = 0;
        edit([&](Context& context) { held = context.player.amount(rewardsType::diamond); });
        return held;
    }
};

TEST_F(GuildRules, FoundingChecksTheNameAndChargesItsPrice) {
    play(StartingSave::Veteran);
    const int before = diamonds();
    EXPECT_EQ(refusalOf(GuildCreateRequest{.guildName = "  "}), errcode::guild_create_blankname);
    // This name has eight characters and is refused, while the one of seven further down is
    // accepted, so the limit lies exactly between them.
    EXPECT_EQ(refusalOf(GuildCreateRequest{.guildName = "八个字的盟会名字"}), errcode::guild_create_tolong);
    EXPECT_EQ(refusalOf(GuildCreateRequest{.guildName = "赤壁盟"}), errcode::guild_create_already_exist);
    EXPECT_EQ(diamonds(), before);

    const Answer founded = ask(GuildCreateRequest{.guildName = "七个字的盟会名"});
    const auto ids = founded.ids();
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.back(), GuildCreateReply::protId) << "the profile with the new guild comes first";
    // The price is 500. The check before the founding shows that three refused names had cost
    // nothing.
    EXPECT_EQ(diamonds(), before - 500);
    const GuildHallReply hall = ask(GuildHallRequest{}).get<GuildHallReply>();
    EXPECT_EQ(hall.guildName, "七个字的盟会名");
    EXPECT_EQ(hall.guildJob, postLeader);
    EXPECT_EQ(hall.guildLevel, 1);
    EXPECT_EQ(hall.guildPlayerCount, 1);
    EXPECT_EQ(refusalOf(GuildCreateRequest{.guildName = "又一个"}), errcode::guild_inguld_already);
}

TEST_F(GuildRules, AnApplicationMayBeWithdrawnUntilTheGuildAcceptsIt) {
    play(StartingSave::Veteran);
    for (int id = 1; id <= 5; ++id)
        ask(GuildApplyRequest{.guildId = id, .requireType = 1});
    // Five applications are open, so the sixth is refused for their number, and a repeated one for
    // being a repeat.
    EXPECT_EQ(refusalOf(GuildApplyRequest{.guildId = 6, .requireType = 1}), errcode::guild_required_player_outofcount);
    EXPECT_EQ(refusalOf(GuildApplyRequest{.guildId = 1, .requireType = 1}), errcode::guild_required_again);
    // Type 1 applies and type 2 withdraws. Withdrawing twice is refused, since the first time left
    // nothing to withdraw.
    EXPECT_EQ(ask(GuildApplyRequest{.guildId = 1, .requireType = 2}).get<GuildApplyReply>().requireType, 2);
    EXPECT_EQ(refusalOf(GuildApplyRequest{.guildId = 1, .requireType = 2}), errcode::guild_required_norequire);

    const GuildListReply list = ask(GuildListRequest{.page = 1, .count = 20}).get<GuildListReply>();
    EXPECT_EQ(list.totalPageCount, 2);
    EXPECT_EQ(list.guildList.size(), 20u);
    // The first two entries are guilds 1 and 2: the application to 1 was withdrawn, so it shows
    // -1, and the one to 2 is still waiting.
    EXPECT_EQ(list.guildList[0].isRequireGuild, -1);
    EXPECT_EQ(list.guildList[1].isRequireGuild, 1);
    EXPECT_EQ(guildId(), -1);

    standIn.advanceClock(acceptanceSeconds);
    // The acceptance is looked for after a request, because moving the clock is not itself a
    // message. Guild 1 is out since its application was withdrawn, which makes 2 the one that has
    // waited longest.
    ask(GuildListRequest{.page = 1, .count = 20});
    EXPECT_EQ(guildId(), 2) << "the longest-waiting application with room";
}

TEST_F(GuildRules, TheLeaderAppointsTwoVicesAndCannotLeaveOthersBehind) {
    play(StartingSave::Veteran);
    enter(levelOneGuild, postLeader);
    const GuildMembersReply members = ask(GuildMembersRequest{}).get<GuildMembersReply>();
    std::vector<int> others;
    for (const ProtGuildMember& member : members.playerList)
        if (member.charId != login.charId)
            others.push_back(member.charId);
    // Three others are needed below: two become vices, and the third is refused as a vice and
    // later made leader.
    ASSERT_GE(others.size(), 3u);
    ask(GuildSetPostRequest{.charId = others[0], .job = postVice});
    ask(GuildSetPostRequest{.charId = others[1], .job = postVice});
    EXPECT_EQ(refusalOf(GuildSetPostRequest{.charId = others[2], .job = postVice}), errcode::guild_setjob_manmore);
    EXPECT_EQ(refusalOf(GuildKickRequest{.charId = login.charId}), errcode::guild_exitguild_cantself);
    EXPECT_EQ(refusalOf(GuildLeaveRequest{}), errcode::guild_exitguildself_leader);

    // Naming another leader hands the post over, and the reply gives the sender's new post, that
    // of a member. This is why the kick that follows is refused and why leaving, refused a moment
    // ago, now works.
    EXPECT_EQ(ask(GuildSetPostRequest{.charId = others[2], .job = postLeader}).get<GuildSetPostReply>().guildJob,
              postMember);
    EXPECT_EQ(refusalOf(GuildKickRequest{.charId = others[0]}), errcode::guild_exitguild_notleader);
    ask(GuildLeaveRequest{});
    EXPECT_EQ(guildId(), -1);
}

TEST_F(GuildRules, TheWorldsApplicantsAreOldEnoughForGuildsAndInNone) {
    play(StartingSave::Veteran);
    constexpr int guildFeature = 29;
    edit([&](Context& context) {
        const GuildSave& save = guildsOf(context);
        int applicants = 0;
        for (const GuildRecord& guild : save.guilds) {
            for (const int charId : guild.applicants) {
                ++applicants;
                const Player* player = context.findPlayer(charId);
                ASSERT_NE(player, nullptr);
                EXPECT_GE(player->level(), featureOpeningLevel(guildFeature)) << player->name();
                // The inner loop also meets the guild applied to, so an applicant may not be a
                // member there either.
                for (const GuildRecord& other : save.guilds)
                    EXPECT_EQ(std::ranges::count(other.members, charId, &GuildMemberSave::charId), 0)
                        << player->name() << " applies to " << guild.name << " from " << other.name;
            }
        }
        // Without an applicant the loops above would check nothing and the test would pass empty.
        EXPECT_GT(applicants, 0);
    });
}

TEST_F(GuildRules, AcceptingAnApplicantNeedsRoomAndUpdatesTheCount) {
    play(StartingSave::Veteran);
    enter(levelFourGuild, postVice);
    const auto applicants = ask(GuildApplicantsRequest{}).get<GuildApplicantsReply>().playerList;
    ASSERT_EQ(applicants.size(), 3u);
    const Answer accepted = ask(GuildReviewRequest{.charIdList = {{applicants[0].charId}}, .agreeOrReject = 1});
    // The badge counts the applicants still waiting: 3 - 1 = 2.
    EXPECT_EQ(accepted.get<BadgesPush>().iconList.at(0).value, 2);
    EXPECT_EQ(ask(GuildHallRequest{}).get<GuildHallReply>().guildPlayerCount, 14);

    // The same character is now an ordinary member and may not even see the applicants.
    enter(levelOneGuild, postMember);
    EXPECT_EQ(refusalOf(GuildApplicantsRequest{}), errcode::guild_no_permission);
}

TEST_F(GuildRules, DonationsPayContributionAndTheWorshipWithinItsDailyLimit) {
    play(StartingSave::Veteran);
    enter(levelOneGuild);
    for (int n = 0; n < 3; ++n)
        ask(GuildDonateRequest{.donateDiamond = 100});
    EXPECT_EQ(refusalOf(GuildDonateRequest{.donateDiamond = 0}), errcode::guild_pray_notype);
    const GuildShopReply shop = ask(GuildShopRequest{}).get<GuildShopReply>();
    // Three donations of 100 diamonds give 900, which is 3 of contribution for a diamond.
    EXPECT_EQ(shop.guildMoney, 900);

    const GuildBadgesReply badges = ask(GuildBadgesRequest{.pushType = 1}).get<GuildBadgesReply>();
    EXPECT_EQ(badges.prayStatus, 1);
    EXPECT_EQ(badges.auctionStatus, 0) << "a guild below its shop's level has no auction to show";
    const GuildWorshipReply prayed = ask(GuildWorshipRequest{.prayType = 1}).get<GuildWorshipReply>();
    // Worship of type 1 adds 20 to the 900.
    EXPECT_EQ(prayed.guildMoney, 920);
    // Another type is refused as well: the limit is one worship a day, whichever type it was. The
    // badge goes from 1 to 0 with it.
    EXPECT_EQ(refusalOf(GuildWorshipRequest{.prayType = 2}), errcode::guild_pray_today_already);
    EXPECT_EQ(ask(GuildBadgesRequest{.pushType = 1}).get<GuildBadgesReply>().prayStatus, 0);
    EXPECT_EQ(ask(GuildDonateRequest{.donateDiamond = 1}).ids().back(), GuildDonateReply::protId)
        << "a donation is not limited by the day";

    standIn.advanceClock(86400);
    EXPECT_EQ(ask(GuildWorshipStateRequest{}).get<GuildWorshipStateReply>().todayPrayType, 0);
    EXPECT_EQ(ask(GuildDonateRequest{.donateDiamond = 1}).ids().back(), GuildDonateReply::protId);
}

TEST_F(GuildRules, ShopRowsSellOutForTheDayAndExchangeRowsForTheWeek) {
    play(StartingSave::Veteran);
    enter(levelFourGuild);
    ask(GuildDonateRequest{.donateDiamond = 100});
    const GuildShopBuyReply bought = ask(GuildShopBuyRequest{.shopId = 302}).get<GuildShopBuyReply>();
    EXPECT_EQ(bought.count, 0);
    // The donation of 100 gave 300 and the row costs 60, which leaves 240. Its count of 0 means
    // that it is sold out.
    EXPECT_EQ(bought.guildMoney, 240);
    EXPECT_EQ(refusalOf(GuildShopBuyRequest{.shopId = 302}), errcode::guild_shopbuy_nocount);
    EXPECT_EQ(refusalOf(GuildShopBuyRequest{.shopId = 315}), errcode::guild_shopbuy_noshop) << "a level-5 row";
    EXPECT_EQ(ask(GuildExchangeRequest{.shopId = 405}).get<GuildExchangeReply>().result, errcode::guild_shopbuy_noshop)
        << "beyond the raid damage";
    EXPECT_EQ(ask(GuildExchangeRequest{.shopId = 401}).get<GuildExchangeReply>().count, 2);

    // The test clock runs on UTC; day 0 was a Thursday.
    const int64_t day = standIn.now() / 86400;
    // Counts the days to the next Monday, from 1 to 7. Day 0, a Thursday, gives 7 - 3 = 4; a
    // Sunday such as day 3 gives 7 - 6 = 1; a Monday such as day 4 gives 7 - 0 = 7.
    const int64_t toMonday = 7 - (day + 3) % 7;
    const auto exchanged = [&] { return ask(GuildExchangeListRequest{}).get<GuildExchangeListReply>().shopList; };
    standIn.advanceClock((toMonday - 1) * 86400);
    // When today is already Sunday the clock has not moved, so the day's shop purchase is still
    // listed and this check would fail.
    if (toMonday > 1) {
        EXPECT_TRUE(ask(GuildShopRequest{}).get<GuildShopReply>().shopList.empty());
    }
    ASSERT_EQ(exchanged().size(), 1u);
    // From Sunday into Monday a new week begins, and the exchange made in the old one is no longer
    // listed.
    standIn.advanceClock(86400);
    EXPECT_TRUE(exchanged().empty());
}

} // namespace

TEST_F(GuildRules, OfficersOpenTheRaidsWarsAndEachMemberFightsOnceAWar) {
    play(StartingSave::Veteran);
    enter(levelFourGuild, postMember);
    const RaidGroupsReply groups = ask(RaidGroupsRequest{}).get<RaidGroupsReply>();
    ASSERT_EQ(groups.instanceList.size(), 3u);
    EXPECT_EQ(groups.instanceList[0].isFinish, 1);
    EXPECT_EQ(groups.instanceList[1].isFinish, 0);
    EXPECT_EQ(groups.instanceList[2].isFinish, -1);
    constexpr int group = 4081;
    EXPECT_EQ(refusalOf(RaidDeclareWarRequest{.instanceGroupId = group}), errcode::GuildInstance_NoPermission);
    EXPECT_EQ(refusalOf(RaidStartRequest{.instanceGroupId = group}), errcode::GuildInstance_NoOpen);
    // Group 4083 is not open, yet a plain member is told about permission. The post is checked
    // first, and a vice gets GroupNoOpen for the same request below.
    EXPECT_EQ(refusalOf(RaidDeclareWarRequest{.instanceGroupId = 4083}), errcode::GuildInstance_NoPermission);

    enter(levelFourGuild, postVice);
    EXPECT_EQ(refusalOf(RaidDeclareWarRequest{.instanceGroupId = 4083}), errcode::GuildInstance_GroupNoOpen);
    EXPECT_EQ(ask(RaidDeclareWarRequest{.instanceGroupId = group}).get<RaidDeclareWarReply>().result, 0);
    const RaidMapReply map = ask(RaidMapRequest{.instanceGroupId = group}).get<RaidMapReply>();
    ASSERT_FALSE(map.instanceStatus.empty());
    EXPECT_EQ(map.instanceStatus[0].status, 0);
    // The second stage shows 2 while the war on the first goes on. If the first is beaten, it
    // changes to -1.
    EXPECT_EQ(map.instanceStatus[1].status, 2);
    EXPECT_GT(map.initHP, 0);
    EXPECT_EQ(map.leftHP, map.initHP);
    EXPECT_EQ(ask(GuildBadgesRequest{.pushType = 1}).get<GuildBadgesReply>().instanceStatus, 1);

    // Signing up for the fight comes before the battle starts. The battle's own answer is not
    // read; its outcome is taken from the report and the map.
    EXPECT_EQ(ask(RaidStartRequest{.instanceGroupId = group}).get<RaidStartReply>().result, 0);
    ask(BattleStartRequest{.targetId = 36001, .moduleId = 9});
    const RaidReportReply report = ask(RaidReportRequest{.instanceId = 40081}).get<RaidReportReply>();
    EXPECT_GE(report.batchCount, 1);
    ASSERT_EQ(report.battleLog.size(), 1u);
    EXPECT_EQ(report.battleLog[0].jobId, postVice);
    EXPECT_GT(report.battleLog[0].damage, 0);
    const RaidMapReply after = ask(RaidMapRequest{.instanceGroupId = group}).get<RaidMapReply>();
    EXPECT_EQ(after.dead, 1);
    // One fight may or may not beat the stage, so both outcomes are accepted and checked. A beaten
    // stage ends the war, so another start finds none open. Otherwise the war goes on and the
    // start is refused because the member has fought.
    if (after.instanceStatus[0].status == 1) {
        const GuildBadgesReply badges = ask(GuildBadgesRequest{.pushType = 2}).get<GuildBadgesReply>();
        EXPECT_EQ(badges.rewardStatus, 1) << "a kill leaves loot";
        EXPECT_EQ(badges.auctionStatus, 1) << "and an offer at auction";
        EXPECT_EQ(after.instanceStatus[1].status, -1);
        EXPECT_EQ(refusalOf(RaidStartRequest{.instanceGroupId = group}), errcode::GuildInstance_NoOpen);
    } else {
        // The damage in the report is exactly what the stage lost: with 1000 at first and a damage
        // of 300, 700 would be left.
        EXPECT_EQ(after.leftHP, map.initHP - report.battleLog[0].damage);
        EXPECT_EQ(refusalOf(RaidStartRequest{.instanceGroupId = group}), errcode::GuildInstance_AlreayBattle);
    }
    EXPECT_EQ(ask(RaidResetRequest{.instanceGroupId = group}).get<RaidResetReply>().result, 0);
    // The reset ends any war still running, so the refusal is NoOpen even where it was
    // AlreayBattle just before.
    EXPECT_EQ(refusalOf(RaidStartRequest{.instanceGroupId = group}), errcode::GuildInstance_NoOpen);
}

TEST_F(GuildRules, AnAuctionOfferTakesOneBidWithinTheBalanceUntilItCloses) {
    play(StartingSave::Veteran);
    enter(levelFourGuild);
    EXPECT_EQ(ask(GuildBadgesRequest{.pushType = 1}).get<GuildBadgesReply>().auctionStatus, 1);
    ask(GuildDonateRequest{.donateDiamond = 1000});
    const GuildAuctionReply list = ask(GuildAuctionRequest{}).get<GuildAuctionReply>();
    // At 3 for a diamond, 1000 diamonds give a balance of 3000.
    EXPECT_EQ(list.haveMoney, 3000);
    ASSERT_EQ(list.shopList.size(), 3u);
    EXPECT_EQ(list.shopList[0].status, 1) << "a reserve above the balance";
    const ProtAuctionItem offer = list.shopList[1];
    EXPECT_EQ(offer.status, 2);
    EXPECT_GT(offer.leftTime, 0);
    // Both ends of the range are tried: one below the price, and then 3001, one above the balance.
    EXPECT_EQ(refusalOf(GuildBidRequest{.auctionId = offer.auctionId, .money = offer.price - 1}),
              errcode::guild_auctionbuy_priceerror);
    EXPECT_EQ(refusalOf(GuildBidRequest{.auctionId = offer.auctionId, .money = 3001}),
              errcode::guild_auctionbuy_priceerror);
    // The bid is taken from the balance at once, which leaves 0 of the 3000.
    EXPECT_EQ(ask(GuildBidRequest{.auctionId = offer.auctionId, .money = offer.price}).get<GuildBidReply>().haveMoney,
              0);
    // The refusal names the offer and not the amount, so an earlier bid is noticed before the
    // money is looked at.
    EXPECT_EQ(refusalOf(GuildBidRequest{.auctionId = offer.auctionId, .money = 0}),
              errcode::guild_auctionbuy_shoperror);
    EXPECT_EQ(ask(GuildAuctionRequest{}).get<GuildAuctionReply>().shopList[1].status, 3);

    int offersBefore = 0;
    edit([&](Context& context) { offersBefore = static_cast<int>(context.player.read<RaidSave>().offers.size()); });
    // One second past the time left, so the offer has closed. The next request brings the winner's
    // mail within its own answer.
    standIn.advanceClock(offer.leftTime + 1);
    const Answer closed = ask(GuildAuctionRequest{});
    const GuildAuctionReply later = closed.get<GuildAuctionReply>();
    EXPECT_LT(later.shopList.size(), static_cast<size_t>(offersBefore)) << "closed offers leave the list";
    const MailListReply mail = closed.get<MailListReply>();
    EXPECT_EQ(mail.title, "拍卖行") << "the winner is paid by mail";
    EXPECT_FALSE(mail.attachList.empty());
    // The same bid is now refused for the time, where it was refused for the offer while that was
    // still open.
    EXPECT_EQ(refusalOf(GuildBidRequest{.auctionId = offer.auctionId, .money = 0}),
              errcode::guild_auctionbuy_timerover);
}

TEST_F(GuildRules, TheOfficersOfAGeneratedGuildOpenAWarEachEveningThatAMemberFightsOnce) {
    play(StartingSave::Veteran);
    enter(levelFourGuild, postMember);
    constexpr int group = 4081;
    constexpr int hour = 3600;
    const auto stageStatus = [&] { return ask(RaidMapRequest{.instanceGroupId = group}).get<RaidMapReply>(); };
    // Looks at the first group in the list, which is the one with the id above.
    const auto fighting = [&] { return ask(RaidGroupsRequest{}).get<RaidGroupsReply>().instanceList.at(0).isFighting; };
    EXPECT_EQ(fighting(), 0);
    // The test starts at noon, so this stops at 19:59:59. The single second added later reaches
    // eight o'clock exactly.
    standIn.advanceClock(8 * hour - 1);
    EXPECT_EQ(fighting(), 0) << "not before eight in the evening";
    EXPECT_EQ(ask(GuildBadgesRequest{.pushType = 1}).get<GuildBadgesReply>().instanceStatus, 0);

    standIn.advanceClock(1);
    EXPECT_EQ(ask(GuildBadgesRequest{.pushType = 1}).get<GuildBadgesReply>().instanceStatus, 1);
    const RaidMapReply map = stageStatus();
    EXPECT_EQ(map.instanceStatus.at(0).status, 0);
    EXPECT_GT(map.initHP, 0);
    // 4320 minutes are 259200 seconds, or three days, so taking them from the finish gives the
    // moment of the first request.
    const int noon = map.finishTime - 4320 * 60; // the group's three days began when the groups were first asked for
    // Despite its name, leftTime holds a point in time here: 20:30 of the same day.
    EXPECT_EQ(map.leftTime, noon + 8 * hour + 30 * 60) << "the stage's half hour from eight";
    EXPECT_EQ(ask(RaidStartRequest{.instanceGroupId = group}).get<RaidStartReply>().result, 0);
    ask(BattleStartRequest{.targetId = 36001, .moduleId = 9});
    const RaidMapReply after = stageStatus();
    EXPECT_EQ(after.dead, 1);
    const int refusal =
        after.instanceStatus.at(0).status == 1 ? errcode::GuildInstance_NoOpen : errcode::GuildInstance_AlreayBattle;
    EXPECT_EQ(refusalOf(RaidStartRequest{.instanceGroupId = group}), refusal) << "one fight a war";

    // Now it is 21:00, half an hour after the war ended.
    standIn.advanceClock(hour);
    EXPECT_EQ(fighting(), 0) << "the war is over and the officers open no other that day";
    // 23 hours and 10 minutes after 21:00 is 20:10 the next day, inside the half hour that starts
    // at eight. The fight spent yesterday does not count against the new war.
    standIn.advanceClock(23 * hour + 10 * 60);
    EXPECT_EQ(fighting(), 1) << "the next evening's war";
    EXPECT_EQ(ask(RaidStartRequest{.instanceGroupId = group}).get<RaidStartReply>().result, 0);
}

TEST_F(GuildRules, AGuildThatTheCharacterLeadsOpensItsOwnWars) {
    play(StartingSave::Veteran);
    enter(levelFourGuild, postLeader);
    // The groups are asked for before the clock moves, as in the test above, so the evening passes
    // with the group's days already running.
    ask(RaidGroupsRequest{});
    standIn.advanceClock(8 * 3600 + 60);
    // At 20:01 a generated leader would have opened the war. Here the post is the character's, so
    // nothing opens until the character declares it.
    EXPECT_EQ(ask(RaidGroupsRequest{}).get<RaidGroupsReply>().instanceList.at(0).isFighting, 0);
    EXPECT_EQ(refusalOf(RaidStartRequest{.instanceGroupId = 4081}), errcode::GuildInstance_NoOpen);
    EXPECT_EQ(ask(RaidDeclareWarRequest{.instanceGroupId = 4081}).get<RaidDeclareWarReply>().result, 0);
}
