#pragma once

#include <memory>
#include <string>
#include <vector>

#include "replies_turns.h"

class KeptGame;
class TestGame;
struct SideDoor;

/// The game at the hub of a veteran, as it is before every input of the replies target: it plays the turns of one
/// input, and is then put back in place.
class RepliesStage {
public:
    RepliesStage();
    ~RepliesStage();

    void play(const Turns& turns);
    /// Puts the game back as it was before the first input. False when only a new stage is sound.
    bool restore();

    /// Opens every door in turn, and gives the latest honest message of each id that has a handler, encoded.
    std::vector<std::string> learn();

    size_t doorCount() const { return doors_.size(); }
    TestGame& game() { return *game_; }

private:
    /// A door that a player opens: a feature id, or a side door by its name.
    struct Door {
        int featureId = 0;
        const SideDoor* side = nullptr;
    };

    void playTurn(const Turn& turn);
    void deliver(int protId, const std::string& body);
    void open(uint32_t number);
    void poke(Dice dice);
    void forgeRequest(Dice dice);

    std::unique_ptr<TestGame> game_;
    std::unique_ptr<KeptGame> kept_;
    std::vector<Door> doors_;
};

/// The ids that have a handler now.
std::vector<int> handledIds();
