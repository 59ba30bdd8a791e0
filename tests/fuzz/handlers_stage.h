#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "kept_game.h"
#include "replies_turns.h"

class RepliesStage;
class TestGame;

/// The game of a veteran who has opened every screen once, so that the handlers that screens register stand beside
/// those of the load, as after a late reply: the handlers target delivers its messages here, straight to them. The
/// stand-in is cut off (what the game sends is collected and dropped), the scene is bare, no frame runs, and after
/// each input the scene is emptied and only the states that it used are assigned back. An input that asks for it
/// has the hub built first, on the kept states, so that the handlers meet the screens that listen to their models.
class HandlersStage {
public:
    HandlersStage();
    ~HandlersStage();

    /// Delivers the messages of the input, at most `mostMessages`, on the hub when a turn opens a door; other turns are
    /// passed over.
    void play(const Turns& turns);
    /// Puts the game back as it was before the first input. False when only a new stage is sound.
    bool restore();

    /// The requests that the game has sent since the last call, as they travel.
    std::string takeSent();
    /// The ids that have a handler, and honest messages of them, encoded.
    const std::vector<int>& handledIds() const { return handled_; }
    const std::vector<std::string>& honestMessages() const { return honest_; }
    /// The id of the message after which the game had lost its connection, if it has.
    std::optional<int> lostOn() const { return lostOn_; }
    /// How many inputs have had the hub built.
    size_t hubs() const { return hubs_; }
    TestGame& game();

    static constexpr size_t mostMessages = 8;

private:
    void cutOffStandIn();
    void buildHub();

    std::unique_ptr<RepliesStage> replies_;
    std::vector<int> handled_;
    std::vector<std::string> honest_;
    GameStateSnapshot states_;
    std::shared_ptr<const KeptHost> host_;
    /// The inode of the game's socket, which tells whether its descriptor still stands for the same one.
    ino_t socket_ = 0;
    size_t hubs_ = 0;
    std::optional<int> lostOn_;
    /// The game's id of its connection, the socket that it sends on, and that socket's other end, which this stage
    /// reads.
    int connection_ = -1;
    int fd_ = -1;
    int drain_ = -1;
};
