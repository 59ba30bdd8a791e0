#pragma once

#include <optional>

#include "protocol/messages/cards.h"

// The screens that edit and show teams. `order` is a team's number; 0 stands for the first team.

namespace meskar_team_ui {
/// Opens the list in which the cards of a team are ticked.
void enter(int order);
} // namespace meskar_team_ui

namespace meskar_team_leader_uiFunc {
/// Opens the list in which one tap chooses a team's leader.
void enterScene(int order);
} // namespace meskar_team_leader_uiFunc

/// Goes from either list back to where it was opened: the presets or the main menu.
void leaveTeamSelection();

namespace team_helper_func {
/// Opens the presets: the first team above the two reinforcement groups. They follow each exchange with the first
/// team.
void enter();
} // namespace team_helper_func

namespace other_team_func {
/// Shows another player's teams over the current screen.
void enter(const OtherTeamsReply& prot);
/// The template at a position of the team shown; none where it is empty or the team is missing.
std::optional<int> select(int pos);
/// Shows the n-th team of the reply in the slots.
void switchPage(int order);
/// Forgets the teams last shown.
void clear();
} // namespace other_team_func
