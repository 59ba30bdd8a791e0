#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "bench/figures.h"
#include "core/scenes.h"
#include "host/scene/driver.h"
#include "support/journey.h"
#include "support/test_game.h"

namespace {

constexpr int runs = 7;

struct StartTimes {
    double built;
    double drawn;
    /// The longest frame on the way, drawing included.
    double slowestFrame;
    /// The longest frame of a scroll across the city and back, once what is out of reach has been let go.
    double slowestScrollFrame;
};

/// Has each frame drawn as the window would draw it, so that the frame that first shows a picture pays for what it
/// costs the window, and keeps the longest frame. Gives the time spent drawing.
class FrameWatch {
public:
    explicit FrameWatch(TestGame& game) : game_(game) {
        game.afterFrame = [this] {
            if (frame_) {
                const Stopwatch draw(game_);
                drawLikeTheWindow(game_);
                drawing_ += draw.client();
                slowest_ = std::max(slowest_, frame_->client());
            }
            frame_.emplace(game_);
        };
    }
    ~FrameWatch() { game_.afterFrame = nullptr; }
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    double drawing() const { return drawing_; }
    double slowest() const { return slowest_; }

private:
    TestGame& game_;
    std::optional<Stopwatch> frame_;
    double drawing_ = 0;
    double slowest_ = 0;
};

/// A quick drag across the screen, a frame at a time, and the frames after it while the city coasts.
void dragAcross(TestGame& game, double from, double to) {
    constexpr int moves = 14;
    constexpr int coastingFrames = 40;
    constexpr double y = 300;
    host::scene::touchBegan({from, y});
    for (int move = 1; move <= moves; ++move) {
        game.step();
        host::scene::touchMoved({from + (to - from) * move / moves, y});
    }
    host::scene::touchEnded({to, y});
    for (int frame = 0; frame < coastingFrames; ++frame)
        game.step();
}

double scrollAcrossTheCity(TestGame& game) {
    constexpr int drags = 4;
    game.screen().keepPicturesInReach();
    const FrameWatch watch(game);
    for (int drag = 0; drag < drags; ++drag)
        dragAcross(game, 600, 40);
    for (int drag = 0; drag < drags; ++drag)
        dragAcross(game, 40, 600);
    return watch.slowest();
}

StartTimes startOnce() {
    TestGame game(benchGame());
    const server::LoginData player = game.server().createPlayer(server::StartingSave::Hoarder);
    playJourney(game, fmt::format("player new\n"
                                  "tap newRes/ui/login/editbox_account.png\ntype \"{}\"\n"
                                  "tap newRes/ui/login/editbox_general.png\ntype \"{}\"\n"
                                  "tap \"登录\"\ntap \"确认\"",
                                  player.accountName, player.password));
    std::optional<FrameWatch> watch(game);
    const Stopwatch stopwatch = timedTap(game, "开始游戏");
    if (!game.runUntil([] { return QZGameGetNowSceneType() == QZSceneType::menuScene; }))
        throw std::runtime_error("Start did not lead to the hub");
    const double built = stopwatch.withServer() - watch->drawing();
    waitForPictures(game);
    const double drawn = stopwatch.withServer();
    const double slowestFrame = watch->slowest();
    watch.reset();
    return {built, drawn, slowestFrame, scrollAcrossTheCity(game)};
}

} // namespace

Figures measureStart() {
    constexpr double longestFrameMs = 16;
    std::vector<StartTimes> times(runs);
    std::ranges::generate(times, startOnce);
    const auto medianOf = [&](double StartTimes::*part) {
        std::vector<double> values;
        for (const StartTimes& each : times)
            values.push_back(each.*part);
        return median(values);
    };
    return {
        {"Start tapped to the hub built, 300 cards, server included", medianOf(&StartTimes::built), "ms", 100},
        {"... and drawn, with cold caches", medianOf(&StartTimes::drawn), "ms"},
        {"the longest frame on the way, drawn, client only", medianOf(&StartTimes::slowestFrame), "ms", longestFrameMs},
        {"the longest frame of a scroll across the city and back, drawn, its far pictures let go first",
         medianOf(&StartTimes::slowestScrollFrame), "ms", longestFrameMs}};
}
