// The floor that the game's launch and memory are measured against: a window of our host, with the same libraries
// and the same drawing, that shows an empty canvas and runs no game.
#include "host/bridge/clock.h"
#include "host/platform/platform.h"
#include "host/platform/settings.h"
#include "host/scene/driver.h"
#include "host/sdl/window.h"

int main(int argc, char** argv) {
    return host::runWithSettings("bare-window", argc, argv, [](const host::Settings& settings) {
        host::platform::open(settings, host::platform::desktopEnvironment());
        const host::WindowClient client{
            .start = [](host::Media& media) { host::scene::open(media); },
            .frame =
                [] {
                    host::platform::poll();
                    host::scene::advanceTo(CQZUtilGetSysTick());
                },
            .stop = [] { host::scene::close(); },
        };
        const int exitCode = host::runWindow("bare-window", settings.renderer, client);
        host::platform::close();
        return exitCode;
    });
}
