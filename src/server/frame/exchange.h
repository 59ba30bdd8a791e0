#pragma once

#include <string>
#include <vector>

#include "data/errcode.h"
#include "protocol/any_message.h"
#include "server/frame/random.h"

namespace server {

class World;

/// What refuse() throws.
struct Refusal {
    int code = 0;
};

/// Ends the request with an error code. Nothing that it changed or pushed remains.
[[noreturn]] void refuse(int code);

/// Refuses with the code unless the condition holds.
inline void require(bool condition, int code) {
    if (!condition)
        refuse(code);
}

/// What a lookup found; refuses with the code when it found nothing.
template <class T>
T& required(T* found, int code) {
    require(found != nullptr, code);
    return *found;
}

/// Encoded messages, in the order in which they go out.
using Outbox = std::vector<std::string>;

/// The bytes of a message. Throws std::length_error when it is too long for the wire.
std::string encodeOrThrow(MessageView message);

/// What every request has, whether or not a player has logged in.
class Exchange {
public:
    explicit Exchange(World& theWorld);

    /// Sends a message ahead of the reply, once the request has succeeded.
    void push(MessageView message);

    /// The server time at which a day begins: `startOfDay(today + 1)` is the coming midnight.
    int startOfDay(int day) const;

    World& world;
    Random& random;
    /// The server time in seconds, as messages carry it. It stands still during a request.
    const int now;
    /// The number of the local day, which rises by one at midnight.
    const int today;
    Outbox outbox;
};

} // namespace server
