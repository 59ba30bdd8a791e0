#include "host/sdl/display.h"
#include "host/sdl/pixels.h"

#include <SDL.h>

namespace host {

namespace {

class SoftwareDisplay : public Display {
public:
    explicit SoftwareDisplay(WindowHandle window) : window_(std::move(window)) {}

    SDL_Window* window() const override { return window_.get(); }

    void showFrame(const Drawing& drawing) override {
        SDL_Surface* screen = SDL_GetWindowSurface(window());
        if (!screen || screen->w <= 0 || screen->h <= 0)
            return;
        const Uint32 format = screen->format->format;
        if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
            drawOn(*screen, drawing);
        } else if (auto* draft = SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 0, SDL_PIXELFORMAT_RGB888)) {
            drawOn(*draft, drawing);
            SDL_BlitSurface(draft, nullptr, screen, nullptr);
            SDL_FreeSurface(draft);
        }
        SDL_UpdateWindowSurface(window());
    }

private:
    static void drawOn(SDL_Surface& target, const Drawing& drawing) {
        MemorySurface surface(static_cast<uint32_t*>(target.pixels), target.w, target.h,
                              target.pitch / target.format->BytesPerPixel);
        surface.clear();
        drawing(surface, {static_cast<double>(target.w), static_cast<double>(target.h)});
    }

    WindowHandle window_;
};

} // namespace

std::unique_ptr<Display> makeSoftwareDisplay(WindowHandle window) {
    // X11 shows plain memory quicker and in far less space than through GL; other systems need GL for it.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!window || !SDL_GetWindowSurface(window.get()))
        return nullptr;
    return std::make_unique<SoftwareDisplay>(std::move(window));
}

} // namespace host
