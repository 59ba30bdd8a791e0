#pragma once

#include <vector>

#include "protocol/messages/hero_ladder.h"

// The hero ladder's battle log, rank lists and rewards, in the ladder's frame.

/// Routes a tab of the ladder's frame: 1 the ladder, 2 the rewards, 3 the ranking.
void QZHeroPublicFuncTouchLabel(int tab);
/// The frame's back button: from the log to the ladder, else to the main menu.
void QZHeroPublicFuncTouchBack();

namespace HeroLogFunc {
void create(const std::vector<ProtLadderBattle>& list);
/// Builds the log's rows again; nothing when the log is not open.
void createScorll(const std::vector<ProtLadderBattle>& list);
bool isOpen();
} // namespace HeroLogFunc

namespace HeroRankFunc {
/// The rank screen on a list type: 1 the top, 2 around the player.
void create(int type, const std::vector<ProtLadderRank>& list);
/// The two list-type buttons, then the list.
void drawEle(int type, const std::vector<ProtLadderRank>& list);
/// Marks the list type and draws the list again in place.
void reset(int type, const std::vector<ProtLadderRank>& list);
/// Builds the rank rows again; nothing when the rank screen is not open.
void createScorll(const std::vector<ProtLadderRank>& list);
} // namespace HeroRankFunc

namespace HeroRewardFunc {
/// The reward screen on a view: 1 the daily salary, 2 the titles.
void create(int view);
/// The two view buttons, then the view.
void drawEle(int view);
void reset(int view);
/// Draws a view in place of the one shown.
void drawInfo(int view);
} // namespace HeroRewardFunc

/// The list type that the rank screen shows, and the view that the reward screen shows.
void QZSetHeroRankRankTypeFunc(int type);
void QZSetHeroRewardTypeFunc(int type);

/// The log line of a ladder battle; "" for a kind that has none.
std::string heroLogText(const ProtLadderBattle& battle);
