#pragma once

#include <string>

// The server's files, which only their owner can read. An empty folder name keeps everything in memory.

namespace server {

/// The key that requests are signed with: that of the folder's "signature.key", which is made on first use.
std::string openSignatureKey(const std::string& folder);

/// The name under which to open the saves.
std::string prepareDatabaseFile(const std::string& folder);

} // namespace server
