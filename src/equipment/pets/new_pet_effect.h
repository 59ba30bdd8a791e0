#pragma once

#include "core/popup_queue.h"

/// Six souls of the current region's pet gather into the new pet, which stays until a tap. An opening function of the
/// pop-up queue.
void QZPetEffectComposeCreate(PopupKey closeKey, int petId);
