#pragma once

#include "host/bridge/types.h"

enum class PetBattleIntro { petAndSwords = 1, swordsOnly = 2 };

/// Binds the steps that the intro's sequences call.
void bindBattleIntroCallbacks();

/// Covers the screen, crosses two swords, and then runs `call`. It replaces an intro that is still running.
void QZPetEffectBattleCreate(PetBattleIntro type, Callback call);
