#pragma once

#include <map>
#include <set>
#include <vector>

#include "model/cards/card_entries.h"
#include "protocol/messages/cards.h"

/// The entries of a list that may be sold: those neither locked nor in a team.
std::vector<CardEntry> QZGetCanShowCard(std::vector<CardEntry> entries);

/// The silver that all units of an entry fetch.
int64_t salePrice(const CardEntry& entry);

struct SaleTotals {
    int64_t units = 0;
    int64_t silver = 0;
    std::map<int, int64_t> unitsByTemplate;

    /// Counts so many units of any goods at their price.
    void add(int TMId, int count);
};

/// What is on offer, and what the player has ticked. Entries are named by their index; pages count from 1.
class CardSale {
public:
    /// Takes all that can be sold now, in the sale's order, with nothing ticked.
    void restock();

    const std::vector<CardEntry>& entries() const { return entries_; }
    std::vector<CardEntry>& entries() { return entries_; }
    bool isSelected(size_t index) const { return selected_.contains(index); }
    /// Whether the entry of that dynamic id is ticked; false when none is listed.
    bool QZGetCardFlag(int dID) const;

    void toggle(size_t index);
    /// Ticks the common cards of a page.
    void selectCommonCards(int page);
    /// Unticks all of a page.
    void deselectPage(int page);

    SaleTotals totals() const;
    SellCardsRequest request() const;

private:
    std::vector<CardEntry> entries_;
    std::set<size_t> selected_;
};
