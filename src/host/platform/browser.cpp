/*
 * Starts the desktop's opener, looked up on the PATH, as a child process with the address as its
 * one argument.
 */
#include "host/platform/browser.h"

#include "base/log.h"

#include <array>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace host {

void openInBrowser(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // A browser outlives the game, and must not keep its sockets and files open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input, output and error stay open in the child; every descriptor from 3 up is
    // closed.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        logWarning("cannot open {}: {} is not installed", url, program);
        return;
    }
    // Without this wait the ended child would stay a zombie while the game runs.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace host
