#include "server/frame/data_folder.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

#include "base/assets.h"
#include "base/owner_only.h"
#include "base/text.h"
#include "server/frame/crypto.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr size_t keyBytes = 32;

/// Makes the file where it is missing, owner-only from its first moment, since a change of permissions would not shut
/// out someone who had opened it before.
std::string privateFile(const fs::path& folder, const char* name) {
    const fs::path file = folder / name;
    if (const int descriptor = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY, S_IRUSR | S_IWUSR); descriptor >= 0)
        close(descriptor);
    return file;
}

/// A folder copied with looser bits is shut to others on every start, its key, saves and journals with it.
void shutFolder(const std::string& folder) {
    keepToOwner(folder, {"signature.key", "saves.sqlite"});
}

} // namespace

std::string openSignatureKey(const std::string& folder) {
    if (folder.empty())
        return randomHex(keyBytes);
    shutFolder(folder);
    const std::string file = privateFile(folder, "signature.key");
    if (const auto stored = readFile(file); stored && !trimmed(*stored).empty())
        return std::string(trimmed(*stored));

    std::string key = randomHex(keyBytes);
    if (!(std::ofstream(file) << key << std::flush))
        throw std::runtime_error("cannot write " + file);
    return key;
}

// SQLite gives its journals the permissions of the file.
std::string prepareDatabaseFile(const std::string& folder) {
    if (folder.empty())
        return ":memory:";
    shutFolder(folder);
    return privateFile(folder, "saves.sqlite");
}

} // namespace server
