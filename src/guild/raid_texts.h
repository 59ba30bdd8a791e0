#pragma once

#include <array>
#include <string_view>

#include "ui/local_text.h"

// The texts of the raid's screens, each with the context that tells translators where it shows, and the labels of
// their tabs.

/// The raid's three tabs: the list, the damage ranking and the rules.
inline constexpr std::array<std::string_view, 3> ywTitleLable{
    "newRes/nb/label/yanwu.png", "newRes/ui/guild/L_hurtRank.png", "newRes/nb/label/guize.png"};
inline constexpr std::string_view bfTab = "newRes/nb/label/battleReport.png";
inline constexpr std::string_view fbTab = "newRes/nb/label/shousharongyu.png";

/// The raid list's and the first-kill panel's.
namespace ywText {
inline constexpr LocalText stage{"第%d关", "演武当前进度"};
inline constexpr LocalText noGuildYet{"暂无", "演武首杀盟会"};
/// Ends with a blank.
inline constexpr LocalText resting{"演武场休整中,主动请拭目以待 ", "演武列表"};
/// Shown by no screen: the map counts the group's time down under its own icon.
inline constexpr LocalText closingIn{"关闭倒计时:", "演武列表"};
inline constexpr LocalText listTop{"击杀BOSS可获得大量军功,银两及稀有卡牌奖励", "演武列表"};
} // namespace ywText

/// The cheer box's.
namespace cheerText {
inline constexpr LocalText wealthCost{"消耗财富:%d", "助威界面"};
inline constexpr LocalText diamondCost{"消耗元宝:%d", "助威界面"};
inline constexpr LocalText noRecord{"暂无助威记录", "助威界面"};
inline constexpr LocalText record{"使用%s,消耗%d%s,开启了%sBUFF", "助威界面"};
inline constexpr LocalText guildCheer{"盟会助威", "助威界面"};
inline constexpr LocalText ownCheer{"个人助威", "助威界面"};
inline constexpr LocalText wealth{"财富", "助威界面"};
inline constexpr LocalText diamonds{"元宝", "助威界面"};
inline constexpr LocalText merit{",并因此获得%d军功奖励.", "助威界面"};
inline constexpr LocalText guildTop{"正副盟主可购，一轮挑战中对所有成员生效", "助威界面"};
inline constexpr LocalText ownTop{"全员可购，购买可获军功，与财富助威等效", "助威界面"};
} // namespace cheerText

/// The stage map's.
namespace pointsText {
inline constexpr LocalText noReport{"当前关卡尚无交战记录", "演武关卡界面"};
inline constexpr LocalText warOpened{"开战成功", "演武关卡界面"};
inline constexpr LocalText stageReset{"重置成功", "演武关卡界面"};
} // namespace pointsText

/// The battle reports'.
namespace bfText {
inline constexpr LocalText line{"参战,对关卡敌将造成%d点伤害.", "演武战报"};
inline constexpr LocalText none{"当前关卡尚无交战记录", "演武战报"};
} // namespace bfText

/// The first-kill panel's.
namespace fbText {
inline constexpr LocalText top{"全服首次通关副本,可获极品奖励", "首杀荣誉界面"};
} // namespace fbText
