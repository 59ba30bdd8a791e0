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
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        logWarning("cannot open {}: {} is not installed", url, program);
        return;
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace host
