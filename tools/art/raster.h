#pragma once

#include <filesystem>
#include <string>

namespace bake {

/// Draws an SVG document into a file: a JPEG when its name ends in ".jpg", otherwise a PNG.
void rasterise(const std::string& svg, int width, int height, const std::filesystem::path& file);

} // namespace bake
