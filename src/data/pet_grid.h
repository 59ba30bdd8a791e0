#pragma once

#include <set>

/// The cells of an exploration region, numbered from 1 in rows from the top left.
namespace PetGrid {

inline constexpr int side = 5;
inline constexpr int cellCount = side * side;
inline constexpr int centreCell = cellCount / 2 + 1;

constexpr bool isCell(int cell) {
    return cell >= 1 && cell <= cellCount;
}

/// A cell's column and row, from 0.
constexpr int columnOf(int cell) {
    return (cell - 1) % side;
}
constexpr int rowOf(int cell) {
    return (cell - 1) / side;
}

/// The cells above, below and beside a cell.
std::set<int> neighbours(int cell);

} // namespace PetGrid
