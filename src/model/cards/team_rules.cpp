/*
 * Works out line-ups from the roster without changing it: the functions that build one return a
 * new member list. A card that is already in the team keeps its position, and the others are
 * fitted in around it.
 */
#include "model/cards/team_rules.h"

#include <algorithm>

#include "core/unlock_gate.h"
#include "model/cards/team_roster.h"

using namespace QZgameFunctionType;
using card_team_dataFunc::findPos;

int teamSizeLimit() {
    // Tested first, so the fifth place counts even if the fourth member's feature is closed.
    if (QZGetFunctionOpenState(openFifthMember))
        return maxTeamSize;
    return QZGetFunctionOpenState(openFourthMember) ? 4 : 3;
}

int featureOfTeam(int order) {
    return order == lastTeam ? openThirdTeam : openHelper;
}

std::optional<int> freePosition(const std::vector<ProtTeamMember>& members) {
    for (const int pos : {3, 1, 2, 4, 5, 6}) {
        if (std::ranges::find(members, pos, &ProtTeamMember::pos) == members.end())
            return pos;
    }
    return std::nullopt;
}

std::vector<ProtTeamMember> membersUnderLeader(int leader, int order) {
    std::vector<ProtTeamMember> members = QZGetTeamCardData(order);
    if (findPos(leader, order))
        return members;
    const auto oldLeader =
        std::ranges::find(members, QZGetTeamCardHeaderDynamicId(order).value_or(0), &ProtTeamMember::cardDynamicId);
    // With no old leader to replace, the new one stands alone at position 1.
    if (oldLeader == members.end())
        return {{.pos = 1, .cardDynamicId = leader}};
    // The newcomer takes over the old leader's position, and the old leader drops out.
    oldLeader->cardDynamicId = leader;
    return members;
}

std::vector<ProtTeamMember> placeMembers(const std::vector<int>& ids, int order) {
    std::vector<ProtTeamMember> members;
    for (const int id : ids) {
        if (const auto pos = findPos(id, order))
            members.push_back({.pos = *pos, .cardDynamicId = id});
    }
    // Newcomers wait for a second pass, so that they cannot take a place that a later id still
    // holds. With card 8 at position 1, the ids {9, 8} leave 8 at 1 and put 9 at 3.
    for (const int id : ids) {
        if (const auto pos = freePosition(members); pos && !findPos(id, order))
            members.push_back({.pos = *pos, .cardDynamicId = id});
    }
    return members;
}
