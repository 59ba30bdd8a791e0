#include <csignal>

#include <CLI/CLI.hpp>

#include "base/assets.h"
#include "base/log.h"
#include "data/static_data.h"
#include "server/stand_in.h"

namespace {

constexpr int defaultAccountPort = 12920;
constexpr int defaultGamePort = 12921;

/// Call it before any thread starts, so that every thread leaves these signals to sigwait.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Threads inherit the mask of their creator, and sigwait needs the signals blocked: unblocked,
    // they would end the process with no destructor run.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void serve(const server::StandInOptions& options) {
    const sigset_t stopSignals = blockStopSignals();
    loadTables();
    server::StandIn standIn(options);
    standIn.start();
    logInfo("accounts at {}, game on port {}", standIn.accountAddress(), standIn.gamePort());
    logInfo("clients sign with the key in {}/signature.key", options.dataFolder);
    int signal = 0;
    // A signal that came during the start is still pending and ends this wait at once.
    sigwait(&stopSignals, &signal);
}

} // namespace

int main(int argc, char** argv) {
    server::StandInOptions options{.accountPort = defaultAccountPort, .gamePort = defaultGamePort};
    const CLI::Range portRange(0, 65535);
    CLI::App app("The stand-in for the account and game servers of Five Banners, on loopback.");
    app.add_option("--data", options.dataFolder, "Folder of the saves and the signature key")->required();
    app.add_option("--account-port", options.accountPort, "0 takes any")->check(portRange)->capture_default_str();
    app.add_option("--game-port", options.gamePort, "0 takes any")->check(portRange)->capture_default_str();
    app.add_option("--seed", options.seed, "Makes every roll repeatable");
    app.add_option_function<std::string>("--assets", setAssetsFolder, "Folder of the built assets");
    app.add_flag_callback(
        "--verbose", [] { setLogLevel(LogLevel::Debug); }, "Log refusals too");
    // Returns from main itself on a bad argument or on --help.
    CLI11_PARSE(app, argc, argv);

    try {
        serve(options);
        return 0;
    } catch (const std::exception& error) {
        logError("{}", error.what());
        return 1;
    }
}
