/*
 * Serves two tables of one form with the same checks and lookups. A player's rank selects a band
 * that gives the title or the daily reward, and the power ratio of two players selects a star
 * rating.
 */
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
    // Null when no band holds the rank; each caller turns that into its own fallback.
    return firstRowWhere(
        bands, [&](const Row& row) { return row.minrank <= rank && (row.maxrank == -1 || rank <= row.maxrank); });
}

/// The highest ratio of a band whose upper bound is left empty.
constexpr int64_t unboundedRatio = 999999999999999;

} // namespace

void DuelTable::check() const {
    checkHasRow(refresh, 1);
    // `rewardOf` falls back to the last row, so the sheet must not be empty.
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
    // The higher threshold is tested first: level 60 takes `rankHigh`, 59 `rankMid` and 49
    // `rankLow`.
    return level >= highTitleLevel ? band->rankHigh : level >= midTitleLevel ? band->rankMid : band->rankLow;
}

const RankRewardRow& DuelTable::rewardOf(int playerRank) const {
    const RankRewardRow* band = bandOf(honour, playerRank);
    return band ? *band : honour.back();
}

OpponentRating rateOpponent(int64_t opponentPower, int64_t ownPower) {
    // Divided as floating point, so an own power of 0 yields infinity or NaN and not an integer
    // division by zero.
    const double ratio = static_cast<double>(opponentPower) / static_cast<double>(ownPower) * 100;
    // Against no power of one's own the ratio is no number, and no band takes it.
    if (!std::isfinite(ratio))
        return {};
    // Rounded down to a whole percent: 1999 against 2000 is 99.95 and counts as 99, so it cannot
    // fall between a band that ends at 99 and one that starts at 100.
    const int64_t percent = truncateToInt64(std::floor(ratio));
    for (const PowerRatioRow& row : meskar_duel.batRank)
        if (row.minBatPoor.value_or(0) <= percent && percent <= row.maxBatPoor.value_or(unboundedRatio))
            return {row.star, row.countRaward};
    return {};
}
