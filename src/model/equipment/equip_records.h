#pragma once

#include <map>

#include "base/game_state.h"
#include "protocol/messages/equipment.h"

/// The player's equipment and pets by dynamic id.
extern GameState<std::map<int, ProtEquip>> equipArray_equipCaches;

/// The cached record itself, or null.
ProtEquip* QZEquipCacheGetEquip(int dyId);
