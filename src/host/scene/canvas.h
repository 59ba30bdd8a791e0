#pragma once

#include "host/bridge/types.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// Maps a node's own points to the design canvas: (x, y) -> (a x + c y + tx, b x + d y + ty). Both have y upwards.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// First `inner`, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    constexpr bool operator==(const Affine&) const = default;
};

enum class Blend { Normal, Additive };

/// How a picture, a text or a filled box is coloured. Pictures are multiplied by the tint; the others take it.
struct Paint {
    Rgb tint = 0xFFFFFF;
    uint8_t opacity = 255;
    bool grey = false;
    Blend blend = Blend::Normal;

    constexpr bool operator==(const Paint&) const = default;
};

/// An HTML page, laid out for one width.
class Page {
public:
    virtual ~Page() = default;

    /// The height in points; 0 while the page is still being fetched.
    virtual double height() const = 0;
    /// Goes on fetching. True when what the page shows has changed.
    virtual bool poll() = 0;
    /// The target of the link under a point measured from the page's top left, y downwards; "" for none.
    virtual std::string linkAt(Point point) = 0;
    /// The words on the page.
    virtual std::string plainText() const = 0;
};

/// What the scene draws on, back to front. Boxes are in the node's own points; a mirroring transform flips.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// Stretches `source` (pixels from the picture's top left) over `box`. A missing picture draws a marked box.
    virtual void drawPicture(const std::string& path, Rect source, Rect box, const Affine& transform, Paint paint) = 0;
    /// One line of valid UTF-8, starting at the left of `box` and centred in its height.
    virtual void drawText(const std::string& line, double fontSize, Rect box, const Affine& transform, Paint paint) = 0;
    virtual void fill(Rect box, const Affine& transform, Paint paint) = 0;
    /// The part of a page that starts `scroll` points below its top.
    virtual void drawPage(Page& page, double scroll, Rect box, const Affine& transform) = 0;
    /// Confines later drawing to a rectangle of the design canvas.
    virtual void setClip(Rect clip) = 0;
};

/// What the scene must know of pictures, fonts and pages without drawing them. A pixel of a picture is one point.
class Media {
public:
    virtual ~Media() = default;

    /// Nothing when the picture is missing or corrupt.
    virtual std::optional<Size> pictureSize(const std::string& path) = 0;
    /// Decodes a picture now, so that its first drawing need not.
    virtual void preloadPicture(const std::string& /*path*/) {}
    /// Starts decoding a picture that is soon to be drawn, elsewhere than on this thread where it can.
    virtual void preparePicture(const std::string& /*path*/) {}
    /// Decodes a picture that a later frame is to draw, behind those soon to be drawn, with no frame waiting for it.
    virtual void preparePictureAhead(const std::string& /*path*/) {}
    /// Reads the sizes of pictures that later frames are to show, elsewhere than on this thread where it can, so that
    /// the frame that names one need not.
    virtual void preparePictureSizes(const std::vector<std::string>& /*paths*/) {}
    /// How far a character moves the pen. A line's width is the sum of its characters' advances.
    virtual double advance(char32_t character, double fontSize) = 0;
    /// Opens an http(s) address or a path in the pages folder.
    virtual std::unique_ptr<Page> openPage(const std::string& address, double width) = 0;
};

} // namespace host
