/*
 * Keeps the list of goods on offer and the player's ticks, and turns the ticks into totals and a
 * sale request. Ticks are indices into the list, so they hold only as long as its order does:
 * restocking clears them, and a caller that reorders the list through entries() would move them to
 * other goods.
 */
#include "cards/card_sale.h"

#include <algorithm>

#include "base/format.h"
#include "data/card_formulas.h"
#include "model/cards/card_lookups.h"
#include "model/cards/card_sort.h"

namespace {

// With a CellNumber of 10, page 2 begins at index 10. The page must be at least 1, as a negative
// result would become a huge unsigned index.
size_t firstOfPage(int page) {
    return static_cast<size_t>(page - 1) * CellNumber;
}

} // namespace

std::vector<CardEntry> QZGetCanShowCard(std::vector<CardEntry> entries) {
    std::erase_if(entries, [](const CardEntry& entry) { return entry.isLock || entry.isTeam; });
    return entries;
}

int64_t salePrice(const CardEntry& entry) {
    return int64_t{QZGetCardDataPrice(entry.id)} * entry.count;
}

void SaleTotals::add(int TMId, int count) {
    units += count;
    silver += int64_t{QZGetCardDataPrice(TMId)} * count;
    unitsByTemplate[TMId] += count;
}

void CardSale::restock() {
    entries_ = QZGetCanShowCard(QZInitCardDataEx());
    sortCards(entries_, QZCardSellSort);
    selected_.clear();
}

bool CardSale::QZGetCardFlag(int dID) const {
    const auto entry = std::ranges::find(entries_, dID, &CardEntry::dID);
    return entry != entries_.end() && isSelected(static_cast<size_t>(entry - entries_.begin()));
}

void CardSale::toggle(size_t index) {
    if (selected_.erase(index) == 0)
        selected_.insert(index);
}

void CardSale::selectCommonCards(int page) {
    // The bound by the list's size matters on a last page that is not full. Ticks already set
    // stay.
    for (size_t index = firstOfPage(page); index < std::min(firstOfPage(page + 1), entries_.size()); ++index) {
        const int id = entries_[index].id;
        if (QZIsRoleCard(id) && QZGetCardDataStarLimit(id) <= commonCardStarLimit)
            selected_.insert(index);
    }
}

void CardSale::deselectPage(int page) {
    selected_.erase(selected_.lower_bound(firstOfPage(page)), selected_.lower_bound(firstOfPage(page + 1)));
}

SaleTotals CardSale::totals() const {
    SaleTotals totals;
    for (const size_t index : selected_)
        totals.add(entries_[index].id, entries_[index].count);
    return totals;
}

// Role cards go out one by one by dynamic id, other goods by template and units.
SellCardsRequest CardSale::request() const {
    SellCardsRequest request;
    for (const size_t index : selected_) {
        if (QZIsRoleCard(entries_[index].id))
            request.roleCardStr += formatText("%d|", entries_[index].dID);
    }
    // Ticked stacks of one template are merged: 20 and 5 units of template 501 become "501_25|".
    for (const auto& [id, units] : totals().unitsByTemplate) {
        if (!QZIsRoleCard(id))
            request.funcCardStr += formatText("%d_%d|", id, units);
    }
    return request;
}
