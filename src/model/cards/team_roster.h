#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/game_state.h"
#include "protocol/messages/cards.h"

// The player's teams as the server last confirmed them, and what the whole game reads of them.

/// The teams by number, 1 to 3. Call compareCard() after a change of members.
extern GameState<std::map<int, ProtTeam>> data_team_Info;

namespace card_team_dataFunc {

/// Sets `isTeam` of every owned card from the teams.
void compareCard();
/// A card's position in a team, if it stands there.
std::optional<int> findPos(int dynamicId, int order);

} // namespace card_team_dataFunc

/// The members of a team, its leader among them; empty when there is no such team.
std::vector<ProtTeamMember> QZGetTeamCardData(int order);
/// The dynamic id of a team's leader.
std::optional<int> QZGetTeamCardHeaderDynamicId(int order);
/// The members of all teams.
std::vector<ProtTeamMember> QZGetTeamCardDataIDInfo();
/// The leadership cost of a team; 0 when there is no such team.
int QZGetTeamNowControl(int order = 1);
/// The number of the team that holds an owned card; 0 when none does.
int QZRoleCardIsTeamOrder(int dynamicId);

/// The dynamic ids of the first team's cards below their level cap, and of those at it.
std::vector<int> QZGetCanUpRiseTable();
std::vector<int> QZGetCanUpRenTable();
