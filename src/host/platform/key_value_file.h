#pragma once

#include <map>
#include <optional>
#include <string>

namespace host {

/// Texts by key in one owner-only JSON file. Each change replaces the file atomically, so a crash leaves the old
/// content or the new. A damaged file is set aside under another name.
class KeyValueFile {
public:
    /// With an empty file name the values live in memory only.
    explicit KeyValueFile(std::string file);

    std::optional<std::string> find(const std::string& key) const;
    void set(const std::string& key, const std::string& value);
    void erase(const std::string& key);

    /// The name under which the damaged file was set aside when this opened it, or "".
    const std::string& setAsideAs() const { return setAsideAs_; }

private:
    bool load();
    void setAside();
    void save() const;

    std::string file_;
    std::string setAsideAs_;
    std::map<std::string, std::string> values_;
};

} // namespace host
