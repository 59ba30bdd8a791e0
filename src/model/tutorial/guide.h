#pragma once

#include <optional>

#include "base/game_state.h"
#include "core/slot.h"
#include "host/bridge/types.h"
#include "model/tutorial/guide_targets.h"

// The tutorial's progress and rules. An index is the key of a step's row in `meskar_guide.guideInfo`.

/// The guide that the battle screen starts when the player may first raise the speed.
inline constexpr int battleSpeedGuideId = 18;

enum class GuideRender { draw = 0, hide = 1 };
enum class GuideStageState { opened = 0, passed = 1 };

/// What the tutorial asks of the features.
struct TutorialSlots {
    /// The tutorial asks the campaign for a stage's state: -1 locked, 0 opened, 1 passed.
    Slot<int(int stageId)> stageState{"campaign", "stageState"};
};

extern GameState<TutorialSlots> tutorialSlots;

/// Registers the message handlers.
void initGuide();
/// Forgets all progress and asks the server for it.
void QZGuideInitData();

/// Starts a guide at its first step, unless it has been started before.
void QZGuideActiveGuide(int guideId);
/// Starts the guides that wait for this player level.
void QZGuideSetStatusWithLevel(int level);
/// Starts the guides that wait for a campaign stage to open or to be passed.
void QZGuideSetStatusWithDup(int stageId, GuideStageState state);
/// Starts the guides that wait for a feature to open.
void QZGuideSetStatusWithOpenId(int featureId);

/// A target was touched or reached: completes the step that waits for it.
void QZGuideTargetEventHandler(const GuideTarget& target);
/// Moves a guide on to its next step, or finishes it after its last.
void QZGuideNextStep(int guideId);
/// Finishes a guide at once.
void QZGuideReachGuide(int guideId);

/// The step that a target's event would complete.
std::optional<int> QZGuideGetDataIndexByTargetId(const GuideTarget& target);
/// The target that a step points at; nothing for a key without a step.
std::optional<GuideTarget> QZGuideGetTargetIdByIndex(int index);
/// The target of a guide's current step; nothing unless the guide is under way.
std::optional<GuideTarget> QZGuideGetTargetIdByGuideId(int guideId);
/// The tip of a guide's current step.
std::string guideTipOf(int guideId);

/// Allows or forbids drawing, until the first drawing has happened.
void QZGuideRenderFlagInit(bool flag);
/// Draws or hides every step that waits on a target.
void QZGuideRenderWithTarget(const GuideTarget& target, GuideRender flag);

/// One more tutorial picture is on screen.
void QZGuidePicShowCreated();
/// One tutorial picture fewer is on screen; when none is left, runs what waited for that.
void QZGuidePicShowRemoved();
/// Whether a tutorial picture is on screen. If so, `whenRemoved` runs once the last has gone.
bool QZGuideGetPicShowStatus(const Callback& whenRemoved);
