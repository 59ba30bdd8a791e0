#pragma once

#include "growth/level_up_materials.h"

/// Draws the level-up panel for the main card, if one is chosen, with these materials.
void QZCreateCardUpUI(const MaterialList& selectTab);

/// Shows a refusal, or redraws the panel and plays the upgrade animation.
void QZResponeCardUpResult(const CardLevelUpReply& reply);
