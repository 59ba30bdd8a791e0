/*
 * Judges after each action whether the game still behaves, and throws when it does not. The log
 * sink only stores an error, and the next check throws it, outside the code that logged it. Counts
 * of checks on one screen and since the last quiet hub also tell the caller when to head home.
 */
#include "support/monkey_watch.h"

#include "base/log.h"
#include "core/login_state.h"
#include "core/popup_queue.h"
#include "core/scenes.h"
#include "host/bridge/layers.h"
#include "host/scene/inspect.h"
#include "support/screen.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

constexpr int longStay = 25;
// Past 250 checks away wantsHome() turns true, and past 850 check() throws, which leaves 600 for
// finding the way back.
constexpr int actionsBeforeHomesick = 250;
/// Enough for a tutorial, or the longest battle and all the pop-ups that follow it.
constexpr int mostActionsAway = actionsBeforeHomesick + 600;
/// Buildings open, and effects and floating texts come and go.
constexpr size_t mostNodesGained = 400;

bool isHubUncovered() {
    return QZGameGetNowSceneType() == QZSceneType::menuScene && QZSceneIsClear() && !CQZIsRequestRunning() &&
           homeButton();
}

} // namespace

std::optional<Point> homeButton() {
    return tapPointOf(Target{.name = "res/icon/menuButton/menu_button_s_1.png"});
}

bool isHome() {
    return isPopupQueueEmpty() && isHubUncovered();
}

// With the hub uncovered and no request running, nothing shown here holds a waiting pop-up back.
bool isPopupOverdue() {
    return !isPopupQueueEmpty() && isHubUncovered();
}

Watch::Watch() {
    setLogSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            loggedError_ = line;
        // Refusals and lost links are warned of, and the monkey causes thousands.
        if (isLogged(LogLevel::Debug))
            fmt::print(stderr, "{}\n", line);
    });
}

// The sink captures this, so it must be replaced before the object goes.
Watch::~Watch() {
    setLogSink({});
}

bool Watch::wantsHome() const {
    return actionsAway_ > actionsBeforeHomesick;
}

bool Watch::suspectsDeadEnd() const {
    // Both counts must pass the limit: 40 checks on one screen but 10 since the hub give 10, which
    // is no suspicion. Resting at the hub keeps the second at 0.
    return wantsHome() || std::min(actionsOnScreen_, actionsAway_) > longStay;
}

void Watch::check() {
    const QZSceneType screen = QZGameGetNowSceneType();
    actionsOnScreen_ = std::exchange(screen_, screen) == screen ? actionsOnScreen_ + 1 : 0;
    if (!loggedError_.empty())
        throw std::runtime_error("an error was logged: " + loggedError_);
    if (isHome()) {
        if (loginGlobals->globalCharId == -1)
            throw std::runtime_error("the hub is shown although nobody has logged in");
        actionsAway_ = 0;
        checkNodes();
    } else if (++actionsAway_ > mostActionsAway) {
        throw std::runtime_error(fmt::format("nothing leads back to a quiet hub from screen {}{}",
                                             static_cast<int>(QZGameGetNowSceneType()),
                                             isPopupQueueEmpty() ? "" : ", and the pop-up queue is waiting"));
    }
}

void Watch::checkNodes() {
    const size_t nodes = host::scene::nodeCount();
    // The first count becomes the baseline: after 300 nodes, 700 still pass and 701 throw.
    if (!firstNodesAtHome_)
        firstNodesAtHome_ = nodes;
    if (nodes > *firstNodesAtHome_ + mostNodesGained)
        throw std::runtime_error(fmt::format("the hub has grown from {} nodes to {}", *firstNodesAtHome_, nodes));
}
