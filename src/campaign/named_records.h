#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A packed record "number_name_number_number...", as the server lists players.
struct NamedRecord {
    int id = 0;
    std::string name;
    std::vector<int> numbers; ///< those after the name
};

/// The records of a list joined by "|" that have so many numbers after their name; malformed ones are skipped.
std::vector<NamedRecord> splitNamedRecords(std::string_view text, size_t numberCount);
