#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The whole number that a text spells, blanks around it allowed; nothing when it spells none or does not fit.
std::optional<int> parseInt(std::string_view text);
std::optional<int64_t> parseInt64(std::string_view text);

/// The finite real that a text spells.
std::optional<double> parseReal(std::string_view text);

/// A real as the game prints it: 14 significant digits, no trailing zeros.
std::string realToText(double value);

/// Division that rounds down, also below zero. A zero divisor gives 0.
int64_t floorDiv(int64_t dividend, int64_t divisor);

/// The remainder of floorDiv, with the divisor's sign. A zero divisor gives 0.
int64_t floorMod(int64_t dividend, int64_t divisor);

/// A real cut toward zero and held to the type's range; not-a-number gives 0.
int64_t truncateToInt64(double value);

/// A real rounded down or up and held to the range of int; not-a-number gives 0.
int floorToInt(double value);
int ceilToInt(double value);

/// A 64-bit figure held to the range of int.
int clampToInt(int64_t value);

/// part / whole, or 0 when the whole is 0.
double ratio(double part, double whole);
