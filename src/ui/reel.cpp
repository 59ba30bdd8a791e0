/*
 * Runs a reel of text labels that rolls downwards, slows and stops with a chosen label on the
 * centre line. `QZRollPlateCreate` builds the window and fills the shared state, a scheduled
 * update then moves the labels, and the window's destructor clears the state. There is one state,
 * so one reel can stand at a time.
 */
#include "ui/reel.h"

#include <algorithm>
#include <utility>

#include "base/game_state.h"
#include "base/log.h"
#include "core/scheduler.h"
#include "host/bridge/nodes.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/scroll_views.h"

namespace {

// Points, and points per second.
constexpr double startSpeed = 400;
// From 400 at 50 per second squared, this speed is reached after 6 seconds and 1500 points. The
// reel then rolls on evenly until the target arrives.
constexpr double leastSpeed = 100;
constexpr double deceleration = 50;
constexpr double labelSpacing = 70;
constexpr double labelSize = 36;
constexpr Point labelAnchor{0.56, 0.56};
constexpr int windowZ = 99;

struct Reel {
    NodeId window;
    Callback onStop;
    std::vector<NodeId> labels;
    NodeId targetLabel;
    double topBound = 0;
    double bottomBound = 0;
    double centreLine = 0;
    ScheduleId motion{};
    std::optional<int64_t> lastTick;
    double speed = startSpeed;
};

GameState<Reel> reel;

void QZRollPlateInit() {
    reel.clear();
}

void moveLabelsDown(double distance) {
    for (const NodeId label : reel->labels) {
        Point at = CQZGetSpritePosition(label) - Point{0, distance};
        // A label that falls below the bottom comes back by one full span, the label count times
        // the spacing. It is a loop because a long frame may cover more than one span.
        while (at.y < reel->bottomBound)
            at.y += reel->topBound - reel->bottomBound;
        CQZSetSpritePosition(label, at);
    }
}

void QZRollPlateMachineUpdate(int64_t tick) {
    // The first call only notes the time, as there is no earlier tick to measure from.
    const auto lastTick = std::exchange(reel->lastTick, tick);
    if (!lastTick)
        return;
    const double seconds = static_cast<double>(tick - *lastTick) / 1000;
    const double speed = std::max(reel->speed - deceleration * seconds, leastSpeed);
    // The mean of old and new speed times the time: from 400 over 0.1 seconds the speed falls to
    // 395 and the labels move 39.75.
    const double distance = (reel->speed + speed) / 2 * seconds;
    const double toCentre = CQZGetSpritePosition(reel->targetLabel).y - reel->centreLine;
    // The reel stops only at its least speed, and only when this step would bring the target from
    // above onto or past the line. The step is then cut to the distance left.
    const bool arrives = speed == leastSpeed && toCentre > 0 && toCentre <= distance;
    moveLabelsDown(arrives ? toCentre : distance);
    reel->speed = speed;
    if (!arrives)
        return;
    // Rounding must not leave the target beside the line, or carry a lone label round once more.
    CQZSetSpritePosition(reel->targetLabel, {CQZGetSpritePosition(reel->targetLabel).x, reel->centreLine});
    QZScheduleDelete(reel->motion);
    // Moved into a local first, because the callback may remove the window, and that clears the
    // state which held it. Nothing here touches the reel afterwards.
    if (const Callback onStop = std::move(reel->onStop))
        onStop();
}

void addLabels(NodeId view, const std::vector<std::string>& texts) {
    const Point centre = centreOf(view);
    const LabelStyle style{labelSize, LabelStyle(3).colour};
    // Five texts give two spacings below the centre: the bottom bound is centre - 140, the labels
    // run from centre - 70 to centre + 210, and the last one marks the top bound. The span is thus
    // 350, five spacings. A lone label has its bottom bound on the centre line itself.
    const size_t labelsBelow = texts.size() / 2;
    double y = centre.y - static_cast<double>(labelsBelow) * labelSpacing;
    reel->centreLine = centre.y;
    reel->bottomBound = y;
    for (const std::string& text : texts) {
        y += labelSpacing;
        reel->labels.push_back(_uiCreateQZLabelTTF({}, text, style, {.at = {centre.x, y}, .anchor = labelAnchor}));
        _uiSlideAddChild(view, reel->labels.back());
    }
    reel->topBound = y;
}

} // namespace

NodeId QZRollPlateCreate(NodeId parent, const std::vector<std::string>& texts, int target, Callback onStop, Point at,
                         Point anchor) {
    // `target` counts from 1. The range check also turns away an empty list, which would leave no
    // span to wrap by. While a reel stands, its window is returned and the new callback is
    // dropped.
    if (reel->window || target < 1 || target > std::ssize(texts)) {
        logWarning("No reel is made for target {}", target);
        return reel->window;
    }
    const NodeId window = _uiCreatePicture(parent ? parent : CQZLayerNode(Layer::MsgBox),
                                           "newRes/ui/beast/cursorBg.png", {.at = at, .anchor = anchor, .z = windowZ});
    // A window that found no parent ends the call before any reel state is written.
    if (!CQZSpriteGetParent(window))
        return {};
    const NodeId shade = _uiCreatePicture(window, "newRes/ui/beast/cursorBox.png", {.at = centreOf(window)});
    _uiCreatePicture(window, "newRes/ui/beast/cursor.png", {.at = centreOf(window), .z = windowZ});
    addLabels(_uiCreateUiSlide(shade, CQZGetSpriteConSize(shade), {.scrollY = false}), texts);

    reel->window = window;
    reel->targetLabel = reel->labels[static_cast<size_t>(target - 1)];
    reel->onStop = std::move(onStop);
    reel->motion = QZScheduleRegister(window, 0, scheduleEndless, QZRollPlateMachineUpdate);
    // Removing the window is what makes room for the next reel; stopping alone leaves the state in
    // place.
    CQZsetNodeDestructor(window, QZRollPlateInit);
    return window;
}
