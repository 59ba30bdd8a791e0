/*
 * Writes each input over one settings file in a temporary folder, loads it through a sound command
 * line, and requires either settings without a message or a one-line fault that points into the
 * file.
 */
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_target.h"
#include "host/platform/settings.h"

namespace {

namespace fs = std::filesystem;

/// A folder of the run's own, which also stands as the assets folder.
const std::string& folder() {
    static const std::string made = [] {
        // mkdtemp writes the folder's name over the X's, so the pattern has to be a string that
        // can be changed.
        std::string pattern = (fs::temp_directory_path() / "settings-fuzz-XXXXXX").string();
        require(mkdtemp(pattern.data()) != nullptr, "a folder of its own is made");
        return pattern;
    }();
    return made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = folder() + "/settings.toml";
    // The stream is a temporary, closed at the end of the statement: the bytes are in the file
    // before it is loaded.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const std::array start{"five-banners", "--settings", file.c_str(), "--assets-folder", folder().c_str()};
    const host::SettingsResult result = host::loadSettings(start.size(), start.data());
    if (result.settings) {
        require(result.message.empty() && result.exitCode == 0, "settings come with no message");
        return 0;
    }
    require(result.exitCode != 0, "a refused file ends the game with a failure");
    require(result.fileError.has_value(), "only the file can be at fault");
    require(result.fileError->what() == result.message, "the terminal and the window tell one fault");
    require(result.message.find('\n') == std::string::npos, "the fault is one line");
    // A file of two newlines has three lines, hence the one beyond its size.
    require(result.fileError->line >= 0 && static_cast<size_t>(result.fileError->line) <= size + 1,
            "the line is one of the file's");
    return 0;
}
