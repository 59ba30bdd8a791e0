#pragma once

#include "data/goods.h"
#include "data/sheet.h"
#include "data/tables/cells.h"

/// Keyed by the position in the opponent list.
struct MagatamaRow : SheetRow {
    int magaReward = 0;
    FIELDS(magaReward)
};

struct RankIntervalRow : SheetRow {
    int minrank = 0;
    int maxrank = 0;
    int interval = 0;
    FIELDS(minrank, maxrank, interval)
};

struct DuelTitleRow : SheetRow {
    std::vector<AttributePair> property;
    int salary = 0;
    int capacity = 0;
    int honour = 0;
    FIELDS(property, salary, capacity, honour)
};

/// The title that a rank band earns; `maxrank` -1 is an open end.
struct TitleBandRow : SheetRow {
    int minrank = 0;
    int maxrank = 0;
    int rankLow = 0; ///< below level 50
    int rankMid = 0; ///< levels 50 to 59
    int rankHigh = 0;
    FIELDS(minrank, maxrank, rankLow, rankMid, rankHigh)
};

/// The daily reward of a rank band; `maxrank` -1 is an open end.
struct RankRewardRow : SheetRow {
    int minrank = 0;
    int maxrank = 0;
    int honourReward = 0;
    int goldReward = 0; ///< a drop, in the hero ladder only
    FIELDS(minrank, maxrank, honourReward, goldReward)
};

/// A band of an opponent's power in percent of one's own; an empty end is open.
struct PowerRatioRow : SheetRow {
    std::optional<int64_t> minBatPoor;
    std::optional<int64_t> maxBatPoor;
    int star = 0;
    int countRaward = 0; ///< magatama for a win
    FIELDS(minBatPoor, maxBatPoor, star, countRaward)
};

struct DuelRefreshRow : SheetRow {
    int price = 0;
    int times = 0;
    int intervalTime = 0; ///< minutes
    int floatLevel = 0;
    FIELDS(price, times, intervalTime, floatLevel)

    int64_t intervalSeconds() const { return int64_t{intervalTime} * 60; }
    /// The arena's refresh is free while the cooldown left is at most this long.
    int64_t freeCooldownSeconds() const { return times * intervalSeconds(); }
};

/// The form of both the arena table and the hero ladder table.
struct DuelTable {
    Sheet<MagatamaRow> magatama;
    Sheet<RankIntervalRow> interval;
    Sheet<DuelTitleRow> rank;
    Sheet<TitleBandRow> rankcondition;
    Sheet<RankRewardRow> honour;
    Sheet<PriceRow> timeprice;
    Sheet<PowerRatioRow> batRank;
    Sheet<DuelRefreshRow> refresh;
    FIELDS(magatama, interval, rank, rankcondition, honour, timeprice, batRank, refresh)
    void check() const;

    /// The title of a rank for a player of that level; -1 for a rank in no band.
    int titleOf(int playerRank, int level) const;
    /// The daily reward of a rank; the last row for a rank in no band.
    const RankRewardRow& rewardOf(int playerRank) const;
};

extern const DuelTable& meskar_duel;
extern const DuelTable& meskar_heroRank;

struct OpponentRating {
    int star = 0;
    int winReward = 0;
};

/// How the arena rates an opponent: no stars and no reward for a player without any power.
OpponentRating rateOpponent(int64_t opponentPower, int64_t ownPower);
