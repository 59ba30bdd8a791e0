#pragma once

#include "host/sdl/painter.h"

#include <SDL.h>

namespace host {

/// Turns a window's mouse, touch and keyboard events into the scene's input.
class Input {
public:
    explicit Input(SDL_Window* window);

    void handle(const SDL_Event& event);
    /// Has the input method on, and beside the edit box, just while one has the keyboard.
    void followEditBox();

private:
    Letterbox letterbox() const;
    Point toDesign(int x, int y) const;
    void handleButton(const SDL_MouseButtonEvent& button);
    void handleWheel(const SDL_MouseWheelEvent& wheel);
    void handleKey(const SDL_KeyboardEvent& key);
    void compose(std::string_view text);

    SDL_Window* window_;
    bool touching_ = false;
    bool composing_ = false;
    std::optional<Rect> editingArea_;
};

} // namespace host
