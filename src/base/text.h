#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The text without blanks at either end.
std::string_view trimmed(std::string_view text);

/// The pieces between separators, as views into the text. Empty pieces are kept, except after a trailing separator.
std::vector<std::string_view> splitText(std::string_view text, char separator);

/// The whole numbers of one packed record such as "2001_5"; nothing when any field is not a number.
std::optional<std::vector<int>> splitInts(std::string_view record, char separator);

/// The records of a packed list such as "2001_5|2002_1". Malformed records and those with too few fields are skipped.
std::vector<std::vector<int>> splitIntRecords(std::string_view text, size_t leastFields, char recordSeparator = '|',
                                              char fieldSeparator = '_');

/// The numbers with a separator between them.
std::string joinInts(const std::vector<int>& numbers, std::string_view separator);

/// The characters of a UTF-8 text. Each invalid byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

/// The length of a UTF-8 text in characters.
size_t utf8Length(std::string_view text);
