#pragma once

#include <array>
#include <optional>
#include <vector>

#include "model/cards/card_entries.h"

/// An entry's place in an order: keys compare number by number, and the lower goes first.
using CardSortKey = std::array<int, 6>;

/// What the orders read of an entry's template, each figure looked up when first asked for.
class TemplateFigures {
public:
    explicit TemplateFigures(int TMId) : id_(TMId) {}

    int quality() const;
    int star() const;
    int starLimit() const;
    int levelLimit() const;
    int baseExp() const;
    bool recommended() const;

private:
    int id_;
    mutable std::optional<int> quality_;
    mutable std::optional<int> star_;
    mutable std::optional<int> starLimit_;
    mutable std::optional<int> levelLimit_;
    mutable std::optional<int> baseExp_;
    mutable std::optional<bool> recommended_;
};

/// An order of card lists. As a comparison, it tells whether `a` goes before `b`.
struct CardOrder {
    /// Given the entry and its template's figures.
    CardSortKey (*keyOf)(const CardEntry&, const TemplateFigures&);

    CardSortKey keyFor(const CardEntry& entry) const { return keyOf(entry, TemplateFigures(entry.id)); }
    bool operator()(const CardEntry& a, const CardEntry& b) const { return keyFor(a) < keyFor(b); }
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

/// Sorts stably. It reads the tables once per template and the cards once per entry, so prefer it to a sort that
/// compares with the order.
void sortCards(std::vector<CardEntry>& entries, CardOrder order);
