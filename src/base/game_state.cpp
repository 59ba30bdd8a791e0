#include "base/game_state.h"

#include <algorithm>
#include <vector>

namespace {

struct LiveState {
    void* state;
    GameStateCalls calls;
};

/// Never destroyed: a game that a static holds is stopped after the other statics have gone.
std::vector<LiveState>& liveStates() {
    static auto* const states = new std::vector<LiveState>;
    return *states;
}

int resets = 0;

/// Discards the states from `kept` on, the latest first. A state's destructor may touch another state and so bring
/// it back: go on until none is left there.
void discardFrom(size_t kept) {
    while (liveStates().size() > kept) {
        const LiveState live = liveStates().back();
        liveStates().pop_back();
        live.calls.discard(live.state);
    }
}

} // namespace

void discardOnReset(void* state, const GameStateCalls& calls) {
    liveStates().push_back({state, calls});
}

void resetGameState() {
    ++resets;
    discardFrom(0);
}

int gameStateResets() {
    return resets;
}

GameStateSnapshot takeGameStateSnapshot() {
    GameStateSnapshot snapshot{.resets = resets};
    snapshot.entries.reserve(liveStates().size());
    for (const LiveState& live : liveStates())
        snapshot.entries.push_back({live.state, live.calls, live.calls.copy(live.state)});
    return snapshot;
}

bool restoreGameState(const GameStateSnapshot& snapshot) {
    if (snapshot.resets != resets)
        return false;
    // States are only ever added between resets, so the snapshot's are the first of the list.
    discardFrom(snapshot.entries.size());
    for (const GameStateSnapshot::Entry& entry : snapshot.entries) {
        if (entry.value)
            entry.calls.assign(entry.state, entry.value.get());
    }
    return true;
}
