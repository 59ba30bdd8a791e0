#include "model/cards/card_sort.h"

#include <algorithm>
#include <map>

#include "data/card_formulas.h"
#include "model/cards/card_lookups.h"

namespace {

// A negated figure sorts higher first.

int kindRank(const CardEntry& entry) {
    return -static_cast<int>(QZGetCardType(entry.id));
}

int trueFirst(bool condition) {
    return condition ? 0 : 1;
}

/// Never below 0, so that any level from the server can be negated.
int levelOf(const CardEntry& entry) {
    return isRoleCardId(entry.id) ? std::max(QZGetRoleCardLevel(entry.dID).value_or(0), 0) : 0;
}

/// The last key of the orders that put the strongest first.
int levelOrFame(const CardEntry& entry) {
    return isRoleCardId(entry.id) ? -levelOf(entry) : trueFirst(QZGetCardRecommend(entry.id));
}

CardSortKey bagKey(const CardEntry& entry) {
    return {kindRank(entry),
            trueFirst(entry.isTeam),
            -QZGetCardDataQuality(entry.id),
            -QZGetCardDataStarLimit(entry.id),
            -QZGetCardDataStar(entry.id),
            levelOrFame(entry)};
}

CardSortKey saleKey(const CardEntry& entry) {
    return {kindRank(entry), QZGetCardDataStarLimit(entry.id), QZGetCardDataStar(entry.id), levelOf(entry)};
}

CardSortKey levelUpKey(const CardEntry& entry) {
    return {kindRank(entry),
            trueFirst(!QZIsReachLvLimit(entry)),
            trueFirst(entry.isTeam),
            -QZGetCardDataStarLimit(entry.id),
            -QZGetCardDataStar(entry.id),
            levelOrFame(entry)};
}

CardSortKey materialKey(const CardEntry& entry) {
    return {kindRank(entry), QZGetCardDataStar(entry.id)};
}

CardSortKey fragmentKey(const CardEntry& entry) {
    return {-QZGetCardDataQuality(entry.id), -QZGetCardDataStar(entry.id), trueFirst(isRoleCardId(entry.id)),
            -levelOf(entry)};
}

CardSortKey fameKey(const CardEntry& entry) {
    return {trueFirst(QZGetCardRecommend(entry.id)), QZGetCardDataStar(entry.id), QZGetCardDataBaseExp(entry.id)};
}

} // namespace

const CardOrder QZCardListSort{bagKey};
const CardOrder QZCardSellSort{saleKey};
const CardOrder QZCardRiseSort{levelUpKey};
const CardOrder QZSortAutoSelect{materialKey};
const CardOrder QZCardSort{fragmentKey};
const CardOrder QZSortAutoSwallo{fameKey};

void sortCards(std::vector<CardEntry>& entries, CardOrder order) {
    // A big bag is mostly equals, so grouping by key costs little more per entry than a small one.
    std::map<CardSortKey, std::vector<CardEntry>> groups;
    for (CardEntry& entry : entries)
        groups[order.keyOf(entry)].push_back(std::move(entry));
    auto next = entries.begin();
    for (auto& [key, equals] : groups)
        next = std::move(equals.begin(), equals.end(), next);
}
