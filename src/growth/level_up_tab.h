#pragma once

#include "growth/level_up_materials.h"

/// Draws the level-up panel for the main card, if one is chosen, with these materials.
void QZCreateCardUpUI(const MaterialList& selectTab);

/// The tap that closes a level-up's animation: the chosen materials are gone.
void QZClickCardUpAnimation();
