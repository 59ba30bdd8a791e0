// The floor that the game's launch and memory are measured against: a window of our host, with the same libraries
// and the same drawing, that shows an empty canvas and runs no game.
#include <cstdio>
#include <exception>

#include <fmt/core.h>

#include "base/log.h"
#include "host/bridge/clock.h"
#include "host/platform/platform.h"
#include "host/scene/driver.h"
#include "host/sdl/window.h"

int main(int argc, char** argv) {
    try {
        const host::SettingsResult result = host::loadSettings(argc, argv);
        if (!result.settings) {
            fmt::print(result.exitCode == 0 ? stdout : stderr, "{}\n", result.message);
            return result.exitCode;
        }
        setLogLevel(result.settings->logLevel);
        host::platform::open(*result.settings, host::platform::desktopEnvironment());
        const host::WindowClient client{
            .start = [](host::Media& media) { host::scene::open(media); },
            .frame =
                [] {
                    host::platform::poll();
                    host::scene::advanceTo(CQZUtilGetSysTick());
                },
            .stop = [] { host::scene::close(); },
        };
        const int exitCode = host::runWindow("bare-window", result.settings->renderer, client);
        host::platform::close();
        return exitCode;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bare-window: {}\n", error.what());
        return 1;
    }
}
