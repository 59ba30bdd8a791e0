/*
 * Works out which cards may go into a team and whether a choice of them keeps the team's rules.
 * The candidates come from the card store, less those of other teams, and are sorted for display.
 * A MemberSelection starts as a copy of the team's present members and is then edited on its own,
 * so the roster stays as it is here. A new leader is judged against the roster itself, with the
 * outgoing leader taken out first.
 */
#include "cards/team_selection.h"

#include <algorithm>
#include <tuple>

#include "cards/cards.h"
#include "cards/formation.h"
#include "cards/team_screens.h"
#include "core/player.h"
#include "core/util.h"
#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "model/cards/card_store.h"
#include "model/cards/team_roster.h"

GameState<MemberSelection> meskar_team_logic;

namespace {

int baseCardOf(int dynamicId) {
    return QZGetCardIndex(QZGetRoleCardTMId(dynamicId).value_or(0));
}

std::vector<int> memberIds(int order) {
    std::vector<int> ids;
    for (const ProtTeamMember& member : QZGetTeamCardData(order))
        ids.push_back(member.cardDynamicId);
    return ids;
}

} // namespace

std::vector<TeamCandidate> teamCandidates(int order, TeamList list) {
    const std::optional<int> leaderId = QZGetTeamCardHeaderDynamicId(order);
    std::vector<TeamCandidate> rolebag;
    for (const auto& [dynamicId, card] : *data_role_card) {
        // A card of this very team stays in the list, so that it can be unticked or made leader.
        if (card.isTeam && QZRoleCardIsTeamOrder(dynamicId) != order)
            continue;
        // A team without a leader gives an empty optional, which equals no id, so no row is marked
        // as leader.
        rolebag.push_back(
            {cardEntry(card), QZGetCardDataQuality(card.id), QZGetCardDataStar(card.id), dynamicId == leaderId});
    }
    // Greater tuples come first, so a quality 4 card of level 1 stands above a quality 3 card of
    // level 90. Equal cards keep the store's order, as all leaders equal in the first four do.
    std::ranges::stable_sort(rolebag, std::greater{}, [list](const TeamCandidate& card) {
        return std::tuple(card.isLeader, card.isTeam, card.quality, card.star,
                          list == TeamList::members ? card.level : 0);
    });
    return rolebag;
}

bool hasNamesake(int dynamicId, const std::vector<int>& others) {
    // The card itself is passed over, or a chosen card would be its own namesake.
    return std::ranges::any_of(
        others, [dynamicId](int other) { return other != dynamicId && baseCardOf(other) == baseCardOf(dynamicId); });
}

bool MemberSelection::isChosen(int dynamicId) const {
    return QZIsInElement(check_Id_tab, dynamicId);
}

int MemberSelection::control() const {
    int cost = 0;
    for (const int dynamicId : check_Id_tab)
        cost += QZGetCardDataTotalCapacity(dynamicId);
    return cost;
}

bool MemberSelection::hasRoomFor(int dynamicId) const {
    // Ask only for a card not yet chosen, whose cost control() doesn't include: with 45 used of
    // 50, a cost of 5 fits and 6 doesn't.
    return checkCount() < teamSizeLimit() &&
           control() + QZGetCardDataTotalCapacity(dynamicId) <= QZGetCharControlLimit();
}

bool MemberSelection::addSelectCardId(int dynamicId) {
    if (hasNamesake(dynamicId, check_Id_tab))
        return false;
    if (!isChosen(dynamicId))
        check_Id_tab.push_back(dynamicId);
    return true;
}

void MemberSelection::delSelectCardId(int dynamicId) {
    std::erase(check_Id_tab, dynamicId);
}

MemberSelection selectionOfTeam(int order) {
    return {.order = order, .check_Id_tab = memberIds(order)};
}

bool canAffordLeader(const TeamCandidate& card, int order) {
    // The old leader's cost makes way for the new one: a team of 40 with a leader of 12 comes to
    // 43 under a leader of 15. A card already in the team adds no cost.
    const int leaderCost = QZGetCardDataTotalCapacity(QZGetTeamCardHeaderDynamicId(order).value_or(0));
    return card.isTeam || QZGetTeamNowControl(order) - leaderCost + QZGetCardDataTotalCapacity(card.dynamicId) <=
                              QZGetCharControlLimit();
}

bool leaderHasNamesake(int dynamicId, int order) {
    std::vector<int> staying = memberIds(order);
    std::erase(staying, QZGetTeamCardHeaderDynamicId(order));
    return hasNamesake(dynamicId, staying);
}

void QZMoskarTeamInit() {
    meskar_team_logic.clear();
    meskar_formation_logic.clear();
    other_team_func::clear();
    cardSlots->forgetGrowthPickers();
}
