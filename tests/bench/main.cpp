/*
 * Runs the chosen groups of measurements and prints every figure beside its limit. Arguments pick
 * groups by name, and none at all means the whole table. The exit code is 0 when all limits are
 * met, 1 when one is missed or a group throws, and 2 for an argument that names no group.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "bench/figures.h"

namespace {

struct Group {
    std::string_view name;
    Figures (*measure)();
};

constexpr Group groups[] = {{"window", measureWindow},
                            {"start", measureStart},
                            {"screens", measureScreens},
                            {"battle", measureBattle},
                            {"growth", measureGrowth}};

/// Prints the group's figures; false when one is over its limit or could not be measured.
bool report(const Group& group) {
    fmt::print("\n{}\n", group.name);
    std::fflush(stdout);
    bool allMet = true;
    try {
        for (const Figure& figure : group.measure()) {
            // A value equal to its limit meets it, so a limit of 0 still accepts a figure of 0.
            const bool met = !figure.limit || figure.value <= *figure.limit;
            const std::string verdict =
                figure.limit ? fmt::format("limit {:<5} {}", *figure.limit, met ? "ok" : "MISSED") : "";
            fmt::print("  {:<74}{:>9.2f} {:<7}{}\n", figure.name, figure.value, figure.unit, verdict);
            allMet = allMet && met;
        }
    } catch (const std::exception& error) {
        // The figures come back all at once, so a group that throws prints none of them; the later
        // groups still run.
        fmt::print("  FAILED: {}\n", error.what());
        return false;
    }
    return allMet;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> chosen(argv + 1, argv + argc);
    // Without a sound card SDL's dummy driver stands in for one; SDL_AUDIODRIVER may name the card's.
    if (std::erase(chosen, "--sound") > 0) {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        playSoundOn(driver && *driver ? driver : "dummy");
        fmt::print("with a sound device: SDL's {} driver\n", soundDriver());
    }
    const auto isGroup = [](std::string_view name) { return std::ranges::count(groups, name, &Group::name) > 0; };
    if (!std::ranges::all_of(chosen, isGroup)) {
        fmt::print(stderr, "usage: bench [--sound] [window] [start] [screens] [battle] [growth]\n");
        return 2;
    }
    bool allMet = true;
    // The table gives the order, and a group named twice runs once. report() stands left of && so
    // that an earlier miss does not keep a later group from running.
    for (const Group& group : groups)
        if (chosen.empty() || std::ranges::count(chosen, group.name) > 0)
            allMet = report(group) && allMet;
    return allMet ? 0 : 1;
}
