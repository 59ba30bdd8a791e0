/*
 * Splits a star-up's price into the units it consumes and its silver, for items and card templates
 * alike. An item keeps both in one material list, which is read twice and filtered by entry type;
 * a card's silver comes from a sheet of its own.
 */
#include "data/star_up.h"

#include "data/card_formulas.h"
#include "data/tables/cardlv.h"
#include "data/tables/item.h"

namespace {

std::vector<GoodsPair> itemEntries(int itemId) {
    const ItemRow* row = meskar_item.item.find(itemId);
    return row ? row->material : std::vector<GoodsPair>{};
}

std::vector<GoodsPair> unitsAmong(std::vector<GoodsPair> entries) {
    std::erase_if(entries,
                  [](GoodsPair entry) { return entry.type != rewardsType::card && entry.type != rewardsType::item; });
    return entries;
}

} // namespace

std::vector<GoodsPair> QZGetItemUpStarMaterial(int itemId) {
    return unitsAmong(itemEntries(itemId));
}

int QZGetItemUpStarCost(int itemId) {
    int cost = 0;
    for (const GoodsPair entry : itemEntries(itemId)) {
        // A money entry carries its amount in id. Were there several, the last would count, not
        // their sum.
        if (entry.type == rewardsType::money)
            cost = entry.id;
    }
    return cost;
}

std::vector<GoodsPair> starUpMaterials(int TMId) {
    return isItemId(TMId) ? QZGetItemUpStarMaterial(TMId) : unitsAmong(QZGetCardPromoteMaterial(TMId));
}

int starUpCost(int TMId) {
    if (isItemId(TMId))
        return QZGetItemUpStarCost(TMId);
    // The silver depends on the card's star alone, so templates of equal star pay the same.
    const CardStarRow* row = meskar_cardlv.cardstar.find(QZGetCardDataStar(TMId));
    return row ? row->moneyCost : 0;
}
