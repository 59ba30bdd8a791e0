/*
 * Decides whether a fight may start by testing stamina, bag, leadership and equipment bag in that
 * order, stopping at the first failure.
 */
#include "campaign/entry_checks.h"

#include "campaign/campaign_model.h"
#include "model/equipment/equip_cache.h"
#include "ui/common_popups.h"

bool passesEntryChecks(int stageId, LeadershipCheck leadership, EquipmentBagCheck equipmentBag) {
    if (!QZCheckStaminaIsEnough(GetStagePower(stageId))) {
        QZCreateBuyStaminaBox();
        return false;
    }
    if (QZCheckBagIsFull()) {
        QZCreateBagFullBox();
        return false;
    }
    // When leadership is skipped, check_control_is_full is not called at all.
    if (leadership == LeadershipCheck::make && instance_func::check_control_is_full())
        return false;
    if (equipmentBag == EquipmentBagCheck::make && QZEquipCacheBagBeFull()) {
        QZCreateEquipBagFullBox();
        return false;
    }
    return true;
}
