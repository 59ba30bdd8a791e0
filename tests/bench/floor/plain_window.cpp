// The lowest floor that the game's launch, memory and idling are measured against: an empty window of the canvas's
// size, shown by SDL alone as the game's software drawing shows its frames, in a program that links the libraries that
// the game links and runs none of our own code: no font, no settings, no scene.
#include <cstdio>

#include <SDL.h>

namespace {

constexpr int canvasWidth = 640;
constexpr int canvasHeight = 960;

/// Fills the window black and shows it; false when it has no surface to draw in.
bool show(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    return surface && SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0)) == 0 &&
           SDL_UpdateWindowSurface(window) == 0;
}

} // namespace

int main(int, char**) {
    // As the game's software drawing does on X11: plain memory, not a texture of a GL context.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "plain-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("plain-window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, canvasWidth, canvasHeight, 0);
    if (!window || !show(window)) {
        std::fprintf(stderr, "plain-window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    // The line that the bench waits for, in the game's words.
    std::puts("the first frame is drawn");
    std::fflush(stdout);
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;)
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            show(window);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
