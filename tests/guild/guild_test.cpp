/*
 * Checks the guild's rules, lists, hall, shops, altar and raid, partly by calling their functions
 * and partly by playing scripted journeys on a test server. A journey brings the game to a screen;
 * the test then taps, calls a handler or pushes a server reply, and looks at the screen, at the
 * requests received and at the client's shared state. That state outlives the screens, so many
 * tests send a reply after its screen has gone and expect stored figures but no drawing. Where
 * requests are counted after a journey, the server's record is often cleared first, because
 * opening a screen sends requests of its own.
 */
#include <algorithm>
#include <array>
#include <tuple>

#include <gtest/gtest.h>

#include "battle/battle.h"
#include "core/feature_ids.h"
#include "core/login_state.h"
#include "core/scenes.h"
#include "guild/guild_model.h"
#include "guild/guild_rules.h"
#include "guild/guild_screens.h"
#include "guild/guild_shops.h"
#include "guild/member_texts.h"
#include "guild/raid.h"
#include "guild/raid_badge.h"
#include "guild/shop_screens.h"
#include "host/bridge/clock.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/scene/inspect.h"
#include "model/menu/red_dots.h"
#include "protocol/messages/guild_raid.h"
#include "protocol/messages/icon_push.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"
#include "ui/guild_entry.h"
#include "ui/pictures.h"
#include "ui/scroll_views.h"

namespace {

// Seconds, the unit of the server's clock.
constexpr int64_t hour = 3600;
constexpr int64_t day = 86400;

TEST(GuildRules, FunctionsOpenByTheHallsLevel) {
    TestGame game;
    struct Case {
        int level, function;
        bool open;
        int needs;
    };
    // Function 3 opens at level 2 and function 4 at level 4. Function 5 asks for 999, which even
    // the level 10 tried here does not meet, and 42 is open from level 1.
    for (const Case& c : {Case{1, 3, false, 2}, Case{1, 4, false, 4}, Case{4, 4, true, 4}, Case{10, 5, false, 999},
                          Case{1, 42, true, 1}}) {
        // The level is shared client state, and QZGuildDataFunctionOpen compares against it, so it
        // has to be set before each question.
        QZGuildPublicFunc::setLevel(c.level);
        EXPECT_EQ(QZGuildDataFunctionOpen(c.function), std::pair(c.open, c.needs)) << c.level << " " << c.function;
    }
    EXPECT_EQ(QZGuildDataGetExp(10), 560000);
    // Past the last level with a figure the answer is 0, so a caller must not read it as a cheap
    // next level.
    EXPECT_EQ(QZGuildDataGetExp(11), 0);
    EXPECT_EQ(QZGuildDataGetMemCount(4), 16);
    EXPECT_EQ(QZGuildDataGetCreatePrice(), std::pair(500, 2));
    // None of the three rights is granted to these posts, so their sum is 0. Post 0 is a real one
    // and has an icon, while -1 and 3 have none.
    for (const int job : {-1, 0, 3}) {
        EXPECT_EQ(QZGuildDataNoticeLimit(job) + QZGuildDataApplyLimit(job) + QZGuildDataManagementLimit(job), 0);
        EXPECT_EQ(guildJobIcon(job).empty(), job != 0);
    }
    EXPECT_EQ(QZGuildDataNoticeLimit(1), 1);
    // Post 1 may edit the notice but does not manage; post 2 does manage.
    EXPECT_EQ(QZGuildDataManagementLimit(1), 0);
    EXPECT_EQ(QZGuildDataManagementLimit(2), 1);
}

TEST(GuildMembers, OwnRecordFirstAndMailRecipientsByStatePostAndLevel) {
    const std::vector<ProtGuildMember> members{
        {.charId = 1, .onlineState = 2, .guildJob = 2, .charLv = 50},
        {.charId = 2, .onlineState = 1, .guildJob = 1, .charLv = 35},
        {.charId = 3, .onlineState = 1, .guildJob = 0, .charLv = 60},
        {.charId = 7, .onlineState = 1, .guildJob = 1, .charLv = 40},
    };
    std::vector<int> order;
    for (const ProtGuildMember& member : sortedMembers(members, 3))
        order.push_back(member.charId);
    // The player's own record, number 3, moves to the front although it came third. The others
    // follow here in the order in which they arrived.
    EXPECT_EQ(order, (std::vector{3, 1, 2, 7}));
    order.clear();
    for (const ProtGuildMember& member : GuildEmailFunc::init(members, 3))
        order.push_back(member.charId);
    // The player is left out of the mail list. Those online come first, the higher level ahead
    // when the posts are equal (40 before 35), and the leader comes last for being offline.
    EXPECT_EQ(order, (std::vector{7, 2, 1}));
}

TEST(GuildMembers, TimeAwayAndTheDaysWithoutWorship) {
    TestGame game;
    const int64_t now = CQZUtilGetServerTime();
    // Hours and days are cut down, not rounded: 59 minutes are 0 hours, and a minute short of a
    // full day is still 23 hours. A whole day switches to counting in days.
    EXPECT_EQ(onlineText(2, now - 59 * 60, now).text, "离线0小时");
    EXPECT_EQ(onlineText(2, now - 24 * hour + 60, now).text, "离线23小时");
    EXPECT_EQ(onlineText(2, now - day, now).text, "离线1天");
    EXPECT_EQ(onlineText(1, 0, now).text, "在线");
    // A state that is neither online nor offline gives an empty text.
    EXPECT_EQ(onlineText(0, 0, now).text, "");

    // The text comes in pieces, which are joined here so that the whole sentence can be compared.
    const auto text = [&](int64_t prayed, int type) {
        std::string joined;
        for (const TextPiece& piece : worshipText(prayed, type, now))
            joined += piece.text;
        return joined;
    };
    EXPECT_EQ(text(now, 2), "今日已20元宝祈祷");
    // A prayer stamped today with type 0 still counts as none made today.
    EXPECT_EQ(text(now, 0), "今日还未祈祷");
    EXPECT_EQ(text(now - 7 * day, 1), "连续7天未祈祷");
    EXPECT_EQ(text(now - 8 * day, 1), "超过7天未祈祷");
    // A time of 0 lies far more than seven days back, so it reads the same as eight days without a
    // prayer.
    EXPECT_EQ(text(0, 1), "超过7天未祈祷");
}

TEST(GuildShops, RowsCountWhatIsLeftAndNamesShortenToTenThousands) {
    TestGame game;
    // The counts are purchases already made. Number 301 appears twice, and the record of 101 adds
    // no row of another shop to the result.
    const std::vector<OrganShopRow> rows = QZOrganInitShopData({{.shopId = 301, .count = 1},
                                                                {.shopId = 301, .count = 4},
                                                                {.shopId = 101, .count = 9},
                                                                {.shopId = 302, .count = 3}},
                                                               ExchangeShop::GuildShop);
    ASSERT_GE(rows.size(), 21u);
    EXPECT_TRUE(std::ranges::is_sorted(rows, {}, &OrganShopRow::shopId));
    EXPECT_TRUE(QZOrganShopSort(rows[0], rows[1]));
    EXPECT_FALSE(QZOrganShopSort(rows[1], rows[0]));
    // The comparison has to be strict, as std::sort requires: an element may not come before its
    // equal.
    EXPECT_FALSE(QZOrganShopSort(rows[0], rows[0])) << "equal ids are not ordered";
    EXPECT_EQ(rows[0].count, 5 - 4) << "the later record counts";
    // What is left may fall below zero: with a limit of 1 and 3 bought it is -2, and nothing lifts
    // it to 0.
    EXPECT_EQ(rows[1].count, 1 - 3);
    // A row without a record keeps its full limit.
    EXPECT_EQ(rows[2].count, rows[2].row->buyTime);
    for (const OrganShopRow& row : rows)
        EXPECT_EQ(row.row->type, ExchangeShop::GuildShop);
    // A limit of 0 closes a GuildExchange row, while the same limit does not hold back a Magatama
    // row. The type decides whether the limit counts.
    ExchangeGoodsRow soldOut{.type = ExchangeShop::GuildExchange, .buyTime = 0};
    EXPECT_FALSE(soldOut.canExchange(0));
    soldOut.type = ExchangeShop::Magatama;
    EXPECT_TRUE(soldOut.canExchange(7));

    EXPECT_EQ(QZConvertNumToStr(9999), "9999");
    EXPECT_EQ(QZConvertNumToStr(10000), "1万");
    // Whole ten thousands with the rest dropped: 19999 shows as 1万, not as 2万.
    EXPECT_EQ(QZConvertNumToStr(19999), "1万");
    EXPECT_EQ(QZConvertNumToStr(50000), "5万");
    // The fixed figures stand apart from the hall's level, which a hall reply sets.
    EXPECT_EQ(QZGetYanwuHurt(), 100);
    EXPECT_EQ(QZGetOrganLv(), 2);
    EXPECT_LT(QZGetOrganExp(), QZGetOrganNextLvExp());
}

TEST(GuildList, ASearchShowsItsOneGuildAndAnApplyReplyMarksOnlyItsRow) {
    TestGame game(server::StartingSave::Veteran);
    // Without a guild, feature 29 opens the guild list on screen 7100; with one it leads to the
    // hall on 7102.
    playJourney(game, "open 29\nscreen 7100\nsee \"2\"");
    game.push(GuildSearchReply{
        .guildId = 7, .guildName = "玄武门", .guildLevel = 5, .guildPlayerCount = 13, .isRequireGuild = -1});
    EXPECT_EQ(GuildListNO->list.size(), 1u);
    EXPECT_TRUE(isOnScreen("1/1"));
    EXPECT_FALSE(isOnScreen("虎贲营"));
    // Guild 8 has no row after the search. Its reply must leave the row of guild 7 alone, and the
    // reply for 7 itself then turns the button into the one that cancels.
    game.push(GuildApplyReply{.guildId = 8, .requireType = 1});
    EXPECT_EQ(GuildListNO->list.front().isRequireGuild, -1);
    EXPECT_FALSE(isOnScreen("取消"));
    game.push(GuildApplyReply{.guildId = 7, .requireType = 1});
    EXPECT_TRUE(isOnScreen("取消"));
}

TEST(GuildList, ASearchAsksForTheNameAndTheServersAnswerIsTheWholeList) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "open 29\nscreen 7100\nsee \"1/2\"");
    QZGuildNetFunc::sFindGuild("卧龙岗");
    // The name goes to the server as typed. The answer replaces the rows, so the pager drops from
    // two pages to one and the earlier guilds are gone.
    playJourney(game, "sent 1004 {\"guildName\": \"卧龙岗\"}\nsee \"1/1\"");
    ASSERT_EQ(GuildListNO->list.size(), 1u);
    EXPECT_EQ(GuildListNO->list.front().guildName, "卧龙岗");
    EXPECT_TRUE(isOnScreen("卧龙岗"));
    EXPECT_FALSE(isOnScreen("虎贲营"));
}

// Starts each of its tests in the hall of guild 2, with the player holding post 2, the leader's.
// Applications, notices and the bulk panel depend on that post.
class GuildScreens : public testing::Test {
protected:
    void SetUp() override { playJourney(game, "server guild 2\nserver post 2\nopen 29\nscreen 7102"); }

    TestGame game{server::StartingSave::Veteran};
};

TEST_F(GuildScreens, ANoticeReplyWithoutTheHallOnlyStoresTheNotice) {
    playJourney(game, "tap \"军务\"\nscreen 7105");
    // The reply comes while the members screen is open. The text must reach the stored notice, but
    // the hall may not be opened or drawn for it.
    game.push(GuildNoticeReply{.notice = "新公告"});
    EXPECT_EQ(GuildMainLogicNo->guildNotice, "新公告");
    game.settle();
    EXPECT_EQ(QZGameGetNowSceneType(), QZSceneType::GuildMember);
    EXPECT_FALSE(isOnScreen("新公告"));
}

TEST_F(GuildScreens, TheMembersActionsNeedAChosenMemberAndTheBadgeATab) {
    playJourney(game, "tap \"军务\"\nscreen 7105");
    // Both pop-ups act on the chosen member, so with none chosen they have to return without
    // drawing a box.
    GuildMemberNO->select.reset();
    GuildMemberFunc::PopBox1();
    GuildMemberFunc::PopBox2();
    game.settle();
    EXPECT_FALSE(isOnScreen("关闭"));
    GuildMemberNO->select = GuildMemberNO->list.front();
    GuildMemberFunc::PopBox1();
    game.settle();
    EXPECT_TRUE(isOnScreen("退出盟会")) << "the player's own record comes first";
    playJourney(game, "tap \"关闭\"");
    const auto badges = [] {
        return std::ranges::count(host::scene::sightings(), std::string_view("newRes/np/superscript.png"),
                                  &host::scene::Sighting::picture);
    };
    // Sets the guild's notice to lit with 4 applications waiting, so that a missing badge below
    // can be due to nothing but the missing tab.
    QZResetNoticeState(QZgameFunctionType::openGuild, 1, 4);
    GuildMemberFunc::applyNumFlag(NodeId{});
    game.settle();
    EXPECT_EQ(badges(), 0) << "no tab, no badge";
    GuildMemberFunc::flag(4);
    game.settle();
    EXPECT_EQ(badges(), 1) << "the leader's applications tab";
}

TEST_F(GuildScreens, TheApplicationsScreenLeavesTheListItsOwnType) {
    // Going back asks anew what the player belongs to instead of assuming the hall that was left.
    playJourney(game, "tap \"军务\"\ntap \"申请列表\"\nscreen 7104");
    // Sent away meanwhile, the player is given the list on the way back.
    playJourney(game, "server guild -1\ntap \"返回\"\nscreen 7100\nsee \"可申请加入或创建一个盟会\"");
}

TEST_F(GuildScreens, AnApplicantsNameStandsTenInFromItsPlate) {
    playJourney(game, "tap \"军务\"\ntap \"申请列表\"\nscreen 7104");
    ASSERT_FALSE(ApplyListNO->list.empty());
    const std::vector<host::scene::Sighting> seen = host::scene::sightings();
    const auto name = std::ranges::find(seen, ApplyListNO->list.front().charName, &host::scene::Sighting::text);
    ASSERT_NE(name, seen.end());
    // Takes the name plate whose vertical span holds the name, since one plate is drawn for each
    // row.
    const auto plate = std::ranges::find_if(seen, [&](const host::scene::Sighting& one) {
        return one.picture == "newRes/np/name_bg.png" && one.box.y <= name->box.y &&
               name->box.y + name->box.height <= one.box.y + one.box.height;
    });
    ASSERT_NE(plate, seen.end());
    EXPECT_NEAR(name->box.x - plate->box.x, 10, 1);
}

TEST_F(GuildScreens, TheBulkPanelDealsWithEveryApplicantAtOnce) {
    playJourney(game, "tap \"军务\"\ntap \"申请列表\"\nscreen 7104");
    const size_t listed = ApplyListNO->list.size();
    // One applicant could not tell a bulk request from a single one.
    ASSERT_GT(listed, 1u);
    // Opens the panel directly. Its approve button must send one request that carries the ids of
    // the whole list, with 1 for agreeing, and not one request for each applicant.
    GuildApplyListFunc::drawEle();
    playJourney(game, "tap newRes/nb/word/tongyi.png");
    const auto sent = game.sent<GuildReviewRequest>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().charIdList.size(), listed);
    EXPECT_EQ(sent.front().agreeOrReject, 1);
    game.settle();
    EXPECT_TRUE(ApplyListNO->list.empty());
    EXPECT_FALSE(isOnScreen("newRes/nb/word/tongyi1.png"));
}

TEST_F(GuildScreens, ADonationTakesOnlyWholeAmountsAndMayFollowOneInFlight) {
    playJourney(game, "tap \"捐献\"\nscreen 7112");
    // A fraction, zero, a negative, plain text and a number beyond the range of an int. Each box
    // is closed before the next try, so that an old message cannot pass for a new one.
    for (const char* typed : {"2.5", "0", "-3", "abc", "99999999999"}) {
        QZOrganDonationEditboxCall(typed);
        game.settle();
        EXPECT_TRUE(isOnScreen("捐献数额只能输入数字")) << typed;
        playJourney(game, "tap \"确定\"");
    }
    EXPECT_TRUE(game.sent<GuildDonateRequest>().empty());
    const size_t logged = donationState->GuildDonationDate.size();
    // No step lies between the two calls, so the second donation leaves before the first has been
    // answered. Being in flight does not block another one.
    QZOrganDonationEditboxCall("30");
    QZOrganDonationEditboxCall("40");
    game.settle();
    ASSERT_EQ(game.sent<GuildDonateRequest>().size(), 2u);
    // Each reply tells the amount of the last donation sent.
    ASSERT_EQ(donationState->GuildDonationDate.size(), logged + 2);
    // New entries go to the front of the log, so the two replies fill places 0 and 1.
    EXPECT_EQ(donationState->GuildDonationDate[0].donateDiamond, 40);
    EXPECT_EQ(donationState->GuildDonationDate[1].donateDiamond, 40);
}

TEST_F(GuildScreens, APurchaseOnTheSecondPageRedrawsThatPage) {
    // Donating 100 brings 300 points, enough for the shop to be used; the drag to the left then
    // turns to its second page.
    playJourney(game, "tap \"捐献\"\ntap \"请输入捐献数额\"\ntype \"100\"\ntap newRes/ui/guild/btn_donation.png\n"
                      "see \"300点个人军功\"\ntap \"返回\"\ntap \"商会\"\nscreen 7106\ndrag 500 400 100 400\n"
                      "see \"2/2\"");
    const OrganShopRow& last = organState->organShopList.back();
    // In this reply the count is what remains, so 0 marks the row as sold out, unlike in the list
    // replies, where the count is what was bought. The page that was open must survive the redraw.
    game.push(GuildShopBuyReply{.shopId = last.shopId, .count = 0, .guildMoney = 300, .result = 0});
    EXPECT_TRUE(isOnScreen("2/2"));
    EXPECT_TRUE(isOnScreen("已告罄"));
}

TEST_F(GuildScreens, TheShopOpensOnItsFirstPageAgainOnceLeft) {
    // Closing the shop drops the page number, so a second visit does not start on page 2.
    playJourney(game, "tap \"商会\"\nscreen 7106\ndrag 500 400 100 400\nsee \"2/2\"\ntap \"返回\"\nscreen 7102\n"
                      "tap \"商会\"\nscreen 7106\nsee \"1/2\"");
}

TEST_F(GuildScreens, AnOfferingStandsAsMadeOnceSentAndALateResultOnlyStoresItsFigures) {
    playJourney(game, "tap \"祭坛\"\nscreen 7108");
    // No offering yet today; a value of 0 or less stands for that.
    EXPECT_LE(QZGetTodayPrayType(), 0);
    // Refused, the offering brings no result, yet the day's offering is made as far as the client knows.
    playJourney(game, "server refuse 1024003 1024\ntap \"免费祈祷\"\nsent 1024 {\"prayType\": 1}\ntap \"确定\"");
    EXPECT_EQ(QZGetTodayPrayType(), 1);
    // The client already holds an offering for today, so the dearer one is turned down without a
    // request. The count of one below is the refused first attempt.
    playJourney(game, "tap \"二十元宝\"\nwait 100\ntap \"确定\"\ntap \"返回\"\nscreen 7102");
    EXPECT_EQ(game.sent<GuildWorshipRequest>().size(), 1u);
    // A result after the altar has gone updates the figures and draws nothing of the altar.
    game.push(GuildWorshipReply{.guildMoney = 50, .prayType = 3, .guildLevel = 4, .guildTotalMoney = 31000});
    EXPECT_EQ(QZGetTodayPrayType(), 3);
    EXPECT_EQ(QZGetTotalOrganExp(), 31000);
    EXPECT_EQ(QZGuildPublicFunc::getLevel(), 4);
    EXPECT_EQ(QZGetOrganConribute(), 50);
    EXPECT_EQ(QZGameGetNowSceneType(), QZSceneType::GuildMain);
    EXPECT_FALSE(isOnScreen("newRes/tips/yiqidao.png"));
    // The setters overwrite plainly, even with a smaller figure than the one held.
    QZSetTotalOrganExp(7);
    QZSetTodayPrayType(0);
    EXPECT_EQ(QZGetTotalOrganExp(), 7);
    EXPECT_EQ(QZGetTodayPrayType(), 0);
}

TEST_F(GuildScreens, ARefusedExchangeAsksForTheListAgainWhichRedrawsTheOpenExchange) {
    playJourney(game, "open QZRequestOrganExchange\nscreen 7107\nsee \"当前剩余军功：0\"");
    EXPECT_FALSE(isOnScreen("res/public/sell_all.png"));
    // Opening the exchange has already asked for the list; that request must not be counted below.
    game.server().clearReceived();
    game.push(GuildExchangeReply{.shopId = 401, .count = 0, .guildMoney = 0, .result = 1});
    EXPECT_EQ(game.sent<GuildExchangeListRequest>().size(), 1u);
    EXPECT_TRUE(isOnScreen("兑换列表已更新，请重新兑换"));
    // 99 purchases use up the limit of the row, which puts the sold-out picture on the screen that
    // is already open, with no change of scene.
    game.push(GuildExchangeListReply{.shopList = {{.shopId = 401, .count = 99}}});
    EXPECT_EQ(QZGameGetNowSceneType(), QZSceneType::organExchange);
    EXPECT_TRUE(isOnScreen("res/public/sell_all.png")) << "the open screen shows the fresh counts";
}

TEST_F(GuildScreens, TheApplicationCountBadgesTheMembersButtonAndTheHub) {
    // 55 applications are pushed. They show as a number on the members button and as a lit dot for
    // the guild on the hub.
    game.push(BadgesPush{.iconList = {{.iconType = 9, .value = 55, .tye = 1}}});
    EXPECT_TRUE(isOnScreen("55"));
    EXPECT_EQ(QZGetNoticeFlag(QZgameFunctionType::openGuild), RedDot::isNew);
    // Applying the badge takes the old one away first. With no button to hang it on nothing
    // replaces it, until the call with button 1 draws it again.
    GuildMainSceneFunc::applyNumFlag(NodeId{});
    EXPECT_FALSE(isOnScreen("55")) << "no button, no badge";
    GuildMainSceneFunc::applyNumFlag(GuildMainSceneFunc::button(1));
    EXPECT_TRUE(isOnScreen("55"));
    // A value of 0 clears both places, the number as well as the hub's dot.
    game.push(BadgesPush{.iconList = {{.iconType = 9, .value = 0, .tye = 1}}});
    EXPECT_FALSE(isOnScreen("55"));
    EXPECT_EQ(QZGetNoticeFlag(QZgameFunctionType::openGuild), RedDot::none);
}

TEST_F(GuildScreens, AShopRowThatTheContributionCannotPayKeepsItsButtonAndSaysSo) {
    // A donation of 10 brings 30 points. That pays for the row priced 20 but not for the one
    // priced 60.
    playJourney(game, "tap \"捐献\"\ntap \"请输入捐献数额\"\ntype \"10\"\ntap newRes/ui/guild/btn_donation.png\n"
                      "see \"30点个人军功\"\ntap \"返回\"\ntap \"商会\"\nscreen 7106\nsee \"30\"");
    EXPECT_FALSE(isGreyOnScreen({.name = "兑换", .near = "银两*10000"})) << "20 of 30";
    EXPECT_FALSE(isGreyOnScreen({.name = "兑换", .near = "升星石*1"})) << "60 of 30: a row is never grey";
    game.server().clearReceived();
    // The check comes with the tap: the player is told that the points are short, and no purchase
    // goes out.
    playJourney(game, "tap \"兑换\" near \"升星石*1\"\nsee \"您的军功不足\"");
    EXPECT_TRUE(game.sent<GuildShopBuyRequest>().empty());
}

TEST_F(GuildScreens, TheOlderShopTabsBackButtonLeadsToTheGuild) {
    // The tab is set up by hand on a bare scene, as it needs nothing but a picture to hang on. Its
    // back button does not just close it but requests the hall again.
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::organShop);
    QZCreateOrganShopTab(_uiCreatePicture(root, "newRes/np/bg_4.png", {.at = {320, 450}}));
    EXPECT_TRUE(isOnScreen("盟会商店"));
    game.server().clearReceived();
    playJourney(game, "tap \"返回\"\nscreen 7102");
    EXPECT_EQ(game.sent<GuildHallRequest>().size(), 1u);
}

TEST_F(GuildScreens, TheLastRequestOfAKindDecidesWhatEachOfItsRepliesOpens) {
    std::vector<std::string> ran;
    // Holds back the answers so that all six requests are out before the first reply comes in.
    game.server().stall();
    QZGuildNetFunc::sGetMemList([&](const std::vector<ProtGuildMember>&) { ran.push_back("members 1"); });
    QZGuildNetFunc::sGetMemList([&](const std::vector<ProtGuildMember>&) { ran.push_back("members 2"); });
    QZGuildNetFunc::sGetRank(
        1, [&](int type, const std::vector<ProtGuildRank>&) { ran.push_back("rank 1 as " + std::to_string(type)); });
    QZGuildNetFunc::sGetRank(
        2, [&](int type, const std::vector<ProtGuildRank>&) { ran.push_back("rank 2 as " + std::to_string(type)); });
    QZGuildNetFunc::sGetGuildList([&] { ran.push_back("list 1"); });
    QZGuildNetFunc::sGetGuildList([&] { ran.push_back("list 2"); });
    game.server().resume();
    game.settle();
    // One callback is kept for each kind of request, and the second request replaces the first
    // one's. Both replies then run the later callback, and the ranking type passed to it is also
    // that of the last request, which is why the reply to type 1 arrives as type 2.
    EXPECT_EQ(ran,
              (std::vector<std::string>{"members 2", "members 2", "rank 2 as 2", "rank 2 as 2", "list 2", "list 2"}));
}

TEST_F(GuildScreens, ARankingsButtonForTheViewTakenAsShownSendsNothing) {
    playJourney(game, "tap \"盟会排行\"\nscreen 7109");
    // Marks the player's own ranking as the view shown, although the top list is on screen. Its
    // button now has nothing to fetch, while the button of the other view still sends type 1.
    QZSetGuildRankTypeFunc(2);
    game.server().clearReceived();
    playJourney(game, "tap \"我的排名\"\nwait 100");
    EXPECT_TRUE(game.sent<GuildRankingRequest>().empty());
    playJourney(game, "tap \"榜首\"\nsent 1042 {\"rankType\": 1}");

    playJourney(game, "open 600\nscreen 5500\ntap \"伤害排行\"\nsent 1256");
    // The raid's damage ranking keeps its own type and follows the same rule.
    YWsetRankTypeFunc(2);
    game.server().clearReceived();
    playJourney(game, "tap \"我的排名\"\nwait 100");
    EXPECT_TRUE(game.sent<RaidRankingRequest>().empty());
    playJourney(game, "tap \"排行榜\"\nsent 1256 {\"rankType\": 1}");
}

TEST_F(GuildScreens, TheRankingAndTheMembersScrollAsFarAsTheirRulesSay) {
    playJourney(game, "tap \"盟会排行\"\nscreen 7109");
    std::vector<ProtGuildRank> guilds(11);
    for (size_t index = 0; index < guilds.size(); ++index)
        guilds[index] = {.rank = static_cast<int>(index) + 1, .guildId = 100 + static_cast<int>(index)};
    // Eleven guilds are taller than the view: 1375 - 533 + 19 = 861 to scroll.
    GuildRankFunc::reset(1, guilds);
    // 125 a guild, less the 533 of the view, and 19 more.
    EXPECT_EQ(longestListInSight(), (ListInSight{{596, 533}, 11 * 125 - 533 + 19}));

    playJourney(game, "open 29\nscreen 7102\ntap \"军务\"\nscreen 7105");
    std::vector<ProtGuildMember>& members = GuildMemberNO->list;
    // One more than a page holds. The twenty-first belongs to page 2, so the length counts 20
    // rows: 3680 + 40 - 628 = 3092.
    members.resize(21);
    for (size_t index = 0; index < members.size(); ++index)
        members[index] = {.charId = 200 + static_cast<int>(index), .charName = "盟友"};
    GuildMemberFunc::createScorll(members);
    // A page of 20 in one column of 184, 20 free above and below, in the whole panel.
    EXPECT_EQ(longestListInSight(), (ListInSight{{600, 628}, 20 * 184 + 40 - 628}));
}

TEST_F(GuildScreens, EachMemberListsPageBuilderDrawsItsTwentyAndTheTwentyFirstOpensPageTwo) {
    const auto named = [](size_t index) { return "盟友" + std::to_string(index + 1); };
    // Draws page 2 of 2 with the given builder, without the screen around it.
    const auto secondPage = [](const PageBuilder& createPage) {
        QZDrawScollPageN(CQZLayerNode(Layer::UI), {2, 2}, createPage);
    };
    std::vector<ProtGuildMember> mates(21);
    for (size_t index = 0; index < mates.size(); ++index)
        mates[index] = {.charId = 300 + static_cast<int>(index), .charName = named(index), .onlineState = 1};
    std::vector<ProtOtherGuildMember> others(21);
    for (size_t index = 0; index < others.size(); ++index)
        others[index] = {.charId = 300 + static_cast<int>(index), .charName = named(index)};
    // Each list reads its members from its own state, so open puts them there before the builder
    // runs.
    const struct {
        const char* screen;
        std::function<void()> open;
        PageBuilder createPage;
    } lists[] = {
        {"members", [&] { GuildMemberNO->list = mates; }, GuildMemberFunc::createPage},
        {"other guild", [&] { GuildMemShowNO->list = others; }, GuildMemShowFunc::createPage},
        {"mail picker", [&] { GuildEmailFunc::create(mates); }, GuildEmailFunc::createPage},
    };
    for (const auto& list : lists) {
        list.open();
        // Clears whatever open has drawn, so that the names found come from the page builder
        // alone.
        CQZResetUILayer();
        secondPage(list.createPage);
        game.settle();
        EXPECT_TRUE(isOnScreen("盟友21")) << list.screen;
        EXPECT_FALSE(isOnScreen("盟友1")) << list.screen << ": the first twenty stand on page 1";
    }
}

TEST(GuildCreate, TheSecondLayoutReplacesTheFirstAndFoundsWithItsOwnField) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "open GuildCreateSceneFunc::create\nscreen 7101");
    // The first layout's button must be gone and its own arrow be there; otherwise the typed name
    // might have gone into a field of the layout that was replaced.
    GuildCreateSceneFunc::drawEle1();
    EXPECT_FALSE(isOnScreen("res/button/public_btn_5_000.png"));
    EXPECT_TRUE(isOnScreen("res/nui/arena_down_arrow.png"));
    playJourney(game, "tap \"请输入盟会名称\"\ntype \"新盟\"\ntap newRes/nb/button_pblue_0.png\ntap \"确定\"\n"
                      "sent 1006 {\"guildName\": \"新盟\"}");
}

TEST(GuildHall, EachBadgeReplyAddsABadgeToTheButtonsThatItsFlagsName) {
    TestGame game(server::StartingSave::Veteran);
    // A guild of level 1, whose shop and raid are locked; the hall's own badge query is answered first.
    playJourney(game, "server guild 3\nopen 29\nscreen 7102\nwait 1000");
    // Counts badges that hang directly on the given button, so those of its neighbours do not mix
    // in.
    const auto badges = [](int button) {
        return std::ranges::count_if(host::scene::sightings(), [&](const host::scene::Sighting& seen) {
            return seen.picture == "newRes/np/superscript.png" &&
                   CQZSpriteGetParent(seen.node) == GuildMainSceneFunc::button(button);
        });
    };
    // The hall may already have badges from its own query, so the tests below compare with these
    // counts and not with zero.
    const std::array before{badges(2), badges(3), badges(4)};
    game.push(GuildBadgesReply{.auctionStatus = 1, .rewardStatus = 0, .instanceStatus = 1, .prayStatus = 1});
    EXPECT_EQ(badges(2), before[0] + 1) << "worship";
    EXPECT_EQ(badges(3), before[1] + 1) << "the shop, whose second tab is the auction";
    EXPECT_EQ(badges(4), before[2] + 1) << "the raid";
    // Replies add and do not replace: the auction flag sent twice leaves two badges on the shop,
    // and a raid flag that went back to 0 leaves the one there.
    game.push(GuildBadgesReply{.auctionStatus = 1, .rewardStatus = 0, .instanceStatus = 0, .prayStatus = 0});
    EXPECT_EQ(badges(3), before[1] + 2) << "each reply adds one";
    EXPECT_EQ(badges(4), before[2] + 1) << "a flag of 0 removes none";
}

TEST_F(GuildScreens, OnlyTheLoginBadgeQueryLightsTheGuildForTheDaysWorship) {
    // Puts the guild's dot into a known state, asks for the badges as at login or later, and gives
    // back the dot once the reply is in.
    const auto flagAfter = [&](int flag, bool fromLogin) {
        QZResetNoticeState(QZgameFunctionType::openGuild, flag, 0);
        QZYWCountIcon_C2S(1, fromLogin);
        game.settle();
        return QZGetNoticeFlag(QZgameFunctionType::openGuild);
    };
    EXPECT_EQ(flagAfter(RedDot::none, false), RedDot::none);
    EXPECT_EQ(flagAfter(RedDot::none, true), RedDot::isNew);
    // A reward mark ranks above the reminder to worship and is not overwritten by it.
    EXPECT_EQ(flagAfter(RedDot::reward, true), RedDot::reward);
}

} // namespace

namespace {

TEST(GuildRaid, TheBattleOverlayNamesAWinAndALoss) {
    for (const bool won : {true, false}) {
        // A new game on each turn, so that the overlay of the win cannot be found when the loss is
        // checked.
        TestGame game(server::StartingSave::Veteran);
        // Over the map, as after a fight: the hub stands above the layer of the overlay.
        playJourney(game, "server guild 2\nopen 600\nscreen 5500\ntap \"黄巾之乱\"\nscreen 5501");
        ywResult_func::create(won);
        game.step(1000);
        EXPECT_EQ(isOnScreen("战斗胜利"), won);
        EXPECT_EQ(isOnScreen("战斗失败"), !won);
        EXPECT_TRUE(isOnScreen("点击屏幕继续"));
        saveShot(game, won ? "guild-raid-won" : "guild-raid-lost");
    }
}

TEST(GuildRaid, ARefusedStartLeavesTheOverlayWithoutAnOutcome) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "server guild 2\nopen 600\nscreen 5500\ntap \"黄巾之乱\"\nscreen 5501\nserver refuse 901000 101");
    // The server refuses the start, so no fight takes place. The overlay must still offer its
    // prompt to go on, or the player would be stuck, but it may claim neither a win nor a loss.
    QZBatEnter(BattleModule::guildRaid, 1);
    game.step(1000);
    EXPECT_TRUE(isOnScreen("点击屏幕继续"));
    EXPECT_FALSE(isOnScreen("战斗胜利"));
    EXPECT_FALSE(isOnScreen("战斗失败"));
    saveShot(game, "guild-raid-refused");
}

TEST(GuildRaid, TheOverlaysPromptStandsAt350OverTheCardsDimmedNames) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, R"(
        server guild 2
        server post 2
        open 600
        tap "黄巾之乱"
        tap 230 260
        tap "开战"
        tap "确定"
        tap "挑战"
        tap 320 480 until "点击屏幕继续"
        wait 800
    )");
    const auto sightings = host::scene::sightings();
    const auto prompt = std::ranges::find(sightings, "newRes/uiWord/dianjijixu.png", &host::scene::Sighting::picture);
    ASSERT_NE(prompt, sightings.end());
    // The prompt is centred on x = 320. Boxes are measured upwards, so y plus height is its top
    // edge.
    EXPECT_EQ(prompt->box.x + prompt->box.width / 2, 320);
    EXPECT_EQ(prompt->box.y + prompt->box.height, 350);
    // Boxes that merely touch at an edge do not overlap.
    const auto overlaps = [](const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    // Sightings run back to front: each name that the prompt crosses lies under it.
    int crossed = 0;
    for (auto seen = sightings.begin(); seen != sightings.end(); ++seen) {
        if (!seen->picture.empty() || seen->text.empty() || !overlaps(seen->box, prompt->box))
            continue;
        ++crossed;
        EXPECT_LT(seen, prompt) << seen->text;
    }
    // Makes sure that the loop compared something: without a crossed name it would pass having
    // checked nothing.
    EXPECT_GT(crossed, 0);
}

TEST(GuildRaid, TheFirstScreensStagesStandClearOfTheTopBandAndOfTheTabsOfAStagesPopUp) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "server guild 2\nopen 600\ntap \"黄巾之乱\"\nscreen 5501\nsent 1260");
    game.settle();
    // What is seen of each stage's card, bar and plate, from the bottom of the canvas up.
    const auto stageParts = [] {
        std::vector<NodeId> roots;
        // Two nodes stand for a stage: its card and the parent of bf. A sighting belongs to a
        // stage when one of these is found on the way up its parents.
        for (const RaidStage& stage : raidState->points_data.instanceStatus)
            roots.insert(roots.end(), {stage.boss, CQZSpriteGetParent(stage.bf)});
        std::vector<Rect> seen;
        for (const host::scene::Sighting& one : host::scene::sightings())
            for (NodeId node = one.node; node; node = CQZSpriteGetParent(node))
                if (std::ranges::find(roots, node) != roots.end()) {
                    seen.push_back(one.box);
                    // Stops at the first root met, so that a box is entered once.
                    break;
                }
        return seen;
    };
    constexpr double topBand = 840;
    const std::vector<Rect> onMap = stageParts();
    ASSERT_FALSE(onMap.empty());
    for (const Rect& box : onMap)
        EXPECT_LE(box.y + box.height, topBand) << "at " << box.y;
    // A tap on the stage opens its pop-up. The same parts are then measured again and must now fit
    // between the lower and upper edge of the box.
    playJourney(game, "tap 230 260\nsee \"张梁守关\"");
    // The pop-up's box stands from 128 to 772; its tabs, above it, have the map between them.
    for (const Rect& box : stageParts()) {
        EXPECT_GE(box.y, 128) << "at " << box.y;
        EXPECT_LE(box.y + box.height, 772) << "at " << box.y;
    }
}

TEST(GuildRaid, ReportLinesNameThePostOnlyWhenItHasARow) {
    TestGame game;
    // Post 2 has a title, which is put in brackets behind the name. Post 7 has none, and the
    // brackets go with it.
    EXPECT_EQ(bf_func::lineOf({.charName = "甲", .jobId = 2, .damage = 30}), "甲(盟主)参战,对关卡敌将造成30点伤害.");
    EXPECT_EQ(bf_func::lineOf({.charName = "乙", .jobId = 7, .damage = 5}), "乙参战,对关卡敌将造成5点伤害.");
}

TEST(GuildRaid, TheReportBoxDrawsOnceAllBatchesAreInAndDropsLateOnes) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "server guild 2\nopen 600\nscreen 5500\ntap \"黄巾之乱\"\nscreen 5501");
    const NodeId map = points_func::root();
    ASSERT_TRUE(map);
    // Opens the report box for one stage and starts its count of batches at nothing.
    bf_func::create(map, 40081);
    // The first argument is how many batches make up the report. An empty batch counts too, so the
    // third call completes it and the fourth comes too late.
    bf_func::infoHandle(3, {{.charName = "甲", .jobId = 0, .damage = 1, .time = 10}});
    bf_func::infoHandle(3, {});
    EXPECT_FALSE(isOnScreen("甲(成员)参战,对关卡敌将造成1点伤害."));
    bf_func::infoHandle(3, {{.charName = "乙", .jobId = 0, .damage = 2, .time = 20}});
    bf_func::infoHandle(3, {{.charName = "丙", .jobId = 0, .damage = 3, .time = 30}});
    EXPECT_TRUE(isOnScreen("甲(成员)参战,对关卡敌将造成1点伤害."));
    EXPECT_TRUE(isOnScreen("乙(成员)参战,对关卡敌将造成2点伤害."));
    EXPECT_FALSE(isOnScreen("丙(成员)参战,对关卡敌将造成3点伤害.")) << "a fourth reply of three is dropped";

    playJourney(game, "tap \"返回\"");
    // This reply arrives with the box already closed. It must neither draw nor count towards the
    // next box, which would otherwise show its line.
    bf_func::infoHandle(1, {{.charName = "丁", .jobId = 0, .damage = 4, .time = 40}});
    bf_func::create(map, 40081);
    // A single empty batch completes a report without lines, and the box then says that there is
    // no record.
    bf_func::infoHandle(1, {});
    EXPECT_TRUE(isOnScreen("当前关卡尚无交战记录")) << "a new box counts afresh, without the late reply";
    EXPECT_FALSE(isOnScreen("丁(成员)参战,对关卡敌将造成4点伤害."));
}

TEST(GuildRaid, LootGoodsSkipPiecesThatAreNotThreeNumbers) {
    // A piece is type_id_count. "7_9" has two numbers and "x_1_1" starts with none, so three of
    // the five pieces are left. An id of 0 becomes no id at all.
    const std::vector<Goods> goods = QZYWRewardCut("1_0_500|12_3101_2|7_9|x_1_1|15_0_50|");
    ASSERT_EQ(goods.size(), 3u);
    EXPECT_EQ(goods[0].type, 1);
    EXPECT_FALSE(goods[0].id) << "a currency has no template";
    EXPECT_EQ(goods[0].count, 500);
    EXPECT_EQ(goods[1].id, 3101);
    EXPECT_EQ(goods[2].count, 50);
    EXPECT_TRUE(QZYWRewardCut("").empty());
}

TEST(GuildRaid, CheerStatusMarksTheRowsNamedAndAnEmptyOneClearsThem) {
    TestGame game;
    cheer_func::init();
    const auto active = [] {
        std::vector<int> rows;
        for (const CheerBuff& buff : cheer_func::buffs())
            if (buff.status == 1)
                rows.push_back(buff.k);
        return rows;
    };
    // Row numbers are joined by underscores. x is no number and 9 no row, which leaves 2 and 4.
    cheer_func::takeStatus("2_x_4_9");
    EXPECT_EQ(active(), (std::vector<int>{2, 4})) << "a piece that is no number, or no row, marks nothing";
    // Marks add up: row 1 joins 2 and 4, which stay lit although this text does not name them. The
    // empty text is the way to clear them.
    cheer_func::takeStatus("1");
    EXPECT_EQ(active(), (std::vector<int>{1, 2, 4}));
    cheer_func::takeStatus("");
    EXPECT_TRUE(active().empty());
}

TEST(GuildRaid, CheerRecordsTakeTheirPricesFromTheSheet) {
    TestGame game;
    cheer_func::init();
    // Type 2 is the personal cheer, paid in ingots and rewarded with points. Type 1 is paid from
    // the guild's wealth, and its line ends without a reward. Unlike the battle report, this line
    // keeps its empty brackets for a post without a title.
    EXPECT_EQ(cheer_func::recordLine({.charName = "甲", .jobId = 1, .buyBuffType = 2, .buyBuffId = 2}),
              "甲(副盟主)使用个人助威,消耗1200元宝,开启了全军暴击提高20%BUFF,并因此获得2400军功奖励.");
    EXPECT_EQ(cheer_func::recordLine({.charName = "乙", .jobId = 9, .buyBuffType = 1, .buyBuffId = 1}),
              "乙()使用盟会助威,消耗20000财富,开启了全军攻击提高20%BUFF");
}

TEST(GuildRaid, TheListBuildsItselfAgainAndNoFirstKillMarkOpensAnything) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "server guild 2\nopen 600\nscreen 5500\nsee \"第1关\"");
    game.server().clearReceived();
    // The number of things drawn serves as the measure: a pop-up opened by either click would
    // raise it.
    const size_t shown = host::scene::sightings().size();
    yw_func::clickFB(NodeId{});
    yw_func::clickFB(yw_func::scene());
    game.settle();
    EXPECT_EQ(host::scene::sightings().size(), shown) << "the list draws no first-kill mark, so no node is one";
    // Rebuilding asks the server for the groups once and stays on the same scene.
    yw_func::reset();
    game.settle();
    EXPECT_EQ(game.sent<RaidGroupsRequest>().size(), 1u);
    EXPECT_EQ(QZGameGetNowSceneType(), QZSceneType::ywScene);
    EXPECT_TRUE(isOnScreen("第1关"));
}

TEST(GuildRaid, TheMapsRequestsCarryItsGroupAndAnOutcomeIsToldAfterTheMapHasGone) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "server guild 2\nopen 600\nscreen 5500\ntap \"黄巾之乱\"\nscreen 5501");
    const int group = raidState->points_data.instanceGroupId;
    ASSERT_GT(group, 0);
    // The map's own opening requests are dropped, so that the counts below belong to the calls
    // that follow.
    game.server().clearReceived();
    points_func::clickStartwar();
    points_func::clickReset();
    cheer_func::open_C2S(group);
    cheer_func::exchange_C2S(2, 3);
    cheer_func::BuffRecod_C2S();
    bf_func::bf_C2S(40081);
    game.settle();
    ASSERT_EQ(game.sent<RaidDeclareWarRequest>().size(), 1u);
    EXPECT_EQ(game.sent<RaidDeclareWarRequest>()[0].instanceGroupId, group);
    ASSERT_EQ(game.sent<RaidResetRequest>().size(), 1u);
    EXPECT_EQ(game.sent<RaidResetRequest>()[0].instanceGroupId, group);
    const auto bought = game.sent<RaidCheerRequest>();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(std::tuple(bought[0].instanceGroupId, bought[0].buyBuffType, bought[0].buyBuffId),
              std::tuple(group, 2, 3));
    // Asked for without a fixed number, unlike the others: one or more of these requests are
    // accepted.
    EXPECT_FALSE(game.sent<RaidCheerStateRequest>().empty());
    EXPECT_EQ(game.sent<RaidCheerRecordRequest>().size(), 1u);
    ASSERT_EQ(game.sent<RaidReportRequest>().size(), 1u);
    EXPECT_EQ(game.sent<RaidReportRequest>()[0].instanceId, 40081);
    // Later purchases come first, and equal times are not ordered, as a strict comparison needs.
    EXPECT_TRUE(cheer_func::sortBy({.buyBuffTime = 20}, {.buyBuffTime = 10}));
    EXPECT_FALSE(cheer_func::sortBy({.buyBuffTime = 10}, {.buyBuffTime = 10}));

    // Removes the map before the outcome arrives. changeStatus must cope with the missing root and
    // still show its message.
    QZRenderDeleteSpriteOnId(points_func::root());
    points_func::changeStatus(RaidStageStatus::current);
    EXPECT_TRUE(isOnScreen("重置成功")) << "the box tells the outcome, with no map to reopen a pop-up on";
}

TEST(GuildRaid, BossBarsAreTheBattlesOwnAndAMapReplyRedrawsThemWithoutStackingThem) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "server guild 2\nopen 600\nscreen 5500\ntap \"黄巾之乱\"\nscreen 5501");
    const std::vector<RaidStage>& stages = raidState->points_data.instanceStatus;
    ASSERT_GE(stages.size(), 2u);
    const auto bars = [] {
        return std::ranges::count(host::scene::sightings(), std::string_view("newRes/np/bat_bloodGreen.png"),
                                  &host::scene::Sighting::picture);
    };
    // Two stages in different states with a quarter of the health left, so that several bars are
    // drawn.
    const RaidMapReply reply{.instanceStatus = {{.status = RaidStageStatus::passed, .instanceId = stages[0].instanceId},
                                                {.status = RaidStageStatus::atWar, .instanceId = stages[1].instanceId}},
                             .leftHP = 25,
                             .initHP = 100};
    points_func::UI_S2C(reply);
    const auto once = bars();
    EXPECT_GT(once, 1);
    // The same reply again has to replace the bars. If it added new ones, the count would grow
    // with every reply.
    points_func::UI_S2C(reply);
    EXPECT_EQ(bars(), once) << "each card keeps one bar";

    CharBlood none{.hp = 1, .maxhp = 1};
    QZBatCreateCharBlood(none);
    EXPECT_FALSE(none.blood) << "no node, no bar";
    // The bar hangs on a card drawn at half size, so it is scaled by 1 / 0.5 = 2 to keep its own
    // size on screen.
    CharBlood bar{.objectId = points_func::root(), .hp = 1, .maxhp = 4, .scale = 0.5};
    QZBatCreateCharBlood(bar);
    ASSERT_TRUE(CQZSpriteExists(bar.blood));
    EXPECT_EQ(CQZSpriteGetScale(bar.blood), 2) << "drawn at the inverse of the card's scale";
    const NodeId first = bar.blood;
    // New health on the same record: the existing bar is set anew, and its node stays the same.
    bar.hp = 4;
    QZBatCreateCharBlood(bar);
    EXPECT_EQ(bar.blood, first) << "a second call resets the bar that the record holds";
}

TEST(GuildRaid, TheLootButtonsBadgeComesAndGoes) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "server guild 2\nopen 600\nscreen 5500\ntap \"黄巾之乱\"\nscreen 5501");
    const auto badges = [] {
        return std::ranges::count(host::scene::sightings(), std::string_view("newRes/np/superscript.png"),
                                  &host::scene::Sighting::picture);
    };
    // Takes off a badge that the map may have brought along, so that the count starts from a known
    // state.
    points_func::cleanCountIcon();
    const auto before = badges();
    points_func::countIcon();
    points_func::countIcon();
    EXPECT_EQ(badges(), before + 1) << "a new badge replaces the earlier one";
    points_func::cleanCountIcon();
    // Cleaning twice is allowed; without a badge it changes nothing.
    points_func::cleanCountIcon();
    EXPECT_EQ(badges(), before);
}

TEST(GuildRaid, ALateGroupListDrawsNothingOnceTheListHasGone) {
    TestGame game(server::StartingSave::Veteran);
    // The rules button leads away to screen 399, and the list's scene node is gone with it.
    playJourney(game, "server guild 2\nopen 600\nscreen 5500\nsee \"第1关\"\ntap \"规则\"\nscreen 399");
    EXPECT_FALSE(yw_func::scene());
    // A late reply that names a finished group 4. With no scene to draw on, its rows must not
    // appear over the rules.
    yw_func::open_S2C({.instanceList = {{.instanceGroupId = 4081, .instanceProgress = 4, .isFinish = 1}}, .result = 0});
    EXPECT_FALSE(isOnScreen("第4关"));
    EXPECT_EQ(yw_func::tab(), 3) << "the page number outlives the list";
    // The rules button still works, so the late reply has left the open screen as it was.
    playJourney(game, "tap \"规则\"\nscreen 399");
}

} // namespace
