/*
 * Computes what holding a tower floor pays and what a reset costs, from the maze and drop tables.
 */
#include "data/tower_formulas.h"

#include <algorithm>

#include "base/durations.h"
#include "base/numbers.h"
#include "data/tables/dropdb.h"
#include "data/tables/maze.h"

int QZGetPvePerMinutesRewardsValue(int floor) {
    const TowerFloorRow* row = meskar_maze.bat.find(floor);
    const DropRow* drop = row && row->occupiedReward ? DropDB.find(*row->occupiedReward) : nullptr;
    if (!drop || drop->ids.empty() || drop->ids.front().empty())
        return 0;
    return drop->ids.front().front().amount();
}

int64_t occupationIncome(int floor, int64_t secondsHeld) {
    const int64_t period = meskar_maze.rules().occupationTime * secondsPerMinute;
    // Part periods pay nothing: with an occupationTime of 10 minutes, 1500 seconds count as 2
    // periods. Negative times count as 0.
    return floorDiv(std::max<int64_t>(secondsHeld, 0), period) * QZGetPvePerMinutesRewardsValue(floor);
}

int towerResetPrice(int left, int allowed) {
    const std::vector<int>& prices = meskar_maze.rules().resetPrice;
    // The resets already used, allowed - left, index the price list: 2 left of 3 reads prices[1].
    // Testing the bounds first keeps that index from going negative or past the end.
    if (left < 1 || left > allowed || allowed - left >= std::ssize(prices))
        return 0;
    return prices[allowed - left];
}
