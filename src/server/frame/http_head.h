#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// The head of an HTTP/1.x request, its path and query decoded.
struct HttpRequestHead {
    std::string method;
    std::string path;
    /// A name given twice keeps its first value.
    std::map<std::string, std::string> query;
};

/// Reads the request line of a head; nullopt when it is not one.
std::optional<HttpRequestHead> parseHttpRequestHead(std::string_view head);

/// Undoes %XX escapes, and in a query turns '+' into a space. A '%' not followed by two hex digits stays as it is.
std::string decodeUrlPart(std::string_view text, bool inQuery);

/// A whole response that closes the connection.
std::string httpResponse(int status, std::string_view contentType = {}, std::string_view body = {});

} // namespace server
