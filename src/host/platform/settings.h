#pragma once

#include "base/log.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class Renderer { Auto, Gpu, Software };

/// What a deployment can choose. Addresses are http(s) base addresses.
struct Settings {
    /// Empty: the app starts the embedded stand-in and fills in its address and signature key.
    std::string accountServer;
    /// The account server's port, where its address names none.
    int accountPort = 12920;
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

/// A fault of the settings file, as opposed to a mistake on the command line: a player who starts the game from a
/// desktop menu sees no terminal, and is shown it. what() is the one line for the terminal.
struct SettingsFileError : std::runtime_error {
    enum class Kind {
        Unreadable, ///< the file cannot be read
        Loose,      ///< others may read it, and it cannot be shut to them
        NotToml,    ///< a line is not TOML
        UnknownKey, ///< a line names no setting
        BadValue,   ///< a line gives a setting a value that it cannot take
        MissingKey, ///< an account server is named without the signature key that goes with it
    };

    SettingsFileError(Kind kind, std::string file, int line, std::string setting, const std::string& message)
        : std::runtime_error(message), kind(kind), file(std::move(file)), line(line), setting(std::move(setting)) {}

    Kind kind;
    std::string file;
    int line = 0;        ///< from 1; 0 where the fault lies in no one line
    std::string setting; ///< the setting at fault, where it is one setting's
};

/// What a setting takes, in the player's words (as "auto、gpu 或 software"); "" for a name that is no setting.
std::string_view expectedValue(std::string_view setting);
/// The names that the settings file takes, in the order of --help.
std::vector<std::string_view> settingNames();

/// The outcome of reading the command line: settings to run with, or else a text to print and an exit code.
struct SettingsResult {
    std::optional<Settings> settings;
    std::string message; ///< The help, with exit code 0, or one line that says what is wrong.
    int exitCode = 0;
    /// Where the settings file is at fault, what is wrong with it; `message` is then its what().
    std::optional<SettingsFileError> fileError;
};

/// Reads the settings file and lays the command line's options over it. The data folder defaults to the user's XDG
/// one. Also points base/assets.h at the assets folder, and fails when that is missing.
SettingsResult loadSettings(int argc, const char* const* argv);

/// A program's main: sets the allocator's bound for blocks of their own, reads the settings, sets the log level and
/// runs `run` with them. The help or a wrong option is printed, and what `run` throws is printed under `program`'s
/// name, with the exit code to return. A fault of the settings file and what `run` throws are then also handed to
/// `tellPlayer`, where given, for a player who sees no terminal.
int runWithSettings(std::string_view program, int argc, const char* const* argv,
                    const std::function<int(const Settings&)>& run,
                    const std::function<void(const std::exception&)>& tellPlayer = {});

} // namespace host
