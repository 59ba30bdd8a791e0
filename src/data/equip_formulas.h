#pragma once

#include <optional>
#include <vector>

#include "data/goods.h"

// What follows from an equipment or pet template and the tables alone. The screens preview with these figures and the
// server rules with them.

/// The level at which a pet stops growing. Equipment stops at the player's level.
inline constexpr int maxPetLevel = 12;

/// A template's rank, which is also the lowest star of a card that may wear it; 0 without a row.
int QZGetEquipStar(int TMId);

/// What a rank-up makes of a template; nothing at the top rank.
std::optional<int> QZGetEquipNextTMId(int TMId);

/// What a template's rank-up consumes, one unit per entry.
std::vector<GoodsPair> QZGetEquipShengjieMaterial(int TMId);

/// The potential that chooses a template's strengthening costs; 10 without a row.
int QZGetEquipPotential(int TMId);

/// The stones that raise a piece from one level to another. A potential without costs of its own pays those of 10.
int stonesBetweenLevels(int TMId, int srcLv, int desLv);

/// The souls that raise a pet from one level to another.
int soulsBetweenLevels(int srcLv, int desLv);

/// The region whose souls strengthen a pet; nothing for any other template.
std::optional<int> regionOfPet(int TMId);
