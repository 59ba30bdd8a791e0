#pragma once

#include <vector>

#include "campaign/campaign.h"
#include "protocol/messages/secret_area.h"
#include "ui/drops.h"

// The reward lists of the dungeon's fights and floors, from the server's goods records.

/// The two forms of a dungeon reward list: 1 for the battle result screen, 2 for the floor rewards.
struct BattleRewardForm {};
struct FloorRewardForm {};

/// One reward entry per record, in order; a record whose template is -1 becomes an entry without one.
std::vector<RewardEntry> QZBeastinitReward(const std::vector<ProtAreaGoods>& records, BattleRewardForm);
std::vector<Goods> QZBeastinitReward(const std::vector<ProtAreaGoods>& records, FloorRewardForm);

/// Keeps a fight's rewards for its result screen.
void QZBeastBatResultInit(const AreaBattleRewardPush& push);
