#include "base/game_state.h"

#include <algorithm>
#include <unordered_map>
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

/// Where each live state stands in liveStates().
std::unordered_map<void*, size_t>& liveIndex() {
    static auto* const index = new std::unordered_map<void*, size_t>;
    return *index;
}

/// The states used since the mark last moved on, each once.
std::vector<void*>& usedStates() {
    static auto* const used = new std::vector<void*>;
    return *used;
}

/// Starts a new mark: every state is noted again at its next use.
void forgetUses() {
    usedStates().clear();
    ++gameStateUseMark;
}

int resets = 0;

/// Discards the states from `kept` on, the latest first. A state's destructor may touch another state and so bring
/// it back: go on until none is left there.
void discardFrom(size_t kept) {
    while (liveStates().size() > kept) {
        const LiveState live = liveStates().back();
        liveStates().pop_back();
        liveIndex().erase(live.state);
        live.calls.discard(live.state);
    }
}

} // namespace

int gameStateUseMark = 1;

int noteGameStateUse(void* state) {
    usedStates().push_back(state);
    return gameStateUseMark;
}

void discardOnReset(void* state, const GameStateCalls& calls) {
    liveIndex()[state] = liveStates().size();
    liveStates().push_back({state, calls});
}

void resetGameState() {
    ++resets;
    discardFrom(0);
    forgetUses();
}

int gameStateResets() {
    return resets;
}

GameStateSnapshot takeGameStateSnapshot() {
    GameStateSnapshot snapshot{.resets = resets};
    snapshot.entries.reserve(liveStates().size());
    for (const LiveState& live : liveStates())
        snapshot.entries.push_back({live.state, live.calls, live.calls.copy(live.state)});
    forgetUses();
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
    forgetUses();
    return true;
}

bool restoreUsedGameState(const GameStateSnapshot& snapshot) {
    if (snapshot.resets != resets)
        return false;
    discardFrom(snapshot.entries.size());
    // Assigning touches no accessor, but a destructor above may have: take the list as it stands now.
    const std::vector<void*> used = std::move(usedStates());
    for (void* state : used) {
        const auto found = liveIndex().find(state);
        if (found == liveIndex().end() || found->second >= snapshot.entries.size())
            continue;
        const GameStateSnapshot::Entry& entry = snapshot.entries[found->second];
        if (entry.value)
            entry.calls.assign(entry.state, entry.value.get());
    }
    forgetUses();
    return true;
}

void retakeUsedGameState(GameStateSnapshot& snapshot) {
    for (void* state : usedStates()) {
        const auto found = liveIndex().find(state);
        if (found != liveIndex().end() && found->second < snapshot.entries.size()) {
            GameStateSnapshot::Entry& entry = snapshot.entries[found->second];
            entry.value = entry.calls.copy(state);
        }
    }
    for (size_t index = snapshot.entries.size(); index < liveStates().size(); ++index) {
        const LiveState& live = liveStates()[index];
        snapshot.entries.push_back({live.state, live.calls, live.calls.copy(live.state)});
    }
    forgetUses();
}
