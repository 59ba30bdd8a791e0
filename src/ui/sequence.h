#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "host/bridge/actions.h"

/// The bridge action that a step calls.
enum class StepAction { Zoom, Scale, Fade, Rotate, MoveBy, MoveTo, Shake, Hide, CallFunction };

struct AnimationAction {
    StepAction name = StepAction::CallFunction;
    int action_type = 0;
    double duration = 0; ///< Seconds.
    double offset = 0;   ///< A scale, an opacity, degrees or points, by action and kind.
    double offset2 = 0;  ///< The vertical scale, the vertical distance or the y coordinate.
    std::string callbackName = "LQZAnimationDefaultCallBack";
    NodeHandler callback; ///< Called in place of the named callback, when set.
};

/// One timed step of a sequence. Make it with a function of `Anim`, then time it: `Anim::fadeOut(0.2).after(1)`.
struct AnimationStep {
    static constexpr int unchained = -1;

    AnimationAction action;
    bool enable = true;
    double start_time = 0;        ///< Seconds from the play, or from the end of the step that this one follows.
    int times = 1;                ///< 0 repeats without end.
    int preActionTag = unchained; ///< The number of the step that this one follows.
    /// The curve of the action, chosen for each step; straight unless set.
    Ease ease = Ease::Linear;
    std::optional<Point> anchor_point; ///< Given to the node when the step starts.

    /// The same step, starting so many seconds late.
    [[nodiscard]] AnimationStep at(double seconds) const;
    /// The same step, queued behind the step of that number.
    [[nodiscard]] AnimationStep after(int stepNumber) const;
    /// The same step, run so many times.
    [[nodiscard]] AnimationStep repeated(int count) const;
    /// The same step, run until the node goes or its actions are stopped.
    [[nodiscard]] AnimationStep endless() const;
    /// The same step along another curve.
    [[nodiscard]] AnimationStep eased(Ease curve) const;
    /// The same step with another kind of its action.
    [[nodiscard]] AnimationStep ofKind(int kind) const;
};

/// A list of steps, numbered from 1.
struct Sequence {
    Sequence() = default;
    Sequence(std::initializer_list<AnimationStep> list) : steps(list) {}

    /// The step of that number, to tune before a play. A list too short for it grows by disabled steps.
    AnimationStep& step(int number);

    std::vector<AnimationStep> steps;
};

/// The frame unit of the equipment and upgrade effects, in seconds.
inline constexpr double op_frame = 1.0 / 12;

/// The steps that sequences are made of. Durations are in seconds.
namespace Anim {

/// A duration too short to see: the step jumps to its end.
inline constexpr double instant = 0.001;

/// Scales the node evenly.
AnimationStep zoomTo(double scale, double duration);
/// Scales the node's width and height apart.
AnimationStep stretchTo(double scaleX, double scaleY, double duration);
/// Scales the node by the factors and back.
AnimationStep pulse(double scaleX, double scaleY, double duration);

/// Fades the node to transparent.
AnimationStep fadeOut(double duration);
/// Fades the node to opaque.
AnimationStep fadeIn(double duration);
/// Fades the node to an opacity from 0 to 255.
AnimationStep fadeTo(double opacity, double duration);
/// Fades the node out and in again.
AnimationStep blink(double duration);

/// Turns the node clockwise.
AnimationStep turnBy(double degrees, double duration);

/// Moves the node to the right.
AnimationStep moveByX(double points, double duration);
/// Moves the node upwards.
AnimationStep moveByY(double points, double duration);
/// Moves the node by an offset.
AnimationStep moveBy(Point offset, double duration);
/// Moves the node to a place in its parent.
AnimationStep moveTo(Point place, double duration);
/// Moves the node to the right, slowing down as it arrives.
AnimationStep slideByX(double points, double duration);

/// Swings the node sideways and back to its place.
AnimationStep shakeX(double amplitude, double duration);
/// Makes the node hop upwards and back.
AnimationStep shakeY(double amplitude, double duration);

/// Makes a hidden node visible.
AnimationStep show();
/// Removes the node.
AnimationStep removeNode();
/// Calls what bindAnimationCallback() has bound to the name, with the node.
AnimationStep callNamed(std::string callbackName);
/// Calls the handler with the node; for sequences that a feature builds itself.
AnimationStep call(NodeHandler callback);

} // namespace Anim
