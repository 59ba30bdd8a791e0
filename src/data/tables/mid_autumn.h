#pragma once

#include "data/sheet.h"

/// A daily slot of the boss: when it comes out, for how many minutes.
struct FestivalOpenTime {
    std::string start; ///< "hours:minutes"
    int minutes = 0;
    FIELDS(start, minutes)
};

/// A pair of figures of the server's rules.
struct FestivalPair {
    int first = 0;
    int second = 0;
    FIELDS(first, second)
};

/// The boss of one daily slot.
struct FestivalBossRow : SheetRow {
    /// What a try costs when a row names no price.
    static constexpr int defaultPrice = 25;

    std::string name;
    std::vector<FestivalOpenTime> openTime;
    int readyTime = 0;
    int buyBuff = 0;
    int resurrec = 0;
    int combatExhaustion = 0;
    FestivalPair combatExhaustionNum;
    int freeTime = 0; ///< the tries of a day
    std::optional<int> buyPrice;
    int monsterGroup = 0;
    int startLv = 1;
    int hpCoeffcient = 0;
    int atCoefficient = 0;
    int upCondition = 0;
    int attackReward = 0; ///< what one battle may drop
    int lastReward = 0;   ///< the last hit's reward
    int mail = 0;
    int mailLast = 0;
    std::string timeDes;
    FIELDS(name, openTime, readyTime, buyBuff, resurrec, combatExhaustion, combatExhaustionNum, freeTime, buyPrice,
           monsterGroup, startLv, hpCoeffcient, atCoefficient, upCondition, attackReward, lastReward, mail, mailLast,
           timeDes)

    int priceOfTry() const { return buyPrice.value_or(defaultPrice); }
};

/// A band of the damage ranking, with its drop for each slot.
struct FestivalRankRow : SheetRow {
    int minRank = 0;
    int maxRank = 0;
    std::vector<int> dropId;
    FIELDS(minRank, maxRank, dropId)
};

/// So many of one material.
struct MaterialNeed {
    int id = 0;
    int count = 0;
    FIELDS(id, count)
};

/// A mooncake and what it is made of.
struct MooncakeRow : SheetRow {
    std::string name;
    std::vector<MaterialNeed> material;
    int reward = 0;
    int order = 0; ///< its place on the crafting screen
    int quality = 1;
    int woldQuality = 1; ///< of the reward's text
    std::string des;
    FIELDS(name, material, reward, order, quality, woldQuality, des)
};

/// A festival material; its id is also a goods type.
struct FestivalMaterialRow : SheetRow {
    std::string name;
    FIELDS(name)
};

struct MidAutumnTable {
    Sheet<FestivalBossRow> boss;
    Sheet<FestivalRankRow> rank;
    Sheet<MooncakeRow> shop;
    Sheet<FestivalMaterialRow> material;
    FIELDS(boss, rank, shop, material)
    void check() const;
};

extern const MidAutumnTable& meskar_activityMidAutumn;
