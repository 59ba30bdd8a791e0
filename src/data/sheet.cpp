/*
 * Looks up a sheet's rows by binary search over its sorted keys, and traces a row back to its file
 * for error messages.
 */
#include "data/sheet.h"

#include <algorithm>
#include <iterator>

#include <fmt/core.h>

void SheetIndex::reject(int id, std::string_view column, std::string_view problem) const {
    // A key without a row still gets a full message, with "no file" in place of the name.
    const auto found = position(id);
    const std::string_view file = found ? std::string_view(fileOf(*found)) : "no file";
    throw TableError(fmt::format("{}: sheet {}, row {}, column {}: {}", file, name_, id, column, problem));
}

const std::string& SheetIndex::fileOf(size_t position) const {
    // Finds the first run that starts after the row; the one before it holds the row. With runs
    // from 0 and 40, row 39 falls in the first.
    const auto after = std::upper_bound(fileRuns_.begin(), fileRuns_.end(), position,
                                        [](size_t row, const FileRun& run) { return row < run.firstRow; });
    return files_[std::prev(after)->file];
}

std::optional<size_t> SheetIndex::position(int id) const {
    awaitLoad();
    const auto found = std::lower_bound(keys_.begin(), keys_.end(), id);
    if (found == keys_.end() || *found != id)
        return std::nullopt;
    return static_cast<size_t>(found - keys_.begin());
}

size_t SheetIndex::requiredPosition(int id) const {
    if (const auto found = position(id))
        return *found;
    throw TableError(fmt::format("sheet {} has no row {}", name_, id));
}
