#include "protocol/messages/cards.h"
#include "server/features.h"

namespace server {
namespace {

TeamsReply listTeams(Context& context, const TeamsRequest&) {
    TeamsReply reply;
    for (int order = 1; order <= teamCount; ++order) {
        const Team& team = std::as_const(context.player).team(order);
        if (team.members.empty())
            continue;
        ProtTeam& record = reply.teamList.emplace_back(ProtTeam{.leader = team.leader, .order = order});
        for (const TeamMember& member : team.members)
            record.teamMemberList.push_back({.pos = member.pos, .cardDynamicId = member.cardId});
    }
    return reply;
}

} // namespace

void addTeamRules(Rules& rules) {
    rules.on(listTeams);
}

} // namespace server
