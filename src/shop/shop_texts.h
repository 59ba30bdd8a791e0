/*
 * Holds the wording of the shop as constants, some complete and some fragments or printf-style
 * patterns. A pattern's placeholders fix the number, type and order of the arguments its caller
 * must pass, so a change to one has to be matched where it is formatted. Numbers written straight
 * into a text, such as the 5 slots and 50 yuanbao of the first, do not follow any setting.
 */
#pragma once

#include <string_view>

// The shop's own texts, by their use.
namespace ShopText {

inline constexpr std::string_view cardSlotsPrice = "购买5个卡牌携带上限，共花费50元宝";
// Takes one integer, the price in yuanbao.
inline constexpr std::string_view staminaPrice = "本次购买体力花费%d元宝";
inline constexpr std::string_view staminaFull = "体力已经满了，不需要购买";
inline constexpr std::string_view friendDrawHint = "有几率获得紫卡碎片";
inline constexpr std::string_view eachDrawNeeds = "每次抽卡需要";
inline constexpr std::string_view friendPointsOwned = "你现在拥有友情点数";
inline constexpr std::string_view canMake = "可进行";
inline constexpr std::string_view threeStarsOrMore = "必出三星级以上卡牌";
inline constexpr std::string_view oneDrawNeeds = "一次抽奖需要";
inline constexpr std::string_view tenBringPurple = "十连抽必出一张七星紫卡";
inline constexpr std::string_view tenIsCheaper = "十连抽更划算";
inline constexpr std::string_view onlyCosts = "只需消耗";
inline constexpr std::string_view saves = "劲省%d元宝";
inline constexpr std::string_view withinDraws = "次内必出";
// The line break is part of the text, so the label needs room for two lines.
inline constexpr std::string_view oddsRise = "每次抽卡后\n增加掉落几率";
inline constexpr std::string_view nextOdds = "下次掉落几率：";
inline constexpr std::string_view multiple = "%d倍";
inline constexpr std::string_view drawn = "已抽取";
inline constexpr std::string_view times = "次";
inline constexpr std::string_view nowDrops = "当前掉落";
inline constexpr std::string_view odds = "几率";
inline constexpr std::string_view timesMultiple = "x%d倍";
inline constexpr std::string_view eachDrawGives = "每次抽奖赠送";
inline constexpr std::string_view cardSlotsBought = "成功购买5个背包";
inline constexpr std::string_view staminaBought = "成功购买体力";
inline constexpr std::string_view friendPoints = "友情点数";
inline constexpr std::string_view draws = "次抽卡";
inline constexpr std::string_view staminaLimit = "今日购买体力次数已达上限";
inline constexpr std::string_view packsLeft = "剩余购买次数：";
inline constexpr std::string_view price = "价格：";
// Takes three strings, so numbers must be turned into text first; the price comes first.
inline constexpr std::string_view confirmPacks = "是否花费%s元宝购买\n%s*%s";
// Unlike the question above, this takes the count as an integer, followed by a string.
inline constexpr std::string_view packsBought = "成功购买%d个%s";
inline constexpr std::string_view weekCard = "周卡";
inline constexpr std::string_view monthCard = "月卡";
inline constexpr std::string_view vip = "VIP";
// Takes two strings: whose pack it is, then what to buy.
inline constexpr std::string_view vipGate = "%s专属卡包，是否马上购买%s";
inline constexpr std::string_view freeThisTime = "本次免费";
inline constexpr std::string_view freeDrawNow = "免费抽卡一次";
inline constexpr std::string_view untilFreeDraw = "后免费抽卡";
inline constexpr std::string_view untilFree = "后免费";
inline constexpr std::string_view boughtToday = "今日购买次数：";
// Takes six integers: year, month and day of the start, then of the end.
inline constexpr std::string_view salePeriod = "%d年%d月%d日-%d年%d月%d日";

} // namespace ShopText
