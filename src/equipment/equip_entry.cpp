/*
 * Wires up the equipment feature and leads callers to its screens; only the feature's entry waits
 * for the whole list to arrive.
 */
#include "equipment/equip_entry.h"

#include "base/log.h"
#include "equipment/equip_frame.h"
#include "equipment/equip_messages.h"
#include "equipment/rank_up.h"
#include "equipment/rank_up_screen.h"
#include "equipment/sale_screen.h"
#include "equipment/strengthen_animation.h"
#include "equipment/strengthen_screen.h"
#include "equipment/wear_screen.h"

namespace {

constexpr int wearEntry = 1;

} // namespace

void initEquipment() {
    initEquipMessages();
    initStrengthenScreen();
    bindStrengthenAnimation();
    initRankUp();
}

void QZEquipEnter(std::optional<int> ctype) {
    if (!globalEquipFinishedRecvAllData()) {
        logWarning("The equipment is still loading");
        return;
    }
    // No argument counts as 1 and opens the wear screen; 0 or 2 opens the overview.
    if (ctype.value_or(wearEntry) == wearEntry)
        QZEquipInterfaceCreate();
    else
        QZEquipInterfaceSellCreate();
}

void QZEquipInterfaceCreate(std::optional<int> cardDynamicId) {
    // Chosen before the screen is created, so that the card is already set when it draws. Without
    // an id an earlier choice is left as it is.
    if (cardDynamicId)
        chooseEquipCard(*cardDynamicId);
    QZEquipMainUICreate();
}

void QZEquipInterfaceSellCreate() {
    QZEquipSellUICreate();
}

void QZGoToStrongEquip(int dynamicId) {
    QZEquipRiseUICreate(dynamicId);
}
