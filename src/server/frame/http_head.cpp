/*
 * Reads the request line of an HTTP head and writes whole responses. The target is split at '?',
 * '&' and '=' before its parts are decoded, so an escaped separator stays part of a name or value.
 * Header lines are not looked at.
 */
#include "server/frame/http_head.h"

#include <fmt/format.h>

namespace server {
namespace {

// Gives -1 for anything but a hex digit; zero is a valid digit, so callers test for >= 0.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string_view reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 503:
        return "Service Unavailable";
    // Any status not listed gets the text of 500, while the number itself is sent unchanged.
    default:
        return "Internal Server Error";
    }
}

} // namespace

std::string decodeUrlPart(std::string_view text, bool inQuery) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The bound keeps both digits inside the text, so a trailing "%4" is copied as it stands.
        // Decoded characters are not scanned again: in a query, "a%2Bb+c" becomes "a+b c".
        if (c == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            decoded += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            decoded += inQuery && c == '+' ? ' ' : c;
        }
    }
    return decoded;
}

std::optional<HttpRequestHead> parseHttpRequestHead(std::string_view head) {
    const std::string_view line = head.substr(0, head.find("\r\n"));
    const size_t methodEnd = line.find(' ');
    const size_t targetEnd = line.rfind(' ');
    // Method and target must both be non-empty. "GET / HTTP/1.1" has its spaces at 3 and 5 and
    // passes; with an empty target they are at 3 and 4, and it is refused.
    if (methodEnd == std::string_view::npos || methodEnd == 0 || targetEnd <= methodEnd + 1)
        return std::nullopt;
    const std::string_view version = line.substr(targetEnd + 1);
    const std::string_view target = line.substr(methodEnd + 1, targetEnd - methodEnd - 1);
    // The line was cut at its first and last space, so a third space would end up inside the
    // target.
    if ((version != "HTTP/1.1" && version != "HTTP/1.0") || target.find(' ') != std::string_view::npos)
        return std::nullopt;

    HttpRequestHead request{.method = std::string(line.substr(0, methodEnd))};
    const size_t queryStart = target.find('?');
    request.path = decodeUrlPart(target.substr(0, queryStart), false);
    if (queryStart == std::string_view::npos)
        return request;
    std::string_view query = target.substr(queryStart + 1);
    while (!query.empty()) {
        const std::string_view pair = query.substr(0, query.find('&'));
        // Removes the pair and its '&'; the minimum covers the last pair, which has none.
        query.remove_prefix(std::min(query.size(), pair.size() + 1));
        if (pair.empty())
            continue;
        const size_t equals = pair.find('=');
        const std::string_view value = equals == std::string_view::npos ? std::string_view{} : pair.substr(equals + 1);
        // emplace leaves an existing name alone, so "a=1&a=2&b" gives a as "1" and b as an empty
        // value.
        request.query.emplace(decodeUrlPart(pair.substr(0, equals), true), decodeUrlPart(value, true));
    }
    return request;
}

// The length counts the bytes of the body, and an empty content type leaves that header out.
std::string httpResponse(int status, std::string_view contentType, std::string_view body) {
    std::string response = fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Length: {}\r\n", status,
                                       reason(status), body.size());
    if (!contentType.empty())
        response += fmt::format("Content-Type: {}\r\n", contentType);
    response += "\r\n";
    response += body;
    return response;
}

} // namespace server
