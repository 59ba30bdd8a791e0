/*
 * Checks how cards are placed in teams, how the team screens show and edit them, and what is sent
 * to and accepted by the server. The placement rules are tested on data_team_Info alone; the other
 * tests drive a simulated game by script and compare the screen, the local store and the recorded
 * requests. Where a test empties a group on the server it then calls sendGetData, so that the
 * client holds the same teams before its screens are used. Line-ups are compared as maps from
 * position to card, so the order of a member list does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "base/format.h"
#include "campaign/assist_friends.h"
#include "cards/formation.h"
#include "cards/formation_entry.h"
#include "cards/team_messages.h"
#include "cards/team_screens.h"
#include "cards/team_selection.h"
#include "core/player.h"
#include "core/scenes.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "model/cards/card_store.h"
#include "model/cards/team_layout.h"
#include "model/cards/team_roster.h"
#include "server/frame/context.h"
#include "server/model/figures.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"

namespace {

using namespace QZgameFunctionType;
using server::StartingSave;

/// Card ids by position.
using LineUp = std::map<int, int>;

// Members listed as position 5 then 1 give the same map as 1 then 5. If a position occurs twice,
// the later member replaces the earlier one, and the map comes out shorter than the list.
LineUp lineUp(const std::vector<ProtTeamMember>& members) {
    LineUp cards;
    for (const ProtTeamMember& member : members)
        cards[member.pos] = member.cardDynamicId;
    return cards;
}

/// Where the formation's slots stand in their box, by position.
std::vector<Point> slotPlaces() {
    std::vector<Point> places;
    for (const host::scene::Sighting& seen : host::scene::sightings()) {
        if (seen.picture == "newRes/np/formation_bottom_box.png")
            places.push_back(CQZGetSpritePosition(seen.node));
    }
    return places;
}

/// Where each sighting of a picture shows, from the top of the canvas down.
std::vector<Rect> boxesOf(std::string_view picture) {
    std::vector<Rect> boxes;
    for (const host::scene::Sighting& seen : host::scene::sightings()) {
        if (seen.picture == picture)
            boxes.push_back(seen.box);
    }
    // Heights grow upwards, so the descending sort puts the topmost box first. Callers index the
    // result on that basis.
    std::ranges::sort(boxes, std::greater{}, &Rect::y);
    return boxes;
}

// A box's y is its lower edge, so the upper edge is y plus the height.
double top(const Rect& box) {
    return box.y + box.height;
}

TEST(TeamRules, NewcomersTakeFreePlacesAndOthersKeepTheirs) {
    resetGameState();
    (*data_team_Info)[1] = {.leader = 7, .teamMemberList = {{1, 7}, {2, 8}, {5, 9}}};

    // Cards 7 and 8 keep places 1 and 2; 9 is left out, and the newcomers 20 and 21 go to 3 and 4.
    // In the next case 9 keeps place 5 while 20 gets 3 and the later 21 gets 2, so free places are
    // not handed out simply in list order.
    EXPECT_EQ(lineUp(placeMembers({20, 7, 21, 8}, 1)), (LineUp{{1, 7}, {2, 8}, {3, 20}, {4, 21}}));
    EXPECT_EQ(lineUp(placeMembers({7, 9, 20, 21}, 1)), (LineUp{{1, 7}, {2, 21}, {3, 20}, {5, 9}}));
    // Naming a card that is already a member moves nobody. An outsider takes the present leader's
    // place, so 20 replaces 7 at position 1, and in a team that does not exist yet it stands there
    // alone.
    EXPECT_EQ(lineUp(membersUnderLeader(9, 1)), (LineUp{{1, 7}, {2, 8}, {5, 9}}));
    EXPECT_EQ(lineUp(membersUnderLeader(20, 1)), (LineUp{{1, 20}, {2, 8}, {5, 9}}));
    EXPECT_EQ(lineUp(membersUnderLeader(20, 2)), (LineUp{{1, 20}}));
    // The team store is global, so it is emptied again to keep this team out of later tests.
    resetGameState();
}

class TeamsTest : public testing::Test {
protected:
    void play(std::string_view script) { playJourney(game, script, "teams"); }

    void openFormationFor(const FeatureArgs& args) {
        QZgameOpenOneFunction(openFormation, args);
        game.step(1000);
    }

    // Runs the change on the server's own record of the logged-in player, then lets the game
    // settle so that resulting messages are handled before the test goes on.
    void edit(const std::function<void(server::Context&)>& change) {
        game.server().editPlayer(game.player().charId, change);
        game.settle();
    }

    void expectFiguresOfTheServer() {
        // Nothing is changed here; edit is used because it hands over the server's context. The
        // expected figures come from the server's own formulas, so a client that calculates
        // differently is caught.
        edit([](server::Context& context) {
            EXPECT_TRUE(isOnScreen(std::to_string(server::teamPower(context.player))));
            EXPECT_TRUE(isOnScreen(std::to_string(server::teamCost(context.player, context.player.team(1))) + "/131"));
        });
    }

    TestGame game{StartingSave::Veteran};
};

TEST_F(TeamsTest, MenuShowsTheServersFiguresAfterEveryChange) {
    // The changes build on one another, since the same game runs through the whole loop.
    for (const char* change : {"open 801\ntap \"曹操\"\ntap \"确认\"", "open 800\nreveal \"董卓\"\ntap \"董卓\"",
                               "tap \"援军\"\ntap \"使用\"\ntap \"确定\"\ntap \"返回\""}) {
        SCOPED_TRACE(change);
        const int before = QZGetGlobalCharPower();
        play(change);
        play("screen 101");
        // Without this, a change that left the power as it was would let an outdated figure on the
        // menu pass.
        EXPECT_NE(QZGetGlobalCharPower(), before);
        expectFiguresOfTheServer();
    }
}

TEST_F(TeamsTest, TheMemberListStandsWhereItsLayoutTableSays) {
    play("open 801\nsee \"已经选择英雄：5\"");
    const auto placesOf = [](std::string_view what) {
        // Positions are relative to the parent node, so rows built alike give one shared point.
        // The set folds these together, and a row laid out differently would show up as a second
        // entry.
        std::set<std::pair<double, double>> places;
        for (const host::scene::Sighting& seen : host::scene::sightings()) {
            if (seen.picture == what || seen.text == what) {
                const Point at = CQZGetSpritePosition(seen.node);
                places.insert({at.x, at.y});
            }
        }
        return places;
    };
    using Places = std::set<std::pair<double, double>>;
    EXPECT_EQ(placesOf("newRes/np/tick.png"), (Places{{27, 29}}));
    EXPECT_EQ(placesOf("newRes/np/lockIcon.png"), (Places{{20, 20}}));
    EXPECT_EQ(placesOf("newRes/np/trans_19.png"), (Places{{465, 68}}));
    EXPECT_EQ(placesOf("已经选择英雄：5"), (Places{{50, 29}}));
    EXPECT_EQ(placesOf("newRes/uiWord/tongyuli.png"), (Places{{380, 29}}));

    // Ids 11 and 14 yield no node in their respective calls, and neither does a text without a
    // parent. The result is an empty node that tests as false.
    EXPECT_FALSE(meskar_team_public::createSprite(11, CQZLayerNode(Layer::UI)));
    EXPECT_FALSE(meskar_team_public::createSpriteTTF(14, "空", CQZLayerNode(Layer::UI)));
    EXPECT_FALSE(meskar_team_public::createSpriteTTF(5, "空", {}));
}

TEST_F(TeamsTest, HelperSwapsWithTheLeaderAndIsNoMember) {
    // Read before the drags, because the leader's place changes while the card stays the same.
    const int leader = QZGetTeamCardHeaderDynamicId(1).value();
    openFormationFor(
        {.SetType = FormationKind::campaign, .helperCharId = 900'001, .helperCardId = 2, .helperCardTmId = 10'030});
    // Index 4 is the fifth slot. For the campaign it stands at 142, which is 22 higher than the
    // 120 expected for the arena.
    EXPECT_EQ(slotPlaces().at(4), (Point{230, 142}));
    // The first drop lands away from the slots and leaves the helper standing; the second one
    // makes the swap. The skip itself is turned down with a level message, yet the formation is
    // sent by then.
    play(R"(
        not see "援军一组"
        shot formation-campaign
        drag "助战" to 100 100
        see "助战"
        drag "助战" to 330 360
        tap "跳过战斗"
        see "达到20级通关此难度"
        screen 200
    )");

    const ProtTeam saved = game.sent<SetFormationRequest>().at(0).teamList.at(0);
    // The last two parts are the helperCharId and helperCardId passed in above. The helper travels
    // in this string, so the member list still holds the player's own five.
    EXPECT_EQ(saved.otherMan, "5_900001_2");
    EXPECT_EQ(saved.teamMemberList.size(), 5u);
    EXPECT_EQ(card_team_dataFunc::findPos(leader, 1), 3);
}

TEST_F(TeamsTest, WithoutAFirstTeamNoHelperStandsAndTheOthersAreSavedAsTheyWere) {
    std::vector<ProtTeam> others;
    for (const auto& [order, team] : *data_team_Info) {
        if (order != 1)
            others.push_back(team);
    }
    // With no other teams the comparisons further down would have nothing to check and pass
    // regardless.
    ASSERT_FALSE(others.empty());
    // Stands in for a server reply that lacks team 1, which leaves the client without a first
    // team.
    game.push(TeamsReply{.teamList = others});
    QZSilenceQueryHelperInfo();
    openFormationFor(
        {.SetType = FormationKind::campaign, .helperCharId = 900'001, .helperCardId = 2, .helperCardTmId = 10'030});
    play("not see \"助战\"\ntap \"跳过战斗\"\nsee \"达到20级通关此难度\"");

    const std::vector<ProtTeam> saved = game.sent<SetFormationRequest>().at(0).teamList;
    ASSERT_EQ(saved.size(), others.size());
    // Compared index by index, so the teams must also be sent in the order in which they came.
    for (size_t each = 0; each < saved.size(); ++each) {
        EXPECT_EQ(saved[each].order, others[each].order);
        EXPECT_EQ(saved[each].leader, others[each].leader);
        EXPECT_EQ(lineUp(saved[each].teamMemberList), lineUp(others[each].teamMemberList));
        EXPECT_EQ(saved[each].otherMan, "");
    }
    play("tap \"返回\"\nscreen 411");
}

TEST_F(TeamsTest, FormationSavesEveryTeamUnderItsPresentNumber) {
    // Putting another group to use changes which cards stand under which number, so both line-ups
    // are read after this and not before.
    play("tap \"援军\"\ntap \"使用\"\ntap \"确定\"");
    const LineUp first = lineUp(QZGetTeamCardData(1));
    LineUp second = lineUp(QZGetTeamCardData(2));
    // The drag below needs an empty third place; dropping on an occupied one would give a
    // different result from the plain move expected here.
    ASSERT_FALSE(second.contains(3));

    openFormationFor({.SetType = FormationKind::arena});
    EXPECT_EQ(slotPlaces().at(4), (Point{230, 120}));
    play(R"(
        tap "援军一组"
        drag 150 560 500 560
        shot formation-arena
        server refuse 202008 20225
        tap "开始战斗"
        tap "确定"
    )");
    // The first attempt was refused by the server, so the move must not have reached the local
    // store.
    EXPECT_EQ(lineUp(QZGetTeamCardData(2)), second);

    play("tap \"开始战斗\"");
    // Takes the card out of place 1 and puts it in place 3, so {1: a, 2: b} becomes {2: b, 3: a}.
    // Place 1 must be filled, as an empty node handle has no mapped value.
    second[3] = second.extract(1).mapped();
    // Fetching the teams again makes the comparison one with what the server saved.
    card_team_dataFunc::sendGetData();
    game.step();
    EXPECT_EQ(lineUp(QZGetTeamCardData(1)), first);
    EXPECT_EQ(lineUp(QZGetTeamCardData(2)), second);
}

TEST_F(TeamsTest, PresetsHangEachPanelItsGapBelowTheWordAboveIt) {
    play("tap \"援军\"\nsee \"可选卡牌组合\"");
    const std::vector<Rect> words = boxesOf("newRes/uiWord/kexuankapai.png");
    const std::vector<Rect> panels = boxesOf("newRes/np/trans_16.png");
    ASSERT_EQ(words.size(), 1u);
    ASSERT_GE(panels.size(), 2u);
    // The word stands between the two panels: the first panel's lower edge is 25 above the word,
    // and the second one's upper edge is 30 below it.
    EXPECT_DOUBLE_EQ(panels[0].y - top(words[0]), 25);
    EXPECT_DOUBLE_EQ(words[0].y - top(panels[1]), 30);
}

TEST_F(TeamsTest, EmptyGroupNeedsALeaderFirst) {
    edit([](server::Context& context) { context.player.team(2) = {}; });
    card_team_dataFunc::sendGetData();
    // A member's place asks for a leader first, and the next tap must not send request 20221. Once
    // a leader is chosen the group can be put to use, with that one card as the whole of team 1.
    play(R"(
        tap "援军"
        wait 500
        shot presets-empty
        tap 220 413
        see "请先设置队长"
        tap "确定"
        tap 347 321
        not sent 20221
        tap 117 413
        tap "关羽"
        tap "使用"
        see "切换小队成功"
    )");
    EXPECT_EQ(QZGetTeamCardData(1).size(), 1u);
}

TEST_F(TeamsTest, MembersForAGroupWithoutALeaderNameNoneOfThemLeader) {
    edit([](server::Context& context) { context.player.team(2) = {}; });
    card_team_dataFunc::sendGetData();
    game.settle();
    // The card must stand in no team, so that the missing leader is what this request is about.
    const auto outside = std::ranges::find(*data_role_card, false, [](const auto& card) { return card.second.isTeam; });
    ASSERT_NE(outside, data_role_card->end());

    card_team_dataFunc::sendSetMember({outside->first}, 2);
    game.settle();
    ASSERT_EQ(game.sent<SetTeamRequest>().size(), 1u);
    // Comparing with a freshly made request checks that leader kept its default, without fixing
    // here what that default is.
    EXPECT_EQ(game.sent<SetTeamRequest>().front().leader, SetTeamRequest{}.leader);
    EXPECT_FALSE(QZGetTeamCardHeaderDynamicId(2)) << "the refused team was kept";
}

TEST_F(TeamsTest, ClosedGroupTellsItsLevel) {
    game.logIn(StartingSave::Rookie);
    // Level 50 is still short of the 60 that the locked group names.
    edit([](server::Context& context) { context.player.profile().level = 50; });
    play(R"(
        open 53
        tap newRes/np/team_help_lock.png
        see "达到60级"
        shot presets-locked
    )");
}

TEST_F(TeamsTest, OtherPlayersTabsFollowTheirLevel) {
    card_team_dataFunc::sGetOtherTeam(900'200); // level 50
    // At level 50 the second group has no tab; the pushed reply with level 60 brings it. That
    // reply also holds a member without a card and one with a negative card id, and the tabs must
    // still open and close.
    play(R"(
        tap "援军一组"
        not see "援军二组"
        shot other-player
        tap "关闭"
        not see "出战卡牌"
        server push 20230 {"playerLv": 60, "teamList2": [{"teamMemberList2": [{"pos": 9}, {"pos": 2, "cardTmdId": -4}]}]}
        tap "援军二组"
        tap "关闭"
    )");
}

TEST_F(TeamsTest, AnotherPlayersTabShowsItsRecordByPlace) {
    const int TMId = data_role_card->begin()->second.id;
    const std::string record = R"({"pos": %d, "cardTmdId": %d})";
    // The two records carry order 3 and 1, against their order in the list. The main tab shows the
    // first record and the next tab the second, so tabs follow the place in the list and not the
    // order field. The last tab has no record and stays empty.
    const std::string first = formatText(record + ", " + record + ", " + record, 1, TMId, 4, TMId, 6, TMId);
    const std::string second = formatText(record, 2, TMId);
    play(formatText(R"(server push 20230 {"playerLv": 60, "teamList2": [{"order": 3, "teamMemberList2": [%s]}, )"
                    R"({"order": 1, "teamMemberList2": [%s]}]})"
                    "\nsee \"援军二组\"",
                    first, second));
    const auto shown = [] {
        std::map<int, int> byPlace;
        // Positions without a card give no value and are left out, so the map holds just the
        // occupied ones.
        for (int pos = 1; pos <= teamPositions; ++pos) {
            if (const std::optional<int> TMId = other_team_func::select(pos))
                byPlace[pos] = *TMId;
        }
        return byPlace;
    };
    EXPECT_EQ(shown(), (std::map<int, int>{{1, TMId}, {4, TMId}, {6, TMId}}));
    play("tap \"援军一组\"");
    EXPECT_EQ(shown(), (std::map<int, int>{{2, TMId}}));
    play("tap \"援军二组\"");
    EXPECT_TRUE(shown().empty());
    play("tap \"出战卡牌\"");
    EXPECT_EQ(shown().size(), 3u);

    // A reconnect forgets them with the other team screens' state.
    QZMoskarTeamInit();
    EXPECT_TRUE(shown().empty());
}

TEST_F(TeamsTest, StrayRepliesChangeNothing) {
    const LineUp before = lineUp(QZGetTeamCardData(1));
    play("server push 20222 {}\nserver push 20224 {}\nserver push 20226 {}\nscreen 101");
    EXPECT_EQ(lineUp(QZGetTeamCardData(1)), before);

    // An empty team list, unlike the stray replies above, counts as a real answer: the former
    // members lose their team mark, and a formation started without a team is met with a failure
    // message.
    play("server push 20220 {}");
    EXPECT_FALSE(findRoleCard(before.begin()->second)->isTeam);
    openFormationFor({.SetType = FormationKind::towerClimb});
    play("tap \"开始战斗\"\nsee \"队伍设置失败\"");
}

} // namespace
