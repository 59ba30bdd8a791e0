#include "bench/figures.h"

#include <algorithm>
#include <stdexcept>

#include "support/screen.h"
#include "support/test_game.h"

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

} // namespace

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

Stopwatch::Stopwatch(const TestGame& game) : game_(game), start_(threadTime()), serverStart_(game.serverTime()) {}

double Stopwatch::withServer() const {
    return Milliseconds(threadTime() - start_).count();
}

double Stopwatch::client() const {
    return withServer() - Milliseconds(game_.serverTime() - serverStart_).count();
}

Stopwatch timedTap(TestGame& game, const std::string& name) {
    std::optional<Point> at;
    if (!game.runUntil([&] { return (at = tapPointOf({.name = name})).has_value(); }))
        throw std::runtime_error(name + " cannot be tapped. On screen:\n" + describeScreen());
    const Stopwatch stopwatch(game);
    tapAt(game, *at);
    return stopwatch;
}
