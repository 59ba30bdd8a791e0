#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/game_state.h"

// The recharge ranking, activity 47 and feature 903: the places by diamonds bought, and what each band of places earns.

struct RechargeRankState {
    /// When the ranking settles, in server seconds, from the last reply.
    int64_t rechargeRankEndTime = 0;
};

extern GameState<RechargeRankState> rechargeRankState;

/// The goods that a band of the recharge ranking pays, and the band's places as the table shows them.
struct RankRewardLine {
    int id = 0;
    int count = 0;
    std::string str;
};

/// "第1名", or "第2名-第3名".
std::string rechargeRankText(int minRank, int maxRank);

/// The template of the first goods of every band, in band order; a band whose first goods have none adds nothing.
std::vector<int> QZGetRechargeRankRewardsList();
/// The ids repeated in a cycle up to the carousel's fifteen cards; more are kept as they are.
std::vector<int> rechargeRankCarouselIds(std::vector<int> ids);
std::vector<RankRewardLine> QZGetRechargeRankRewardsDetail();
/// "5星赵云x1", or "星晶x5".
std::string rechargeRankGoodsText(int id, int count);

/// Registers the replies of the ranking.
void initRechargeRank();

/// Asks when the ranking settles, then opens its screen.
void QZRequestRechargeRankInfo();
/// 1 the top of the ranking, 2 the player's own place.
void QZRequestRechargeRankList(int rankType);
