/*
 * Checks which teams the server accepts and how a saved team turns into fighters. The first two
 * tests take the teams from the server, change or replace them and send them back, adding cards
 * through edit where a rule needs one that the player lacks. The last one compares the fighters
 * built from a team with the figures of the cards behind them.
 */
#include <gtest/gtest.h>

#include "data/card_formulas.h"
#include "data/errcode.h"
#include "protocol/messages/cards.h"
#include "server/battle/fighters.h"
#include "server/model/figures.h"
#include "server/model/roster.h"
#include "server/test_client.h"

namespace {

using namespace server;
using TeamRules = RulesTest;

TEST_F(TeamRules, RefusesUnsoundTeams) {
    play(StartingSave::Veteran);
    const std::vector<ProtTeam> teams = ask(TeamsRequest{}).get<TeamsReply>().teamList;
    const int leader = teams[0].leader;
    int namesake = 0;
    std::vector<ProtTeamMember> six = teams[0].teamMemberList;
    // Prepares the cards for the faulty teams: a second copy of the leader's template for the
    // shared name, and a one-star card that enlarges the first team by one.
    edit([&](Context& context) {
        namesake = context.player.addCard(context.player.findCard(leader)->templateId).id;
        six.push_back({3, context.player.addCard(templateAtStar(heroes().back(), 1)).id});
    });
    // The added card belongs to no saved team, so cases can use it without also breaking the rule
    // on cards of another team.
    const int spare = six.back().cardDynamicId;

    // Apart from the first case the order is left out, so the request's default applies.
    const std::pair<const char*, SetTeamRequest> cases[] = {
        {"no such team", {.order = 4, .teamMemberList = {{1, spare}}, .leader = spare}},
        {"empty", {.leader = leader}},
        {"leader outside", {.teamMemberList = {{1, spare}}, .leader = leader}},
        {"off the grid", {.teamMemberList = {{7, leader}}, .leader = leader}},
        {"shared place", {.teamMemberList = {{1, leader}, {1, spare}}, .leader = leader}},
        {"same name", {.teamMemberList = {{1, leader}, {2, namesake}}, .leader = leader}},
        {"of another team", {.teamMemberList = {{1, leader}, {2, teams[1].leader}}, .leader = leader}},
        {"not owned", {.teamMemberList = {{1, leader}, {2, 99'999}}, .leader = leader}},
        {"too many", {.teamMemberList = six, .leader = leader}},
    };
    for (const auto& [fault, request] : cases)
        EXPECT_NE(ask(request).get<SetTeamReply>().result, 0) << fault;

    ProtTeam crowded = teams[0];
    // Puts a borrowed fighter on a place that a member already holds: a first member at place 2
    // gives 2_900001_1.
    crowded.otherMan = std::to_string(crowded.teamMemberList[0].pos) + "_900001_1";
    EXPECT_NE(ask(SetFormationRequest{.teamList = {crowded}}).get<SetFormationReply>().result, 0);
    // The same teams without the borrowed fighter are accepted, so the crowded place is what
    // caused the refusal above. It also shows that the refused requests left the saved teams
    // usable.
    EXPECT_EQ(ask(SetFormationRequest{.teamList = teams}).get<SetFormationReply>().result, 0);
}

TEST_F(TeamRules, HoldsABeginnerToOneTeamAndItsLeadership) {
    play(StartingSave::Rookie);
    ProtTeam team = ask(TeamsRequest{}).get<TeamsReply>().teamList.at(0);
    int costly = 0;
    edit([&](Context& context) { costly = context.player.addCard(templateAtStar(heroes().front(), 12)).id; });

    EXPECT_NE(
        ask(SetTeamRequest{.order = 2, .teamMemberList = {{1, costly}}, .leader = costly}).get<SetTeamReply>().result,
        0);
    EXPECT_NE(ask(SetFirstTeamRequest{.order = 2}).get<SetFirstTeamReply>().result, 0);
    // Replaces a member instead of adding one, so the team's size stays the same and its capacity
    // is what fails. The costly card is also named leader, which is allowed because it is in the
    // list.
    team.teamMemberList.back().cardDynamicId = costly;
    EXPECT_EQ(ask(SetTeamRequest{.teamMemberList = team.teamMemberList, .leader = costly}).get<SetTeamReply>().result,
              errcode::CardSys_TeamCapacityOver);
}

TEST_F(TeamRules, OnlyTheLeaderFightsWithItsBonus) {
    play(StartingSave::Rookie);
    edit([](Context& context) {
        const Player& player = context.player;
        for (const Fighter& fighter : teamWave(player, 1)) {
            const int attack = cardFigures(player, *player.findCard(fighter.cardId)).attack;
            // The leader's bonus is a tenth in whole numbers, multiplied before it is divided: an
            // attack of 105 gives 1155 / 10 = 115. Dividing 11 by 10 first would give 1 and lose
            // the bonus. The other fighters must match their card's attack exactly.
            EXPECT_EQ(fighter.attack, fighter.cardId == player.team(1).leader ? attack * 11 / 10 : attack);
        }
    });
}

} // namespace
