#pragma once

// The table files as the row readers see them. Only source.cpp knows that they are JSON.

#include "data/sheet.h"

#include <memory>

/// One value of a table file, and the place to blame when it is wrong.
class Cell {
public:
    struct Place {
        const SheetIndex* sheet;
        int row;
        std::string_view column;
    };

    Cell(const void* value, Place place) : value_(value), place_(place) {}

    /// False for a column that the row leaves out; such a field keeps its default.
    bool isPresent() const { return value_ != nullptr; }
    /// Whether the cell is "" or null.
    bool isEmpty() const;

    void read(int& value) const;
    void read(int64_t& value) const;
    void read(double& value) const;
    void read(bool& value) const;
    /// A whole number reads as its digits.
    void read(std::string& value) const;

    /// Whether the cell is written as a list.
    bool isList() const;
    /// The length of a list; "" and 0 are the empty list.
    size_t listSize() const;
    void requireListSize(size_t size) const;
    Cell element(size_t index) const;

    /// The cells of a row or of a record inside a cell, one per name of the FIELDS list. A record is written
    /// with named members, or as a list of its first fields in order.
    void split(std::string_view fieldList, std::vector<Cell>& cells) const;

private:
    [[noreturn]] void reject(std::string_view expected) const;

    const void* value_;
    Place place_;
};

struct TableFile {
    std::string name;
    std::string text;
};

/// The parsed files of one table.
class TableSource {
public:
    /// Throws TableError for bad syntax, and for a sheet that the table's FIELDS list does not name.
    TableSource(std::string_view table, std::string_view sheetList, const std::vector<TableFile>& files);
    ~TableSource();

private:
    friend class SheetSource;
    struct Documents;

    std::string table_;
    std::unique_ptr<Documents> documents_;
};

/// The rows of one sheet, gathered from all files of its table and put in key order.
class SheetSource {
public:
    /// Fills the index with the rows' keys. Throws TableError for a missing or repeated key.
    SheetSource(const TableSource& table, std::string_view sheet, SheetIndex& index);

    int key(size_t position) const { return index_.keys_[position]; }
    Cell row(size_t position) const { return {rows_[position], {&index_, key(position), {}}}; }

private:
    SheetIndex& index_;
    std::vector<const void*> rows_;
};
