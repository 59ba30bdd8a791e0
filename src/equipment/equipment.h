#pragma once

#include "equipment/equip_detail.h"
#include "equipment/pets/chest_effect.h"
#include "equipment/pets/pet_messages.h"
#include "equipment/pets/pet_state.h"
#include "equipment/pets/region_screen.h"

// What the other features may use of the equipment: the pet regions that the activity battles list, and the chest
// that opens with a light, and the details of any goods.
