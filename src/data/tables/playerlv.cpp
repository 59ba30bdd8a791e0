/*
 * Loads the limits and experience that belong to each player level.
 */
#include "data/tables/playerlv.h"

#include "data/loader/define.h"

DEFINE_TABLE(PlayerLevelTable, meskar_playerlv);
