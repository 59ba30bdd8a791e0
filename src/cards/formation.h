#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/game_state.h"
#include "core/features.h"
#include "model/cards/team_rules.h"

// The teams as the player arranges them before a battle. The roster changes only once the server has saved them.

/// The friend's card that assists the first team.
struct HelperCard {
    int helperCharId = 0;
    int helperDynamicId = 0;
    int helperTMId = 0;
    int pos = 0;
};

enum class StartType { play, skip };

struct FormationState {
    /// A FormationKind.
    int SetType = 0;
    /// The team that is shown.
    int order = firstTeam;
    std::map<int, ProtTeam> teamData;
    std::optional<HelperCard> helper;
    StartType startType = StartType::play;
    /// Whether the player may skip this battle.
    bool jumpBattleLimit = false;
};

extern GameState<FormationState> meskar_formation_logic;

/// A card as it stands in a slot.
struct SlotCard {
    enum class Role { member, leader, helper };

    int TMId = 0;
    Role role = Role::member;
};

/// Whether a mode hands over a friend's card: it counts only when all three of its values are given.
bool hasHelperCard(const FeatureArgs& args);

namespace meskar_formation_logicFunc {

/// Takes the teams from the roster, and gives the friend's card a free position in the first.
void init(const FeatureArgs& args);

/// The card at a position of the shown team.
std::optional<SlotCard> select(int pos);

/// Exchanges what stands at two positions of the shown team; either may be empty.
void swapPositions(int from, int to);

/// Saves all teams, so that the battle may begin in this way.
void sendSet(StartType startType);

/// The teams are saved: hands the battle to the mode.
void receiveFormation();

} // namespace meskar_formation_logicFunc
