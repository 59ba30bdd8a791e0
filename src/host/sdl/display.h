#pragma once

#include "host/sdl/surface.h"

struct SDL_Window;

namespace host {

/// A window and the means to draw in it.
class Display {
public:
    using Drawing = std::function<void(Surface& surface, Size pixels)>;

    virtual ~Display() = default;

    virtual SDL_Window* window() const = 0;
    /// Clears the window, has `drawing` fill it and shows the result.
    virtual void showFrame(const Drawing& drawing) = 0;
};

using WindowHandle = std::unique_ptr<SDL_Window, void (*)(SDL_Window*)>;

/// Null when the window cannot be drawn in that way. Images drawn by the GPU must be dropped before the display.
std::unique_ptr<Display> makeGpuDisplay(WindowHandle window);
std::unique_ptr<Display> makeSoftwareDisplay(WindowHandle window);

} // namespace host
