#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace host {

/// Pixels as 0xAARRGGBB with premultiplied alpha, row by row from the top.
class Image {
public:
    Image() = default;
    /// Transparent at first.
    Image(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<size_t>(width) * (height + 1) + sparePixels) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    uint32_t* row(int y) { return pixels_.data() + static_cast<ptrdiff_t>(y) * width_; }
    const uint32_t* row(int y) const { return pixels_.data() + static_cast<ptrdiff_t>(y) * width_; }
    size_t byteSize() const { return sizeof(Image) + pixels_.size() * sizeof(uint32_t); }

    /// Whether no pixel lets anything through.
    bool opaque = false;

    // Derived forms, made when first drawn and dropped with the image.
    std::unique_ptr<Image> half;
    std::shared_ptr<void> texture;
    std::shared_ptr<void> greyTexture;

private:
    /// With a spare row, these let the blitter read a pixel's neighbours, or four at once, without a bounds check.
    static constexpr size_t sparePixels = 4;

    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
};

} // namespace host
