#pragma once

#include "host/sdl/surface.h"

namespace host {

/// A frame as a list of placed images. Comparing it with the frame before shows which pixels need painting, so no node
/// has to report that. The images must live until the next frame's list has been compared with it.
class DrawList : public Surface {
public:
    void draw(Image& image, Rect source, const Affine& toSurface, Paint paint, PixelBox clip) override;

    /// Boxes that hold every pixel in which this frame differs from an earlier one. They do not overlap.
    std::vector<PixelBox> changesSince(const DrawList& earlier) const;
    /// Draws the frame's part inside `area`.
    void paint(Surface& surface, PixelBox area) const;
    /// Whether opaque images hide every pixel of `area`, so that whatever lay there before never shows through.
    bool covers(PixelBox area) const;

private:
    struct Item {
        Image* image;
        Rect source;
        Affine toSurface;
        Paint paint;
        /// The pixels that it may touch. It is drawn clipped to these, so that its samples fall as in a whole frame.
        PixelBox box;
        /// Those in which it has any pixel: less the clear margins that its picture is held without.
        PixelBox inked;
        /// Those of them that it paints over with an opaque colour: all, some or none.
        PixelBox hidden;

        bool operator==(const Item&) const = default;
    };

    std::vector<Item> items_;
};

} // namespace host
