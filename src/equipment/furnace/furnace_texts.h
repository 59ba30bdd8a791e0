#pragma once

#include <string_view>

namespace RefiningFurnaceStr {

inline constexpr std::string_view noCards = "无可添加炼化的卡牌";
inline constexpr std::string_view noEquipment = "无可添加炼化的装备";
inline constexpr std::string_view confirmRefine = "您所炼化的卡牌品质较高，确定要炼化吗？";
inline constexpr std::string_view refineRules =
    "仅限炼化3星及以上的卡牌，返还全部升级银两。\n仅限炼化未穿戴的装备，返还全部升级玄铁石。";
inline constexpr std::string_view yield = "炼化可获得：";

inline constexpr std::string_view shopContext = "精炼炉系统，神秘商店";
inline constexpr std::string_view holding = "主人，你现在的%s是：";
inline constexpr std::string_view use = "使用";
inline constexpr std::string_view refreshesOnce = "可刷新一次！";
inline constexpr std::string_view nextFreeRefresh = "下次获得免费刷新时间：";
inline constexpr std::string_view confirmPurchase = "您是否消耗%s元宝兑换%s？";
inline constexpr std::string_view freeRefreshesFull = "免费刷新次数已达上限！";
inline constexpr std::string_view freeRefresh = "免费刷新";
inline constexpr std::string_view times = "次";
inline constexpr std::string_view confirmRefresh = "没有免费刷新次数，是否花费%d元宝刷新？";

inline constexpr std::string_view rebirthContext = "精炼炉系统，重生";
inline constexpr std::string_view rebirthRules = "重生将会将选定的卡牌降为1级并返还升级消耗的银两";
inline constexpr std::string_view cost = "消耗：";
inline constexpr std::string_view refund = "返还：";
inline constexpr std::string_view reborn = "武将重生成功，\n获得银两%d";
inline constexpr std::string_view confirmRebirth = "是否花费%d元宝将%s重生？";
inline constexpr std::string_view rebirthCandidates = "只有等级大于1级的武将才可以重生";

} // namespace RefiningFurnaceStr
