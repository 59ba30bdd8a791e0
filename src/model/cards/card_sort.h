#pragma once

#include <array>
#include <vector>

#include "model/cards/card_entries.h"

/// An entry's place in an order: keys compare number by number, and the lower goes first.
using CardSortKey = std::array<int, 6>;

/// An order of card lists. As a comparison, it tells whether `a` goes before `b`.
struct CardOrder {
    CardSortKey (*keyOf)(const CardEntry&);

    bool operator()(const CardEntry& a, const CardEntry& b) const { return keyOf(a) < keyOf(b); }
};

/// The bag: cards in a team, then the strongest.
extern const CardOrder QZCardListSort;
/// The sale: the weakest first.
extern const CardOrder QZCardSellSort;
/// The card to level up: those that can still grow first.
extern const CardOrder QZCardRiseSort;
/// Materials picked automatically: cards before items, the lowest star first.
extern const CardOrder QZSortAutoSelect;
/// Fragments: by quality, then star.
extern const CardOrder QZCardSort;
/// Famous cards, then the lowest star.
extern const CardOrder QZSortAutoSwallo;

/// Sorts stably. It reads the tables once per entry, so prefer it to a sort that compares with the order.
void sortCards(std::vector<CardEntry>& entries, CardOrder order);
