#include "host/sdl/error_box.h"

#include "base/log.h"

#include <SDL.h>

namespace host {

void showErrorBox(const std::string& title, const std::string& text) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0)
        logWarning("cannot show the error in a box: {}", SDL_GetError());
}

} // namespace host
