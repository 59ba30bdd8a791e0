#pragma once

#include <string>

#include "battle/characters.h"

// The attacker's own actions. Each call queues one at a tick of the run's clock, and tells when the next may start.

enum class RunType { toDefender = 1, alongRow, beforeFrontRow, lungeAtColumn, lungeAtCentre };

enum class Gesture { rise = 1, hurl, lunge, vanish };

/// When a step takes hold, and when it is over.
struct StepTicks {
    double key = 0;
    double end = 0;
};

struct RunTicks {
    double arrival = 0;
    double free = 0;
    double hitAngle = 0;
};

/// The banner of a card's shout, and that of a holy beast.
double _batCreateSkillNameAction(double startTick, const std::string& nameSrc);
double _batCreateBeastSkillAction(double startTick, int beastId);

/// The run to the cast position, and the run home from it.
RunTicks _batCreateAtkerRunAction(const BatChar& attacker, const BatChar& defender, double startTick, RunType playType);
double _batCreateAtkerRunBackAction(const BatChar& attacker, double startTick);

/// The casting gesture, and the return into view after a vanishing one.
StepTicks _batCreateAtkerCastAction(BatPlace attacker, double startTick, Gesture effectType);
double _batCreateAtkerCastEndAction(BatPlace attacker, double startTick);

/// Ends the attacker's turn.
void _batCreateDeleteAtkerAction(BatPlace attacker, double startTick);
