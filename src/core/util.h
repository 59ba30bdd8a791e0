#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/bridge/clock.h"

/// The pieces between separators, empty ones included. There is always a last piece, even of an empty text.
std::vector<std::string> QZUtilStringSplit(std::string_view str, char split_char);

/// The same without an empty last piece. For lists of numbers, see splitIntRecords in base/text.h.
std::vector<std::string> QZUtilStringSplit2(std::string_view str, char split_char);

// What the language gives needs no routine here: a copy of a record or list is a deep copy, and one that shares its
// inner records holds pointers to them; a std::map walks its keys in order; a nested list flattens through
// std::views::join; a message is written to the log by describeMessage (protocol/any_message.h), which leaves no
// buffer behind it; and the older codec orders its fields by their names itself (protocol/script/).

/// The position, counted from 1, of the first element that equals `value`.
template <class List, class Value>
std::optional<size_t> QZToolTableFind(const List& list, const Value& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    if (found == std::end(list))
        return std::nullopt;
    return static_cast<size_t>(std::distance(std::begin(list), found)) + 1;
}

template <class List, class Value>
bool QZIsInElement(const List& list, const Value& value) {
    return QZToolTableFind(list, value).has_value();
}

/// The entries of `first` whose keys `second` lacks.
template <class Map>
Map QZUtilDiffSet(Map first, const Map& second) {
    for (const auto& entry : second)
        first.erase(entry.first);
    return first;
}

/// The entries of both maps; on a shared key `second` wins.
template <class Map>
Map QZUtilMerge(const Map& first, Map second) {
    second.insert(first.begin(), first.end());
    return second;
}

bool QZIsInteger(double number);
int64_t QZTabSum(std::span<const int> values);

/// The position, counted from 1, of one weight, drawn in proportion to it; nothing when the weights add up to less
/// than 1.
std::optional<size_t> QZRandomOne(std::span<const int> weights);

/// Draws from 0 to 100, both included, and tells whether the draw is at most `rate`.
bool QZUtilRandIn100(int rate);

/// Up to `count` of the values, in random order.
template <class Value>
std::vector<Value> QZShuffle(std::vector<Value> values, size_t count) {
    count = std::min(count, values.size());
    const int last = static_cast<int>(values.size()) - 1;
    for (size_t i = 0; i < count; ++i)
        std::swap(values[i], values[static_cast<size_t>(CQZgetRandNum(static_cast<int>(i), last))]);
    values.erase(values.begin() + static_cast<std::ptrdiff_t>(count), values.end());
    return values;
}

/// The display width of a text: 2 for each character above code 255, 1 for the others.
int QZStringWidth(std::string_view text);

enum class NameCheck { valid = 0, tooWide = -1, specialSymbol = -4 };

/// Whether a name is at most 12 wide.
NameCheck QZUtilValidName(std::string_view name);

/// Whether a name is free of punctuation, blanks and control characters.
NameCheck QZUtilValidSpecialSymbolName(std::string_view name);
