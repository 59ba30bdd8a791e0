/*
 * Answers calls into missing features, either aloud to the player or, while the game works of its
 * own accord, with one debug line per feature. UnpromptedWork objects raise a shared count for
 * their lifetime, and notBuiltYet reads it.
 */
#include "core/not_built_yet.h"

#include <set>
#include <string>

#include "base/game_state.h"
#include "base/log.h"
#include "host/bridge/boxes.h"
#include "host/bridge/layers.h"

namespace {

struct Markers {
    // Counted, so the end of an inner scope leaves the outer one in force.
    int unpromptedDepth = 0;
    std::set<std::string, std::less<>> logged;
};

GameState<Markers> markers;

} // namespace

void notBuiltYet(std::string_view feature, Announce announce) {
    if (announce == Announce::never || markers->unpromptedDepth > 0) {
        // Once per feature: some of these calls come every frame.
        if (!markers->logged.contains(feature)) {
            markers->logged.emplace(feature);
            logDebug("not built yet: {}", feature);
        }
        return;
    }
    logInfo("not built yet: {}", feature);
    CQZSetLayerTouchEnabled(true);
    CQZMsgTextCreateWithString("暂未开放");
}

UnpromptedWork::UnpromptedWork() {
    ++markers->unpromptedDepth;
}

UnpromptedWork::~UnpromptedWork() {
    --markers->unpromptedDepth;
}
