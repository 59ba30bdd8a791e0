#pragma once

#include "host/sdl/asset_media.h"
#include "host/sdl/surface.h"

namespace host {

/// Where the design canvas lies on a surface: as large as fits, centred, with bars at the sides.
struct Letterbox {
    explicit Letterbox(Size surface);

    /// The design point at a place on the surface.
    Point toDesign(Point place) const;

    double scale;
    Affine toSurface;
};

/// Draws the part `source` of an image, in the whole picture's pixels, at any scale: from its halves when it is made
/// small, onto whole pixels at its natural size, and one held without its margins as the whole picture would be.
void drawImageOn(Surface& surface, Image& image, Rect source, Affine toSurface, Paint paint, PixelBox clip);

/// The Canvas of one frame. It turns pictures, text and pages into images placed on a surface.
class Painter : public Canvas {
public:
    Painter(AssetMedia& media, Surface& surface, Size surfaceSize);

    void drawPicture(const std::string& path, Rect source, Rect box, const Affine& transform, Paint paint) override;
    void drawText(const std::string& line, double fontSize, Rect box, const Affine& transform, Paint paint) override;
    void fill(Rect box, const Affine& transform, Paint paint) override;
    void drawPage(Page& page, double scroll, Rect box, const Affine& transform) override;
    void setClip(Rect clip) override;

private:
    bool isVisible(Rect box, const Affine& transform, Paint paint) const;
    void drawImage(Image& image, Rect source, Rect box, const Affine& transform, Paint paint);
    void drawMissingMark(Rect box, const Affine& transform, Paint paint);

    AssetMedia& media_;
    Surface& surface_;
    Letterbox letterbox_;
    PixelBox wholeCanvas_;
    PixelBox clip_;
};

} // namespace host
