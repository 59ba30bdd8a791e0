#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class Database;

struct Account {
    int id = 0;
    /// Empty for a guest, who signs in by device alone until binding.
    std::string name;
    std::string passwordHash;
    bool hasDevice = false;
    /// Whether it has proved itself to the account server since its password was last changed.
    bool signedIn = false;

    bool isBound() const { return !name.empty(); }
};

/// An account has at most one character on each game server.
struct CharacterEntry {
    int id = 0;
    int serverNumber = 0;
    std::string name;
};

/// Whether a name has 5 to 20 ASCII letters, digits, underscores, at signs and full stops.
bool isAccountName(std::string_view name);
/// Whether a text has the form of a password digest.
bool isPasswordDigest(std::string_view text);

/// The accounts and their characters. Password digests and device identities are stored as hashes only.
class Accounts {
public:
    /// A new password's hash is stretched over `passwordRounds`.
    Accounts(Database& database, int passwordRounds) : database_(database), passwordRounds_(passwordRounds) {}

    std::optional<Account> find(int id);
    std::optional<Account> findByName(std::string_view name);

    int addNamed(std::string_view name, std::string_view digest);
    /// The same, with the hash made already.
    int addNamedWithHash(std::string_view name, std::string_view hash);
    /// Whether the device has an account.
    bool hasDevice(const std::string& device);
    /// The account of a device, which becomes a new guest when it has none.
    Account ofDevice(const std::string& device);
    /// The identity of the account's device, when it has signed in since this server started.
    std::optional<std::string> deviceOf(int id) const;

    void markSignedIn(int id);
    /// Whether the account has signed in since this was last asked. A reconnect does not sign in.
    bool takeNewSignIn(int id) { return newSignIns_.erase(id) > 0; }
    /// Gives a guest a name and a password.
    void bind(int id, std::string_view name, std::string_view digest);
    /// Gives the account a new password's hash, and signs it out.
    void changePasswordHash(int id, std::string_view hash);

    int passwordRounds() const { return passwordRounds_; }

    /// The character last played comes first.
    std::vector<CharacterEntry> charactersOf(int id);
    std::optional<CharacterEntry> characterOn(int id, int serverNumber);
    bool isNameTaken(int serverNumber, std::string_view charName);
    int addCharacter(int id, int serverNumber, std::string_view charName);
    void recordLogin(int id, int charId, int time);

    /// What it holds beside the saves.
    struct Memory {
        std::map<int, std::string> devices;
        std::set<int> newSignIns;
    };
    Memory memory() const { return {devices_, newSignIns_}; }
    void setMemory(const Memory& memory) {
        devices_ = memory.devices;
        newSignIns_ = memory.newSignIns;
    }

private:
    Database& database_;
    int passwordRounds_;
    std::map<int, std::string> devices_;
    std::set<int> newSignIns_;
};

} // namespace server
