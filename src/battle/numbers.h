#pragma once

#include <string>
#include <vector>

#include "battle/characters.h"
#include "protocol/messages/battle.h"

enum class Restraint { none = 0, restrains = BattleCode::restrains, seesThrough = BattleCode::seesThrough };

/// An effect that came with a hit: its word pictures, and its value when that is above 0.
struct BuffLine {
    std::vector<std::string> buffNum;
    double value = 0;
};

/// What one record did to a character.
struct BattleNumber {
    int num = -1; ///< below 0: no figure
    LifeChange ctype = LifeChange::damage;
    bool hit = true;
    bool crit = false;
    Restraint restrain = Restraint::none;
    std::vector<BuffLine> buffSrcs;
    int hurtCount = 1; ///< how many times the figure shows
};

/// Binds the callback at the end of a number.
void bindNumberCallbacks();

/// Forgets the numbers in sight, which ends their chains.
void QZBatNumInit();

/// Pops a number, or a chain of them, over a card.
void QZBatNumberCreate(const BattleNumber& number, NodeId charId);

/// A multiplier such as ×1.05, centred on a point.
NodeId QZBatNumBuffValueCreate(double num, Point at);

/// Every picture that a number may be made of.
std::vector<std::string> QZBatNumPictures();
