#pragma once

#include "host/sdl/draw_list.h"

#include <span>

struct SDL_Window;

namespace host {

/// A window and the means to draw in it.
class Display {
public:
    virtual ~Display() = default;

    virtual SDL_Window* window() const = 0;
    virtual PixelBox bounds() const = 0;
    /// Shows a frame, on black, that differs from the one on show only inside `changes`.
    virtual void show(const DrawList& frame, std::span<const PixelBox> changes) = 0;
};

using WindowHandle = std::unique_ptr<SDL_Window, void (*)(SDL_Window*)>;

/// Null when the window cannot be drawn in that way. Images drawn by the GPU must be dropped before the display.
std::unique_ptr<Display> makeGpuDisplay(WindowHandle window);
std::unique_ptr<Display> makeSoftwareDisplay(WindowHandle window);

} // namespace host
