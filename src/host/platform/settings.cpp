#include "host/platform/settings.h"

#include "base/assets.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/owner_only.h"
#include "host/platform/http_request.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fmt/core.h>
#include <malloc.h>
#include <stdexcept>

namespace host::toml_checks {

/// A check of the TOML library's own that failed, on input that its parser did not foresee.
struct Failed : std::logic_error {
    using std::logic_error::logic_error;
};

} // namespace host::toml_checks

// The TOML library checks its parser's state with assert(), which aborts, and under NDEBUG it makes each check a
// promise to the optimiser, so that input it did not foresee (such as "[[" before a line break) aborts one build and
// is undefined in the other. Its checks throw instead, in every build: the library keeps its own TOML_ASSERT only
// while NDEBUG is not defined. The few in its non-throwing functions, over its own buffers of the text read, still
// end the program, as going on would read outside them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wterminate"
#pragma GCC diagnostic ignored "-Wexceptions"
#define TOML_ASSERT(expr) ((expr) ? void() : throw ::host::toml_checks::Failed(#expr))
#pragma push_macro("NDEBUG")
#undef NDEBUG
#include <toml++/toml.h>
#pragma pop_macro("NDEBUG")
#pragma GCC diagnostic pop
#include <cassert> // assert() as NDEBUG says again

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
    /// What the value must be, as a player who writes the file is told.
    const char* expected;
    /// Null for a secret, which has no option: other users can read a command line.
    const char* valueName = nullptr;
    const char* help = nullptr;
};

constexpr const char* anAddress = "加引号的网址，以 http:// 或 https:// 开头";
constexpr const char* aFolder = "加引号的文件夹路径";
constexpr const char* aText = "加引号的一段文字";

constexpr Option options[] = {
    {"account-server", setAddress<&Settings::accountServer>, anAddress, "URL",
     "The account server; without one, the built-in stand-in"},
    {"notice-server", setAddress<&Settings::noticeServer>, anAddress, "URL",
     "The notice board's server; default: the account server"},
    {"payment-server", setAddress<&Settings::paymentServer>, anAddress, "URL",
     "The payment server; default: the account server"},
    {"update-page", setAddress<&Settings::updatePage>, anAddress, "URL", "The page that offers the newest version"},
    {"channel", setChannel, "大于 0 的整数", "ID", "The store channel's id; default: 100"},
    {"data-folder", setText<&Settings::dataFolder>, aFolder, "FOLDER",
     "Where saves live; default: ~/.local/share/five-banners"},
    {"assets-folder", setText<&Settings::assetsFolder>, aFolder, "FOLDER",
     "The built assets; default: beside the executable"},
    {"renderer", setRenderer, "\"auto\"、\"gpu\" 或 \"software\"", "KIND", "auto (default), gpu or software"},
    {"log-level", setLevel, "\"debug\"、\"info\"、\"warning\" 或 \"error\"", "LEVEL",
     "debug, info (default), warning or error"},
    {"signature-key", setText<&Settings::signatureKey>, aText},
    {"microblog-secret", setText<&Settings::microblogSecret>, aText},
    {"social-network-secret", setText<&Settings::socialNetworkSecret>, aText},
};

/// The game's folder in one of the user's XDG folders.
fs::path userFolder(const char* variable, const char* belowHome) {
    const char* chosen = std::getenv(variable);
    const char* home = std::getenv("HOME");
    return (chosen && *chosen == '/' ? fs::path(chosen) : fs::path(home ? home : ".") / belowHome) / "five-banners";
}

using enum SettingsFileError::Kind;

/// Sets a setting; what is wrong where it cannot.
std::optional<SettingsFileError::Kind> apply(Settings& settings, std::string_view name,
                                             const std::optional<std::string>& value) {
    const auto* option = std::ranges::find(options, name, &Option::name);
    if (option == std::end(options))
        return UnknownKey;
    if (!value || !option->set(settings, *value))
        return BadValue;
    return std::nullopt;
}

std::string faultText(SettingsFileError::Kind kind, std::string_view name) {
    return kind == UnknownKey ? fmt::format("unknown setting \"{}\"", name)
                              : fmt::format("bad value for \"{}\" (see --help)", name);
}

/// A settings file that has been read, with the line of each setting in it.
struct FileRead {
    std::string file;
    std::map<std::string, int, std::less<>> lines;
};

/// Shuts the file to others, since it may hold secrets, as the data folder is shut: with its folder, where that is the
/// game's own.
void keepSettingsToOwner(const std::string& file, bool inOwnFolder) {
    try {
        if (inOwnFolder)
            keepToOwner(fs::path(file).parent_path(), {fs::path(file).filename().string()});
        else
            keepFileToOwner(file);
    } catch (const std::runtime_error& refusal) {
        throw SettingsFileError(Loose, file, 0, "", refusal.what());
    }
}

/// The line at which the TOML library's check fails, which it cannot tell: the first line that fails it with those
/// before it alone. A construct over several lines fails only as unfinished there, which is no check.
int lineOfFailedCheck(std::string_view content) {
    int line = 1;
    for (size_t end = content.find('\n');; end = content.find('\n', end + 1), ++line) {
        try {
            static_cast<void>(toml::parse(content.substr(0, end == std::string_view::npos ? end : end + 1)));
        } catch (const toml_checks::Failed&) {
            return line;
        } catch (const toml::parse_error&) {
        }
        if (end == std::string_view::npos)
            return 0;
    }
}

FileRead applyFile(Settings& settings, const std::string& file, bool inOwnFolder) {
    keepSettingsToOwner(file, inOwnFolder);
    const auto content = readFile(file);
    if (!content)
        throw SettingsFileError(Unreadable, file, 0, "", fmt::format("cannot read the settings file {}", file));
    toml::table table;
    try {
        table = toml::parse(*content);
    } catch (const toml::parse_error& error) {
        // The parser's own words may quote the line, and the line may hold a secret.
        const auto line = static_cast<int>(error.source().begin.line);
        throw SettingsFileError(NotToml, file, line, "", fmt::format("{}: line {} is not valid TOML", file, line));
    } catch (const toml_checks::Failed&) {
        const int line = lineOfFailedCheck(*content);
        throw SettingsFileError(NotToml, file, line, "", fmt::format("{}: line {} is not valid TOML", file, line));
    }
    FileRead read{.file = file};
    for (const auto& [key, value] : table) {
        const auto line = static_cast<int>(key.source().begin.line);
        const auto number = value.value_exact<int64_t>();
        if (const auto fault =
                apply(settings, key.str(), number ? std::to_string(*number) : value.value<std::string>()))
            throw SettingsFileError(*fault, file, line, std::string(key.str()),
                                    fmt::format("{}: line {}: {}", file, line, faultText(*fault, key.str())));
        read.lines.emplace(key.str(), line);
    }
    return read;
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
    std::optional<FileRead> read;
    if (!chosenFile.empty() || fs::exists(usualFile, error))
        read = applyFile(settings, chosenFile.empty() ? usualFile : chosenFile, chosenFile.empty());
    for (const auto& [name, value] : overrides) {
        if (const auto fault = apply(settings, name, value))
            throw BadSettings(fmt::format("command line: {}", faultText(*fault, name)));
    }

    if (settings.dataFolder.empty())
        settings.dataFolder = userFolder("XDG_DATA_HOME", ".local/share");
    if (!settings.accountServer.empty() && settings.signatureKey.empty()) {
        const std::string fault = "an account server needs its \"signature-key\" in the settings file";
        if (!read)
            throw BadSettings(fault);
        const auto named = read->lines.find("account-server");
        throw SettingsFileError(MissingKey, read->file, named == read->lines.end() ? 0 : named->second, "signature-key",
                                fmt::format("{}: {}", read->file, fault));
    }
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
    } catch (const SettingsFileError& error) {
        return {.message = error.what(), .exitCode = badSettingsExitCode, .fileError = error};
    } catch (const std::runtime_error& error) {
        return {.message = error.what(), .exitCode = badSettingsExitCode};
    }
}

std::string_view expectedValue(std::string_view setting) {
    const auto* option = std::ranges::find(options, setting, &Option::name);
    return option == std::end(options) ? "" : option->expected;
}

std::vector<std::string_view> settingNames() {
    std::vector<std::string_view> names;
    for (const Option& option : options)
        names.emplace_back(option.name);
    return names;
}

int runWithSettings(std::string_view program, int argc, const char* const* argv,
                    const std::function<int(const Settings&)>& run,
                    const std::function<void(const std::exception&)>& tellPlayer) {
    // Blocks of 64 KiB and more, most of them pictures, are mapped on their own and unmapped when freed. Left to
    // itself, the allocator raises that bound to the largest block freed so far, so that the pictures come to lie in
    // the heaps of the threads that decoded them, among the holes of those let go: some 0.6 MiB more at the hub, and
    // as much again from one run to the next.
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    try {
        const SettingsResult result = loadSettings(argc, argv);
        if (!result.settings) {
            fmt::print(result.exitCode == 0 ? stdout : stderr, "{}\n", result.message);
            // A mistake on the command line was made at a terminal, but the file may be read by a start from a menu.
            if (result.fileError && tellPlayer)
                tellPlayer(*result.fileError);
            return result.exitCode;
        }
        setLogLevel(result.settings->logLevel);
        return run(*result.settings);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        if (tellPlayer)
            tellPlayer(error);
        return 1;
    }
}

} // namespace host
