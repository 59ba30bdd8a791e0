/*
 * Offers small helpers that split text, add up and draw from weights, and check names. Names are
 * judged by decoded characters and not by bytes.
 */
#include "core/util.h"

#include <cmath>
#include <numeric>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"

namespace {

constexpr int widestName = 12;
constexpr char32_t lastNarrowCharacter = 255;
constexpr std::u32string_view specialSymbolTbl = U"~`!@#$%^&*_-=+[]{}:;\"'|\\?/.,<>() \a\b\f\n\r\t\v：";

} // namespace

std::vector<std::string> QZUtilStringSplit(std::string_view str, char split_char) {
    std::vector<std::string> pieces = QZUtilStringSplit2(str, split_char);
    // Puts back the empty last piece that the other split leaves out: "a,b," gives "a", "b" and
    // "", and an empty text gives one empty piece.
    if (str.empty() || str.back() == split_char)
        pieces.emplace_back();
    return pieces;
}

std::vector<std::string> QZUtilStringSplit2(std::string_view str, char split_char) {
    const std::vector<std::string_view> pieces = splitText(str, split_char);
    return {pieces.begin(), pieces.end()};
}

bool QZIsInteger(double number) {
    return std::floor(number) == number;
}

int64_t QZTabSum(std::span<const int> values) {
    // The 64-bit start value makes the whole addition 64-bit; a plain 0 would add in int and could
    // overflow.
    return std::accumulate(values.begin(), values.end(), int64_t{0});
}

std::optional<size_t> QZRandomOne(std::span<const int> weights) {
    const int sum = clampToInt(QZTabSum(weights));
    if (sum < 1)
        return std::nullopt;
    int64_t left = CQZgetRandNum(1, sum);
    size_t index = 0;
    // With weights 2, 0 and 3, a draw of 2 gives position 1 and a draw of 3 gives position 3, so
    // the 0 is not picked. The draw never exceeds the total, which keeps the index in range.
    while ((left -= weights[index]) > 0)
        ++index;
    return index + 1;
}

bool QZUtilRandIn100(int rate) {
    return CQZgetRandNum(0, 100) <= rate;
}

int QZStringWidth(std::string_view text) {
    int width = 0;
    for (const char32_t character : decodeUtf8(text))
        width += character > lastNarrowCharacter ? 2 : 1;
    return width;
}

NameCheck QZUtilValidName(std::string_view name) {
    // Six characters of width 2 or twelve of width 1 just fit, and an empty name passes.
    return QZStringWidth(name) <= widestName ? NameCheck::valid : NameCheck::tooWide;
}

NameCheck QZUtilValidSpecialSymbolName(std::string_view name) {
    const std::u32string characters = decodeUtf8(name);
    const size_t found = characters.find_first_of(specialSymbolTbl);
    if (found == characters.npos)
        return NameCheck::valid;
    logInfo("the name {} holds the symbol {}", name, encodeUtf8(characters.substr(found, 1)));
    return NameCheck::specialSymbol;
}
