/*
 * Measures the game in a real window by running a Python script and reading its figures from a
 * pipe. A fresh hoarder's save is first written to a temporary folder, and the script gets that
 * folder, the login and the programs to launch.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

#include <fmt/core.h>

#include "base/text.h"
#include "bench/figures.h"
#include "data/static_data.h"
#include "server/stand_in.h"

namespace {

/// Reads a line of the script's: name, value, unit and limit, with tabs between them.
Figure parseFigure(std::string_view line) {
    // The cells "launch", "412.5", "ms" and "500" give a limit of 500; with three cells the figure
    // has none.
    const auto cells = splitText(line, '\t');
    Figure figure{std::string(cells.at(0)), std::stod(std::string(cells.at(1))), std::string(cells.at(2))};
    if (cells.size() > 3)
        figure.limit = std::stod(std::string(cells[3]));
    return figure;
}

} // namespace

Figures measureWindow() {
    const std::string folder = std::filesystem::temp_directory_path() / fmt::format("five-banners-bench-{}", getpid());
    loadTables();
    const server::LoginData player =
        server::StandIn({.dataFolder = folder + "/server"}).createPlayer(server::StartingSave::Hoarder);

    // Another script may play the same game in this one's place: tools/code_order.py does, under a profiler.
    const char* otherScript = std::getenv("FIVE_BANNERS_WINDOW_SCRIPT");
    const std::string command =
        fmt::format("python3 -B '{}' '{}' '{}' '{}' '{}' '{}' {} {} '{}'", otherScript ? otherScript : WINDOW_SCRIPT,
                    GAME_EXECUTABLE, BARE_WINDOW_EXECUTABLE, PLAIN_WINDOW_EXECUTABLE, SERVER_EXECUTABLE, folder,
                    player.accountName, player.password, soundDriver());
    FILE* script = popen(command.c_str(), "r");
    Figures figures;
    for (char line[256]; script && std::fgets(line, sizeof line, script);)
        figures.push_back(parseFigure(trimmed(line)));
    // pclose() waits for the script and gives its exit status, so figures already read do not
    // count if the script fails later.
    const bool succeeded = script && pclose(script) == 0;
    std::filesystem::remove_all(folder);
    if (!succeeded)
        throw std::runtime_error("the game could not be measured in a window");
    return figures;
}
