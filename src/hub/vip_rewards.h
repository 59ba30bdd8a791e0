#pragma once

#include <functional>
#include <vector>

#include "protocol/messages/vip.h"

// What the week card and the month card give each day.

/// Registers the handlers of the list and of a claim.
void initVipRewards();

/// Forgets the rewards that wait.
void clearVipRewards();

/// The rewards that wait, then samples of what each card that the player lacks would give. Samples have negative ids.
std::vector<ProtVipReward> vipRewardRows();

/// Whether a reward comes with the month card, and not the week card.
bool isMonthCardReward(const ProtVipReward& reward);

/// Has the screen told of each reward that is claimed.
void watchVipRewards(std::function<void(int awardId)> onClaimed);

/// Claims a reward; of a sample, says which card it needs.
void QZCommitVIPTask(const ProtVipReward& reward);
