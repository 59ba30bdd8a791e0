/*
 * Moves one offset in three ways: by drag, by coasting after a release, and by gliding to a goal.
 * hold() stops the motion, and advance() then does nothing until release() or glideTo() lets go.
 */
#include "host/widgets/scroll_axis.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// Rates are per second, speeds in points a second.
constexpr double friction = 3;
constexpr double frictionPastEnd = 30;
constexpr double glideRate = 16;
constexpr double restingSpeed = 20;
constexpr double fastSpeed = 150;
constexpr double topSpeed = 5000;
constexpr double dragShareBeyondEnd = 0.35;

} // namespace

double ScrollAxis::withinEnds(double value) const {
    // With the ends the wrong way round, the lowest wins and the clamp stays valid.
    return std::clamp(value, lowest, std::max(lowest, highest));
}

bool ScrollAxis::hold() {
    const bool wasFast = std::abs(velocity_) > fastSpeed;
    held_ = true;
    velocity_ = 0;
    target_.reset();
    return wasFast;
}

void ScrollAxis::dragBy(double distance) {
    // Only the part within the ends counts in full. With ends -100 and 0, dragging by 30 from -10
    // gives 10 + 20 * 0.35 and ends at 7.
    const double free = withinEnds(offset + distance) - withinEnds(offset);
    offset += free + (limited ? 0 : (distance - free) * dragShareBeyondEnd);
}

void ScrollAxis::release(double velocity) {
    held_ = false;
    velocity_ = std::clamp(velocity, -topSpeed, topSpeed);
}

void ScrollAxis::glideTo(double target) {
    held_ = false;
    velocity_ = 0;
    target_ = withinEnds(target);
}

void ScrollAxis::jumpTo(double target) {
    velocity_ = 0;
    target_.reset();
    offset = withinEnds(target);
}

bool ScrollAxis::advance(double seconds) {
    if (held_)
        return false;
    if (std::abs(velocity_) > restingSpeed) {
        const double rate = offset == withinEnds(offset) ? friction : frictionPastEnd;
        const double slowed = velocity_ * std::exp(-rate * seconds);
        // The exact distance for a decaying speed, so the way travelled hardly depends on the
        // frame rate.
        offset += (velocity_ - slowed) / rate;
        velocity_ = slowed;
        if (limited && offset != withinEnds(offset)) {
            offset = withinEnds(offset);
            velocity_ = 0;
        }
        return true;
    }
    // Without a target, an offset past an end springs back to it, and one within the ends is
    // already at its goal.
    const double goal = withinEnds(target_.value_or(offset));
    offset = std::lerp(goal, offset, std::exp(-glideRate * seconds));
    if (std::abs(offset - goal) >= 0.5)
        return true;
    jumpTo(goal);
    return false;
}

} // namespace host
