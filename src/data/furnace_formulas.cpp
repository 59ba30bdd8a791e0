/*
 * Works out what refining a card or a piece of equipment yields, and reads the terms of the shop's
 * refreshes. Both yields go from a row to its `anyJade` drop and add that up with totalOf. Nothing
 * is kept between calls, since the figures come straight from the loaded tables.
 */
#include "data/furnace_formulas.h"

#include "base/numbers.h"
#include "data/card_formulas.h"
#include "data/equip_formulas.h"
#include "data/row_search.h"
#include "data/tables/card.h"
#include "data/tables/cardlv.h"
#include "data/tables/dropdb.h"
#include "data/tables/equip.h"
#include "data/tables/shopmystery.h"

namespace {

constexpr int refinableCardType = 1;
constexpr int lowestRefinableStar = 3;
constexpr int highestTier = 3;

int totalOf(const DropRow& drop) {
    int total = 0;
    for (const auto& group : drop.ids) {
        // No candidate is drawn: a group of 5 and a group of 2 and 3 total 10.
        for (const DropCandidate& candidate : group)
            total += candidate.amount();
    }
    return total;
}

/// The one row, which the table's check requires at load.
const MysteryRefreshRow& refreshRules() {
    return meskar_shopmystery.refresh.at(1);
}

} // namespace

bool isRefinableTemplate(int TMId) {
    return QZGetCardDataStar(TMId) >= lowestRefinableStar && QZGetCardDataType(TMId) == refinableCardType;
}

int QZPublicGetFurnaceCardDrop(int star) {
    const CardStarRow* row = meskar_cardlv.cardstar.find(star);
    const DropRow* drop = row ? DropDB.find(row->anyJade) : nullptr;
    return drop ? totalOf(*drop) : 0;
}

int refinedEquipStones(int TMId, int lv, int exp) {
    // The potential is asked for only when the template has an extension row.
    const EquipJadeRow* row =
        meskar_equip.equipextend.contains(TMId) ? meskar_equip.equipjade.find(QZGetEquipPotential(TMId)) : nullptr;
    const DropRow* drop = row ? DropDB.find(row->anyJade) : nullptr;
    // Summed in 64 bits and clamped last: a drop of 50, 200 for the levels and exp 30 give 280.
    return drop ? clampToInt(int64_t{totalOf(*drop)} + stonesBetweenLevels(TMId, 1, lv) + exp) : 0;
}

int levellingSilver(int TMId, int level, int exp) {
    const int tier = columnOr(meskar_card.card.find(QZGetCardIndex(TMId)), &CardRow::tier, 1);
    // Outside tiers 1 to 3 the level adds nothing, so exp 70 at tier 4 gives 70.
    const bool hasCurve = tier >= 1 && tier <= highestTier;
    return clampToInt(int64_t{hasCurve ? QZGetCardDataExp(level, TMId) : 0} + exp);
}

int QZGetFurnaceShopRefreshPrice() {
    return refreshRules().cash;
}

int QZGetFurnaceShopRefreshTimeLimit() {
    return refreshRules().refreshTimes;
}

int64_t QZGetFurnaceShopRefreshTimeSpace() {
    return refreshRules().intervalSeconds();
}
