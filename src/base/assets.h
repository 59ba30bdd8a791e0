#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The folder of built assets, with tables/, art/, sounds/ and pages/ in it. Unless set, it is the folder
/// "assets" beside the executable or, as in a build tree, one level above it.
const std::string& assetsFolder();
void setAssetsFolder(std::string folder);

/// The file of a path inside one section ("art", "sounds", "pages", "tables"); nothing when the path would leave it.
std::optional<std::string> assetFile(std::string_view section, std::string_view path);

/// All bytes of a file; nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& file);
