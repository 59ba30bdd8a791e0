#include "host/platform/settings.h"

#include "base/assets.h"
#include "base/log.h"
#include "base/numbers.h"
#include "host/platform/http_request.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fmt/core.h>
#include <malloc.h>
#include <toml++/toml.h>

namespace host {

namespace {

namespace fs = std::filesystem;

constexpr int largeBlock = 64 << 10;

constexpr int badSettingsExitCode = 2;

struct BadSettings : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Stores a setting's text; false when the text is no valid value.
using Setter = bool (*)(Settings&, const std::string&);

template <std::string Settings::*field>
bool setText(Settings& settings, const std::string& text) {
    settings.*field = text;
    return true;
}

template <std::string Settings::*field>
bool setAddress(Settings& settings, const std::string& text) {
    return (text.empty() || isWebAddress(text)) && setText<field>(settings, text);
}

bool setChannel(Settings& settings, const std::string& text) {
    settings.channelId = parseInt(text).value_or(0);
    return settings.channelId > 0;
}

template <class Choice>
bool setChoice(Choice& field, const std::string& text, const std::map<std::string, Choice>& choices) {
    const auto found = choices.find(text);
    if (found != choices.end())
        field = found->second;
    return found != choices.end();
}

bool setRenderer(Settings& settings, const std::string& text) {
    using enum Renderer;
    return setChoice(settings.renderer, text, {{"auto", Auto}, {"gpu", Gpu}, {"software", Software}});
}

bool setLevel(Settings& settings, const std::string& text) {
    using enum LogLevel;
    return setChoice(settings.logLevel, text,
                     {{"debug", Debug}, {"info", Info}, {"warning", Warning}, {"error", Error}});
}

/// A key of the settings file and the option of the same name.
struct Option {
    const char* name;
    Setter set;
    /// Null for a secret, which has no option: other users can read a command line.
    const char* valueName = nullptr;
    const char* help = nullptr;
};

constexpr Option options[] = {
    {"account-server", setAddress<&Settings::accountServer>, "URL",
     "The account server; without one, the built-in stand-in"},
    {"notice-server", setAddress<&Settings::noticeServer>, "URL",
     "The notice board's server; default: the account server"},
    {"payment-server", setAddress<&Settings::paymentServer>, "URL", "The payment server; default: the account server"},
    {"update-page", setAddress<&Settings::updatePage>, "URL", "The page that offers the newest version"},
    {"channel", setChannel, "ID", "The store channel's id; default: 100"},
    {"data-folder", setText<&Settings::dataFolder>, "FOLDER", "Where saves live; default: ~/.local/share/five-banners"},
    {"assets-folder", setText<&Settings::assetsFolder>, "FOLDER", "The built assets; default: beside the executable"},
    {"renderer", setRenderer, "KIND", "auto (default), gpu or software"},
    {"log-level", setLevel, "LEVEL", "debug, info (default), warning or error"},
    {"signature-key", setText<&Settings::signatureKey>},
    {"microblog-secret", setText<&Settings::microblogSecret>},
    {"social-network-secret", setText<&Settings::socialNetworkSecret>},
};

/// The game's folder in one of the user's XDG folders.
fs::path userFolder(const char* variable, const char* belowHome) {
    const char* chosen = std::getenv(variable);
    const char* home = std::getenv("HOME");
    return (chosen && *chosen == '/' ? fs::path(chosen) : fs::path(home ? home : ".") / belowHome) / "five-banners";
}

void apply(Settings& settings, std::string_view name, const std::optional<std::string>& value,
           std::string_view origin) {
    const auto* option = std::ranges::find(options, name, &Option::name);
    if (option == std::end(options))
        throw BadSettings(fmt::format("{}: unknown setting \"{}\"", origin, name));
    if (!value || !option->set(settings, *value))
        throw BadSettings(fmt::format("{}: bad value for \"{}\" (see --help)", origin, name));
}

void applyFile(Settings& settings, const std::string& file) {
    const auto content = readFile(file);
    if (!content)
        throw BadSettings(fmt::format("cannot read the settings file {}", file));
    try {
        for (const auto& [key, value] : toml::parse(*content)) {
            const auto number = value.value_exact<int64_t>();
            apply(settings, key.str(), number ? std::to_string(*number) : value.value<std::string>(), file);
        }
    } catch (const toml::parse_error& error) {
        // The parser's own words may quote the line, and the line may hold a secret.
        throw BadSettings(fmt::format("{}: line {} is not valid TOML", file, error.source().begin.line));
    }
}

void useAssets(const std::string& chosenFolder) {
    const std::string folder = chosenFolder.empty() ? assetsFolder() : chosenFolder;
    std::error_code error;
    if (!fs::is_directory(folder, error))
        throw BadSettings(fmt::format("the assets folder {} is missing; ./run build makes it", folder));
    setAssetsFolder(folder);
}

Settings gatherSettings(const std::string& chosenFile, const std::map<std::string, std::string>& overrides) {
    Settings settings;
    const std::string usualFile = userFolder("XDG_CONFIG_HOME", ".config") / "settings.toml";
    std::error_code error;
    if (!chosenFile.empty() || fs::exists(usualFile, error))
        applyFile(settings, chosenFile.empty() ? usualFile : chosenFile);
    for (const auto& [name, value] : overrides)
        apply(settings, name, value, "command line");

    if (settings.dataFolder.empty())
        settings.dataFolder = userFolder("XDG_DATA_HOME", ".local/share");
    if (!settings.accountServer.empty() && settings.signatureKey.empty())
        throw BadSettings("an account server needs its \"signature-key\" in the settings file");
    useAssets(settings.assetsFolder);
    return settings;
}

} // namespace

SettingsResult loadSettings(int argc, const char* const* argv) {
    CLI::App commandLine("Five Banners (五旌), a card battle game.", "five-banners");
    commandLine.footer("The settings file takes each option as a key, as in: channel = 100\n"
                       "Only there: signature-key, microblog-secret, social-network-secret.");
    std::string file;
    commandLine.add_option("--settings", file, "The TOML settings; default: ~/.config/five-banners/settings.toml")
        ->type_name("FILE");
    std::map<std::string, std::string> overrides;
    for (const Option& option : options) {
        if (!option.help)
            continue;
        const auto remember = [&](const std::string& value) { overrides[option.name] = value; };
        commandLine.add_option_function<std::string>(std::string("--") + option.name, remember, option.help)
            ->type_name(option.valueName);
    }

    try {
        commandLine.parse(argc, argv);
        return {.settings = gatherSettings(file, overrides)};
    } catch (const CLI::CallForHelp&) {
        return {.message = commandLine.help()};
    } catch (const std::runtime_error& error) {
        return {.message = error.what(), .exitCode = badSettingsExitCode};
    }
}

int runWithSettings(std::string_view program, int argc, const char* const* argv,
                    const std::function<int(const Settings&)>& run) {
    // Blocks of 64 KiB and more, most of them pictures, are mapped on their own and unmapped when freed. Left to
    // itself, the allocator raises that bound to the largest block freed so far, so that the pictures come to lie in
    // the heaps of the threads that decoded them, among the holes of those let go: some 0.6 MiB more at the hub, and
    // as much again from one run to the next.
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    try {
        const SettingsResult result = loadSettings(argc, argv);
        if (!result.settings) {
            fmt::print(result.exitCode == 0 ? stdout : stderr, "{}\n", result.message);
            return result.exitCode;
        }
        setLogLevel(result.settings->logLevel);
        return run(*result.settings);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return 1;
    }
}

} // namespace host
