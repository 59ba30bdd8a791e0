#pragma once

#include <span>

#include "core/feature.h"

/// The records of the game's features, in the order of src/features.txt.
std::span<const Feature* const> allFeatures();

namespace host {
class Media;
}

/// The running game. There is one at a time; the platform must be open and the tables loaded for as long as it lives.
class Game {
public:
    /// Opens the scene and starts the game: at the login screen, or with the saved login when a reconnect is in
    /// progress. `media` must outlive it.
    explicit Game(host::Media& media);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Runs one frame, and then starts the game afresh if the host has been asked to.
    void frame();

private:
    void start();
    void stop();

    host::Media& media_;
};
