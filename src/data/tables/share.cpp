/*
 * Defines the share table, which declares no check of its own.
 */
#include "data/tables/share.h"

#include "data/loader/define.h"

DEFINE_TABLE(ShareTable, meskar_share);
