#pragma once

#include <optional>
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

/// Where a number stands and how it pops; by default a little below the card's middle, and with the pop of a single
/// hit unless the number is the first of a chain.
struct NumberPlace {
    std::optional<Point> at;
    std::optional<int> actionType; ///< 1 the single pop, 2 the pop of a chain
};

/// Pops a number, or a chain of them, over a card; nothing when it has nothing to show.
NodeId QZBatNumberCreate(const BattleNumber& number, NodeId charId, const NumberPlace& place = {});

struct BuffValueFigure {
    NodeId node;
    Size size;
};

/// A multiplier such as ×1.05, its anchor at a point; as high as its whole digits.
BuffValueFigure QZBatNumBuffValueCreate(double num, Point at, Point anchor);

/// Every picture that a number may be made of.
std::vector<std::string> QZBatNumPictures();
