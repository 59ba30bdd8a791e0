#include "data/tables/duel.h"

#include "base/numbers.h"
#include "data/loader/define.h"
#include "data/row_search.h"
#include "data/tables/dropdb.h"

#include <cmath>

DEFINE_TABLE(DuelTable, meskar_duel);
DEFINE_TABLE(DuelTable, meskar_heroRank);

namespace {

constexpr int midTitleLevel = 50;
constexpr int highTitleLevel = 60;

template <class Row>
const Row* bandOf(const Sheet<Row>& bands, int rank) {
    return firstRowWhere(
        bands, [&](const Row& row) { return row.minrank <= rank && (row.maxrank == -1 || rank <= row.maxrank); });
}

int64_t powerPercent(int64_t opponentPower, int64_t ownPower) {
    return truncateToInt64(std::floor(static_cast<double>(opponentPower) / static_cast<double>(ownPower) * 100));
}

} // namespace

void DuelTable::check() const {
    checkHasRow(refresh, 1);
    checkHasRow(honour, 1);
    checkColumn(rank, "salary", &DuelTitleRow::salary, DropDB);
    checkColumn(honour, "goldReward", &RankRewardRow::goldReward, DropDB);
    checkColumn(rankcondition, "rankLow", &TitleBandRow::rankLow, rank);
    checkColumn(rankcondition, "rankMid", &TitleBandRow::rankMid, rank);
    checkColumn(rankcondition, "rankHigh", &TitleBandRow::rankHigh, rank);
}

int DuelTable::titleOf(int playerRank, int level) const {
    const TitleBandRow* band = bandOf(rankcondition, playerRank);
    if (!band)
        return -1;
    return level >= highTitleLevel ? band->rankHigh : level >= midTitleLevel ? band->rankMid : band->rankLow;
}

const RankRewardRow& DuelTable::rewardOf(int playerRank) const {
    const RankRewardRow* band = bandOf(honour, playerRank);
    return band ? *band : honour.back();
}

OpponentRating rateOpponent(int64_t opponentPower, int64_t ownPower) {
    // The ratio means nothing then, and no band takes it.
    if (ownPower <= 0)
        return {};
    const int64_t percent = powerPercent(opponentPower, ownPower);
    for (const PowerRatioRow& row : meskar_duel.batRank)
        if (row.minBatPoor.value_or(0) <= percent && percent <= row.maxBatPoor.value_or(percent))
            return {row.star, row.countRaward};
    return {};
}
