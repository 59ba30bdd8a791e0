/*
 * Splits packed server text twice, at "|" into records and at "_" into fields; a record that fails
 * a check is dropped and the rest go on.
 */
#include "campaign/named_records.h"

#include "base/numbers.h"
#include "base/text.h"

std::vector<NamedRecord> splitNamedRecords(std::string_view text, size_t numberCount) {
    constexpr size_t leadingFields = 2;
    std::vector<NamedRecord> records;
    for (const std::string_view packed : splitText(text, '|')) {
        const std::vector<std::string_view> fields = splitText(packed, '_');
        if (fields.size() != leadingFields + numberCount)
            continue;
        const std::optional<int> id = parseInt(fields[0]);
        // For "7_Ann_3_4" the offset is 1 + 3 + 2 = 6, which leaves "3_4".
        const auto numbers = splitInts(packed.substr(fields[0].size() + fields[1].size() + leadingFields), '_');
        if (id && numbers && numbers->size() == numberCount)
            records.push_back({*id, std::string(fields[1]), *numbers});
    }
    return records;
}
