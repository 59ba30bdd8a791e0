/*
 * Parses the files of a table and hands out their contents as cells that know their place.
 * TableSource parses and checks the files and owns the documents; SheetSource then gathers one
 * sheet's rows from them, sorts them by id and fills the sheet's index. Cells and row lists hold
 * bare pointers into those documents, so they are valid only while the TableSource lives. Bad data
 * ends in a TableError or in the sheet's reject, with the place named.
 */
#include "data/loader/source.h"

#include <algorithm>
#include <limits>
#include <map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

constexpr std::string_view keyColumn = "id";

const Json& json(const void* value) {
    return *static_cast<const Json*>(value);
}

// The parser stores whole numbers without a minus sign as unsigned, so these need only the upper
// bound and negative ones only the lower. For int, 2147483647 fits and 2147483648 does not; 1.0 is
// a floating-point number and fails.
template <class Whole>
bool fits(const Json& value) {
    if (value.is_number_unsigned())
        return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<Whole>::max());
    return value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<Whole>::min();
}

/// The names of a FIELDS list. Every row of a sheet asks for the same list, so each is split once.
const std::vector<std::string_view>& namesOf(std::string_view fieldList) {
    // Keys and names are views into the first list seen with that text, which must therefore
    // outlive the thread's use of them. References to map entries stay valid when later lists are
    // added.
    thread_local std::map<std::string_view, std::vector<std::string_view>> known;
    auto& names = known[fieldList];
    if (names.empty())
        while (!fieldList.empty())
            names.push_back(takeFieldName(fieldList));
    return names;
}

Json parseFile(const TableFile& file) {
    try {
        return Json::parse(file.text);
    } catch (const Json::exception& error) {
        // The parser's own message does not know the file, so its name is put in front.
        throw TableError(fmt::format("{}: {}", file.name, error.what()));
    }
}

} // namespace

bool Cell::isEmpty() const {
    const Json& value = json(value_);
    return value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty());
}

void Cell::read(int& value) const {
    if (!fits<int>(json(value_)))
        reject("a whole number of 32 bits");
    value = json(value_).get<int>();
}

void Cell::read(int64_t& value) const {
    if (!fits<int64_t>(json(value_)))
        reject("a whole number");
    value = json(value_).get<int64_t>();
}

void Cell::read(double& value) const {
    if (!json(value_).is_number())
        reject("a number");
    value = json(value_).get<double>();
}

void Cell::read(bool& value) const {
    if (!json(value_).is_boolean())
        reject("true or false");
    value = json(value_).get<bool>();
}

void Cell::read(std::string& value) const {
    // A whole number is taken as its digits, so 12 reads as "12"; a fraction or a truth value is
    // rejected.
    if (json(value_).is_string())
        value = json(value_).get_ref<const std::string&>();
    else if (json(value_).is_number_integer())
        value = json(value_).dump();
    else
        reject("a text");
}

bool Cell::isList() const {
    return json(value_).is_array();
}

size_t Cell::listSize() const {
    const Json& value = json(value_);
    if (value.is_array())
        return value.size();
    // Null, an empty text and 0 all stand for an empty list; other values that are not lists are
    // rejected.
    if (!isEmpty() && value != 0)
        reject("a list");
    return 0;
}

void Cell::requireListSize(size_t size) const {
    if (listSize() != size)
        reject(fmt::format("a list of {}", size));
}

// The index must be below listSize(). An element keeps the place of its list, so an error in it
// names the list's column.
Cell Cell::element(size_t index) const {
    return {&json(value_)[index], place_};
}

// Gives one cell per field, in the order of the list, whether the record is written as an array or
// as an object. An empty column in the place marks a whole row.
void Cell::split(std::string_view fieldList, std::vector<Cell>& cells) const {
    const Json& record = json(value_);
    const auto& names = namesOf(fieldList);
    const bool isRow = place_.column.empty();
    // Cells start without a value, which marks a field as absent until the record supplies it.
    cells.assign(names.size(), Cell(nullptr, place_));

    // Values go to fields by position, and a shorter array leaves the last fields absent. A longer
    // one passes on to the rejection below, which shows the expected fields.
    if (record.is_array() && record.size() <= names.size()) {
        for (size_t index = 0; index < record.size(); ++index)
            cells[index].value_ = &record[index];
        return;
    }
    if (!record.is_object())
        reject(fmt::format("[{}]", fieldList));
    for (const auto& [name, value] : record.get_ref<const Json::object_t&>()) {
        const auto found = std::find(names.begin(), names.end(), name);
        // In a row the member's name becomes the column; inside a nested record the outer column
        // stays, so that errors point to the table's own column.
        if (found != names.end())
            cells[found - names.begin()] = Cell(&value, {place_.sheet, place_.row, isRow ? *found : place_.column});
        else if (!isRow)
            place_.sheet->reject(place_.row, place_.column, "unknown member " + name);
        else if (name != keyColumn)
            place_.sheet->reject(place_.row, name, "unknown column");
    }
}

// Prints the value found, so the cell must have one.
void Cell::reject(std::string_view expected) const {
    place_.sheet->reject(place_.row, place_.column,
                         fmt::format("expected {}, found {}", expected, json(value_).dump()));
}

struct TableSource::Documents {
    std::vector<std::string> names;
    std::vector<Json> contents;
};

TableSource::TableSource(std::string_view table, std::string_view sheetList, const std::vector<TableFile>& files)
    : table_(table), documents_(std::make_unique<Documents>()) {
    const auto& sheets = namesOf(sheetList);
    for (const TableFile& file : files) {
        Json content = parseFile(file);
        if (!content.is_object())
            throw TableError(fmt::format("{}: expected an object of sheets", file.name));
        for (const auto& [sheet, rows] : content.get_ref<const Json::object_t&>()) {
            // Sheet names are checked before any sheet is read, so a misspelt one raises an error
            // and does not pass as an empty sheet.
            if (std::find(sheets.begin(), sheets.end(), sheet) == sheets.end())
                throw TableError(fmt::format("{}: unknown sheet {}", file.name, sheet));
            if (!rows.is_array())
                throw TableError(fmt::format("{}: sheet {}: expected a list of rows", file.name, sheet));
        }
        documents_->names.push_back(file.name);
        documents_->contents.push_back(std::move(content));
    }
}

// Defined here because destroying the unique_ptr needs the complete Documents type.
TableSource::~TableSource() = default;

SheetSource::SheetSource(const TableSource& table, std::string_view sheet, SheetIndex& index) : index_(index) {
    struct Found {
        int key;
        size_t file;
        const Json* row;
    };
    // The reset below would wipe the flag that SheetLoader::attach tied to the sheet, so it is
    // saved and put back.
    const std::atomic<bool>* const tableLoaded = index.tableLoaded_;
    index = {};
    index.tableLoaded_ = tableLoaded;
    index.name_ = fmt::format("{}.{}", table.table_, sheet);
    index.files_ = table.documents_->names;

    std::vector<Found> found;
    for (size_t file = 0; file < index.files_.size(); ++file) {
        const Json& content = table.documents_->contents[file];
        const auto rows = content.find(sheet);
        // A file may leave a sheet out, as the rows of one sheet can be spread over several files.
        if (rows == content.end())
            continue;
        for (const Json& row : *rows) {
            const auto key = row.find(keyColumn);
            if (key == row.end() || !fits<int>(*key))
                throw TableError(fmt::format("{}: sheet {}: a row lacks a whole-number id: {}", index.files_[file],
                                             index.name_, row.dump()));
            found.push_back({key->get<int>(), file, &row});
        }
    }
    // Stable, so rows with equal keys stay in file order and the error for a repeated key names
    // the later file.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.key < b.key; });

    index.keys_.reserve(found.size());
    rows_.reserve(found.size());
    for (const Found& row : found) {
        if (!index.keys_.empty() && index.keys_.back() == row.key)
            index.reject(row.key, keyColumn, "repeated in " + index.files_[row.file]);
        // A run records where in the sorted keys a stretch from one file starts. Keys 1 and 2 from
        // file 0, 3 from file 1 and 4 from file 0 give runs at 0, 2 and 3.
        if (index.fileRuns_.empty() || index.fileRuns_.back().file != row.file)
            index.fileRuns_.push_back({index.keys_.size(), row.file});
        // Keys and rows grow together, so a position means the same row in both.
        index.keys_.push_back(row.key);
        rows_.push_back(row.row);
    }
    index.fileRuns_.shrink_to_fit();
}
