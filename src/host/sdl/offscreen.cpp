/*
 * Draws into an image in memory instead of a window, and lets the result be read, sampled or
 * saved. A caller either begins a frame and draws on the returned canvas, or has the whole scene
 * drawn in one call. Both write to the same pixels, so each frame replaces the last.
 */
#include "host/sdl/offscreen.h"

#include "base/numbers.h"
#include "host/scene/driver.h"
#include "host/sdl/draw_list.h"
#include "host/sdl/painter.h"
#include "host/sdl/pixels.h"

#include <SDL_image.h>
#include <algorithm>
#include <filesystem>

namespace host {

// The order of members matters: the surface points into the image's pixels, and the painter uses
// the media and the surface, so each is built after what it needs and destroyed before it.
struct Offscreen::Parts {
    Parts(int width, int height) : image(width, height), surface(image.row(0), width, height, width) {}

    PixelBox bounds() const { return {0, 0, image.width(), image.height()}; }
    Size size() const { return bounds().size(); }

    AssetMedia media;
    Image image;
    MemorySurface surface;
    std::optional<Painter> painter;
};

Offscreen::Offscreen(double scale)
    : parts_(std::make_unique<Parts>(ceilToInt(designSize.width * scale), ceilToInt(designSize.height * scale))) {}

Offscreen::~Offscreen() = default;

Media& Offscreen::media() {
    return parts_->media;
}

Canvas& Offscreen::beginFrame() {
    parts_->surface.clear(parts_->bounds());
    // Replaces the previous frame's painter, so a canvas returned earlier is no longer valid.
    return parts_->painter.emplace(parts_->media, parts_->surface, parts_->size());
}

void Offscreen::drawScene() {
    DrawList frame;
    Painter painter(parts_->media, frame, parts_->size());
    scene::draw(painter);
    // The scene is recorded before anything is painted, because only the full list can tell
    // whether it covers the image. If it does, clearing would be wasted work.
    if (!frame.covers(parts_->bounds()))
        parts_->surface.clear(parts_->bounds());
    frame.paint(parts_->surface, parts_->bounds());
}

std::span<const uint32_t> Offscreen::pixels() const {
    // The row after the last marks the end, which leaves out the image's spare pixels. The view
    // shows whatever is drawn next, too.
    return {parts_->image.row(0), parts_->image.row(parts_->image.height())};
}

Rgb Offscreen::colourAt(Point point) const {
    const Image& image = parts_->image;
    const Point place = Letterbox(parts_->size()).toSurface.apply(point);
    const int x = std::clamp(floorToInt(place.x), 0, image.width() - 1);
    // A point on the edge between two rows belongs to the upper one: 10.0 gives row 9, while 10.3
    // gives row 10. Clamping moves points outside to the nearest pixel.
    const int y = std::clamp(ceilToInt(place.y) - 1, 0, image.height() - 1);
    return image.row(y)[x] & 0xFFFFFF;
}

bool Offscreen::savePng(const std::string& file) const {
    std::error_code error;
    // An error here is passed over, since the save below fails if the folder is really missing.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), error);
    Image& image = parts_->image;
    // The surface borrows the image's pixels, so freeing it leaves them alone. Its format ignores
    // the top byte, and the file has no transparency.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(image.row(0), image.width(), image.height(), 0,
                                           image.width() * static_cast<int>(sizeof(uint32_t)), SDL_PIXELFORMAT_RGB888);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

std::vector<std::string> Offscreen::missingPictures() const {
    const auto& missing = parts_->media.pictures.missing();
    // A copy, which later drawing doesn't change.
    return {missing.begin(), missing.end()};
}

bool Offscreen::isDecoding() const {
    return parts_->media.pictures.isDecoding();
}

void Offscreen::decodeOnlyWhenDrawn() {
    parts_->media.pictures.decodeOnlyWhenDrawn();
}

void Offscreen::keepPicturesInReach() {
    parts_->media.pictures.keepOnly(scene::picturesInReach());
}

} // namespace host
