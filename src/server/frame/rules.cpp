/*
 * Keeps one handler per request number, and throws on a second rather than replacing the first.
 */
#include "server/frame/rules.h"

#include <stdexcept>

#include <fmt/core.h>

namespace server {

void Rules::add(int requestId, Handler handler) {
    if (!handlers_.emplace(requestId, std::move(handler)).second)
        throw std::logic_error(fmt::format("request {} has two handlers", requestId));
}

// Null means that the request has no handler.
const Rules::Handler* Rules::find(int requestId) const {
    const auto found = handlers_.find(requestId);
    return found == handlers_.end() ? nullptr : &found->second;
}

} // namespace server
