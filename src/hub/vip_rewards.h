#pragma once

#include <vector>

#include "base/game_state.h"
#include "core/signal.h"
#include "protocol/messages/vip.h"

// What the week card and the month card give each day.

/// Each reward that has been claimed, by its id.
extern GameState<Signal<int>> vipRewardClaimed;

/// Registers the handlers of the list and of a claim.
void initVipRewards();

/// Forgets the rewards that wait.
void clearVipRewards();

/// Forgets the first reward with that id, without a word to the screen, whose row has gone already.
void forgetVipReward(int awardId);

/// The rewards that wait, then samples of what each card that the player lacks would give. Samples have negative ids.
std::vector<ProtVipReward> vipRewardRows();

/// Whether a reward comes with the month card, and not the week card.
bool isMonthCardReward(const ProtVipReward& reward);

/// Claims a reward; of a sample, says which card it needs.
void QZCommitVIPTask(const ProtVipReward& reward);
