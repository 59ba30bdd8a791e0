#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

#include "bench/figures.h"
#include "core/scenes.h"
#include "support/journey.h"
#include "support/test_game.h"

namespace {

constexpr int runs = 7;

struct StartTimes {
    double built;
    double drawn;
    /// The longest frame on the way, drawing included.
    double slowestFrame;
};

StartTimes startOnce() {
    TestGame game;
    const server::LoginData player = game.server().createPlayer(server::StartingSave::Hoarder);
    playJourney(game, fmt::format("player new\n"
                                  "tap \"请输入帐号\"\ntype \"{}\"\ntap \"请输入密码\"\ntype \"{}\"\n"
                                  "tap \"登录\"\ntap \"确认\"",
                                  player.accountName, player.password));
    double slowestFrame = 0;
    std::optional<Stopwatch> frame;
    // Each frame is drawn as the window would draw it, so that the frame that first shows the hub pays for what its
    // pictures cost the window.
    double drawing = 0;
    game.afterFrame = [&] {
        if (frame) {
            const Stopwatch draw(game);
            drawLikeTheWindow(game);
            drawing += draw.client();
            slowestFrame = std::max(slowestFrame, frame->client());
        }
        frame.emplace(game);
    };
    const Stopwatch stopwatch = timedTap(game, "开始游戏");
    if (!game.runUntil([] { return QZGameGetNowSceneType() == QZSceneType::menuScene; }))
        throw std::runtime_error("Start did not lead to the hub");
    const double built = stopwatch.withServer() - drawing;
    waitForPictures(game);
    game.afterFrame = nullptr;
    return {built, stopwatch.withServer(), slowestFrame};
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
    return {{"Start tapped to the hub built, 300 cards, server included", medianOf(&StartTimes::built), "ms", 100},
            {"... and drawn, with cold caches", medianOf(&StartTimes::drawn), "ms"},
            {"the longest frame on the way, drawn, client only", medianOf(&StartTimes::slowestFrame), "ms",
             longestFrameMs}};
}
