#pragma once

#include "data/goods.h"
#include "data/sheet.h"

/// The values of a composition's `type`, which are the tabs of the fragment screen.
namespace ComposeType {
constexpr int card = 1;
constexpr int equip = 2;
} // namespace ComposeType

struct ComposeRow : SheetRow {
    GoodsPair target;
    GoodsPair material; ///< the fragment
    int number = 0;     ///< fragments needed
    int cost = 0;
    int anychip = 0; ///< the most universal fragments that may stand in
    int order = 0;
    int type = ComposeType::card;
    int showlevel = 1; ///< player level from which the fragment is listed
    int complevel = 1;
    FIELDS(target, material, number, cost, anychip, order, type, showlevel, complevel)

    /// Whether the fragments held, helped out by universal ones, are enough.
    bool canCompose(int fragments, int universalFragments) const;
    /// How many of the universal fragments held may stand in.
    int allowance(int universalFragments) const;
    /// The universal fragments that a composition takes from a player who holds so many fragments.
    int universalNeeded(int fragments) const;
};

struct ComposeTable {
    Sheet<ComposeRow> compose;
    FIELDS(compose)
    void check() const;

    /// The composition that consumes a fragment, or that makes a template; row 1 when there is none.
    const ComposeRow& byFragment(int itemId) const;
    const ComposeRow& byTarget(int templateId) const;
};

extern const ComposeTable& meskar_compose;
