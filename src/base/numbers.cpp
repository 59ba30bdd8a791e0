/*
 * Parses numbers strictly, prints reals and does arithmetic in which a zero divisor gives 0. Reals
 * reach int in two steps, first held to 64 bits and then to int, so that each cast sees only a
 * value in range.
 */
#include "base/numbers.h"

#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>

namespace {

template <class T>
std::optional<T> parseWholeText(std::string_view text) {
    text = trimmed(text);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12x" leaves stop short of end and
    // is refused whole.
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<int> parseInt(std::string_view text) {
    return parseWholeText<int>(text);
}

std::optional<int64_t> parseInt64(std::string_view text) {
    return parseWholeText<int64_t>(text);
}

std::optional<double> parseReal(std::string_view text) {
    const auto value = parseWholeText<double>(text);
    // from_chars also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string realToText(double value) {
    return fmt::format("{:.14g}", value);
}

int64_t floorDiv(int64_t dividend, int64_t divisor) {
    // Taking the remainder off first makes the division exact: -7 by 2 gives (-7 - 1) / 2 = -4.
    return divisor == 0 ? 0 : (dividend - floorMod(dividend, divisor)) / divisor;
}

int64_t floorMod(int64_t dividend, int64_t divisor) {
    if (divisor == 0)
        return 0;
    const int64_t remainder = dividend % divisor;
    // -7 % 2 is -1 in C++; adding the divisor gives 1.
    return remainder != 0 && (remainder < 0) != (divisor < 0) ? remainder + divisor : remainder;
}

int64_t truncateToInt64(double value) {
    // Just below 2^63, about 9.22e18, so the cast cannot overflow.
    constexpr double limit = 9.2e18;
    return std::isnan(value) ? 0 : static_cast<int64_t>(std::clamp(value, -limit, limit));
}

int floorToInt(double value) {
    return clampToInt(truncateToInt64(std::floor(value)));
}

int ceilToInt(double value) {
    return clampToInt(truncateToInt64(std::ceil(value)));
}

int clampToInt(int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

double ratio(double part, double whole) {
    return whole == 0 ? 0 : part / whole;
}
