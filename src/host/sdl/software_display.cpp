/*
 * Draws frames in memory and shows them through the window's SDL surface. A MemorySurface paints
 * the changed boxes, either straight into that surface or into a draft that is copied over box by
 * box. One call at the end sends the painted boxes to the screen.
 */
#include "host/sdl/display.h"
#include "host/sdl/pixels.h"

#include <SDL.h>

namespace host {

namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

class SoftwareDisplay : public Display {
public:
    explicit SoftwareDisplay(WindowHandle window) : window_(std::move(window)) {}

    SDL_Window* window() const override { return window_.get(); }

    PixelBox bounds() const override {
        const SDL_Surface* screen = SDL_GetWindowSurface(window());
        return screen ? PixelBox{0, 0, screen->w, screen->h} : PixelBox{};
    }

    void show(const DrawList& frame, std::span<const PixelBox> changes) override {
        // Asked for anew in each call, since SDL replaces the surface when the window changes
        // size.
        SDL_Surface* screen = SDL_GetWindowSurface(window());
        if (!screen)
            return;
        const Uint32 format = screen->format->format;
        // Both formats hold a pixel as 0xXXRRGGBB, the form MemorySurface writes.
        const bool direct = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
        const SdlSurface draft(
            direct ? nullptr : SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 0, SDL_PIXELFORMAT_RGB888),
            SDL_FreeSurface);
        SDL_Surface* target = direct ? screen : draft.get();
        if (!target)
            return;

        // SDL gives the pitch in bytes: 2560 at 4 bytes a pixel makes a stride of 640.
        MemorySurface surface(static_cast<uint32_t*>(target->pixels), target->w, target->h,
                              target->pitch / target->format->BytesPerPixel);
        std::vector<SDL_Rect> painted;
        for (const PixelBox box : changes) {
            if (!frame.covers(box))
                surface.clear(box);
            frame.paint(surface, box);
            SDL_Rect rect{box.left, box.top, box.right - box.left, box.bottom - box.top};
            painted.push_back(rect);
            // The blit writes the clipped area back into `rect`, so `painted` keeps its own copy.
            if (draft)
                SDL_BlitSurface(draft.get(), &painted.back(), screen, &rect);
        }
        SDL_UpdateWindowSurfaceRects(window(), painted.data(), static_cast<int>(painted.size()));
    }

private:
    WindowHandle window_;
};

} // namespace

std::unique_ptr<Display> makeSoftwareDisplay(WindowHandle window) {
    // X11 shows plain memory quicker and in far less space than through GL; other systems need GL for it.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL reads the hint when it first creates the surface, so this request has to come after it.
    if (!window || !SDL_GetWindowSurface(window.get()))
        return nullptr;
    return std::make_unique<SoftwareDisplay>(std::move(window));
}

} // namespace host
