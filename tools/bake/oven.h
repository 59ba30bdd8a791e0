#pragma once

#include "bake/manifest.h"

#include <cstdint>
#include <functional>
#include <set>

namespace bake {

/// The names of the sources (templates, colours) that went into a file.
using Dependencies = std::set<std::string>;

/// How one kind of asset is made.
struct Recipe {
    /// Writes the entry's file. Called on several threads at once.
    std::function<Dependencies(const Entry&, const std::filesystem::path&)> make;
    /// The present hash of a source.
    std::function<uint64_t(const std::string&)> hashSource;
};

/// A hash that is the same on every machine.
uint64_t hashText(std::string_view text, uint64_t hash = 0xcbf29ce484222325);

/// Writes a whole file, or throws.
void writeFile(const std::filesystem::path& file, std::string_view contents);

/// Makes, in parallel, the entries whose line or sources changed, and removes the files that have left the manifests.
/// Faults are printed and stop no other entry; returns whether there were none.
bool bakeChanged(const Manifest& manifest, const Recipe& recipe, const std::filesystem::path& folder);

} // namespace bake
