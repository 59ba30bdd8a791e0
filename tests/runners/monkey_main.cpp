/*
 * Turns the command line into `MonkeyOptions`, makes one random run and prints what it covered. An
 * exception from the run becomes a FAIL line and exit code 1.
 */
#include "support/monkey.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv) {
    MonkeyOptions options;
    std::string player = "veteran";
    CLI::App app("Plays the game at random against the stand-in server.");
    app.add_option("--player", player, "The starting save")
        ->check(CLI::IsMember({"new", "rookie", "veteran", "hoarder"}));
    app.add_option("--seed", options.seed, "The same seed plays the same game");
    app.add_option("--taps", options.taps, "How many actions to make");
    app.add_flag("--faults", options.faults, "The server also refuses, stalls and drops");
    app.add_flag("--no-restart", options.noRestart, "Never leave the game, so that one game runs throughout");
    app.add_flag("--trace", options.trace, "Print each action");
    // On a bad option or a request for help this macro returns from `main`, so no game starts.
    CLI11_PARSE(app, argc, argv);
    // The name has passed the `IsMember` check by now; if the lookup still yields nothing, the
    // default save stays.
    options.save = server::startingSaveNamed(player).value_or(options.save);

    try {
        const MonkeyReport report = runMonkey(options);
        fmt::print("{} taps of {} kinds; {} battles, {} faults, {} starts of the game\n", options.taps,
                   report.kindsOfMove, report.battles, report.faults, report.starts);
        fmt::print("{} requests sent: {}\n", report.requests.size(), fmt::join(report.requests, " "));
        fmt::print("{} screen types reached: {}\n", report.screenTypes.size(), fmt::join(report.screenTypes, " "));
        return 0;
    } catch (const std::exception& error) {
        // Names the player, the seed and the faults setting, which are needed to play the same
        // game again.
        fmt::print("FAIL player {}, seed {}{}, {}\n", player, options.seed, options.faults ? ", faults" : "",
                   error.what());
        return 1;
    }
}
