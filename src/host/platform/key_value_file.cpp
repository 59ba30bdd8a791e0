/*
 * Keeps the texts in a map and writes the whole map out after each change. The constructor loads
 * an existing file and moves one that does not parse out of the way, so that a later save cannot
 * overwrite it. An empty file_ turns saving off.
 */
#include "host/platform/key_value_file.h"

#include "base/assets.h"
#include "base/log.h"

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace host {

namespace {

namespace fs = std::filesystem;

bool replaceFile(const std::string& file, const std::string& content) {
    std::error_code error;
    fs::create_directories(fs::path(file).parent_path(), error);

    // The draft lies beside the file because rename() replaces a file atomically only within one
    // file system.
    std::string draft = file + ".XXXXXX";
    const int descriptor = mkstemp(draft.data()); // Owner-only from the start.
    if (descriptor < 0)
        return false;
    // Synced before the rename, or a power cut could leave the new name on content that never
    // reached the disk.
    const bool written =
        write(descriptor, content.data(), content.size()) == std::ssize(content) && fdatasync(descriptor) == 0;
    close(descriptor);
    if (written && rename(draft.c_str(), file.c_str()) == 0)
        return true;
    unlink(draft.c_str());
    return false;
}

} // namespace

KeyValueFile::KeyValueFile(std::string file) : file_(std::move(file)) {
    std::error_code error;
    if (fs::exists(file_, error) && !load())
        setAside();
}

std::optional<std::string> KeyValueFile::find(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void KeyValueFile::set(const std::string& key, const std::string& value) {
    // An absent key gives an empty optional, which equals no text, so a first "" is still stored.
    if (find(key) == value)
        return;
    values_[key] = value;
    save();
}

void KeyValueFile::erase(const std::string& key) {
    if (values_.erase(key) > 0)
        save();
}

bool KeyValueFile::load() {
    try {
        // An unreadable file counts as "", which is not valid JSON, so it ends in the catch too.
        values_ = nlohmann::json::parse(readFile(file_).value_or("")).get<decltype(values_)>();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

void KeyValueFile::setAside() {
    std::error_code error;
    std::string place = file_ + ".damaged";
    for (int copy = 2; fs::exists(place, error); ++copy)
        place = fmt::format("{}.damaged-{}", file_, copy);

    fs::rename(file_, place, error);
    if (!error) {
        logWarning("{} is damaged and has been set aside as {}", file_, place);
        setAsideAs_ = place;
        return;
    }
    logWarning("{} is damaged and cannot be set aside; nothing will be saved to it", file_);
    setAsideAs_ = file_;
    file_.clear();
}

void KeyValueFile::save() const {
    if (file_.empty())
        return;
    // Bytes that are not valid UTF-8 are replaced, as dump() would otherwise throw on them.
    const std::string content = nlohmann::json(values_).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!replaceFile(file_, content + '\n'))
        logError("cannot write {}", file_);
}

} // namespace host
