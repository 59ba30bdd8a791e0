/*
 * Loads the store products and the recharge activities.
 */
#include "data/tables/recharge.h"

#include "data/loader/define.h"

DEFINE_TABLE(RechargeTable, meskar_recharge);
