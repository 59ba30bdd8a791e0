/*
 * Draws frames through an SDL renderer, as textured pairs of triangles. To show a frame, the
 * display clears the output and hands itself to the draw list as the surface, which calls back
 * once for each item that meets the output's bounds. An image's texture is made when it is first
 * drawn and then kept in the image itself, so images and renderer are tied together: the images
 * have to go first.
 */
#include "host/sdl/display.h"
#include "host/sdl/pixels.h"

#include <SDL.h>
#include <array>
#include <cmath>

namespace host {

namespace {

/// Premultiplied "over". It also serves for additive drawing, where the vertices' alpha is 0.
SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The blend adds the source colour unscaled, so opacity has to be multiplied into the channels
// here: a channel of 200 at opacity 128 becomes 100. Additive paint dims the same way, though its
// alpha is 0.
SDL_Color vertexColour(Paint paint) {
    const auto channel = [&](int shift) {
        return static_cast<Uint8>((paint.tint >> shift & 0xFF) * paint.opacity / 255);
    };
    return {channel(16), channel(8), channel(0), paint.blend == Blend::Additive ? Uint8{0} : paint.opacity};
}

/// The texture coordinates of a stretch of pixels along one axis. A magnified part of an image is drawn from the
/// centres of its end pixels, or its neighbours would bleed into it.
std::array<float, 2> textureRange(double start, double length, int size, double scale) {
    constexpr double bleedingScale = 1.01;
    // A 10 pixel part from 20 in an image of 100, drawn at twice its size, runs from 0.205 to
    // 0.295 instead of 0.2 to 0.3. A part narrower than a pixel is inset by half its length, so
    // that its ends meet but never cross. A whole image has no neighbours and needs no inset.
    const double inset = length < size && scale > bleedingScale ? std::min(0.5, length / 2) : 0;
    return {static_cast<float>(std::clamp((start + inset) / size, 0.0, 1.0)),
            static_cast<float>(std::clamp((start + length - inset) / size, 0.0, 1.0))};
}

/// The part of `source`, in the whole picture's pixels, that a picture held without its margins has pixels for, in
/// those pixels. What is cut off is transparent; where the pixels held reach the picture's edge, nothing is cut.
Rect heldPart(const Image& image, Rect source) {
    // With 50 columns held from column 10 of a picture 100 wide, a source from 0 to 100 becomes 0
    // to 50. A source wholly inside a cut margin comes out with a width or height of zero or less,
    // which the caller must test for.
    const double left = image.left();
    const double top = image.top();
    const double right = left + image.width();
    const double bottom = top + image.height();
    double fromX = source.x;
    double fromY = source.y;
    double toX = source.x + source.width;
    double toY = source.y + source.height;
    if (image.left() > 0)
        fromX = std::max(fromX, left);
    if (image.top() > 0)
        fromY = std::max(fromY, top);
    if (right < image.wholeWidth())
        toX = std::min(toX, right);
    if (bottom < image.wholeHeight())
        toY = std::min(toY, bottom);
    return {fromX - left, fromY - top, toX - fromX, toY - fromY};
}

class GpuDisplay : public Display, private Surface {
public:
    GpuDisplay(WindowHandle window, SDL_Renderer* renderer) : window_(std::move(window)), renderer_(renderer) {}
    GpuDisplay(const GpuDisplay&) = delete;
    GpuDisplay& operator=(const GpuDisplay&) = delete;
    // The body runs before the members are destroyed, so the renderer goes while its window still
    // exists.
    ~GpuDisplay() override { SDL_DestroyRenderer(renderer_); }

    SDL_Window* window() const override { return window_.get(); }

    PixelBox bounds() const override {
        PixelBox box;
        SDL_GetRendererOutputSize(renderer_, &box.right, &box.bottom);
        return box;
    }

    void show(const DrawList& frame, std::span<const PixelBox>) override {
        // A shown buffer does not keep its pixels, so all of it is drawn again.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer_);
        frame.paint(*this, bounds());
        SDL_RenderPresent(renderer_);
    }

private:
    // Called back by the draw list in the order of its items, so later ones land on top.
    void draw(Image& image, Rect wholeSource, const Affine& toWholeSurface, Paint paint, PixelBox clip) override {
        SDL_Texture* texture = textureOf(image, paint.grey);
        const Rect source = heldPart(image, wholeSource);
        if (!texture || clip.empty() || !(source.width > 0 && source.height > 0))
            return;
        // The source now counts from the first pixel held, so the margin is added back before the
        // placement: held column 0 lands where column 10 of the whole picture would if 10 were
        // cut.
        const Affine toSurface =
            toWholeSurface * Affine{.tx = static_cast<double>(image.left()), .ty = static_cast<double>(image.top())};
        const SDL_Rect clipRect{clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top};
        SDL_RenderSetClipRect(renderer_, &clipRect);

        // The length of the transformed axis gives the scale of a turned image as well.
        const auto u = textureRange(source.x, source.width, image.width(), std::hypot(toSurface.a, toSurface.b));
        const auto v = textureRange(source.y, source.height, image.height(), std::hypot(toSurface.c, toSurface.d));
        const auto corner = [&](int right, int down) {
            const Point at = toSurface.apply({source.x + right * source.width, source.y + down * source.height});
            return SDL_Vertex{
                {static_cast<float>(at.x), static_cast<float>(at.y)}, vertexColour(paint), {u[right], v[down]}};
        };
        const std::array corners{corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
        // The two triangles share the edge from the top right corner to the bottom left.
        constexpr std::array triangles{0, 1, 2, 2, 1, 3};
        SDL_RenderGeometry(renderer_, texture, corners.data(), corners.size(), triangles.data(), triangles.size());
    }

    // The grey and the plain texture are kept side by side, so switching between them uploads
    // nothing again. A failed upload leaves the handle null and is tried again at the next draw.
    SDL_Texture* textureOf(Image& image, bool grey) {
        std::shared_ptr<void>& texture = grey ? image.greyTexture : image.texture;
        if (!texture)
            texture = grey ? upload(greyed(image)) : image.holdsCoverage() ? upload(expanded(image)) : upload(image);
        return static_cast<SDL_Texture*>(texture.get());
    }

    std::shared_ptr<SDL_Texture> upload(const Image& image) {
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                 image.width(), image.height());
        if (!texture)
            return nullptr;
        // The pitch is the bare width in 32-bit pixels, so the image's rows must follow one
        // another without padding.
        SDL_UpdateTexture(texture, nullptr, image.row(0), image.width() * static_cast<int>(sizeof(uint32_t)));
        SDL_SetTextureBlendMode(texture, premultipliedBlend());
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return {texture, SDL_DestroyTexture};
    }

    WindowHandle window_;
    SDL_Renderer* renderer_;
};

} // namespace

// Takes the window over even when it fails: the window is then destroyed, and another kind of
// display needs a new one.
std::unique_ptr<Display> makeGpuDisplay(WindowHandle window) {
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer)
        return nullptr;
    auto display = std::make_unique<GpuDisplay>(std::move(window), renderer);
    // Fails where the renderer does not support the custom blend, which the textures depend on.
    // The display already owns the renderer, so returning null frees both.
    if (SDL_SetRenderDrawBlendMode(renderer, premultipliedBlend()) != 0)
        return nullptr;
    return display;
}

} // namespace host
