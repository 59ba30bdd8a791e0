#pragma once

#include "host/bridge/types.h"

#include <optional>
#include <string>
#include <vector>

/// What a player could see and reach, for tests that play the game.
namespace host::scene {

/// A node that shows something or takes touches.
struct Sighting {
    NodeId node;
    std::string text;
    std::string picture;
    Rect box; ///< the part of the canvas in which it shows
    bool takesTouches = false;
    bool scrolls = false;
};

/// Everything in sight, back to front. What is clipped away, transparent or behind an opaque mask is left out.
std::vector<Sighting> sightings();

/// A point at which a tap reaches the node, or the button that it lies on; nothing when it is covered, switched off
/// or on nothing that takes touches. The touch lock is not considered.
std::optional<Point> tapPointOf(const Sighting& sighting);

size_t nodeCount();

} // namespace host::scene
