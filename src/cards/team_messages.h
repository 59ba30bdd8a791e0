#pragma once

#include <vector>

#include "base/game_state.h"
#include "core/signal.h"
#include "protocol/messages/cards.h"

// Everything that the client asks about teams. All requests but the login's lock touch until their reply, and a reply
// of 0 makes the roster keep what was sent.

/// Tells the screens that a reinforcement group and the first team have changed places.
extern GameState<Signal<>> firstTeamExchanged;

/// Registers the handlers of the team replies.
void initTeamMessages();

namespace card_team_dataFunc {

/// Asks for the player's teams. The reply ends the login: outside a battle it opens the main menu.
void sendGetData();

/// Makes a card the leader of a team. A member keeps its place; any other card takes the old leader's.
void sendSetLeader(int leader, int order);

/// Gives a team exactly these cards, its leader among them. Those that it holds already keep their places.
void sendSetMember(const std::vector<int>& ids, int order);

/// Replaces one team; success leaves the selection screen.
void sendSetTeam(std::vector<ProtTeamMember> info, int leader, int order);

/// Replaces all teams; success starts the battle that the formation screen was opened for.
void setFormation(const std::vector<ProtTeam>& teamList);

/// Exchanges a reinforcement group with the first team.
void sendSetTeamOrder(int order);

/// Asks for another player's teams, and shows them over the current screen.
void sGetOtherTeam(int charId);

} // namespace card_team_dataFunc
