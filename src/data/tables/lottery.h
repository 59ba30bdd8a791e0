#pragma once

#include "data/sheet.h"
#include "data/tables/cells.h"

/// A prize wheel, keyed by the level that grants its spin.
struct LotteryRow : SheetRow {
    std::vector<KeyedDrop> reward; ///< in slot order
    std::string dex;               ///< shown under the prize
    int starInterval = 0;
    int lastInterval = 0;
    std::vector<std::vector<int>> exclude;
    FIELDS(reward, dex, starInterval, lastInterval, exclude)
};

struct LotteryTable {
    Sheet<LotteryRow> lottery;
    FIELDS(lottery)
    void check() const;
};

extern const LotteryTable& meskar_lottery;

/// The next level above this one that grants a spin.
std::optional<int> nextLotteryLevel(int level);
