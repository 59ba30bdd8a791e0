#pragma once

#include <optional>

#include "data/sheet.h"

/// Keyed by floor.
struct TowerFloorRow : SheetRow {
    std::string name;
    std::vector<int> monstergroup;
    std::optional<int> firstReward;    ///< drop id of the first clear
    std::optional<int> occupiedReward; ///< drop id whose first amount is the silver per `occupationTime`
    int reward = 0;                    ///< drop id
    int condition = 0;                 ///< key of `defCondition`
    FIELDS(name, monstergroup, firstReward, occupiedReward, reward, condition)
};

/// A victory condition, keyed from 0.
struct TowerConditionRow : SheetRow {
    static constexpr int fallbackId = 1;

    double value = 0; ///< the bound that it tests
    std::string des;
    FIELDS(value, des)
};

struct TowerRulesRow : SheetRow {
    int freeResetTimes = 0;
    std::vector<int> resetPrice; ///< diamonds for the first, second... paid reset
    int maxLayer = 0;
    int occupationTime = 0;       ///< minutes per payout
    std::optional<int> raidsTime; ///< seconds per floor of a sweep
    double plunder = 0;
    FIELDS(freeResetTimes, resetPrice, maxLayer, occupationTime, raidsTime, plunder)

    /// Seconds per floor of a sweep: 10 where the sheet gives none.
    int sweepSeconds() const { return raidsTime.value_or(10); }
};

struct MazeTable {
    Sheet<TowerFloorRow> bat;
    Sheet<TowerConditionRow> defCondition;
    Sheet<TowerRulesRow> refresh;
    FIELDS(bat, defCondition, refresh)
    void check() const;

    /// The one row of `refresh`.
    const TowerRulesRow& rules() const { return refresh.at(1); }
};

extern const MazeTable& meskar_maze;
