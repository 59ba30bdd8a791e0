/*
 * Plays each journey script named on the command line and exits with 0 if all pass, 1 if some fail
 * and 2 if none was named.
 */
#include "base/assets.h"
#include "support/journey.h"
#include "support/test_game.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

namespace {

bool passes(const std::string& file) {
    try {
        const auto script = readFile(file);
        if (!script)
            throw std::runtime_error("the file cannot be read");
        // Each file gets a game of its own, and its exceptions end here, so one failure does not
        // stop the rest.
        TestGame game;
        playJourney(game, *script, std::filesystem::path(file).stem().string());
        fmt::print("ok   {}\n", file);
        return true;
    } catch (const std::exception& error) {
        fmt::print("FAIL {}\n{}\n", file, error.what());
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fmt::print(stderr, "usage: journey FILE...\n");
        return 2;
    }
    int failures = 0;
    for (int index = 1; index < argc; ++index)
        failures += passes(argv[index]) ? 0 : 1;
    return failures == 0 ? 0 : 1;
}
