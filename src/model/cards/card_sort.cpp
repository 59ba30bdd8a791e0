/*
 * Sorts cards and items by numeric keys. An order is a function that turns an entry and its
 * template's figures into six numbers, compared from the left with the lower first. sortCards
 * groups the entries by that key and writes the groups back in ascending order. It shares one
 * TemplateFigures among the entries of a template, so a figure found for one serves the rest.
 */
#include "model/cards/card_sort.h"

#include <algorithm>
#include <map>
#include <unordered_map>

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
    // Goods other than role cards count as level 0, and so does a card that is not owned.
    return isRoleCardId(entry.id) ? std::max(QZGetRoleCardLevel(entry.dID).value_or(0), 0) : 0;
}

/// The last key of the orders that put the strongest first.
int levelOrFame(const CardEntry& entry, const TemplateFigures& figures) {
    // A card at level 30 gives -30 and goes before one at level 5 with -5; other goods give 0 if
    // recommended, else 1.
    return isRoleCardId(entry.id) ? -levelOf(entry) : trueFirst(figures.recommended());
}

CardSortKey bagKey(const CardEntry& entry, const TemplateFigures& figures) {
    return {kindRank(entry),      trueFirst(entry.isTeam), -figures.quality(),
            -figures.starLimit(), -figures.star(),         levelOrFame(entry, figures)};
}

CardSortKey saleKey(const CardEntry& entry, const TemplateFigures& figures) {
    // The two numbers left out are 0 in every such key, so entries that agree in these four count
    // as equal.
    return {kindRank(entry), figures.starLimit(), figures.star(), levelOf(entry)};
}

CardSortKey levelUpKey(const CardEntry& entry, const TemplateFigures& figures) {
    return {kindRank(entry), trueFirst(!QZIsReachLvLimit(entry)), trueFirst(entry.isTeam), -figures.starLimit(),
            -figures.star(), levelOrFame(entry, figures)};
}

CardSortKey materialKey(const CardEntry& entry, const TemplateFigures& figures) {
    return {kindRank(entry), figures.star()};
}

CardSortKey fragmentKey(const CardEntry& entry, const TemplateFigures& figures) {
    return {-figures.quality(), -figures.star(), trueFirst(isRoleCardId(entry.id)), -levelOf(entry)};
}

CardSortKey fameKey(const CardEntry&, const TemplateFigures& figures) {
    return {trueFirst(figures.recommended()), figures.star(), figures.baseExp()};
}

template <class Figure, class Lookup>
Figure lookedUp(std::optional<Figure>& kept, int TMId, Lookup lookup) {
    // Empty means not asked yet, so a figure of 0 or false is kept like any other.
    if (!kept)
        kept = lookup(TMId);
    return *kept;
}

} // namespace

int TemplateFigures::quality() const {
    return lookedUp(quality_, id_, QZGetCardDataQuality);
}

int TemplateFigures::star() const {
    return lookedUp(star_, id_, QZGetCardDataStar);
}

int TemplateFigures::starLimit() const {
    return lookedUp(starLimit_, id_, QZGetCardDataStarLimit);
}

int TemplateFigures::levelLimit() const {
    return lookedUp(levelLimit_, id_, QZGetCardDataLevelLimit);
}

int TemplateFigures::baseExp() const {
    return lookedUp(baseExp_, id_, QZGetCardDataBaseExp);
}

bool TemplateFigures::recommended() const {
    return lookedUp(recommended_, id_, QZGetCardRecommend);
}

const CardOrder QZCardListSort{bagKey};
const CardOrder QZCardSellSort{saleKey};
const CardOrder QZCardRiseSort{levelUpKey};
const CardOrder QZSortAutoSelect{materialKey};
const CardOrder QZCardSort{fragmentKey};
const CardOrder QZSortAutoSwallo{fameKey};

void sortCards(std::vector<CardEntry>& entries, CardOrder order) {
    // A big bag is mostly equals, so grouping by key costs little more per entry than a small one.
    std::unordered_map<int, TemplateFigures> figures;
    std::map<CardSortKey, std::vector<CardEntry>> groups;
    for (CardEntry& entry : entries) {
        // The first id is the map's key, the second builds the figures. The reference survives
        // later insertions, as an unordered_map does not move its elements.
        const TemplateFigures& ofTemplate = figures.try_emplace(entry.id, entry.id).first->second;
        // The key is complete before push_back moves the entry away, and adding at the back keeps
        // equals in their incoming order.
        groups[order.keyOf(entry, ofTemplate)].push_back(std::move(entry));
    }
    auto next = entries.begin();
    for (auto& [key, equals] : groups)
        next = std::move(equals.begin(), equals.end(), next);
}
