/*
 * Holds the wording of the exploration's confirmations and its help as compile-time constants.
 */
#pragma once

#include <string_view>

namespace PetPublicNOStr {

inline constexpr std::string_view confirmPortal = "是否传送？";
inline constexpr std::string_view confirmLeave = "探索进度将被清空，是否离开当前区域？";
inline constexpr std::string_view confirmFight = "是否和玩家战斗";
// The literals join into one string, so the line breaks are written out.
inline constexpr std::string_view help =
    "1.集齐10个本区域圣兽的踪迹后，下一次探索必定遇到圣兽，击败它可获得圣兽魂魄，用于合成与进化圣兽。\n"
    "2.探索途中可能遇到其他玩家，也可能发现宝藏。\n"
    "3.击败其他玩家可夺得1个圣兽魂魄，每名玩家每天最多因此损失3个。\n"
    "4.每探索一步消耗5点体力。只要不离开区域，进度就会保留，可等体力恢复后继续。\n"
    "5.离开区域或每日0:00重置时，探索进度将被清空。";

} // namespace PetPublicNOStr
