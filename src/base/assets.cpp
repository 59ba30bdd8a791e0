/*
 * Finds the assets folder, builds file names inside it and reads files whole. The folder is kept
 * in one static string, worked out on first use and replaced by `setAssetsFolder`.
 */
#include "base/assets.h"

#include "base/text.h"

#include <filesystem>
#include <fstream>

namespace {

std::string defaultFolder() {
    std::error_code error;
    // The error code keeps a failed lookup from throwing.
    const auto home = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    return std::filesystem::is_directory(home / "assets", error) ? home / "assets" : home.parent_path() / "assets";
}

std::string& folderInUse() {
    static std::string folder = defaultFolder();
    return folder;
}

} // namespace

const std::string& assetsFolder() {
    return folderInUse();
}

void setAssetsFolder(std::string folder) {
    folderInUse() = std::move(folder);
}

std::optional<std::string> assetFile(std::string_view section, std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos)
        return std::nullopt;
    // Refuses ".." as a whole step only: "a/../b" fails, "a..b" passes.
    for (const std::string_view step : splitText(path, '/'))
        if (step == "..")
            return std::nullopt;
    return assetsFolder() + '/' + std::string(section) + '/' + std::string(path);
}

std::optional<std::string> readFile(const std::string& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // A read shorter than the measured size gives nothing, not a partial text.
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}
