#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// One row of a query's result; valid during the callback only. A NULL reads as 0 or "".
class Row {
public:
    explicit Row(sqlite3_stmt* statement) : statement_(statement) {}
    int number(int column) const;
    std::string text(int column) const;

private:
    sqlite3_stmt* statement_;
};

/// The SQLite file of accounts, characters and saves. Every failure throws SavesError.
class Database {
public:
    using Value = std::variant<int, std::string_view>;

    /// Opens or makes the file with its tables; ":memory:" keeps nothing.
    explicit Database(const std::string& file);

    /// Runs one statement, whose `?` marks take the values, and hands each row of its result to `eachRow`.
    void run(const char* sql, std::initializer_list<Value> values = {},
             const std::function<void(const Row&)>& eachRow = {});

    /// The key of the row inserted last.
    int lastInsertedId() const;

    /// A number that changes whenever another connection has written to the file.
    int foreignVersion();

    /// Keeps all of the changes that `work` makes or, when it throws, none. May be nested.
    void transaction(const std::function<void()>& work);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepared(const char* sql);
    [[noreturn]] void fail() const;

    std::string file_;
    std::unique_ptr<sqlite3, Closer> connection_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> statements_;
};

} // namespace server
