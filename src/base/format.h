#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

/// One argument of formatText: a whole number, a real or a text.
struct FormatArg {
    enum class Kind { Whole, Real, Text };

    template <std::integral T>
    FormatArg(T value) : kind(Kind::Whole), whole(static_cast<int64_t>(value)) {}
    FormatArg(double value) : kind(Kind::Real), real(value) {}
    FormatArg(std::string_view value) : kind(Kind::Text), text(value) {}
    FormatArg(const std::string& value) : kind(Kind::Text), text(value) {}
    FormatArg(const char* value) : kind(Kind::Text), text(value) {}

    Kind kind;
    int64_t whole = 0;
    double real = 0;
    std::string_view text;
};

std::string formatArgs(std::string_view pattern, std::initializer_list<FormatArg> args);

/// Fills the `%d`, `%s`, `%f`, `%02d`, `%.1f` and `%%` of a game text. It never fails: `%d` cuts a real toward
/// zero, `%s` prints any kind, and a placeholder without an argument stays as written.
/// Text from a player or a server is only ever an argument, never the pattern.
template <class... Args>
std::string formatText(std::string_view pattern, const Args&... args) {
    return formatArgs(pattern, {FormatArg(args)...});
}
