/*
 * Holds the wording of the furnace's screens, each text paired with a context string, and turned
 * into the shown text by localised(). Several texts contain placeholders, so the arguments given
 * to them must match in number, order and type.
 */
#pragma once

#include "ui/local_text.h"

namespace RefiningFurnaceStr {

// The context is part of each entry and does not always follow the screen: confirmPurchase uses
// this general one, while confirmRefresh uses the shop's.
inline constexpr std::string_view refineContext = "精炼炉系统，";
inline constexpr std::string_view refiningContext = "精炼炉系统，炼化";
inline constexpr std::string_view shopContext = "精炼炉系统，神秘商店";
inline constexpr std::string_view rebirthContext = "精炼炉系统，重生";

inline constexpr LocalText noCards{"无可添加炼化的卡牌", refineContext};
inline constexpr LocalText noEquipment{"无可添加炼化的装备", refineContext};
inline constexpr LocalText confirmRefine{"您所炼化的卡牌品质较高，确定要炼化吗？", refineContext};
inline constexpr LocalText refineRules{
    "仅限炼化3星及以上的卡牌，返还全部升级银两。\n仅限炼化未穿戴的装备，返还全部升级玄铁石。", refiningContext};
inline constexpr LocalText yield{"炼化可获得：", refiningContext};

inline constexpr LocalText holding{"主人，你现在的%s是：", refineContext};
inline constexpr LocalText use{"使用", shopContext};
inline constexpr LocalText refreshesOnce{"可刷新一次！", shopContext};
inline constexpr LocalText nextFreeRefresh{"下次获得免费刷新时间：", shopContext};
// Both placeholders are strings: the price in diamonds comes first, already turned into text, and
// then the goods.
inline constexpr LocalText confirmPurchase{"您是否消耗%s元宝兑换%s？", refineContext};
inline constexpr LocalText freeRefreshesFull{"免费刷新次数已达上限！", shopContext};
inline constexpr LocalText freeRefresh{"免费刷新", shopContext};
inline constexpr LocalText times{"次", shopContext};
inline constexpr LocalText confirmRefresh{"没有免费刷新次数，是否花费%d元宝刷新？", shopContext};

inline constexpr LocalText rebirthRules{"重生将会将选定的卡牌降为1级并返还升级消耗的银两", "精炼炉系统，重生说明"};
inline constexpr LocalText cost{"消耗：", rebirthContext};
inline constexpr LocalText refund{"返还：", rebirthContext};
inline constexpr LocalText reborn{"武将重生成功，\n获得银两%d", rebirthContext};
// The number comes first and the name second, so the cost is passed as an integer before the
// card's name.
inline constexpr LocalText confirmRebirth{"是否花费%d元宝将%s重生？", rebirthContext};
inline constexpr LocalText rebirthCandidates{"只有等级大于1级的武将才可以重生", rebirthContext};

} // namespace RefiningFurnaceStr
