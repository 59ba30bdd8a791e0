#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace host {

/// Held pixels from `left` and `top` up to, but without, `right` and `bottom`.
struct HeldBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const HeldBox&) const = default;
};

/// Pixels as 0xAARRGGBB with premultiplied alpha, row by row from the top; or, in the coverage form, a byte a pixel
/// that stands for the white pixel of that alpha, as a text line is held. The blitter draws both alike.
class Image {
public:
    /// Tells the constructor to hold coverage.
    struct Coverage {};

    Image() = default;
    /// Transparent at first.
    Image(int width, int height)
        : width_(width), height_(height), wholeWidth_(width), wholeHeight_(height),
          pixels_(static_cast<size_t>(width) * (height + 1) + sparePixels) {}
    Image(int width, int height, Coverage)
        : width_(width), height_(height), wholeWidth_(width), wholeHeight_(height),
          coverage_(static_cast<size_t>(width) * height), holdsCoverage_(true) {}

    /// The pixels held.
    int width() const { return width_; }
    int height() const { return height_; }
    /// A picture may be held without its transparent margins: these are the whole picture's size, and where the pixels
    /// held stand in it.
    int wholeWidth() const { return wholeWidth_; }
    int wholeHeight() const { return wholeHeight_; }
    int left() const { return left_; }
    int top() const { return top_; }
    bool isCut() const { return width_ != wholeWidth_ || height_ != wholeHeight_; }
    /// Makes these pixels the part of a larger picture at `left` and `top`.
    void placeIn(int wholeWidth, int wholeHeight, int left, int top) {
        wholeWidth_ = wholeWidth;
        wholeHeight_ = wholeHeight;
        left_ = left;
        top_ = top;
    }
    bool empty() const { return width_ == 0 || height_ == 0; }
    uint32_t* row(int y) { return pixels_.data() + static_cast<ptrdiff_t>(y) * width_; }
    const uint32_t* row(int y) const { return pixels_.data() + static_cast<ptrdiff_t>(y) * width_; }
    /// In the coverage form, which has no 32-bit rows.
    bool holdsCoverage() const { return holdsCoverage_; }
    uint8_t* coverageRow(int y) { return coverage_.data() + static_cast<ptrdiff_t>(y) * width_; }
    const uint8_t* coverageRow(int y) const { return coverage_.data() + static_cast<ptrdiff_t>(y) * width_; }
    size_t byteSize() const { return sizeof(Image) + pixels_.size() * sizeof(uint32_t) + coverage_.size(); }

    /// Whether no pixel lets anything through.
    bool opaque = false;
    /// Pixels held that let nothing through, where the picture as a whole does: a box round its middle row, so that
    /// what a panel covers need not be painted when it changes. Empty when none was looked for or found.
    HeldBox opaqueCore;

    // Derived forms, made when first drawn and dropped with the image.
    std::unique_ptr<Image> half;
    std::shared_ptr<void> texture;
    std::shared_ptr<void> greyTexture;

private:
    /// With a spare row, these let the blitter read a pixel's neighbours, or four at once, without a bounds check.
    static constexpr size_t sparePixels = 4;

    int width_ = 0;
    int height_ = 0;
    int wholeWidth_ = 0;
    int wholeHeight_ = 0;
    int left_ = 0;
    int top_ = 0;
    std::vector<uint32_t> pixels_;
    std::vector<uint8_t> coverage_;
    bool holdsCoverage_ = false;
};

} // namespace host
