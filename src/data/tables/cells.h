#pragma once

// Cells and small rules that the shop, activity, guild and arena tables share.

#include "data/sheet.h"

class Cell;

/// A cell that holds a number, a list of numbers, or "" for none. A reader that wants one number takes the last.
template <class T>
struct NumberOrList {
    std::vector<T> numbers;

    /// The last number, 0 for an empty list.
    T last() const { return numbers.empty() ? T{} : numbers.back(); }
};

void readCell(const Cell& cell, NumberOrList<int>& value);
void readCell(const Cell& cell, NumberOrList<double>& value);

/// The bits of a player's VIP set.
namespace VipCardBit {
constexpr int week = 1;
constexpr int month = 2;
constexpr int hour = 4;
constexpr int every = week | month | hour;
} // namespace VipCardBit

/// A cell [hour card, week card, month card]: 1 for each VIP card that qualifies.
struct VipCardFlags {
    int hour = 0;
    int week = 0;
    int month = 0;
    FIELDS(hour, week, month)

    /// Whether the VIP bit set holds a flagged card.
    bool admits(int vipBits) const;
};

/// A cell [reward type, amount].
struct PriceCell {
    int type = 0;
    int amount = 0;
    FIELDS(type, amount)
};

/// A cell [key, drop id], where the key is a wheel slot, a bet tier or a threshold.
struct KeyedDrop {
    int key = 0;
    int dropId = 0;
    FIELDS(key, dropId)
    bool operator==(const KeyedDrop&) const = default;
};

/// A diamond price, keyed by the number of the purchase.
struct PriceRow : SheetRow {
    int price = 0;
    FIELDS(price)
};

/// The n-th step of a list, from 1. The last step repeats; an empty list gives 0.
int nthOrLast(const std::vector<int>& steps, int n);

/// Rejects the cell unless each of its entries names a drop.
void checkKeyedDrops(const SheetIndex& sheet, int row, std::string_view column, const std::vector<KeyedDrop>& drops);
