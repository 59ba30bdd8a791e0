#include "base/game_state.h"

#include <utility>
#include <vector>

namespace {

std::vector<std::pair<void*, void (*)(void*)>>& liveStates() {
    static std::vector<std::pair<void*, void (*)(void*)>> states;
    return states;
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
