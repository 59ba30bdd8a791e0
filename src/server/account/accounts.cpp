/*
 * Keeps accounts and characters in the database and two things in memory: the plain identity of
 * each device that signed in, and the sign-ins not yet taken by takeNewSignIn. Every account
 * lookup goes through findWhere, so Account is filled in one place. Device identities are hashed
 * before they reach a query, and passwords are hashed here or arrive hashed.
 */
#include "server/account/accounts.h"

#include <algorithm>

#include "server/frame/crypto.h"
#include "server/frame/database.h"

namespace server {
namespace {

constexpr size_t shortestName = 5;
constexpr size_t longestName = 20;
constexpr size_t digestLength = 32;

// `column` is pasted into the SQL, so it must be a literal from this code; only `value` is bound
// as a parameter.
std::optional<Account> findWhere(Database& database, const std::string& column, Database::Value value) {
    const std::string sql =
        "SELECT id, name, password_hash, device_hash IS NOT NULL, signed_in FROM accounts WHERE " + column + " = ?";
    std::optional<Account> account;
    database.run(sql.c_str(), {value}, [&](const Row& row) {
        account = {row.number(0), row.text(1), row.text(2), row.number(3) != 0, row.number(4) != 0};
    });
    return account;
}

} // namespace

bool isAccountName(std::string_view name) {
    constexpr std::string_view allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_@.";
    return name.size() >= shortestName && name.size() <= longestName && name.find_first_not_of(allowed) == name.npos;
}

bool isPasswordDigest(std::string_view text) {
    return text.size() == digestLength && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos;
}

std::optional<Account> Accounts::find(int id) {
    return findWhere(database_, "id", id);
}

std::optional<Account> Accounts::findByName(std::string_view name) {
    return findWhere(database_, "name", name);
}

int Accounts::addNamed(std::string_view name, std::string_view digest) {
    return addNamedWithHash(name, hashPassword(digest, passwordRounds_));
}

// The id must be read right after the insert, before another insert replaces it.
int Accounts::addNamedWithHash(std::string_view name, std::string_view hash) {
    database_.run("INSERT INTO accounts (name, password_hash) VALUES (?, ?)", {name, hash});
    return database_.lastInsertedId();
}

bool Accounts::hasDevice(const std::string& device) {
    return findWhere(database_, "device_hash", sha256Hex(device)).has_value();
}

Account Accounts::ofDevice(const std::string& device) {
    const std::string hash = sha256Hex(device);
    // Relies on `device_hash` being unique in the table: the insert is then ignored for a known
    // device, and the lookup below finds a row in either case.
    database_.run("INSERT OR IGNORE INTO accounts (device_hash) VALUES (?)", {hash});
    Account account = findWhere(database_, "device_hash", hash).value();
    // The table holds only the hash, so this is where deviceOf gets the identity that bindAccount
    // needs.
    devices_[account.id] = device;
    return account;
}

std::optional<std::string> Accounts::deviceOf(int id) const {
    const auto found = devices_.find(id);
    return found == devices_.end() ? std::nullopt : std::optional(found->second);
}

// `signed_in` lasts until the password changes, while the entry in `newSignIns_` is used up by the
// first takeNewSignIn.
void Accounts::markSignedIn(int id) {
    database_.run("UPDATE accounts SET signed_in = 1 WHERE id = ?", {id});
    newSignIns_.insert(id);
}

// The device hash stays on the row, so the device still leads to the same account after binding.
void Accounts::bind(int id, std::string_view name, std::string_view digest) {
    database_.run("UPDATE accounts SET name = ?, password_hash = ? WHERE id = ?",
                  {name, hashPassword(digest, passwordRounds_), id});
}

void Accounts::changePasswordHash(int id, std::string_view hash) {
    // Both columns change in one statement, so a new password never stands beside an old sign-in.
    database_.run("UPDATE accounts SET password_hash = ?, signed_in = 0 WHERE id = ?", {hash, id});
}

std::vector<CharacterEntry> Accounts::charactersOf(int id) {
    std::vector<CharacterEntry> characters;
    // Characters with the same `last_login` come newest first, by id.
    database_.run("SELECT id, server, name FROM characters WHERE account = ? ORDER BY last_login DESC, id DESC", {id},
                  [&](const Row& row) {
                      characters.push_back({row.number(0), row.number(1), row.text(2)});
                  });
    return characters;
}

std::optional<CharacterEntry> Accounts::characterOn(int id, int serverNumber) {
    const auto characters = charactersOf(id);
    const auto found = std::ranges::find(characters, serverNumber, &CharacterEntry::serverNumber);
    return found == characters.end() ? std::nullopt : std::optional(*found);
}

bool Accounts::isNameTaken(int serverNumber, std::string_view charName) {
    bool taken = false;
    database_.run("SELECT 1 FROM characters WHERE server = ? AND name = ?", {serverNumber, charName},
                  [&](const Row&) { taken = true; });
    return taken;
}

int Accounts::addCharacter(int id, int serverNumber, std::string_view charName) {
    database_.run("INSERT INTO characters (account, server, name) VALUES (?, ?, ?)", {id, serverNumber, charName});
    return database_.lastInsertedId();
}

void Accounts::recordLogin(int id, int charId, int time) {
    // The account is part of the condition, so an id of someone else's character matches no row
    // and changes nothing.
    database_.run("UPDATE characters SET last_login = ? WHERE id = ? AND account = ?", {time, charId, id});
}

} // namespace server
