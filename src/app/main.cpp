#include <chrono>
#include <future>
#include <optional>

#include "account/login_pictures.h"
#include "app/game.h"
#include "app/start_failure.h"
#include "data/static_data.h"
#include "host/platform/platform.h"
#include "host/platform/settings.h"
#include "host/scene/driver.h"
#include "host/sdl/error_box.h"
#include "host/sdl/window.h"
#include "server/stand_in.h"

namespace {

/// The stand-in's options when the settings name no account server.
std::optional<server::StandInOptions> standInOptions(const host::Settings& settings) {
    if (!settings.accountServer.empty())
        return std::nullopt;
    return server::StandInOptions{.dataFolder = settings.dataFolder + "/server"};
}

int play(host::Settings settings) {
    std::future<void> tables;
    std::optional<server::StandIn> standIn;
    std::future<void> standInListens;
    // Nothing runs on another thread until the display is reached: the input method that it starts reads its compose
    // table a character at a time through stdio, which locks each read once a second thread exists (some 20 ms more).
    const auto displayReached = [&](host::Media& media) {
        // The start picture and the login form's largest pictures decode while the window opens.
        host::scene::prepareStartScreen(media);
        for (const char* picture : PicLogin::firstFrame)
            media.preparePicture(picture);
        // The tables load while the server and the window come up and the login screen is drawn; a read of a sheet
        // waits for them. The parse leaves much freed memory in the loaders' heaps.
        tables = std::async(std::launch::async, [] {
            {
                const host::platform::RoomForBulkAllocations room;
                loadTables();
            }
            host::platform::releaseFreedMemory();
        });
        // The stand-in opens its saves and starts listening while the window opens.
        if (const auto options = standInOptions(settings))
            standInListens = std::async(std::launch::async, [&standIn, options] { standIn.emplace(*options); });
    };

    std::optional<Game> game;
    const auto start = [&](host::Media& media) {
        if (standInListens.valid()) {
            standInListens.get();
            settings.accountServer = standIn->accountAddress();
            settings.signatureKey = standIn->signatureKey();
        }
        host::platform::open(settings, host::platform::desktopEnvironment());
        if (standIn)
            standIn->start();
        game.emplace(media);
    };
    const auto stop = [&] { game.reset(); };
    const auto frame = [&] {
        // A table that is wrong stops the game as soon as its load ends.
        if (tables.valid() && tables.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            tables.get();
        game->frame();
    };
    const int exitCode = host::runWindow(
        "五旌", settings.renderer, {.displayReached = displayReached, .start = start, .frame = frame, .stop = stop});
    host::platform::close();
    return exitCode;
}

} // namespace

int main(int argc, char** argv) {
    return host::runWithSettings("five-banners", argc, argv, play, [](const std::exception& error) {
        host::showErrorBox("五旌", startFailureText(error));
    });
}
