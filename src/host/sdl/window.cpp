#include "host/sdl/window.h"

#include "host/platform/platform.h"
#include "host/scene/driver.h"
#include "host/sdl/display.h"
#include "host/sdl/input.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <utility>

namespace host {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto frameTime = 16667us;
/// A still game is stepped less often; input wakes it at once.
constexpr auto stillFrameTime = 100ms;
/// After input a reply is likely to follow, and after a change the next step of an animation.
constexpr auto livelyAfterInput = 1s;
constexpr auto livelyAfterChange = 300ms;
constexpr auto tallyTime = 1s;
/// Memory that the game has freed goes back to the system once the player has left the game alone this long.
constexpr auto releaseAfterQuiet = 2s;
/// How long the window keeps showing the last frame while the pictures of the next are decoded.
constexpr auto longestWaitForPictures = 100ms;

constexpr int titleBarRoom = 64;
constexpr int leastHeight = 360;
constexpr double tallScreenShare = 0.75;

int widthFor(int height) {
    return static_cast<int>(std::ceil(height * designSize.width / designSize.height));
}

/// The canvas's own height where it fits, less on a low screen and more on a very tall one.
int startingHeight() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0)
        return static_cast<int>(designSize.height);
    const auto wanted = static_cast<int>(std::max(designSize.height, screen.h * tallScreenShare));
    const int height = std::max(std::min(wanted, screen.h - titleBarRoom), leastHeight);
    return height - height % 3; // So that the width is whole too.
}

WindowHandle createWindow(const std::string& title, Uint32 flags) {
    const int height = startingHeight();
    WindowHandle window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         widthFor(height), height,
                                         flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                        SDL_DestroyWindow);
    if (window)
        SDL_SetWindowMinimumSize(window.get(), widthFor(leastHeight), leastHeight);
    return window;
}

/// Without such a device GL is emulated, which is slower and far larger than our own software drawing.
bool hasGraphicsDevice() {
    std::error_code error;
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, error); });
}

std::unique_ptr<Display> openDisplay(const std::string& title, Renderer renderer) {
    if (renderer == Renderer::Gpu || (renderer == Renderer::Auto && hasGraphicsDevice())) {
        if (auto display = makeGpuDisplay(createWindow(title, SDL_WINDOW_OPENGL)))
            return display;
        logInfo("no GPU drawing ({}): drawing in software", SDL_GetError());
    }
    return makeSoftwareDisplay(createWindow(title, 0));
}

/// False when there is no display. SDL would then quietly settle for a driver that shows nothing.
bool startVideo() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!driverChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driverChosen || (driver != "offscreen" && driver != "dummy");
}

/// Tells the debug log of the first frame, and then how many were drawn in each second that had any.
class FrameTally {
public:
    void count() {
        if (!std::exchange(begun_, true))
            logDebug("the first frame is drawn");
        ++frames_;
    }

    void reportIfDue() {
        if (Clock::now() < due_)
            return;
        due_ = Clock::now() + tallyTime;
        if (frames_ > 0)
            logDebug("frames drawn: {}", std::exchange(frames_, 0));
    }

private:
    bool begun_ = false;
    int frames_ = 0;
    Clock::time_point due_;
};

class WindowLoop {
public:
    WindowLoop(Display& display, AssetMedia& media)
        : display_(display), media_(media), input_(display.window()), decodedEvent_(SDL_RegisterEvents(1)) {
        // A frame that waits for pictures is drawn as soon as they are decoded, and not on the next beat.
        if (decodedEvent_ != static_cast<Uint32>(-1))
            media_.pictures.onDecoded([type = decodedEvent_] {
                SDL_Event event{};
                event.type = type;
                SDL_PushEvent(&event);
            });
    }

    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    ~WindowLoop() { media_.pictures.onDecoded({}); }

    void run(const WindowClient& client) {
        client.start(media_);
        try {
            while (!closed_ && !platform::exitRequested())
                runFrame(client);
        } catch (...) {
            // The scene must go before the media does.
            client.stop();
            throw;
        }
        client.stop();
    }

private:
    void runFrame(const WindowClient& client) {
        const auto frameStart = Clock::now();
        client.frame();
        input_.followEditBox();
        drawIfNeeded();
        releaseMemoryWhenQuiet();
        tally_.reportIfDue();
        waitForNextFrame(frameStart);
    }

    bool isHidden() const { return SDL_GetWindowFlags(display_.window()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED); }

    void drawIfNeeded() {
        const bool changed = windowStale_ || scene::needsDraw();
        if (isHidden() || !(changed || scene::hasDrifted()) || waitsForPictures())
            return;
        const PixelBox bounds = display_.bounds();
        DrawList frame;
        Painter painter(media_, frame, bounds.size());
        scene::draw(painter);

        const bool whole = std::exchange(windowStale_, false) || bounds != shownBounds_;
        const std::vector<PixelBox> changes = whole ? std::vector{bounds} : frame.changesSince(shown_);
        shown_ = std::move(frame);
        shownBounds_ = bounds;
        if (changes.empty())
            return;
        display_.show(shown_, changes);
        tally_.count();
        if (changed)
            stayLively(livelyAfterChange);
    }

    /// Once after each spell of input, and again while pictures are decoded without it (a screen that a reply
    /// opened): the screen that it opened has freed what the last one held, and the pictures that no node near the
    /// canvas names are let go.
    void releaseMemoryWhenQuiet() {
        const auto now = Clock::now();
        const uint64_t decoded = media_.pictures.decodedCount();
        if ((released_ && decoded == decodedWhenReleased_) || now - lastInput_ < releaseAfterQuiet ||
            now - lastRelease_ < releaseAfterQuiet || media_.pictures.isDecoding())
            return;
        released_ = true;
        decodedWhenReleased_ = decoded;
        lastRelease_ = now;
        media_.pictures.keepOnly(scene::picturesInReach());
        platform::releaseFreedMemory();
        logDebug("decoded pictures kept: {} KiB; glyphs {} KiB, text lines {} KiB", media_.pictures.bytes() >> 10,
                 media_.typeface.glyphBytes() >> 10, media_.typeface.lineBytes() >> 10);
    }

    /// A frame drawn now would wait for pictures that other threads are decoding.
    bool waitsForPictures() {
        if (!media_.pictures.isDecoding()) {
            decodingSince_.reset();
            return false;
        }
        if (!decodingSince_)
            decodingSince_ = Clock::now();
        return Clock::now() - *decodingSince_ < longestWaitForPictures;
    }

    void stayLively(Clock::duration time) { livelyUntil_ = std::max(livelyUntil_, Clock::now() + time); }

    void waitForNextFrame(Clock::time_point frameStart) {
        // Frames keep to a beat, so that oversleeping does not lower their rate.
        nextFrame_ = std::max(nextFrame_, frameStart - frameTime / 4) + frameTime;
        // Events are taken as they come, and not once a frame: a key means what the layout says at that moment.
        while (true) {
            for (SDL_Event event; SDL_PollEvent(&event);) {
                if (event.type != decodedEvent_)
                    handle(event);
                else if (decodingSince_ && !media_.pictures.isDecoding())
                    return;
            }
            const auto due = isLively() ? nextFrame_ : frameStart + stillFrameTime;
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now());
            if (left <= 0ms || !SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count())))
                return;
        }
    }

    bool isLively() const {
        return !isHidden() && (Clock::now() < livelyUntil_ || scene::isAnimating() || platform::isHttpInFlight() ||
                               media_.pictures.isDecoding());
    }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT)
            closed_ = true;
        if (event.type == SDL_RENDER_DEVICE_RESET) {
            media_.pictures.dropImages();
            media_.typeface.dropImages();
        }
        if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_DEVICE_RESET)
            windowStale_ = true;
        stayLively(livelyAfterInput);
        lastInput_ = Clock::now();
        released_ = false;
        input_.handle(event);
    }

    Display& display_;
    AssetMedia& media_;
    Input input_;
    DrawList shown_;
    PixelBox shownBounds_;
    FrameTally tally_;
    bool closed_ = false;
    bool windowStale_ = true;
    Clock::time_point livelyUntil_;
    Clock::time_point nextFrame_;
    Clock::time_point lastInput_ = Clock::now();
    bool released_ = false;
    uint64_t decodedWhenReleased_ = 0;
    Clock::time_point lastRelease_;
    std::optional<Clock::time_point> decodingSince_;
    Uint32 decodedEvent_;
};

/// Opens the window on a display that is reached and runs the client in it.
int openAndRun(const std::string& title, Renderer renderer, const WindowClient& client) {
    // Declared after the display, the media go before it: their images may hold its textures.
    std::unique_ptr<Display> display;
    AssetMedia media(client.displayReached ? client.displayReached : [](Media&) {});
    display = openDisplay(title, renderer);
    if (!display) {
        logError("cannot open a window: {}", SDL_GetError());
        return EXIT_FAILURE;
    }
    WindowLoop(*display, media).run(client);
    return EXIT_SUCCESS;
}

} // namespace

int runWindow(const std::string& title, Renderer renderer, const WindowClient& client) {
    int exitCode = EXIT_FAILURE;
    if (startVideo())
        exitCode = openAndRun(title, renderer, client);
    else
        logError("no display to open a window on: start the game from a desktop session");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return exitCode;
}

} // namespace host
