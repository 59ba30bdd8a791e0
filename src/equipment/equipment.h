#pragma once

#include "equipment/pets/chest_effect.h"

// What later features use of the equipment: the chest that opens with its reward, which the secret-area dungeon shares.
