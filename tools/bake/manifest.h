#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A fault in a manifest or template. Each level that it passes through adds its file and line.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Arguments = std::map<std::string, std::string>;

/// One template (or sound recipe) with its arguments.
struct Layer {
    std::string name;
    Arguments arguments;
};

/// One file to bake: a manifest line, or one member of the family that the line describes.
struct Entry {
    std::string path;
    std::string origin; ///< "file:line"
    int width = 0;
    int height = 0;
    int index = 0; ///< place in the path's last list
    int count = 1; ///< length of that list
    std::vector<Layer> layers;
};

/// The entries of some manifests, and a message for each line that was refused.
struct Manifest {
    std::vector<Entry> entries;
    std::vector<std::string> errors;
};

/// Splits at spaces that lie outside quotes and braces.
std::vector<std::string> splitWords(std::string_view line);

/// Splits at every separator, keeping empty pieces.
std::vector<std::string> split(std::string_view text, char separator);

/// Reads `key=value`, `key="a value"` or a bare `"caption"`.
std::pair<std::string, std::string> parseArgument(const std::string& word);

/// Parses manifest texts, keyed by file name. A path may be given only once among them all.
Manifest parseManifests(const std::map<std::string, std::string>& files);

/// The contents of a file.
std::string readFile(const std::filesystem::path& file);

/// The contents of every file with this extension under a folder, keyed by relative path.
std::map<std::string, std::string> readFiles(const std::filesystem::path& folder, std::string_view extension);

} // namespace bake
