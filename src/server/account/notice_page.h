#pragma once

#include <string_view>

namespace server {

/// Whether a path is that of some channel's notice page.
bool isNoticePath(std::string_view path);

/// The announcements, as HTML; every channel has the same.
std::string_view noticePage();

} // namespace server
