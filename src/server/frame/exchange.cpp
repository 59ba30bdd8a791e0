/*
 * Holds what a request works with: a fixed time, and an outbox that is filled with encoded bytes.
 */
#include "server/frame/exchange.h"

#include <stdexcept>

#include <fmt/core.h>

#include "base/numbers.h"
#include "protocol/codec.h"
#include "server/frame/world.h"

namespace server {

void refuse(int code) {
    throw Refusal{code};
}

// A message that cannot be encoded becomes an exception, which dispatch() answers as a failure.
std::string encodeOrThrow(MessageView message) {
    auto bytes = encodeMessage(message);
    if (!bytes)
        throw std::length_error(fmt::format("message {} is too long; send it in batches", message.protId()));
    return std::move(*bytes);
}

// The day comes from the stored time, not a second clock reading, so both agree at midnight.
Exchange::Exchange(World& theWorld)
    : world(theWorld), random(theWorld.random), now(clampToInt(theWorld.clock.now())),
      today(theWorld.clock.dayOf(now)) {}

void Exchange::push(MessageView message) {
    outbox.push_back(encodeOrThrow(message));
}

int Exchange::startOfDay(int day) const {
    return clampToInt(world.clock.startOfDay(day));
}

} // namespace server
