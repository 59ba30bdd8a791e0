#include "cards/team_messages.h"

#include <utility>

#include "cards/cards.h"
#include "cards/formation.h"
#include "cards/team_screens.h"
#include "core/features.h"
#include "core/handshake.h"
#include "core/network.h"
#include "core/popup_queue.h"
#include "core/scenes.h"
#include "host/bridge/layers.h"
#include "host/bridge/storage.h"
#include "model/cards/team_roster.h"
#include "model/cards/team_rules.h"
#include "ui/message_boxes.h"
#include "ui/requests.h"

using namespace card_team_dataFunc;

GameState<Signal<>> firstTeamExchanged;

namespace {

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
    firstHubBuilt();
    // The queue steps after this, over the hub that is rebuilt here or the battle that goes on.
    releasePopupQueue();
    if (QZGameSceneIsBattle())
        return;
    CQZdeleteGameVersion();
    CQZResetBgLayer();
    CQZResetUILayer();
    cardSlots->QZsetCreateMenuFlag(true);
    QZgameOpenOneFunction(QZgameFunctionType::openMenu);
    cardSlots->QZsetCreateMenuFlag(false);
}

/// An accepted team: it takes the place of the one that it was sent for, and the editing screen is left.
void receiveSetTeam(const ProtTeam& team) {
    (*data_team_Info)[team.order] = team;
    compareCard();
    leaveTeamSelection();
}

/// Accepted teams of the formation: the battle starts with them.
void receiveSetFormation(const std::vector<ProtTeam>& teamList) {
    replaceTeams(teamList);
    meskar_formation_logicFunc::receiveFormation();
}

/// An accepted first team: it changes places with the old one.
void receiveSetTeamOrder(int order) {
    QZMsgBoxCreateWithStringExtra("切换小队成功");
    exchangeWithFirstTeam(order);
    firstTeamExchanged->emit();
}

/// Another player's teams go to their screen.
void rGetOtherTeam(const OtherTeamsReply& reply) {
    other_team_func::enter(reply);
}

} // namespace

void initTeamMessages() {
    // The login's query leaves touch free.
    onReply(receiveGetData, {.unlocks = false});
    // These replies carry nothing but a result: what they store comes with each request.
    onReply<SetTeamReply>();
    onReply<SetFormationReply>();
    onReply<SetFirstTeamReply>();
    onReply(rGetOtherTeam);
}

void card_team_dataFunc::sendGetData() {
    // raw send: a first query of the game start, which leaves touch free
    QZNetSendProt(TeamsRequest{});
}

void card_team_dataFunc::sendSetLeader(int leader, int order) {
    sendSetTeam(membersUnderLeader(leader, order), leader, order);
}

void card_team_dataFunc::sendSetMember(const std::vector<int>& ids, int order) {
    // The team keeps its leader; a team without one names none, and the request's own default goes out.
    sendSetTeam(placeMembers(ids, order), QZGetTeamCardHeaderDynamicId(order).value_or(SetTeamRequest{}.leader), order);
}

void card_team_dataFunc::sendSetTeam(std::vector<ProtTeamMember> info, int leader, int order) {
    ProtTeam team{.leader = leader, .teamMemberList = info, .order = order};
    request<SetTeamReply>(SetTeamRequest{.order = order, .teamMemberList = std::move(info), .leader = leader},
                          [team = std::move(team)](const SetTeamReply&) { receiveSetTeam(team); });
}

void card_team_dataFunc::setFormation(const std::vector<ProtTeam>& teamList) {
    request<SetFormationReply>(SetFormationRequest{.teamList = teamList},
                               [teamList](const SetFormationReply&) { receiveSetFormation(teamList); });
}

void card_team_dataFunc::sendSetTeamOrder(int order) {
    request<SetFirstTeamReply>(SetFirstTeamRequest{.order = order},
                               [order](const SetFirstTeamReply&) { receiveSetTeamOrder(order); });
}

void card_team_dataFunc::sGetOtherTeam(int charId) {
    request(OtherTeamsRequest{.someoneCharId = charId});
}
