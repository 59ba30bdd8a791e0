/*
 * Defines the prize wheel table and finds the next level with a spin.
 */
#include "data/tables/lottery.h"

#include "data/loader/define.h"
#include "data/tables/dropdb.h"

DEFINE_TABLE(LotteryTable, meskar_lottery);

void LotteryTable::check() const {
    for (const LotteryRow& row : lottery) {
        checkKeyedDrops(lottery, row.id, "reward", row.reward);
        for (const auto& drops : row.exclude)
            checkId(lottery, row.id, "exclude", drops, DropDB);
    }
}

std::optional<int> nextLotteryLevel(int level) {
    // Returns the first match, so rows must rise by id: with 5, 10 and 15, level 10 gives 15.
    for (const LotteryRow& row : meskar_lottery.lottery)
        if (row.id > level)
            return row.id;
    return std::nullopt;
}
