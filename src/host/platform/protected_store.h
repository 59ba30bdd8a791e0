#pragma once

#include "host/platform/key_value_file.h"

namespace host {

/// Credentials by key: in the user's keyring or, where none answers, in an owner-only file.
class ProtectedStore {
public:
    /// The file's name also tells this store's keyring items from those of other data folders.
    ProtectedStore(const std::string& fallbackFile, bool useKeyring);

    /// "" for a key never stored.
    std::string get(const std::string& key);
    void set(const std::string& key, const std::string& value);

    /// A value kept in the owner-only file even where a keyring answers, so that it stays with the data folder and
    /// never waits on a keyring; "" for a key never stored.
    std::string getFromFile(const std::string& key) const { return fallback_.find(key).value_or(""); }
    void setInFile(const std::string& key, const std::string& value) { fallback_.set(key, value); }

    /// See KeyValueFile::setAsideAs().
    const std::string& setAsideAs() const { return fallback_.setAsideAs(); }

private:
    enum class Keyring { Untried, Usable, Absent };

    bool keyringUsable();
    std::string lookUp(const std::string& key);
    bool store(const std::string& key, const std::string& value);

    std::string name_;
    KeyValueFile fallback_;
    Keyring keyring_;
    std::map<std::string, std::string> known_;
};

} // namespace host
