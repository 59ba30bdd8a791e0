#pragma once

#include "bake/manifest.h"

namespace bake {

/// Lays baked pictures out with their names in one picture, for looking them over.
void writeContactSheet(const std::vector<Entry>& entries, const std::filesystem::path& folder,
                       const std::filesystem::path& sheet);

} // namespace bake
