#include "forked.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fuzz_target.h"

// The edge counters of the coverage instrumentation, when the build has it.
extern "C" uint8_t __start___sancov_cntrs[] __attribute__((weak));
extern "C" uint8_t __stop___sancov_cntrs[] __attribute__((weak));
// Empties the sanitizer's quarantine of freed memory, which a fork would otherwise copy the page tables of.
extern "C" void __sanitizer_purge_allocator() __attribute__((weak));

namespace {

namespace fs = std::filesystem;

using Files = std::map<fs::path, std::string>;

size_t counterCount() {
    return __start___sancov_cntrs ? static_cast<size_t>(__stop___sancov_cntrs - __start___sancov_cntrs) : 0;
}

/// Where a child leaves its counters.
uint8_t* sharedCounters() {
    static uint8_t* const shared = [] {
        if (counterCount() == 0)
            return static_cast<uint8_t*>(nullptr);
        void* room = mmap(nullptr, counterCount(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        require(room != MAP_FAILED, "room for the child's counters");
        return static_cast<uint8_t*>(room);
    }();
    return shared;
}

Files filesOf(const std::string& folder) {
    Files files;
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(folder, absent)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[entry.path()] = bytes.str();
    }
    return files;
}

/// Puts the folder back as it was, in place of what a child wrote or removed.
void restore(const std::string& folder, const Files& files) {
    std::error_code ignored;
    if (filesOf(folder) == files)
        return;
    fs::remove_all(folder, ignored);
    fs::create_directories(folder, ignored);
    fs::permissions(folder, fs::perms::owner_all, ignored);
    for (const auto& [path, bytes] : files) {
        fs::create_directories(path.parent_path(), ignored);
        std::ofstream(path, std::ios::binary) << bytes;
    }
}

/// What a child sent and nobody read is still in the kernel's buffers, and connections that it began wait to be
/// accepted: both are thrown away, so that the next child finds its links as they were.
void emptySockets() {
    std::error_code absent;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd", absent)) {
        const int descriptor = std::atoi(entry.path().filename().c_str());
        struct stat about {};
        if (fstat(descriptor, &about) != 0 || !S_ISSOCK(about.st_mode))
            continue;
        int listening = 0;
        socklen_t size = sizeof listening;
        getsockopt(descriptor, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size);
        if (listening) {
            for (int waiting; (waiting = accept4(descriptor, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;)
                close(waiting);
            continue;
        }
        char room[65536];
        while (recv(descriptor, room, sizeof room, MSG_DONTWAIT) > 0) {
        }
    }
}

void runChild(const std::function<void()>& work) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    work();
    if (uint8_t* shared = sharedCounters())
        std::memcpy(shared, __start___sancov_cntrs, counterCount());
    std::fflush(nullptr);
    _exit(0);
}

/// The child began with this process's counts, so that its own are the whole.
void takeCounters() {
    if (const uint8_t* shared = sharedCounters())
        std::memcpy(__start___sancov_cntrs, shared, counterCount());
}

} // namespace

void runForked(const std::function<void()>& work, const std::string& folder) {
    static const Files files = filesOf(folder);
    std::fflush(nullptr);
    if (__sanitizer_purge_allocator)
        __sanitizer_purge_allocator();
    const pid_t child = fork();
    require(child >= 0, "a child can be started");
    if (child == 0)
        runChild(work);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the input's child ended with %s %d\n", WIFSIGNALED(status) ? "signal" : "status",
                     WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
        std::abort();
    }
    takeCounters();
    emptySockets();
    restore(folder, files);
}
