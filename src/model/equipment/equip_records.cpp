/*
 * Owns the map of equipment records; a lookup's pointer leads into it, and lasts only while that
 * entry stays.
 */
#include "model/equipment/equip_records.h"

#include "base/log.h"

GameState<std::map<int, ProtEquip>> equipArray_equipCaches;

ProtEquip* QZEquipCacheGetEquip(int dyId) {
    const auto found = equipArray_equipCaches->find(dyId);
    if (found != equipArray_equipCaches->end())
        return &found->second;
    logDebug("No equipment {} is cached", dyId);
    return nullptr;
}
