#include "base/log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace {

std::atomic<LogLevel> lowestLevel = LogLevel::Info;
std::mutex sinkMutex;
LogSink currentSink;

} // namespace

void setLogLevel(LogLevel level) {
    lowestLevel = level;
}

bool isLogged(LogLevel level) {
    return level >= lowestLevel;
}

void setLogSink(LogSink sink) {
    const std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
}

void writeLog(LogLevel level, fmt::string_view pattern, fmt::format_args args) {
    if (!isLogged(level))
        return;
    static constexpr std::array names = {"debug", "info", "warning", "error"};
    const std::string line = fmt::vformat(pattern, args);
    const std::lock_guard lock(sinkMutex);
    if (currentSink)
        currentSink(level, line);
    else
        std::fprintf(stderr, "[%s] %s\n", names[static_cast<size_t>(level)], line.c_str());
}

// Under LeakSanitizer: SDL opens libdbus for the desktop's screen saver and input method, and libdbus keeps what it
// read from the session bus until the process ends, freeing it only in dbus_shutdown(), which a library that shares
// the bus with others in its process may not call. That memory is libdbus's own, so its leaks alone are set aside.
// The hook stands here because every program logs, and so links this file.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so\n";
}
