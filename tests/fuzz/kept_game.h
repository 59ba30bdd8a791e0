#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "base/game_state.h"

class TestGame;

/// What the host keeps outside the game's states and an input may change: its randomness, storage, secrets, server
/// clock and touch lock.
struct KeptHost;
std::shared_ptr<const KeptHost> keepHost();
/// Puts them back, and clears the requests to reconnect, switch account, restart or exit.
void putBackHost(const KeptHost& kept);

/// Every layer emptied, and no touch under way.
void emptyEveryLayer();
/// The hub built on the bare scene, city and bars anew, as after a login.
void buildHubOnBareScene(TestGame& game);

/// The whole of a game that has logged in, kept once and put back in place as often as asked, so that one process
/// plays many inputs from the same start: the game's states, the host's storage, randomness and touch lock, the
/// stand-in's saves and connections, the simulated clock and the data folder. The screens are built anew at the hub
/// each time, on the states as they were kept.
class KeptGame {
public:
    /// Takes the game to the hub, afresh, and keeps it. `game` must outlive this.
    explicit KeptGame(TestGame& game);
    ~KeptGame();

    /// Puts the game back as it was kept. False when that cannot be done in place, since the game has started
    /// afresh or a connection has come or gone: then only a new game is sound.
    bool restore();

private:
    using Files = std::map<std::filesystem::path, std::string>;

    void keep();

    TestGame& game_;
    std::string folder_;
    GameStateSnapshot states_;
    std::shared_ptr<const KeptHost> host_;
    Files files_;
    int64_t elapsed_ = 0;
};
