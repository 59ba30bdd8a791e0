#include "base/owner_only.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

namespace {

namespace fs = std::filesystem;

constexpr auto othersBits = fs::perms::group_all | fs::perms::others_all;
constexpr auto ownerFile = fs::perms::owner_read | fs::perms::owner_write;

/// `instead` is what else the player may do.
void shutToOthers(const fs::path& path, fs::perms ownerOnly, std::string_view instead = "choose another folder") {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!error && (status.permissions() & othersBits) == fs::perms::none)
        return;
    if (!error)
        fs::permissions(path, ownerOnly, fs::perm_options::replace, error);
    if (error)
        // Only its owner may change its bits: chmod alone cannot mend another user's file.
        throw std::runtime_error(fmt::format("cannot make {} readable by its owner alone ({}): make it your own, "
                                             "then chmod {:o} it, or {}",
                                             path.string(), error.message(), static_cast<int>(ownerOnly), instead));
}

} // namespace

void keepToOwner(const std::string& folder, std::initializer_list<std::string_view> names) {
    std::error_code error;
    fs::create_directories(folder, error);
    shutToOthers(folder, fs::perms::owner_all);
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(error) &&
            std::ranges::any_of(names, [&](auto begun) { return name.starts_with(begun); }))
            shutToOthers(entry.path(), ownerFile);
    }
}

void keepFileToOwner(const std::string& file) {
    // A device such as /dev/null is the system's, and is left as it is.
    std::error_code error;
    if (fs::is_regular_file(file, error))
        shutToOthers(file, ownerFile, "choose another file");
}
