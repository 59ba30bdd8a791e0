#include "base/game_state.h"

#include <utility>
#include <vector>

namespace {

/// Never destroyed: a game that a static holds is stopped after the other statics have gone.
std::vector<std::pair<void*, void (*)(void*)>>& liveStates() {
    static auto* const states = new std::vector<std::pair<void*, void (*)(void*)>>;
    return *states;
}

} // namespace

void discardOnReset(void* state, void (*discard)(void*)) {
    liveStates().emplace_back(state, discard);
}

void resetGameState() {
    // A state's destructor may touch another state and so bring it back: go on until none is left.
    while (!liveStates().empty()) {
        const auto [state, discard] = liveStates().back();
        liveStates().pop_back();
        discard(state);
    }
}
