#pragma once

#include <functional>
#include <string_view>

#include "host/bridge/types.h"

// What the quiz's screens share: their pictures, the tabbed frame, the title and the day band.

namespace world_cup_pic {
inline constexpr std::string_view titleMatches = "newRes/ui/worldcup/title_matches.png";
inline constexpr std::string_view titleQuiz = "newRes/ui/worldcup/title_quiz.png";
inline constexpr std::string_view titleRewards = "newRes/ui/worldcup/title_rewards.png";
inline constexpr std::string_view vs = "newRes/ui/worldcup/vs.png";
inline constexpr std::string_view matchBox = "newRes/ui/worldcup/match_box.png";
inline constexpr std::string_view dayBand = "newRes/ui/worldcup/day_band.png";
inline constexpr std::string_view button = "newRes/ui/worldcup/button.png";
inline constexpr std::string_view betWord = "newRes/ui/worldcup/word_bet.png";
inline constexpr std::string_view lookWord = "newRes/ui/worldcup/word_look.png";
inline constexpr std::string_view closeWord = "newRes/ui/worldcup/word_close.png";
inline constexpr std::string_view rewardWord = "newRes/ui/worldcup/word_reward.png";
inline constexpr std::string_view okWord = "newRes/ui/worldcup/word_ok.png";
inline constexpr std::string_view topWord = "newRes/ui/worldcup/word_top.png";
inline constexpr std::string_view mineWord = "newRes/ui/worldcup/word_mine.png";
inline constexpr std::string_view check = "newRes/ui/worldcup/check.png";
inline constexpr std::string_view star = "newRes/ui/worldcup/star.png";
inline constexpr std::string_view rankCell = "newRes/ui/worldcup/rank_cell.png";
inline constexpr std::string_view rankCellMine = "newRes/ui/worldcup/rank_cell_mine.png";
inline constexpr std::string_view popup = "newRes/ui/worldcup/popup.png";
inline constexpr const char* stakes[] = {"newRes/ui/worldcup/stake_1.png", "newRes/ui/worldcup/stake_2.png",
                                         "newRes/ui/worldcup/stake_3.png"};
} // namespace world_cup_pic

/// The tabbed frame with `tab` current; returns its box.
NodeId drawCupFrame(NodeId root, int tab, std::function<void()> onBack);
/// The title picture at the top of the box.
void drawCupTitle(NodeId box, std::string_view picture);
/// A day's heading band for a list, unattached.
NodeId drawDayBand(std::string_view date, double width, double height);
