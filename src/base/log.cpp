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
