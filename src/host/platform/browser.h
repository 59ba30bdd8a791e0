#pragma once

#include <string>

namespace host {

/// Hands an address to the desktop's browser, without a shell and without waiting for it.
void openInBrowser(const std::string& url);

} // namespace host
