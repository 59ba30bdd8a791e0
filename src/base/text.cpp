/*
 * Cuts packed texts into pieces and numbers, and converts between UTF-8 and code points. A packed
 * list is cut into records, each record into fields, and parseInt judges each field. Trimmed and
 * split pieces are views, so the text they came from must outlive them. Decoding eats the text
 * from the front, at least one byte a step, which is what ends its loop.
 */
#include "base/text.h"

#include "base/numbers.h"

#include <array>

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

/// Takes the first character off a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    // Plain char may be signed, and bytes from 0x80 up would then compare as negative.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    const size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Only the lead byte is gone at this point, so decoding resumes at the very next byte.
    if (lead < 0xC2 || lead > 0xF4 || text.size() < following)
        return replacementCharacter;
    // Keeps the lead's payload bits: with two bytes following, 0x3F >> 2 is 0x0F.
    char32_t character = lead & (0x3FU >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80)
            return replacementCharacter;
        character = character << 6 | (byte & 0x3FU);
    }
    // The lowest code point that needs each length; E0 80 80 decodes to 0, below 0x800, and is
    // refused as overlong.
    static constexpr std::array<char32_t, 4> lowest = {0, 0x80, 0x800, 0x10000};
    if (character < lowest[following] || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return replacementCharacter;
    // Taken off only once the whole sequence has proved valid; after a failure these bytes are
    // read again one by one.
    text.remove_prefix(following);
    return character;
}

} // namespace

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    // A text of blanks alone must leave here, since substr throws when it starts at npos.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> splitText(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const size_t end = text.find(separator);
        pieces.push_back(text.substr(0, end));
        // "a||b" gives "a", "" and "b", but "a|" gives only "a": nothing is left after the
        // separator and the loop ends.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return pieces;
}

std::optional<std::vector<int>> splitInts(std::string_view record, char separator) {
    std::vector<int> numbers;
    for (const std::string_view field : splitText(record, separator)) {
        const auto number = parseInt(field);
        // An empty field, as in "1__2", also fails the whole record.
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::vector<std::vector<int>> splitIntRecords(std::string_view text, size_t leastFields, char recordSeparator,
                                              char fieldSeparator) {
    std::vector<std::vector<int>> records;
    for (const std::string_view record : splitText(text, recordSeparator))
        if (auto fields = splitInts(record, fieldSeparator); fields && fields->size() >= leastFields)
            records.push_back(std::move(*fields));
    return records;
}

std::string joinInts(const std::vector<int>& numbers, std::string_view separator) {
    std::string text;
    for (const int number : numbers) {
        if (!text.empty())
            text += separator;
        text += std::to_string(number);
    }
    return text;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    static constexpr std::array<char32_t, 4> leadBits = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        const size_t following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // U+20AC has two bytes following: 0xE0 | 0x2 gives E2, then the loop adds 82 and AC.
        text += static_cast<char>(leadBits[following] | character >> (6 * following));
        for (size_t left = following; left > 0; --left)
            text += static_cast<char>(0x80 | (character >> (6 * (left - 1)) & 0x3F));
    }
    return text;
}

size_t utf8Length(std::string_view text) {
    return decodeUtf8(text).size();
}
