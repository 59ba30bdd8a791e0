#pragma once

#include "host/bridge/types.h"

// What a card does in a battle. Side 1 faces up the screen, any other down. Times are in seconds. A gesture may leave
// the card raised or tilted: the caller puts it back to rest.

enum class RunStyle {
    Plain = 1,
    Charge = 2, ///< leans into the run and rebounds from its target
};

enum class CastGesture { Rise = 1, Hurl = 2, Lunge = 3 };

enum class Response { Hit = 1, Death = 2, Revival = 3, Heal = 4, Dodge = 5 };

/// Crouches for the wind-up and then runs to a place, in front of the other cards.
void CQZBattleCharPlayRunAction(NodeId card, RunStyle style, Point to, double travel, double windUp = 0);

/// Runs to a place and then swings along the row before it.
void CQZBattleCharPlayMultipleAttackRunAction(NodeId card, Point to, double travel, double windUp, double swing);

/// A casting gesture on the spot. The slot decides which way the card tilts.
void CQZBattleAttackerPlayCastAction(NodeId card, CastGesture gesture, int side, int slot, double seconds);

/// A defender's reaction. Death leaves the card hidden; revival shows it again.
void CQZBattleDefenderPlayResponseAction(NodeId card, Response response, double seconds, int side);
