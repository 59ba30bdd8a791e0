#pragma once

#include "host/platform/key_value_file.h"
#include "host/platform/platform.h"
#include "host/platform/protected_store.h"
#include "host/platform/sound_player.h"

#include <random>

namespace host::platform {

/// The key of the device identity, which a guest's account is reached by, in the storage and in the credentials file.
inline const std::string deviceIdentityKey = "deviceIdentity";

/// All that the open platform holds. Unlike a GameState it outlasts a restart of the game.
struct Context {
    Context(Settings chosenSettings, Environment chosenEnvironment);

    Settings settings;
    Environment environment;
    std::mt19937_64 random;
    KeyValueFile storage;
    ProtectedStore secrets;
    SoundPlayer sound;

    /// The server's clock at tick 0, in milliseconds.
    std::optional<int64_t> serverEpoch;
    bool reconnecting = false;
    bool switchingAccount = false;
    bool restartRequested = false;
    bool exitRequested = false;
    /// Whether a file was set aside that held the device identity, and the other file holds no copy of it.
    bool deviceIdentityLost = false;
    /// Whether the game has been told of the files set aside.
    bool setAsideTold = false;
};

Context& context();

/// Has the next poll() make the call, unless the game is reset first.
void callNextFrame(std::function<void()> call);

} // namespace host::platform
