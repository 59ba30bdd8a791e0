#pragma once

#include "base/fields.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// What stops start-up when the tables are wrong. Its text names the file, sheet, row and column.
struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace table_gate {
/// Blocks until the table whose flag this is has been filled, loading every table on this thread if no thread has
/// begun to. Throws the TableError that stopped the load.
void wait(const std::atomic<bool>& loaded);
} // namespace table_gate

/// The base of every row struct. `id` is the row's key and stays out of the row's FIELDS list.
struct SheetRow {
    int id = 0;
};

/// The keys of a sheet and where its rows came from, whatever the type of the rows.
class SheetIndex {
public:
    bool contains(int id) const { return position(id).has_value(); }
    size_t size() const {
        awaitLoad();
        return keys_.size();
    }
    bool empty() const { return size() == 0; }

    /// "table.sheet", for messages.
    const std::string& name() const {
        awaitLoad();
        return name_;
    }

    /// Throws the TableError for one cell of this sheet.
    [[noreturn]] void reject(int id, std::string_view column, std::string_view problem) const;

protected:
    /// Every read of a sheet of a table passes here, so that none can see a table that is still being filled on
    /// another thread. A sheet of no table is the reader's own.
    void awaitLoad() const {
        if (tableLoaded_ && !tableLoaded_->load(std::memory_order_acquire))
            table_gate::wait(*tableLoaded_);
    }

    std::optional<size_t> position(int id) const;
    size_t requiredPosition(int id) const;

private:
    friend class SheetSource;
    friend struct SheetLoader;

    /// Set before the program starts, for the sheets of the tables, and never changed.
    const std::atomic<bool>* tableLoaded_ = nullptr;
    /// The file of a row, for messages.
    const std::string& fileOf(size_t position) const;

    /// Where each stretch of rows from one file begins, in key order: a file's rows mostly lie together.
    struct FileRun {
        size_t firstRow;
        size_t file;
    };

    std::string name_;
    std::vector<int> keys_;
    std::vector<std::string> files_;
    std::vector<FileRun> fileRuns_;
};

/// Read-only rows in the order of their keys.
template <class Row>
class Sheet : public SheetIndex {
public:
    /// The row of a key, or null.
    const Row* find(int id) const {
        const auto found = position(id);
        return found ? &rows_[*found] : nullptr;
    }

    /// The row of a key that is known to exist, such as one that another row names. Throws TableError otherwise.
    const Row& at(int id) const { return rows_[requiredPosition(id)]; }

    /// The row of a key, else the fallback row, which must exist.
    const Row& findOr(int id, int fallbackId) const {
        const Row* row = find(id);
        return row ? *row : at(fallbackId);
    }

    const Row* begin() const {
        awaitLoad();
        return rows_.data();
    }
    const Row* end() const {
        awaitLoad();
        return rows_.data() + rows_.size();
    }
    const Row& front() const { return *begin(); }
    const Row& back() const { return *(end() - 1); }

private:
    friend struct SheetLoader;

    std::vector<Row> rows_;
};
