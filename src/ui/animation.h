#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/sequence.h"

/// Plays the named sequence on the node; a name that the table does not hold plays nothing.
void QZSpriteAnimation(NodeId node, std::string_view name);

/// Plays a sequence that the caller has built, or copied from the table and tuned.
void QZSpriteAnimation(NodeId node, const Sequence& sequence);

/// The table's entry of that name, empty when new. What is written to it stays for every later play, so copy it
/// to tune a single one.
Sequence& conf_animation(std::string_view name);

/// Binds a name that the table's call steps use. Features bind theirs at start-up; the last binding holds.
void bindAnimationCallback(std::string_view name, NodeHandler callback);

/// The names that call steps use and nothing has bound, in alphabetical order.
std::vector<std::string> unboundAnimationCallbacks();

/// Slides a newly built screen root in from the right.
void QZSceneCreateMoveAnimation(NodeId root);

/// Rebuilds "BeastDialStop": the trap wheel stops after so many seconds.
void conf_animationSetBeastDialStop(double startTime);

/// Rebuilds "BeastDoorKey": the key flies by that offset.
void conf_animationBeastDoorKey(Point flight);

/// Rebuilds "BeastWineMove": the wine flies by that offset.
void conf_animationBeastWineMove(Point flight);

/// Rebuilds "BeastBuff": in state 1 a plain flash, in any other a flash that applies the buff.
void conf_animationBeastBuff(int state);

/// Rebuilds "BossTombstone": in state 1 the stone fades in first, in any other the effect ends at once.
void conf_animationBeastBossTombstone(int state);

/// The scale of a card in the ten-card reveal, and the gap between its two rows.
inline constexpr double drawCardScale = 0.5;
inline constexpr double drawCardSpaceY = 26;

/// Binds the default callback and the slide-in's.
void bindSlideInCallbacks();
