/*
 * Measures a game's work by subtracting the server's share from the time its thread spends, and
 * gives the benches shared ways to start a game, wait for pictures and tap. A sound driver has to
 * be chosen before benchGame() is called, since the options it returns depend on that choice.
 */
#include "bench/figures.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "host/scene/driver.h"
#include "support/screen.h"
#include "support/test_game.h"

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

std::string& chosenSoundDriver() {
    static std::string driver;
    return driver;
}

} // namespace

void playSoundOn(std::string driver) {
    // Passed on before the move below empties the string; the 1 replaces a value already in the
    // environment.
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    chosenSoundDriver() = std::move(driver);
}

const std::string& soundDriver() {
    return chosenSoundDriver();
}

TestGameOptions benchGame() {
    return {.soundDevice = !soundDriver().empty()};
}

double median(std::vector<double> values) {
    // An even count gives the upper of the two middle values: 4, 1, 3, 2 gives 3. With no values,
    // at() throws.
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

Stopwatch::Stopwatch(const TestGame& game) : game_(game), start_(threadTime()), serverStart_(game.serverTime()) {}

double Stopwatch::withServer() const {
    return Milliseconds(threadTime() - start_).count();
}

double Stopwatch::client() const {
    // Both differences start at construction, so 10 ms in total with 4 ms of server time gives 6.
    return withServer() - Milliseconds(game_.serverTime() - serverStart_).count();
}

void drawLikeTheWindow(TestGame& game) {
    if (host::scene::needsDraw() && !game.screen().isDecoding())
        game.screen().drawScene();
}

void waitForPictures(TestGame& game) {
    using namespace std::chrono_literals;
    constexpr auto patience = 5s;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (game.screen().isDecoding()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the pictures were never decoded");
        std::this_thread::sleep_for(1ms);
        // The game's clock moves on during this wait, unlike in untilDecoded(), which leaves the
        // game at its current frame.
        game.step();
    }
    drawLikeTheWindow(game);
}

void untilDecoded(TestGame& game) {
    while (game.screen().isDecoding())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

Stopwatch timedTap(TestGame& game, const std::string& name) {
    std::optional<Point> at;
    if (!game.runUntil([&] { return (at = tapPointOf({.name = name})).has_value(); }))
        throw std::runtime_error(name + " cannot be tapped. On screen:\n" + describeScreen());
    // Started only once the target can be tapped, so the wait is left out and the tap itself is
    // counted.
    const Stopwatch stopwatch(game);
    tapAt(game, *at);
    return stopwatch;
}
