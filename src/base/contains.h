#pragma once

#include <algorithm>
#include <functional>

/// Whether a range holds a value, or an element whose projection is the value.
template <class Range, class Value, class Projection = std::identity>
bool holds(const Range& range, const Value& value, Projection projection = {}) {
    return std::ranges::find(range, value, projection) != std::ranges::end(range);
}
