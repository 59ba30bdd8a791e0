#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Drops lines below the level. The default is Info.
void setLogLevel(LogLevel level);

/// Whether lines of the level are written; lets a caller skip work that only feeds the log.
bool isLogged(LogLevel level);

/// Sends lines to the sink in place of standard error; an empty sink puts standard error back.
void setLogSink(LogSink sink);

/// Writes one line. Safe from any thread.
void writeLog(LogLevel level, fmt::string_view pattern, fmt::format_args args);

template <class... Args>
void logDebug(fmt::format_string<Args...> pattern, Args&&... args) {
    writeLog(LogLevel::Debug, pattern, fmt::make_format_args(args...));
}

template <class... Args>
void logInfo(fmt::format_string<Args...> pattern, Args&&... args) {
    writeLog(LogLevel::Info, pattern, fmt::make_format_args(args...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> pattern, Args&&... args) {
    writeLog(LogLevel::Warning, pattern, fmt::make_format_args(args...));
}

template <class... Args>
void logError(fmt::format_string<Args...> pattern, Args&&... args) {
    writeLog(LogLevel::Error, pattern, fmt::make_format_args(args...));
}
