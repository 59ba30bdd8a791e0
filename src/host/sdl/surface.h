#pragma once

#include "host/scene/canvas.h"
#include "host/sdl/image.h"

namespace host {

/// Whole pixels from `left` and `top` up to, but without, `right` and `bottom`.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    PixelBox cutTo(PixelBox other) const;
    /// The smallest box that holds both.
    PixelBox joinedWith(PixelBox other) const;
    Size size() const { return {static_cast<double>(right - left), static_cast<double>(bottom - top)}; }
    bool operator==(const PixelBox&) const = default;
};

/// The pixels whose centres lie within the bounds of a transformed rectangle.
PixelBox coveredPixels(Rect area, const Affine& toPixels);

/// Where drawing ends up: memory or the GPU. Everything here is in pixels from the top left.
class Surface {
public:
    virtual ~Surface() = default;

    /// Draws the part `source` of an image inside `clip`; `toSurface` maps the image's pixels to the surface's.
    virtual void draw(Image& image, Rect source, const Affine& toSurface, Paint paint, PixelBox clip) = 0;
};

} // namespace host
