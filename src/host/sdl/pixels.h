#pragma once

#include "host/sdl/surface.h"

// The loops over single pixels. Their file is optimised in every build.
namespace host {

/// Turns an image of straight alpha into a proper one, and finds out whether it is opaque.
void premultiply(Image& image);

/// At half the size each way; one held without its margins gives one held without them.
Image halved(const Image& image);
/// The same picture held without its fully transparent margins, when it has any: drawn, it gives the same pixels.
Image withoutMargins(Image image);
Image greyed(const Image& image);
/// Finds the image's `opaqueCore`: the longest run of opaque pixels along its middle row, stretched up and down as
/// far as every pixel of it stays opaque.
void findOpaqueCore(Image& image);

/// The 32-bit form of an image held as coverage: the same pixels that drawing the coverage gives.
Image expanded(const Image& image);

/// Adds a glyph's coverage, `width` bytes a row, to an image held as coverage. What falls outside is left out.
void stampCoverage(Image& image, const std::vector<uint8_t>& coverage, int width, int left, int top);

/// Software drawing into 32-bit 0xXXRRGGBB memory, with bilinear filtering.
class MemorySurface : public Surface {
public:
    /// `stride` is the distance between rows in pixels.
    MemorySurface(uint32_t* pixels, int width, int height, int stride);

    /// Makes a box opaque black.
    void clear(PixelBox box);
    void draw(Image& image, Rect source, const Affine& toSurface, Paint paint, PixelBox clip) override;

private:
    uint32_t* row(int y) const { return pixels_ + static_cast<ptrdiff_t>(y) * stride_; }
    /// A stretch of a coverage row as white pixels, in the row of samples.
    const uint32_t* widened(const uint8_t* coverage, int count);

    uint32_t* pixels_;
    PixelBox bounds_;
    int stride_;
    std::vector<uint32_t> samples_;
};

} // namespace host
