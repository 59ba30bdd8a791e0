/*
 * Keeps the saves in one SQLite connection and turns each failure that it checks for into a
 * SavesError. Opening applies the schema; after that run() takes a compiled statement from the
 * cache, binds its values, steps through the rows and resets it. transaction() wraps such calls in
 * a savepoint that can be rolled back. The cached statements belong to the connection, so they
 * must be finalized before it closes.
 */
#include "server/frame/database.h"

#include <stdexcept>

#include <fmt/core.h>
#include <sqlite3.h>

#include "server/stand_in.h"

namespace server {
namespace {

// With a write-ahead log a commit survives the death of the process without waiting for the disk.
constexpr const char* schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY,
        name TEXT UNIQUE,
        password_hash TEXT,
        device_hash TEXT UNIQUE,
        signed_in INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS characters (
        id INTEGER PRIMARY KEY,
        account INTEGER NOT NULL,
        server INTEGER NOT NULL,
        name TEXT NOT NULL,
        last_login INTEGER NOT NULL DEFAULT 0,
        UNIQUE (account, server),
        UNIQUE (server, name));
    CREATE TABLE IF NOT EXISTS sections (
        character INTEGER NOT NULL,
        name TEXT NOT NULL,
        json TEXT NOT NULL,
        PRIMARY KEY (character, name));
)";

// How long SQLite keeps retrying while another connection holds a lock, before the call fails as
// busy.
constexpr int busyTimeoutMs = 2000;

// An empty view may hold a null pointer, which SQLite would bind as NULL, so "" stands in for it.
// SQLITE_TRANSIENT makes SQLite copy the text, because the binding outlives the caller's view.
int bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const int* number = std::get_if<int>(&value))
        return sqlite3_bind_int(statement, index, *number);
    const auto text = std::get<std::string_view>(value);
    return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                             SQLITE_TRANSIENT);
}

} // namespace

int Row::number(int column) const {
    return sqlite3_column_int(statement_, column);
}

std::string Row::text(int column) const {
    // The text is fetched before its size, since this call may convert the value and so change the
    // byte count.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : std::string();
}

// The connection is declared before the statements, so it is destroyed after them; sqlite3_close
// refuses while a statement remains.
void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& file) : file_(file) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(file.c_str(), &connection);
    // SQLite usually gives a handle even when opening fails. Owning it before the check closes it
    // and lets fail() read its message.
    connection_.reset(connection);
    if (opened != SQLITE_OK)
        fail();
    sqlite3_busy_timeout(connection, busyTimeoutMs);
    if (sqlite3_exec(connection, schema, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail();
}

// Give a value for each mark: a reset keeps old bindings, so a missing one would reuse the last
// run's. The callback must not run the same SQL text, since the cache would return the statement
// still being stepped.
void Database::run(const char* sql, std::initializer_list<Value> values,
                   const std::function<void(const Row&)>& eachRow) {
    sqlite3_stmt* statement = prepared(sql);
    // Resets on exceptions too; a statement left half-stepped keeps its lock and cannot be bound
    // again.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> resetAtEnd(statement, sqlite3_reset);
    int index = 0;
    for (const Value& value : values) {
        // SQLite numbers parameters from 1, hence the increment before use.
        if (bind(statement, ++index, value) != SQLITE_OK)
            fail();
    }
    int status = sqlite3_step(statement);
    for (; status == SQLITE_ROW; status = sqlite3_step(statement)) {
        if (eachRow)
            eachRow(Row(statement));
    }
    if (status != SQLITE_DONE)
        fail();
}

int Database::lastInsertedId() const {
    return static_cast<int>(sqlite3_last_insert_rowid(connection_.get()));
}

// Changes made through this connection leave the number alone, so compare it only with earlier
// results from the same Database.
int Database::foreignVersion() {
    int version = 0;
    run("PRAGMA data_version", {}, [&](const Row& row) { version = row.number(0); });
    return version;
}

// Nested calls can share one savepoint name because SQLite picks the innermost match.
void Database::transaction(const std::function<void()>& work) {
    run("SAVEPOINT work");
    try {
        work();
        run("RELEASE work");
    } catch (...) {
        // ROLLBACK TO leaves the savepoint open, so RELEASE must follow. Calling sqlite3_exec
        // directly, with its result ignored, keeps the first exception from being replaced by
        // another.
        sqlite3_exec(connection_.get(), "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
        throw;
    }
}

// Compiles a text once and reuses it. Only the first statement of a text is compiled, which is why
// the schema goes through sqlite3_exec.
sqlite3_stmt* Database::prepared(const char* sql) {
    if (const auto found = statements_.find(sql); found != statements_.end())
        return found->second.get();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
        fail();
    statements_[sql].reset(statement);
    return statement;
}

void Database::fail() const {
    throw SavesError(fmt::format("the saves in {} cannot be read or written: {}", file_,
                                 connection_ ? sqlite3_errmsg(connection_.get()) : "out of memory"));
}

} // namespace server
