#pragma once

#include <memory>

/// Throws away every GameState, so that the game can start afresh in the same process.
/// Call it between frames only: references into the old state die with it.
void resetGameState();

/// Has the next resetGameState() call `discard(state)`. For GameState's own use.
void discardOnReset(void* state, void (*discard)(void*));

/// The one way for a game module to keep state: `GameState<ShopData> shop;` at namespace scope, then
/// `shop->goods`. The value is made on first use and is gone after resetGameState().
template <class T>
class GameState {
public:
    constexpr GameState() = default;

    T& operator*() {
        if (!value_) {
            value_ = std::make_unique<T>();
            discardOnReset(this, [](void* self) { static_cast<GameState*>(self)->value_.reset(); });
        }
        return *value_;
    }
    T* operator->() { return &**this; }

    /// Puts the value back to its defaults, in place.
    void clear() { **this = T{}; }

private:
    std::unique_ptr<T> value_;
};
