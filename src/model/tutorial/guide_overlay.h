#pragma once

#include "model/tutorial/guide.h"

// Shows the step that the tutorial has drawn, at the moments when the screen lets it. Boxes, pop-ups and stories come
// first, and a target that cannot be tapped is not pointed at, so the overlay never stands in the player's way.

/// Draws a step in place of the one before, or hides it. The target of a dialogue step is its dialogue's id.
void CQZGuideRender(int guideId, NodeId node, int type, const GuideTarget& target, GuideRender flag);
/// Puts the overlay aside while an effect or a pop-up has the screen.
void CQZGuideOnSpritePause();
/// Ends that pause.
void CQZGuideOnSpriteResume();
/// Forgets the step and any pause.
void CQZGuideRemoveOnSprite();

/// The overlay's step of a frame.
void updateGuideOverlay();
