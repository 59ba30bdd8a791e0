/*
 * Makes the steps of an animation as plain values; nothing is played here. Each function of Anim
 * fills in an action, its kind and its numbers through makeStep(), and the methods of
 * AnimationStep return changed copies, so calls can be chained and one step can serve as the
 * pattern for several. Step numbers count from 1, both in after() and in Sequence::step().
 */
#include "ui/sequence.h"

#include <utility>

namespace {

// The kinds of the bridge's actions; 0 where an action has a single one.
constexpr int zoomApart = 3;
constexpr int scalePulse = 4;
constexpr int fadeKindOut = 0;
constexpr int fadeKindIn = 1;
constexpr int fadeKindTo = 3;
constexpr int fadeKindOutAndBack = 4;
constexpr int moveAcross = 0;
constexpr int moveUp = 1;
constexpr int moveFree = 2;
constexpr int moveSlide = 10;
constexpr int shakeSway = 1;
constexpr int shakeHop = 2;
constexpr int callRemove = 0;
constexpr int callBack = 2;

// What is not passed keeps its default: the step is enabled, runs once, follows no other step and
// has a straight curve.
AnimationStep makeStep(StepAction name, int kind, double duration = 0, double offset = 0, double offset2 = 0) {
    return {.action = {.name = name, .action_type = kind, .duration = duration, .offset = offset, .offset2 = offset2}};
}

} // namespace

// Replaces the start time and does not add to it: at(1).at(2) starts at 2 seconds. Together with
// after(1), at(0.5) means half a second after step 1 has ended.
AnimationStep AnimationStep::at(double seconds) const {
    AnimationStep step = *this;
    step.start_time = seconds;
    return step;
}

// The number is the step's place in the sequence and is not checked here, so inserting a step
// earlier in the list means renumbering the links to those behind it.
AnimationStep AnimationStep::after(int stepNumber) const {
    AnimationStep step = *this;
    step.preActionTag = stepNumber;
    return step;
}

AnimationStep AnimationStep::repeated(int count) const {
    AnimationStep step = *this;
    step.times = count;
    return step;
}

AnimationStep AnimationStep::endless() const {
    return repeated(0);
}

AnimationStep AnimationStep::eased(Ease curve) const {
    AnimationStep step = *this;
    step.ease = curve;
    return step;
}

// Duration and offsets stay as they were, so they must make sense for the new kind too.
AnimationStep AnimationStep::ofKind(int kind) const {
    AnimationStep step = *this;
    step.action.action_type = kind;
    return step;
}

// Asking an empty sequence for step 3 adds three disabled steps, the returned one included, so set
// its `enable` if it is to play. Growth can move the list, which leaves references from earlier
// calls dangling. Number 0 wraps round to a huge index, and at() throws.
AnimationStep& Sequence::step(int number) {
    const auto count = static_cast<size_t>(number);
    if (steps.size() < count)
        steps.resize(count, {.enable = false});
    return steps.at(count - 1);
}

namespace Anim {

AnimationStep zoomTo(double scale, double duration) {
    return makeStep(StepAction::Zoom, 0, duration, scale);
}

// Needs its own kind for the second offset to count as the vertical scale; zoomTo() passes one
// scale and kind 0.
AnimationStep stretchTo(double scaleX, double scaleY, double duration) {
    return makeStep(StepAction::Zoom, zoomApart, duration, scaleX, scaleY);
}

AnimationStep pulse(double scaleX, double scaleY, double duration) {
    return makeStep(StepAction::Scale, scalePulse, duration, scaleX, scaleY);
}

AnimationStep fadeOut(double duration) {
    return makeStep(StepAction::Fade, fadeKindOut, duration);
}

AnimationStep fadeIn(double duration) {
    return makeStep(StepAction::Fade, fadeKindIn, duration);
}

AnimationStep fadeTo(double opacity, double duration) {
    return makeStep(StepAction::Fade, fadeKindTo, duration, opacity);
}

AnimationStep blink(double duration) {
    return makeStep(StepAction::Fade, fadeKindOutAndBack, duration);
}

AnimationStep turnBy(double degrees, double duration) {
    return makeStep(StepAction::Rotate, 0, duration, degrees);
}

AnimationStep moveByX(double points, double duration) {
    return makeStep(StepAction::MoveBy, moveAcross, duration, points);
}

AnimationStep moveByY(double points, double duration) {
    return makeStep(StepAction::MoveBy, moveUp, duration, points);
}

AnimationStep moveBy(Point offset, double duration) {
    return makeStep(StepAction::MoveBy, moveFree, duration, offset.x, offset.y);
}

AnimationStep moveTo(Point place, double duration) {
    return makeStep(StepAction::MoveTo, 0, duration, place.x, place.y);
}

// The curve is only preset: a later eased() replaces it.
AnimationStep slideByX(double points, double duration) {
    return makeStep(StepAction::MoveBy, moveSlide, duration, points).eased(Ease::Out);
}

AnimationStep shakeX(double amplitude, double duration) {
    return makeStep(StepAction::Shake, shakeSway, duration, amplitude);
}

AnimationStep shakeY(double amplitude, double duration) {
    return makeStep(StepAction::Shake, shakeHop, duration, amplitude);
}

AnimationStep show() {
    return makeStep(StepAction::Hide, 0);
}

// Without after() or at() it starts with the play, so queue it behind the steps that should be
// seen first.
AnimationStep removeNode() {
    return makeStep(StepAction::CallFunction, callRemove);
}

AnimationStep callNamed(std::string callbackName) {
    AnimationStep step = makeStep(StepAction::CallFunction, callBack);
    step.action.callbackName = std::move(callbackName);
    return step;
}

// The callback's name keeps its default here, but the handler takes precedence over it.
// callNamed() leaves the handler empty, so there the name counts.
AnimationStep call(NodeHandler callback) {
    AnimationStep step = makeStep(StepAction::CallFunction, callBack);
    step.action.callback = std::move(callback);
    return step;
}

} // namespace Anim
