#pragma once

#include "base/log.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace host {

enum class Renderer { Auto, Gpu, Software };

/// What a deployment can choose. Addresses are http(s) base addresses.
struct Settings {
    /// Empty: the app starts the embedded stand-in and fills in its address and signature key.
    std::string accountServer;
    /// Each of these, when empty, is the account server.
    std::string noticeServer;
    std::string paymentServer;
    /// Where the newest version is offered, and what shares link to; when empty, the notice server's front page offers
    /// it and shares link to a page of their own.
    std::string updatePage;
    int channelId = 100;
    /// Where saves live. Empty: nothing is kept beyond the process, as in tests.
    std::string dataFolder;
    /// Empty: the folder beside the executable.
    std::string assetsFolder;
    std::string signatureKey;
    Renderer renderer = Renderer::Auto;
    std::string microblogSecret;
    std::string socialNetworkSecret;
    LogLevel logLevel = LogLevel::Info;
};

/// The outcome of reading the command line: settings to run with, or else a text to print and an exit code.
struct SettingsResult {
    std::optional<Settings> settings;
    std::string message; ///< The help, with exit code 0, or one line that says what is wrong.
    int exitCode = 0;
};

/// Reads the settings file and lays the command line's options over it. The data folder defaults to the user's XDG
/// one. Also points base/assets.h at the assets folder, and fails when that is missing.
SettingsResult loadSettings(int argc, const char* const* argv);

/// A program's main: sets the allocator's bound for blocks of their own, reads the settings, sets the log level and
/// runs `run` with them. The help or a wrong option is printed, and what `run` throws is printed under `program`'s
/// name, with the exit code to return.
int runWithSettings(std::string_view program, int argc, const char* const* argv,
                    const std::function<int(const Settings&)>& run);

} // namespace host
