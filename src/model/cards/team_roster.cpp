/*
 * Answers questions about the teams from one map of team number to team, and marks the owned cards
 * from it. The map is the source; `isTeam` on a card is a mark derived from it by compareCard().
 * QZRoleCardIsTeamOrder() reads that mark before it searches the map, so a new member is reported
 * there only once compareCard() has run. A team that is not in the map reads as one without
 * members.
 */
#include "model/cards/team_roster.h"

#include <functional>

#include "data/card_formulas.h"
#include "model/cards/card_store.h"

GameState<std::map<int, ProtTeam>> data_team_Info;

namespace {

const ProtTeam* findTeam(int order) {
    const auto found = data_team_Info->find(order);
    return found == data_team_Info->end() ? nullptr : &found->second;
}

/// The first team's cards whose level stands in a relation to their cap.
template <class Relation>
std::vector<int> firstTeamByLevelCap(Relation holds) {
    std::vector<int> dynamicIds;
    for (const ProtTeamMember& member : QZGetTeamCardData(1)) {
        const RoleCard card = QZGetCardByDynamicId(member.cardDynamicId);
        if (holds(card.level, QZGetCardDataLevelLimit(card.id)))
            dynamicIds.push_back(card.dynamicId);
    }
    return dynamicIds;
}

} // namespace

void card_team_dataFunc::compareCard() {
    // All marks are cleared first, or a card that has left its team would keep its own.
    for (auto& [dynamicId, card] : *data_role_card)
        card.isTeam = false;
    for (const ProtTeamMember& member : QZGetTeamCardDataIDInfo()) {
        // A member whose card is not in the store is passed over; operator[] would add an empty
        // card instead.
        if (const auto found = data_role_card->find(member.cardDynamicId); found != data_role_card->end())
            found->second.isTeam = true;
    }
}

std::optional<int> card_team_dataFunc::findPos(int dynamicId, int order) {
    for (const ProtTeamMember& member : QZGetTeamCardData(order)) {
        if (member.cardDynamicId == dynamicId)
            return member.pos;
    }
    return std::nullopt;
}

// The list is a copy, so a caller may rearrange it without touching the roster.
std::vector<ProtTeamMember> QZGetTeamCardData(int order) {
    const ProtTeam* team = findTeam(order);
    return team ? team->teamMemberList : std::vector<ProtTeamMember>{};
}

std::optional<int> QZGetTeamCardHeaderDynamicId(int order) {
    const ProtTeam* team = findTeam(order);
    return team ? std::optional(team->leader) : std::nullopt;
}

std::vector<ProtTeamMember> QZGetTeamCardDataIDInfo() {
    std::vector<ProtTeamMember> members;
    // The map is ordered, so team 1's members come first, then those of the higher numbers.
    for (const auto& [order, team] : *data_team_Info)
        members.insert(members.end(), team.teamMemberList.begin(), team.teamMemberList.end());
    return members;
}

int QZGetTeamNowControl(int order) {
    int cost = 0;
    for (const ProtTeamMember& member : QZGetTeamCardData(order))
        cost += QZGetCardDataTotalCapacity(member.cardDynamicId);
    return cost;
}

int QZRoleCardIsTeamOrder(int dynamicId) {
    const RoleCard* card = findRoleCard(dynamicId);
    if (!card || !card->isTeam)
        return 0;
    // Should two teams hold the card, the lower number is returned.
    for (const auto& [order, team] : *data_team_Info) {
        if (card_team_dataFunc::findPos(dynamicId, order))
            return order;
    }
    return 0;
}

std::vector<int> QZGetCanUpRiseTable() {
    return firstTeamByLevelCap(std::less{});
}

// Together with QZGetCanUpRiseTable() this splits the first team at the cap; a card above its cap
// would be in neither list.
std::vector<int> QZGetCanUpRenTable() {
    return firstTeamByLevelCap(std::equal_to{});
}
