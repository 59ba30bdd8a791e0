/*
 * Checks what a player is told when the game cannot start. startFailureText turns an error into a
 * text that names the file at fault and a remedy, and runWithSettings passes faults of the
 * settings file and of the start itself to a callback that shows such a text. The tests collect
 * these texts instead of opening a box, save pictures of some, and run the real box only in a
 * child process, where a box that stays open cannot hold up the tests.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <functional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "app/start_failure.h"
#include "base/assets.h"
#include "data/sheet.h"
#include "host/platform/settings.h"
#include "host/sdl/error_box.h"
#include "server/stand_in.h"

namespace {

TEST(StartFailure, NamesTheFileAndWhatToDo) {
    // The message of the table error must survive in the text, joined by the folder of the tables
    // and the advice to reinstall.
    const std::string table = startFailureText(TableError("card.json: sheet card, row 7, column star: not a number"));
    for (const std::string& piece :
         {std::string("card.json: sheet card, row 7"), assetsFolder() + "/tables", std::string("重新安装")})
        EXPECT_NE(table.find(piece), std::string::npos) << piece;

    const std::string folder = testing::TempDir() + "five-banners-damaged-saves";
    std::filesystem::create_directories(folder);
    // A file full of x lacks the header that every SQLite database begins with, so opening the
    // saves must fail.
    std::ofstream(folder + "/saves.sqlite") << std::string(4096, 'x');
    std::string saves;
    try {
        // If this threw nothing, saves would stay empty and both searches below would fail, so no
        // separate check is needed.
        server::StandIn standIn({.dataFolder = folder});
    } catch (const std::exception& error) {
        saves = startFailureText(error);
    }
    for (const std::string& piece : {folder + "/saves.sqlite", std::string("备份")})
        EXPECT_NE(saves.find(piece), std::string::npos) << piece << " in " << saves;
    std::filesystem::remove_all(folder);
}

/// Starts as the game's main does, and gives the texts that its box would show.
struct Start {
    int exitCode = 0;
    std::vector<std::string> told;
};

// Runs the settings step with the given arguments; run stands for the game itself and by default
// ends at once with 0.
Start startWith(
    std::vector<const char*> arguments, const std::function<int()>& run = [] { return 0; }) {
    // The program name takes the place of argv[0], so callers pass only the real arguments.
    arguments.insert(arguments.begin(), "five-banners");
    Start start;
    start.exitCode = host::runWithSettings(
        "five-banners", static_cast<int>(arguments.size()), arguments.data(),
        [&](const host::Settings&) { return run(); },
        [&](const std::exception& error) { start.told.push_back(startFailureText(error)); });
    return start;
}

TEST(StartFailure, AFaultOfTheSettingsFileIsShownWithItsLineAndWhatToDo) {
    const std::string folder = testing::TempDir() + "five-banners-settings";
    std::filesystem::create_directories(folder);
    const struct {
        const char* name;
        const char* content; ///< null for a file that cannot be shut to others
        std::vector<std::string> told;
    } cases[] = {
        {"garbage", "renderer = 'software'\nthis is no settings file\n", {"第 2 行", "名称 = 值"}},
        {"renderer",
         "channel = 100\nrenderer = \"foo\"\n",
         {"第 2 行", "“renderer”的值应是\"auto\"、\"gpu\" 或 \"software\"", "改正或删去这一行"}},
        {"unknown", "chanel = 100\n", {"第 1 行", "没有名为“chanel”的设置", "channel、data-folder"}},
        {"key", "channel = 100\naccount-server = 'http://127.0.0.1:1'\n", {"第 2 行", "signature-key = "}},
        {"loose", nullptr, {"/proc/self/cmdline", "chmod 600"}},
    };
    for (const auto& c : cases) {
        // The file of the last case lies under /proc, where its mode cannot be changed. It is
        // readable by others, and the text must advise chmod 600.
        std::string file = "/proc/self/cmdline";
        if (c.content) {
            file = folder + "/" + c.name + ".toml";
            std::ofstream(file) << c.content;
        }
        // A fault of the settings must end the start before the game runs, so reaching this
        // function is itself a failure.
        const Start start = startWith({"--settings", file.c_str()}, [] {
            ADD_FAILURE() << "started";
            return 0;
        });
        // 2 stands for a fault of the settings; an error thrown by the game itself ends with 1, as
        // checked further down.
        EXPECT_EQ(start.exitCode, 2) << c.name;
        // The text at index 0 is read next, so the test stops here if nothing was told.
        ASSERT_EQ(start.told.size(), 1u) << c.name;
        for (const std::string& piece : c.told)
            EXPECT_NE(start.told[0].find(piece), std::string::npos) << piece << " in " << start.told[0];
        EXPECT_NE(start.told[0].find(file), std::string::npos) << start.told[0];
        const std::string picture = std::filesystem::path(assetsFolder()).parent_path() / "shots" /
                                    fmt::format("start-settings-{}.png", c.name);
        EXPECT_TRUE(host::saveErrorBoxPicture(start.told[0], picture)) << picture;
    }

    // A mistake on the command line was made at a terminal, and stays there.
    const std::string empty = folder + "/empty.toml";
    // Creates a file without a single setting, which is valid, so the cases below fail for other
    // reasons than the file.
    std::ofstream{empty};
    EXPECT_EQ(startWith({"--settings", empty.c_str(), "--renderer", "crayon"}).told, std::vector<std::string>{});
    // What stops the start itself is told as before.
    const Start thrown =
        startWith({"--settings", empty.c_str()}, []() -> int { throw TableError("card.json: row 7"); });
    EXPECT_EQ(thrown.exitCode, 1);
    ASSERT_EQ(thrown.told.size(), 1u);
    EXPECT_NE(thrown.told[0].find("card.json: row 7"), std::string::npos);
    std::filesystem::remove_all(folder);
}

/// How the box ends in a child process that sees only the given display variable; -1 when it has not within 10 s.
int boxEndsWith(const char* display) {
    // The environment is changed in the child alone, and a box that hangs can be killed without
    // ending the tests.
    const pid_t child = fork();
    if (child == 0) {
        // With these two unset, SDL's choice of a display hangs on DISPLAY alone.
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        setenv("DISPLAY", display, 1);
        host::showErrorBox("五旌", "游戏的设置文件有误，无法启动");
        // _exit skips the exit handlers and buffers copied from the parent, which would otherwise
        // run or be written a second time.
        _exit(0);
    }
    int status = 0;
    // 100 rounds of 100 ms make the 10 seconds.
    for (int tenth = 0; tenth < 100; ++tenth) {
        // With WNOHANG the call gives 0 while the child still runs. A child ended by a signal
        // gives 128 plus its number, so a crash cannot pass for the 0 of a normal end.
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(child, SIGKILL);
    // Waiting once more after the kill collects the child, which would otherwise remain as a
    // zombie.
    waitpid(child, &status, 0);
    return -1;
}

TEST(StartFailure, WhereNoWindowOpensTheBoxGivesWayAtOnce) {
    // The text has gone to the terminal already; a box that no one can see would keep the game from ending.
    for (const char* display : {"", ":4321"})
        EXPECT_EQ(boxEndsWith(display), 0) << "DISPLAY=" << display;
}

} // namespace
