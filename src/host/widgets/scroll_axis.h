#pragma once

#include <optional>

namespace host {

/// The motion of scrolled content along one axis: it follows a finger, coasts, and springs back from past its ends.
class ScrollAxis {
public:
    double offset = 0;
    double lowest = 0;
    double highest = 0;
    /// Whether the content stays within the ends, in place of being pulled past them and springing back.
    bool limited = false;

    /// Stops the motion. True when it was fast.
    bool hold();
    void dragBy(double distance);
    void release(double velocity);
    /// Glides to an offset within the ends.
    void glideTo(double target);
    void glideBy(double distance) { glideTo(target_.value_or(offset) + distance); }
    void jumpTo(double target);
    /// Moves on by some seconds. True while there is more to do.
    bool advance(double seconds);

private:
    double withinEnds(double value) const;

    double velocity_ = 0;
    std::optional<double> target_;
    bool held_ = false;
};

} // namespace host
