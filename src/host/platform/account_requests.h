#pragma once

#include "host/platform/http_request.h"

#include <functional>

namespace host::platform {

/// Starts a GET whose outcome a later poll() hands over, in request order. A reset of the game drops it.
void sendAccountRequest(const std::string& url, std::function<void(const HttpRequest&)> onOutcome);

void deliverAccountOutcomes();
bool hasAccountRequests();

} // namespace host::platform
