#pragma once

#include "host/platform/settings.h"
#include "host/scene/canvas.h"

#include <functional>
#include <string>

namespace host {

/// What the window runs.
struct WindowClient {
    /// Called once the display is reached, before the font is looked up and the window opens, with the Media that the
    /// window will have: what is started here runs meanwhile. May be empty.
    std::function<void(Media&)> displayReached;
    /// Called once, when the window stands: open the scene with this Media and start the game.
    std::function<void(Media&)> start;
    /// One frame of the game: poll the platform, advance the scene, step the game, restart it if it asked.
    std::function<void()> frame;
    /// Called last, while the Media still lives: close the scene.
    std::function<void()> stop;
};

/// Shows the scene in a window and feeds it input, until the window is closed or the game asks to end. The platform
/// must be open once `start` returns. Gives the process's exit code; when no window can be opened it logs one line
/// that says why.
int runWindow(const std::string& title, Renderer renderer, const WindowClient& client);

} // namespace host
