#pragma once

#include <string>
#include <vector>

#include "protocol/messages/equipment.h"
#include "server/model/player.h"

// How belongings travel, in the lists at login and in the pushes alike.

namespace server {

/// The nine-field record of a role card.
std::string cardRecord(const Player& player, const Card& card);

/// The records of item stacks and of fragment stacks, from counts or changes by template id.
std::vector<std::string> itemRecords(const std::map<int, int>& counts);
std::vector<std::string> fragmentRecords(const std::map<int, int>& counts);

ProtEquip equipRecord(const Equip& equip);

} // namespace server
