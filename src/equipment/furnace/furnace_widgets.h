#pragma once

#include <vector>

#include "equipment/furnace/furnace_state.h"
#include "ui/picker.h"

// What the furnace's screens share.

namespace furnace_pic {
inline constexpr const char* chooseHeroes = "newRes/nb/label/furnace_heroes.png";
inline constexpr const char* chooseEquipment = "newRes/nb/label/furnace_equipment.png";
inline constexpr const char* chooseCard = "newRes/nb/label/furnace_card.png";
inline constexpr const char* chooseTreasure = "newRes/nb/label/furnace_treasure.png";
/// The list row with a dark field under the name.
inline constexpr const char* pickCell = "res/nui/furnace/pick_cell.png";
} // namespace furnace_pic

enum class FurnaceTab { refine = 1, shop = 2 };

/// The frame with the refine and shop tabs. Returns its box.
NodeId drawFurnaceFrame(NodeId root, FurnaceTab current);

/// The drop type that refining a kind pays.
int coinOf(FurnaceKind kind);

/// The line that tells what these rows of the list would yield; empty without ids.
std::vector<SummaryPiece> yieldLine(FurnaceKind kind, const std::vector<int>& ids);

/// What stands on the head of a candidate that is a piece of equipment.
std::string equipLevelText(const FurnaceRow& row);

/// Draws an owned card's head, which opens its details, and its name, life, attack, faction and stars on a list row.
void drawFurnaceCardRow(NodeId row, int dynamicId);
