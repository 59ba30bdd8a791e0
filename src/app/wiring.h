#pragma once

#include <cstdint>
#include <span>

#include "core/hooks.h"

// The tables that tie the features to the core. Each order is written once, in the file of its name.

/// Each module's start-up work, above all registering its message handlers. It runs anew whenever the game starts
/// afresh, after the hooks are wired.
std::span<const Step> includeOrder();

/// What each feature id opens.
std::span<const FeatureEntry> featureEntries();

/// What the game start sends.
std::span<const Step> firstQueries();

/// What a reconnect inside the game forgets.
std::span<const Step> cacheClearing();

using FrameStep = void (*)(int64_t sysTick);

/// What every frame does.
std::span<const FrameStep> frameSteps();

/// Fills the slots through which the lower layers call the features.
void wireHooks();
void wireToolkitHooks();

/// Reports each name that an animation step calls and no feature has bound.
void checkAnimationCallbacks();
