#include "cards/team_messages.h"

#include <utility>

#include "cards/formation.h"
#include "cards/team_screens.h"
#include "core/features.h"
#include "core/hooks.h"
#include "core/network.h"
#include "core/scenes.h"
#include "host/bridge/layers.h"
#include "host/bridge/storage.h"
#include "model/cards/team_roster.h"
#include "model/cards/team_rules.h"
#include "ui/errors.h"
#include "ui/message_boxes.h"

using namespace card_team_dataFunc;

namespace {

/// The requests that await their replies, which carry nothing but a result.
struct SentRequests {
    std::optional<ProtTeam> team;
    std::optional<std::vector<ProtTeam>> formation;
    std::optional<int> firstOrder;
};

GameState<SentRequests> sent;

void replaceTeams(const std::vector<ProtTeam>& teamList) {
    data_team_Info.clear();
    for (const ProtTeam& team : teamList)
        (*data_team_Info)[team.order] = team;
    compareCard();
}

void exchangeWithFirstTeam(int order) {
    auto first = data_team_Info->extract(firstTeam);
    auto chosen = data_team_Info->extract(order);
    if (first)
        data_team_Info->emplace(order, std::move(first.mapped()));
    if (chosen)
        data_team_Info->emplace(firstTeam, std::move(chosen.mapped()));
}

void receiveGetData(const TeamsReply& reply) {
    replaceTeams(reply.teamList);
    if (QZGameSceneIsBattle())
        return;
    CQZdeleteGameVersion();
    CQZResetBgLayer();
    CQZResetUILayer();
    coreHooks->QZsetCreateMenuFlag(true);
    QZgameOpenOneFunction(QZgameFunctionType::openMenu);
    coreHooks->QZsetCreateMenuFlag(false);
}

void receiveSetTeam(const SetTeamReply& reply) {
    const auto team = std::exchange(sent->team, {});
    if (!acceptReply(reply.result) || !team)
        return;
    (*data_team_Info)[team->order] = *team;
    compareCard();
    leaveTeamSelection();
}

void receiveSetFormation(const SetFormationReply& reply) {
    const auto teamList = std::exchange(sent->formation, {});
    if (!acceptReply(reply.result) || !teamList)
        return;
    replaceTeams(*teamList);
    meskar_formation_logicFunc::receiveFormation();
}

void receiveSetTeamOrder(const SetFirstTeamReply& reply) {
    const auto order = std::exchange(sent->firstOrder, {});
    if (!acceptReply(reply.result) || !order)
        return;
    QZMsgBoxCreateWithStringExtra("切换小队成功");
    exchangeWithFirstTeam(*order);
    team_helper_func::drawScorll();
}

void rGetOtherTeam(const OtherTeamsReply& reply) {
    if (acceptReply(reply.result))
        other_team_func::enter(reply);
}

} // namespace

void initTeamMessages() {
    QZProtRegHandler(receiveGetData);
    QZProtRegHandler(receiveSetTeam);
    QZProtRegHandler(receiveSetFormation);
    QZProtRegHandler(receiveSetTeamOrder);
    QZProtRegHandler(rGetOtherTeam);
}

void card_team_dataFunc::sendGetData() {
    QZNetSendProt(TeamsRequest{});
}

void card_team_dataFunc::sendSetLeader(int leader, int order) {
    sendSetTeam(membersUnderLeader(leader, order), leader, order);
}

void card_team_dataFunc::sendSetMember(const std::vector<int>& ids, int order) {
    if (!ids.empty())
        sendSetTeam(placeMembers(ids, order), QZGetTeamCardHeaderDynamicId(order).value_or(ids.front()), order);
}

void card_team_dataFunc::sendSetTeam(std::vector<ProtTeamMember> info, int leader, int order) {
    sent->team = ProtTeam{.leader = leader, .teamMemberList = info, .order = order};
    lockTouchAndSend(SetTeamRequest{.order = order, .teamMemberList = std::move(info), .leader = leader});
}

void card_team_dataFunc::setFormation(std::vector<ProtTeam> teamList) {
    sent->formation = teamList;
    lockTouchAndSend(SetFormationRequest{.teamList = std::move(teamList)});
}

void card_team_dataFunc::sendSetTeamOrder(int order) {
    sent->firstOrder = order;
    lockTouchAndSend(SetFirstTeamRequest{.order = order});
}

void card_team_dataFunc::sGetOtherTeam(int charId) {
    lockTouchAndSend(OtherTeamsRequest{.someoneCharId = charId});
}
