/*
 * Finds the cells that touch a grid cell, by number arithmetic.
 */
#include "data/pet_grid.h"

std::set<int> PetGrid::neighbours(int cell) {
    std::set<int> cells;
    for (const int other : {cell - side, cell - 1, cell + 1, cell + side}) {
        // From cell 5, cell 6 is dropped: it starts the next row.
        if (isCell(other) && (rowOf(other) == rowOf(cell) || columnOf(other) == columnOf(cell)))
            cells.insert(other);
    }
    return cells;
}
