#include <algorithm>
#include <stdexcept>

#include "bench/figures.h"
#include "core/scenes.h"
#include "host/bridge/layers.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"

namespace {

constexpr int runs = 5;
constexpr size_t framesBetweenTaps = 25;
constexpr size_t mostFrames = 20'000;

constexpr const char* resultButton = "newRes/nb/word/zaizhan.png";

/// A full team against the three groups of a late stage.
constexpr const char* toBattle = R"(
    player veteran
    tap "征战"
    tap "第十章 西取巴蜀"
    tap "葭萌夜战"
    tap "简单"
    tap "可获得 10 友情点"
    tap "开始战斗"
    screen 1001
)";

constexpr double busiestFrameMs = 0.35;
constexpr double longestFrameMs = 16;

struct FrameTimes {
    /// One bench step: the record or the taps taken before the clock moves, and the frames after it.
    double step;
    /// The busiest of the game's frames in that step, each as a window runs it before drawing it.
    double busiestGameFrame;
    /// With whatever pictures and glyphs the frame is the first to need.
    double firstDraw;
    double draw;
    /// The step and the first drawing: what the window spends on the frame.
    double whole;
};

struct Run {
    /// The drawing of the battle as it opens.
    double opening = 0;
    std::vector<FrameTimes> frames;
};

double timeDrawing(TestGame& game) {
    const Stopwatch stopwatch(game);
    game.screen().drawScene();
    return stopwatch.client();
}

/// The window shows the last frame again while the pictures of this one are decoded on other threads.
double timeFirstDrawing(TestGame& game) {
    untilDecoded(game);
    return timeDrawing(game);
}

Run watchBattle() {
    TestGame game(benchGame());
    playJourney(game, toBattle);
    Run run{.opening = timeFirstDrawing(game)};
    std::vector<FrameTimes>& frames = run.frames;
    do {
        if (frames.size() == mostFrames)
            throw std::runtime_error("the battle was not won");
        // A story waits for taps.
        if (frames.size() % framesBetweenTaps == 0)
            tapAt(game, designSize.centre());
        const Stopwatch stopwatch(game);
        double frameEnded = 0;
        double busiestGameFrame = 0;
        game.afterFrame = [&] {
            const double now = stopwatch.client();
            busiestGameFrame = std::max(busiestGameFrame, now - frameEnded);
            frameEnded = now;
        };
        game.step();
        game.afterFrame = nullptr;
        const double step = stopwatch.client();
        const double firstDraw = timeFirstDrawing(game);
        frames.push_back({step, busiestGameFrame, firstDraw, timeDrawing(game), step + firstDraw});
    } while (!isOnScreen(resultButton));
    frames.pop_back(); // That one built the result screen.
    return run;
}

/// Each frame's time, from the quickest frame to the slowest. Every run shows the same frames.
std::vector<double> sortedTimes(const std::vector<Run>& allRuns, double FrameTimes::*part) {
    std::vector<double> times;
    for (size_t frame = 0; frame < allRuns.front().frames.size(); ++frame) {
        std::vector<double> samples;
        for (const Run& run : allRuns)
            samples.push_back(run.frames.at(frame).*part);
        times.push_back(median(samples));
    }
    std::ranges::sort(times);
    return times;
}

} // namespace

Figures measureBattle() {
    std::vector<Run> allRuns(runs);
    std::ranges::generate(allRuns, watchBattle);
    const std::vector<double> steps = sortedTimes(allRuns, &FrameTimes::step);
    const std::vector<double> gameFrames = sortedTimes(allRuns, &FrameTimes::busiestGameFrame);
    const std::vector<double> draws = sortedTimes(allRuns, &FrameTimes::draw);
    std::vector<double> openings;
    for (const Run& run : allRuns)
        openings.push_back(run.opening);
    return {{"busiest frame, before drawing", gameFrames.back(), "ms", busiestFrameMs},
            {"busiest step of the clock, two frames or more, before drawing", steps.back(), "ms"},
            {"busiest step, all 640 x 960 drawn in software", steps.back() + draws.back(), "ms", 8},
            {"median frame, drawn likewise", median(steps) + median(draws), "ms"},
            {"slowest frame, drawn, with the pictures that it is the first to need",
             sortedTimes(allRuns, &FrameTimes::whole).back(), "ms", longestFrameMs},
            {"the battle's first drawing", median(openings), "ms", longestFrameMs}};
}
