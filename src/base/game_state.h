#pragma once

#include <memory>
#include <type_traits>
#include <vector>

/// Throws away every GameState, so that the game can start afresh in the same process.
/// Call it between frames only: references into the old state die with it.
void resetGameState();

/// How many times resetGameState() has run.
int gameStateResets();

/// What GameState does with a value of its own, behind one pointer to it.
struct GameStateCalls {
    void (*discard)(void* state);
    /// A copy of the value; empty for a value that cannot be copied.
    std::shared_ptr<const void> (*copy)(const void* state);
    /// Puts the copy back as the value.
    void (*assign)(void* state, const void* copy);
};

/// Has the next resetGameState() call `calls.discard(state)`. For GameState's own use.
void discardOnReset(void* state, const GameStateCalls& calls);

/// Every GameState as it stood when it was taken, to be put back by restoreGameState().
struct GameStateSnapshot {
    struct Entry {
        void* state;
        GameStateCalls calls;
        std::shared_ptr<const void> value;
    };
    std::vector<Entry> entries;
    int resets = 0;
};

/// A deep copy of every GameState that lives. A value that cannot be copied (a socket) is left to run on.
GameStateSnapshot takeGameStateSnapshot();

/// Puts each GameState back as the snapshot has it: the values it copied are assigned back, and those made since are
/// thrown away. False, with nothing changed, after a resetGameState() since the snapshot was taken.
bool restoreGameState(const GameStateSnapshot& snapshot);

/// The same, but assigns back only the values used since the snapshot was taken or last put back: a state's one
/// accessor marks it, for reads and writes alike. The snapshot must be the latest taken or put back.
bool restoreUsedGameState(const GameStateSnapshot& snapshot);

/// Copies into the snapshot, after such a put-back, the values used since and those made since.
void retakeUsedGameState(GameStateSnapshot& snapshot);

/// The mark of the states used since the latest snapshot or put-back. For GameState's own use.
extern int gameStateUseMark;
/// Records a state as used, and gives the mark that it holds from now on. For GameState's own use.
int noteGameStateUse(void* state);

/// The one way for a game module to keep state: `GameState<ShopData> shop;` at namespace scope, then
/// `shop->goods`. The value is made on first use and is gone after resetGameState().
template <class T>
class GameState {
public:
    // Taking the calls here, not at first use, compiles T's copy and assignment only in the file that defines the
    // state, instead of in every file that uses it.
    constexpr GameState() : calls_(&calls) {}

    T& operator*() {
        if (!value_) {
            value_ = std::make_unique<T>();
            discardOnReset(this, *calls_);
        }
        if (used_ != gameStateUseMark) [[unlikely]]
            used_ = noteGameStateUse(this);
        return *value_;
    }
    T* operator->() { return &**this; }

    /// Puts the value back to its defaults, in place.
    void clear() { **this = T{}; }

private:
    static constexpr GameStateCalls calls{
        .discard = [](void* self) { static_cast<GameState*>(self)->value_.reset(); },
        .copy = [](const void* self) -> std::shared_ptr<const void> {
            if constexpr (std::is_copy_assignable_v<T>)
                return std::make_shared<const T>(*static_cast<const GameState*>(self)->value_);
            else
                return nullptr;
        },
        .assign =
            [](void* self, const void* copy) {
                if constexpr (std::is_copy_assignable_v<T>)
                    *static_cast<GameState*>(self)->value_ = *static_cast<const T*>(copy);
            },
    };

    const GameStateCalls* calls_;
    std::unique_ptr<T> value_;
    int used_ = 0;
};
