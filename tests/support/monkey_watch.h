#pragma once

#include "core/scene_types.h"
#include "host/bridge/types.h"

#include <cstddef>
#include <optional>
#include <string>

/// Where the button that leads to the hub can be tapped, if it can.
std::optional<Point> homeButton();

/// Whether the hub is shown, with nothing over it, no tutorial in charge and no pop-up waiting.
bool isHome();

/// Whether the pop-up queue holds something although the hub lies uncovered. That is right only for a short while.
bool isPopupOverdue();

/// Notices what a player would report although nothing has crashed, and throws std::runtime_error.
class Watch {
public:
    /// Listens to the log for as long as it lives.
    Watch();
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    /// Looks at the game after an action.
    void check();
    /// Whether it is time to show that the hub can still be reached.
    bool wantsHome() const;
    /// Whether the game may be stuck, so that no reconnect or restart must come to its rescue.
    bool suspectsDeadEnd() const;
    /// The game has been started afresh, which is no proof of a way home, but ends the search for one.
    void restarted() { actionsAway_ = 0; }

private:
    void checkNodes();

    std::string loggedError_;
    int actionsAway_ = 0;
    QZSceneType screen_ = QZSceneType::none;
    int actionsOnScreen_ = 0;
    std::optional<size_t> firstNodesAtHome_;
};
