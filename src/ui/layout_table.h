#pragma once

#include <cstddef>
#include <map>
#include <vector>

// What the screens' layout tables share: rows named by number, and text rows with a style for each colour variant.

/// The row of a layout table, or null for one that the table does not hold.
template <class Row>
const Row* layoutRow(const std::map<int, Row>& rows, int row) {
    const auto found = rows.find(row);
    return found == rows.end() ? nullptr : &found->second;
}

/// The style of colour variant `variant` (from 1) of a text row; the first for a variant that the row does not hold.
/// The row holds at least one style.
inline int layoutStyle(const std::vector<int>& styles, int variant) {
    return styles[variant >= 1 && static_cast<size_t>(variant) <= styles.size() ? static_cast<size_t>(variant - 1) : 0];
}
