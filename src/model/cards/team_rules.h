#pragma once

#include <optional>
#include <vector>

#include "protocol/messages/cards.h"

// Who may stand in a team, and where.

/// Teams 2 and 3 are the reinforcement groups.
inline constexpr int firstTeam = 1;
inline constexpr int secondTeam = 2;
inline constexpr int lastTeam = 3;

/// Positions 1 to 3 are the front row, 4 to 6 the back row.
inline constexpr int teamPositions = 6;
inline constexpr int maxTeamSize = 5;

/// How many cards a team may hold with the features that are open: 3, 4 or 5.
int teamSizeLimit();

/// The feature that opens reinforcement group 2 or 3.
int featureOfTeam(int order);

/// Where a newcomer stands: at position 3 when that is free, else at the lowest free one.
std::optional<int> freePosition(const std::vector<ProtTeamMember>& members);

/// The members of a team once `leader` leads it.
std::vector<ProtTeamMember> membersUnderLeader(int leader, int order);

/// The members of a team once it holds exactly these cards: first those that stay, then the newcomers.
std::vector<ProtTeamMember> placeMembers(const std::vector<int>& ids, int order);
