#pragma once

#include "host/bridge/types.h"
#include "host/sdl/frame_cache.h"
#include "host/sdl/image.h"

#include <optional>
#include <set>

namespace host {

/// The picture files of the art folder.
class Pictures {
public:
    Pictures();

    /// From the file's header alone; nothing when the picture is missing or corrupt.
    std::optional<Size> size(const std::string& path);
    /// Empty when the picture is missing or corrupt. The reference lasts for the frame.
    Image& image(const std::string& path);
    /// What plain boxes are drawn from.
    Image& whitePixel() { return whitePixel_; }

    void startFrame() { images_.startFrame(); }
    /// Drops every image, and so every texture.
    void dropImages();
    const std::set<std::string>& missing() const { return missing_; }

private:
    void reportMissing(const std::string& path);

    std::unordered_map<std::string, std::optional<Size>> sizes_;
    FrameCache<std::string, Image> images_;
    Image whitePixel_;
    std::set<std::string> missing_;
};

} // namespace host
