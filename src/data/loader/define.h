#pragma once

// What the source file of a table needs: DEFINE_TABLE and the checks of its cross-references.

#include "data/goods.h"
#include "data/loader/read.h"

/// How the loader reaches one table.
struct TableEntry {
    std::string_view name;
    void (*load)(std::string_view name, const std::vector<TableFile>& files);
    void (*check)();
    /// Set, with release, once `load` has filled the table's sheets; every read of them waits for it.
    std::atomic<bool>* loaded;
};

/// Set once the table has been filled.
template <auto& table>
std::atomic<bool> tableLoaded = false;

/// The entry that fills `table` and runs its check(), which a table without cross-references need not have. Runs as
/// the program starts, after `table` has been made, and ties its sheets to its flag.
template <auto& table>
TableEntry tableEntry(std::string_view name) {
    forEachField(table, [](std::string_view, SheetIndex& sheet) { SheetLoader::attach(sheet, tableLoaded<table>); });
    const auto load = [](std::string_view tableName, const std::vector<TableFile>& files) {
        readTable(tableName, files, table);
    };
    const auto check = [] {
        if constexpr (requires { table.check(); })
            table.check();
    };
    return {name, load, check, &tableLoaded<table>};
}

/// Defines the table that a header declares as `extern const Type& name;`. Also name it in table_list.h.
// NOLINTBEGIN(bugprone-macro-parentheses): `name` is being declared
#define DEFINE_TABLE(Type, name)                                                                                       \
    static Type name##_storage;                                                                                        \
    const Type& name = name##_storage;                                                                                 \
    extern const TableEntry name##_entry = tableEntry<name##_storage>(#name)
// NOLINTEND(bugprone-macro-parentheses)

/// Rejects the cell unless the id is a key of the target. The ids 0 and -1 name nothing, and pass.
void checkId(const SheetIndex& sheet, int row, std::string_view column, int id, const SheetIndex& target);
void checkId(const SheetIndex& sheet, int row, std::string_view column, const std::optional<int>& id,
             const SheetIndex& target);
void checkId(const SheetIndex& sheet, int row, std::string_view column, const std::vector<int>& ids,
             const SheetIndex& target);

/// checkId for one column of every row: `checkColumn(bat, "reward", &TowerFloorRow::reward, DropDB)`.
template <class Row, class Ids>
void checkColumn(const Sheet<Row>& sheet, std::string_view column, Ids Row::*member, const SheetIndex& target) {
    for (const Row& row : sheet)
        checkId(sheet, row.id, column, row.*member, target);
}

/// Rejects a row whose key is no key of the target, as when a thing lacks its display row.
template <class Row>
void checkKeys(const Sheet<Row>& sheet, const SheetIndex& target) {
    for (const Row& row : sheet)
        checkId(sheet, row.id, "id", row.id, target);
}

/// Rejects the cell unless the id is a card, monster, item, piece of equipment or pet that has a row.
void checkTemplateId(const SheetIndex& sheet, int row, std::string_view column, int id);

/// checkTemplateId for each pair that names a template and not an amount of a currency.
void checkGoods(const SheetIndex& sheet, int row, std::string_view column, const std::vector<GoodsPair>& goods);

/// Throws unless the sheet has a row that code relies on, such as a fallback.
void checkHasRow(const SheetIndex& sheet, int id);
