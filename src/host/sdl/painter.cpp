/*
 * Turns the drawing calls of one frame, given in design points with y upwards, into images placed
 * on a surface whose rows run downwards. Pictures, text lines and plain boxes are first tested
 * against the current clip, then share one path: a matrix from image pixels to the box, the node's
 * transform, the letterbox, and last the choice of a halved image. Pages draw by calling back into
 * the same painter under a narrower clip.
 */
#include "host/sdl/painter.h"

#include "host/sdl/pixels.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

constexpr Rect designRect{0, 0, designSize.width, designSize.height};
/// Below this scale bilinear filtering skips pixels, so a halved image is drawn instead.
constexpr double halvingScale = 0.5;
constexpr double largestGlyphPixels = 256;
/// Text in a zooming node is rasterised at multiples of this zoom only, and stretched in between.
constexpr double textZoomStep = 0.25;
constexpr Rgb missingColour = 0xFF00FF;
constexpr double missingBorder = 2;

// Measures how long each axis becomes, so turning or flipping a node does not change the result.
double largerScale(const Affine& m) {
    return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

/// Puts an image of natural size onto whole pixels, where it is sharp and quick to draw.
Affine snapped(Affine m) {
    const auto isOne = [](double scale) { return std::abs(std::abs(scale) - 1) < 1e-6; };
    if (m.b != 0 || m.c != 0 || !isOne(m.a) || !isOne(m.d))
        return m;
    const PixelBox origin = coveredPixels({}, m);
    return {std::round(m.a), 0, 0, std::round(m.d), static_cast<double>(origin.left), static_cast<double>(origin.top)};
}

Rect wholeOf(const Image& image) {
    return {0, 0, static_cast<double>(image.width()), static_cast<double>(image.height())};
}

} // namespace

// At a scale of 0.2 the loop halves twice, to 0.4 and then 0.8, and draws the quarter-size image
// at 0.8. Each half stays with its image, so later draws reuse it. Halving the source while
// doubling the matrix keeps the place on the surface unchanged.
void drawImageOn(Surface& surface, Image& image, Rect source, Affine toSurface, Paint paint, PixelBox clip) {
    Image* level = &image;
    while (largerScale(toSurface) < halvingScale && level->wholeWidth() > 1 && level->wholeHeight() > 1) {
        if (!level->half)
            level->half = std::make_unique<Image>(halved(*level));
        level = level->half.get();
        source = {source.x / 2, source.y / 2, source.width / 2, source.height / 2};
        toSurface = toSurface * Affine{.a = 2, .d = 2};
    }
    surface.draw(*level, source, snapped(toSurface), paint, clip);
}

// The lower bound on the scale keeps toDesign() from dividing by zero on a surface without area.
// Since y is flipped, `ty` is the canvas's bottom edge.
Letterbox::Letterbox(Size surface)
    : scale(std::max(std::min(surface.width / designSize.width, surface.height / designSize.height), 1e-3)),
      toSurface{.a = scale,
                .d = -scale,
                .tx = std::floor((surface.width - designSize.width * scale) / 2),
                .ty = std::floor((surface.height - designSize.height * scale) / 2) + designSize.height * scale} {}

Point Letterbox::toDesign(Point place) const {
    return {(place.x - toSurface.tx) / scale, (toSurface.ty - place.y) / scale};
}

// The header must declare letterbox_, wholeCanvas_ and clip_ in this order, as each is initialised
// from the one before.
Painter::Painter(AssetMedia& media, Surface& surface, Size surfaceSize)
    : media_(media), surface_(surface), letterbox_(surfaceSize),
      wholeCanvas_(coveredPixels(designRect, letterbox_.toSurface)), clip_(wholeCanvas_) {
    media_.pictures.startFrame();
    media_.typeface.startFrame();
}

void Painter::drawPicture(const std::string& path, Rect source, Rect box, const Affine& transform, Paint paint) {
    if (!isVisible(box, transform, paint))
        return;
    Image& image = media_.pictures.image(path);
    if (image.empty())
        drawMissingMark(box, transform, paint);
    else if (!source.empty())
        drawImage(image, source, box, transform, paint);
}

void Painter::drawText(const std::string& line, double fontSize, Rect box, const Affine& transform, Paint paint) {
    // The width is estimated before anything is rasterised, allowing one font size for each byte
    // of the line.
    const Rect reach{box.x, box.centre().y - fontSize, fontSize * static_cast<double>(line.size()), 2 * fontSize};
    if (!isVisible(reach, transform, paint))
        return;
    // A scale of 1.1 rounds to a zoom of 1, and 0.05 is raised to 0.25, so a slowly zooming node
    // reuses line images.
    const double zoom = std::max(std::round(largerScale(transform) / textZoomStep), 1.0) * textZoomStep;
    const double pixelSize = std::min(fontSize * zoom * letterbox_.scale, largestGlyphPixels);
    // Written as a negation so that a NaN size returns too.
    if (!(pixelSize >= 1))
        return;

    Image& image = media_.typeface.lineImage(line, pixelSize);
    const double pointsPerPixel = fontSize / pixelSize;
    const Size size{image.width() * pointsPerPixel, image.height() * pointsPerPixel};
    drawImage(image, wholeOf(image),
              {box.x - Typeface::margin * fontSize, box.centre().y - size.height / 2, size.width, size.height},
              transform, paint);
}

void Painter::fill(Rect box, const Affine& transform, Paint paint) {
    if (isVisible(box, transform, paint))
        drawImage(media_.pictures.whitePixel(), {0, 0, 1, 1}, box, transform, paint);
}

void Painter::drawPage(Page& page, double scroll, Rect box, const Affine& transform) {
    auto* html = dynamic_cast<HtmlPage*>(&page);
    if (!html || !isVisible(box, transform, {}))
        return;
    const PixelBox outerClip = clip_;
    clip_ = clip_.cutTo(coveredPixels(box, letterbox_.toSurface * transform));
    // The page's origin is the box's top edge raised by the scroll: with y 100, height 200 and
    // scroll 50 it lies at 350, and what is 50 below it meets the edge at 300.
    html->draw(*this, transform * Affine{.tx = box.x, .ty = box.y + box.height + scroll}, scroll, box.height);
    clip_ = outerClip;
}

void Painter::setClip(Rect clip) {
    clip_ = clip.empty() ? PixelBox{} : coveredPixels(clip, letterbox_.toSurface).cutTo(wholeCanvas_);
}

// Callers ask this before fetching an image, so a picture outside the clip is neither waited for
// nor decoded here.
bool Painter::isVisible(Rect box, const Affine& transform, Paint paint) const {
    return paint.opacity > 0 && !box.empty() &&
           !coveredPixels(box, letterbox_.toSurface * transform).cutTo(clip_).empty();
}

void Painter::drawImage(Image& image, Rect source, Rect box, const Affine& transform, Paint paint) {
    const double across = box.width / source.width;
    const double down = box.height / source.height;
    // Image row `source.y` lands on the box's top edge. The source's sides must not be zero.
    const Affine imageToBox{across, 0, 0, -down, box.x - source.x * across, box.y + box.height + source.y * down};

    drawImageOn(surface_, image, source, letterbox_.toSurface * transform * imageToBox, paint, clip_);
}

void Painter::drawMissingMark(Rect box, const Affine& transform, Paint paint) {
    fill(box, transform, {.tint = missingColour, .opacity = paint.opacity});
    fill({box.x + missingBorder, box.y + missingBorder, box.width - 2 * missingBorder, box.height - 2 * missingBorder},
         transform, {.tint = 0, .opacity = static_cast<uint8_t>(paint.opacity / 2)});
    const double markSize = std::min(box.width, box.height) / 2;
    drawText("?", markSize, {box.centre().x - markSize / 4, box.y, markSize, box.height}, transform,
             {.opacity = paint.opacity});
}

} // namespace host
