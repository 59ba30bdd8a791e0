#pragma once

// What the formation screen asks of the mode that opened it. `kind` is a FormationKind.

/// Starts the mode's battle, or has it settled without a replay.
void startModeBattle(int kind, bool skip);

/// Goes back to the mode's own screen, or to the assist-friend list when a friend's card came along.
void returnToMode(int kind, bool hasHelper);
