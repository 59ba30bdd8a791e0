/*
 * Turns the cells of a table into typed fields by overload and recursion. readTable opens the
 * files once and loads the sheets one by one; for each row, readCell splits the record into one
 * cell per field and calls itself on these, down to plain values. A field's type alone decides how
 * its cell is read.
 */
#pragma once

// Fills row structs from table files, led by their FIELDS lists.

#include "data/loader/source.h"
#include "data/shared_list.h"

#include <array>
#include <utility>

// A container also matches the general `T&` template below; overload resolution picks these
// because they are more specialised.
template <class T>
void readCell(const Cell& cell, std::optional<T>& value);
template <class T>
void readCell(const Cell& cell, std::vector<T>& list);
template <class T, size_t Remembered>
void readCell(const Cell& cell, SharedList<T, Remembered>& list);
template <class T, size_t Size>
void readCell(const Cell& cell, std::array<T, Size>& list);
template <class First, class Second>
void readCell(const Cell& cell, std::pair<First, Second>& pair);

/// Reads a number, text, truth value, enum or record.
template <class T>
void readCell(const Cell& cell, T& value) {
    if constexpr (Record<T>) {
        std::vector<Cell> cells;
        cell.split(T::fieldList, cells);
        const Cell* next = cells.data();
        // The comma fold runs left to right, so `next` keeps step with the fields. A field without
        // a cell keeps its default: [302] read as an AttributePair sets `attribute` to 302 and
        // leaves `value` at 0.
        value.withFields([&](auto&... field) { ((next->isPresent() ? readCell(*next, field) : void(), ++next), ...); });
    } else if constexpr (std::is_enum_v<T>) {
        int number = 0;
        cell.read(number);
        value = static_cast<T>(number);
    } else {
        cell.read(value);
    }
}

template <class T>
void readCell(const Cell& cell, std::optional<T>& value) {
    if (cell.isEmpty())
        value.reset();
    else
        readCell(cell, value.emplace());
}

template <class T>
void readCell(const Cell& cell, std::vector<T>& list) {
    // Made anew, so no element keeps values from an earlier read.
    list = std::vector<T>(cell.listSize());
    for (size_t index = 0; index < list.size(); ++index)
        readCell(cell.element(index), list[index]);
}

template <class T, size_t Remembered>
void readCell(const Cell& cell, SharedList<T, Remembered>& list) {
    std::vector<T> read;
    readCell(cell, read);
    list.assign(std::move(read));
}

template <class T, size_t Size>
void readCell(const Cell& cell, std::array<T, Size>& list) {
    // Must come before the loop, since element() does not check its index.
    cell.requireListSize(Size);
    for (size_t index = 0; index < Size; ++index)
        readCell(cell.element(index), list[index]);
}

template <class First, class Second>
void readCell(const Cell& cell, std::pair<First, Second>& pair) {
    cell.requireListSize(2);
    readCell(cell.element(0), pair.first);
    readCell(cell.element(1), pair.second);
}

struct SheetLoader {
    /// Makes every read of the sheet wait for the flag.
    static void attach(SheetIndex& sheet, const std::atomic<bool>& loaded) { sheet.tableLoaded_ = &loaded; }

    template <class Row>
    static void load(const TableSource& table, std::string_view name, Sheet<Row>& sheet) {
        // Must come first: it resets the sheet and fills the sorted keys by which the rows are
        // then sized and numbered.
        const SheetSource source(table, name, sheet);
        sheet.rows_ = std::vector<Row>(sheet.size());
        for (size_t position = 0; position < sheet.size(); ++position) {
            // The key comes from the source, because a row may hold an `id` column that its field
            // list does not name.
            sheet.rows_[position].id = source.key(position);
            readCell(source.row(position), sheet.rows_[position]);
        }
    }
};

/// Fills every sheet of a table from its files. A sheet that no file mentions is empty.
template <Record Table>
void readTable(std::string_view name, const std::vector<TableFile>& files, Table& table) {
    // Has to outlive the loads, whose rows point into its parsed documents.
    const TableSource source(name, Table::fieldList, files);
    forEachField(table, [&](std::string_view sheetName, auto& sheet) { SheetLoader::load(source, sheetName, sheet); });
}
