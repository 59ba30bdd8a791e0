#pragma once

#include "data/sheet.h"

/// The first row, in key order, that meets a condition; null when none does.
template <class Row, class Condition>
const Row* firstRowWhere(const Sheet<Row>& sheet, Condition isWanted) {
    for (const Row& row : sheet)
        if (isWanted(row))
            return &row;
    return nullptr;
}

/// All rows that meet a condition, in key order.
template <class Row, class Condition>
std::vector<const Row*> rowsWhere(const Sheet<Row>& sheet, Condition isWanted) {
    std::vector<const Row*> rows;
    for (const Row& row : sheet)
        if (isWanted(row))
            rows.push_back(&row);
    return rows;
}

/// A column of a row that may be missing.
template <class Row, class Value>
Value columnOr(const Row* row, Value Row::*column, std::type_identity_t<Value> fallback) {
    return row ? row->*column : fallback;
}
