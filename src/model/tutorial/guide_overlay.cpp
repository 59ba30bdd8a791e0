/*
 * Holds at most one drawn step and decides frame by frame how to present it. CQZGuideRender just
 * stores or clears the step; updateGuideOverlay then points at its node, starts its dialogue, or
 * stands aside while something else has the screen. A dialogue passes from `telling` to `told`
 * when it ends, and completing it calls QZGuideNextStep, which comes back here with the following
 * step.
 */
#include "model/tutorial/guide_overlay.h"

#include "base/game_state.h"
#include "base/numbers.h"
#include "core/scenes.h"
#include "data/tables/guide.h"
#include "host/bridge/focus.h"
#include "host/bridge/scene.h"
#include "model/story/dialogue.h"
#include "model/tutorial/guide_pointer.h"

#include <utility>

namespace {

struct Step {
    int guideId = 0;
    NodeId node;
    int type = 0;
    std::string target;

    bool operator==(const Step&) const = default;
};

struct Overlay {
    std::optional<Step> step;
    /// The dialogue that the story player has. It outlives a reconnect, as the story does.
    std::optional<Step> telling;
    /// A dialogue that was heard to its end, until its step has been completed.
    std::optional<Step> told;
    bool paused = false;
    GuidePointer pointer;
};

GameState<Overlay> overlay;

// Climbs the parents until it meets the pop-up layer or runs out; an empty node gives false.
bool liesInPopup(NodeId node) {
    while (node && node != CQZLayerNode(Layer::Popup))
        node = CQZSpriteGetParent(node);
    return static_cast<bool>(node);
}

bool mustStandAside(const Step& step) {
    return overlay->paused || overlay->telling || !CQZGetLayerTouchEnabled() || CQZIsRequestRunning() ||
           CQZGetMsgBoxLayerChildCount() > 0 || (CQZGetPopLayerChildCount() > 0 && !liesInPopup(step.node));
}

void removePointer() {
    overlay->pointer.remove();
    CQZSetTouchFocus({});
}

/// After a reconnect a dialogue may end before its step has been drawn again.
void completeToldStep() {
    // `told` is emptied before the call, which can re-enter the overlay, so one dialogue completes
    // one step.
    if (overlay->told && overlay->told == overlay->step)
        QZGuideNextStep(std::exchange(overlay->told, {})->guideId);
}

void CQZGuideDialogHandler() {
    overlay->told = std::exchange(overlay->telling, {});
    completeToldStep();
}

void tell(const Step& step) {
    // Set before the story starts, so that later frames stand aside and do not start it again.
    overlay->telling = step;
    QZGuidePicShowCreated();
    QZEnterGuideStory(parseInt(step.target).value_or(0), CQZGuideDialogHandler);
}

void pointAt(const Step& step) {
    const std::optional<Rect> box = CQZSpriteGetReachableBox(step.node);
    if (!box) {
        removePointer();
        return;
    }
    // Runs each frame, so the parts are built once and afterwards merely moved.
    if (!overlay->pointer.isShown())
        overlay->pointer.show(step.type, guideTipOf(step.guideId));
    overlay->pointer.moveTo(*box);
    CQZSetTouchFocus(step.type == GuideStepType::pointFreely ? NodeId{} : step.node);
}

} // namespace

void CQZGuideRender(int guideId, NodeId node, int type, const GuideTarget& target, GuideRender flag) {
    const Step step{guideId, node, type, target.text};
    // A finished step is hidden after its successor has been drawn.
    if (flag == GuideRender::hide && step != overlay->step)
        return;
    // Removing the pointer even on a draw makes the next frame build it anew for the new step's
    // type and tip.
    overlay->step = flag == GuideRender::draw ? std::optional(step) : std::nullopt;
    removePointer();
}

void CQZGuideOnSpritePause() {
    overlay->paused = true;
    removePointer();
}

void CQZGuideOnSpriteResume() {
    overlay->paused = false;
}

void CQZGuideRemoveOnSprite() {
    overlay->step.reset();
    overlay->paused = false;
    removePointer();
}

void updateGuideOverlay() {
    completeToldStep();
    if (!overlay->step)
        return;
    // A copy, because completing a step replaces the stored one.
    const Step step = *overlay->step;
    if (mustStandAside(step))
        removePointer();
    else if (step.type != GuideStepType::dialogue)
        pointAt(step);
    else if (!QZGameSceneIsBattle())
        tell(step);
}
