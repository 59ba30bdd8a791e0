#pragma once

#include <string>
#include <vector>

#include "dungeon/dungeon_model.h"

// The rules of the five-by-five floor: which cells neighbour, which covered cell may be tapped, what an open cell
// shows, and what a tap does.

enum class Neighbours { sides = 1, around = 2 };

/// The neighbours of a cell, never across the left or right edge. Indexes past the top or bottom stay in the set and
/// match no cell.
std::vector<int> getGaid(int index, Neighbours kind);

/// The cell and its eight neighbours: what a change of the cell redraws.
std::vector<int> cellAndAround(int index);

/// How a covered cell may be tapped.
struct CoverState {
    bool locked = false;      ///< an open live monster or boss touches it
    bool unreachable = false; ///< no side neighbour is open
    bool tappable() const { return !locked && !unreachable; }
};

CoverState coverStateOf(const std::map<int, CellRecord>& map, int index);

/// The picture of an open cell of kinds 2, 3, 4, 5, 8, 9 and 10; "" for a pair without one.
std::string getItemRes(int kind, int result);

/// Whether an open cell's content takes taps.
bool isContentTappable(const CellRecord& cell);

namespace BeastAreaFunc {
/// A covered cell was tapped: it is explored.
void BeastAreaFuncTouchGaid(int index);
/// An open cell's content was tapped: the request or pop-up of its event.
void BeastAreaFuncTouchGaidItem(int index);
/// The explore reply: the tapped cell takes what it holds, and it and its neighbours are redrawn.
void ExploreResult(const AreaExploreReply& reply);
/// After the monster or boss reply: the buffs are used up first, then the formation opens.
void enterFormation();
} // namespace BeastAreaFunc
