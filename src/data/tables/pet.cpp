/*
 * Loads the pet sheets, with no cross-checks of its own.
 */
#include "data/tables/pet.h"

#include "data/loader/define.h"

DEFINE_TABLE(PetTable, meskar_pet);
