/*
 * Keeps credentials in the keyring and turns to a file when that fails. A read looks in the file,
 * then among the values already known, then in the keyring, while a write tries the keyring first.
 * The first need of the keyring settles whether it is usable, and one failed call after that rules
 * it out for as long as the store lives. Each blocking call runs on a second thread, so that it
 * can be cancelled at its limit.
 */
#include "host/platform/protected_store.h"

#include "base/log.h"

#include <chrono>
#include <filesystem>
#include <future>
#include <libsecret/secret.h>

namespace host {

namespace {

using namespace std::chrono_literals;

constexpr auto connectLimit = 1s;
/// A locked keyring asks the player for its password.
constexpr auto unlockLimit = 60s;

// Lookups and stores must name the same two attributes, or a saved item is not found again.
const SecretSchema schema{
    .name = "games.FiveBanners.Credential",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"store", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// Asking the bus library would have it try to launch a bus, which is slow.
bool hasSessionBus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    return runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
}

/// Makes one blocking keyring call and cancels it at the limit. False when it failed.
bool callKeyring(std::chrono::seconds limit, const std::function<void(GCancellable*, GError**)>& call) {
    GCancellable* cancellable = g_cancellable_new();
    GError* error = nullptr;
    const auto outcome = std::async(std::launch::async, call, cancellable, &error);
    if (outcome.wait_for(limit) == std::future_status::timeout)
        g_cancellable_cancel(cancellable);
    // Waits even after a cancel: the other thread still uses the cancellable and writes to the
    // local error, so neither may go before it ends.
    outcome.wait();
    g_object_unref(cancellable);

    if (!error)
        return true;
    logInfo("no keyring ({}): credentials are kept in an owner-only file", error->message);
    g_error_free(error);
    return false;
}

void connectToKeyring(GCancellable* cancellable, GError** error) {
    // Only the answer counts here, so the service is let go at once.
    if (SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, cancellable, error))
        g_object_unref(service);
}

} // namespace

ProtectedStore::ProtectedStore(const std::string& fallbackFile, bool useKeyring)
    : name_(fallbackFile), fallback_(fallbackFile),
      keyring_(useKeyring && !fallbackFile.empty() ? Keyring::Untried : Keyring::Absent) {}

std::string ProtectedStore::get(const std::string& key) {
    // A value is in the file only when the keyring did not take it, so the file's is the newer.
    if (const auto value = fallback_.find(key))
        return *value;
    // An empty result is remembered too, so a key asks the keyring at most once.
    if (!known_.contains(key))
        known_[key] = lookUp(key);
    return known_[key];
}

void ProtectedStore::set(const std::string& key, const std::string& value) {
    // Skips a write that changes nothing. A value in the file is always tried again, which moves
    // it to the keyring once that takes it.
    if (!fallback_.find(key) && get(key) == value)
        return;
    if (store(key, value)) {
        known_[key] = value;
        // The file is read first, so a copy left there would hide the new value.
        fallback_.erase(key);
    } else {
        fallback_.set(key, value);
    }
}

bool ProtectedStore::keyringUsable() {
    if (keyring_ == Keyring::Untried)
        keyring_ = hasSessionBus() && callKeyring(connectLimit, connectToKeyring) ? Keyring::Usable : Keyring::Absent;
    return keyring_ == Keyring::Usable;
}

std::string ProtectedStore::lookUp(const std::string& key) {
    std::string value;
    const auto call = [&](GCancellable* cancellable, GError** error) {
        gchar* found = secret_password_lookup_sync(&schema, cancellable, error, "store", name_.c_str(), "key",
                                                   key.c_str(), nullptr);
        // Null stands for no match as well as for failure; only the error tells callKeyring()
        // which it was.
        value = found ? found : "";
        secret_password_free(found);
    };
    if (keyringUsable() && !callKeyring(unlockLimit, call))
        keyring_ = Keyring::Absent;
    return value;
}

bool ProtectedStore::store(const std::string& key, const std::string& value) {
    bool stored = false;
    const auto call = [&](GCancellable* cancellable, GError** error) {
        stored = secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, ("Five Banners: " + key).c_str(),
                                            value.c_str(), cancellable, error, "store", name_.c_str(), "key",
                                            key.c_str(), nullptr);
    };
    if (keyringUsable() && !(callKeyring(unlockLimit, call) && stored))
        keyring_ = Keyring::Absent;
    // Still false where no keyring was usable, which sends set() to the file.
    return stored;
}

} // namespace host
