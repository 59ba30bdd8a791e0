#pragma once

#include <array>
#include <string_view>

#include "ui/local_text.h"

// The pictures and texts of the raid's screens, each text with the context that tells translators where it shows.

/// The raid list's pictures and the tab labels. Of the pictures that no screen draws, only those that our art holds.
namespace ywRes {
inline constexpr std::string_view raidTab = "newRes/nb/label/yanwu.png";
inline constexpr std::string_view rulesTab = "newRes/nb/label/guize.png";
inline constexpr std::string_view rankTab = "newRes/ui/guild/L_hurtRank.png";
inline constexpr std::string_view cell = "newRes/np/cell_3.png";
inline constexpr std::string_view progress = "newRes/ui/yanwu/guild_schedule.png";
inline constexpr std::string_view cleared = "newRes/tips/yitongguan1.png";
inline constexpr std::string_view progressBox = "newRes/np/trans_0.png";
} // namespace ywRes

/// The cheer box's pictures.
namespace cheerRes {
inline constexpr std::string_view active = "newRes/tips/yijihuo.png";
inline constexpr std::string_view wealthTab = "newRes/nb/label/caifuzhuwei.png";
inline constexpr std::string_view diamondTab = "newRes/nb/label/yuanbaozhuwei.png";
inline constexpr std::string_view recordTab = "newRes/nb/label/cheer_record.png";
inline constexpr std::string_view cheerWord = "newRes/nb/word/cheer.png";
inline constexpr std::string_view buyWord = "newRes/nb/word/exchange.png";
inline constexpr std::string_view buyButton = "newRes/nb/button_pblue_0.png";
inline constexpr std::string_view cell = "newRes/np/cell_0.png";
inline constexpr std::string_view descBox = "newRes/np/trans_0.png";
inline constexpr std::string_view priceBox = "newRes/np/black_bg.png";
inline constexpr std::string_view titleBox = "newRes/np/info_box_1.png";
inline constexpr std::string_view wealthIcon = "newRes/ui/yanwu/wealth.png";
inline constexpr std::string_view diamondIcon = "newRes/ui/yanwu/ingot.png";
inline constexpr std::string_view valueBox = "newRes/np/trans_0.png";
} // namespace cheerRes

/// The stage map's and the battle overlay's pictures, some that no screen draws among them.
namespace pointsRes {
inline constexpr std::string_view band = "newRes/np/mask.png";
inline constexpr std::string_view button = "newRes/nb/button_pblue_0.png";
inline constexpr std::string_view redButton = "newRes/nb/button_pred_0.png";
inline constexpr std::string_view cheerWord = "newRes/nb/word/cheer.png";
inline constexpr std::string_view resetWord = "newRes/nb/word/chongzhi.png";
inline constexpr std::string_view back = "newRes/nb/back_button.png";
inline constexpr std::string_view deathToll = "newRes/ui/yanwu/deathToll.png";
inline constexpr std::string_view plateNumber = "newRes/np/point_number.png";
inline constexpr std::string_view report = "newRes/nb/word/battlefield.png";
inline constexpr std::string_view chat = "newRes/nb/word/chat.png";
inline constexpr std::string_view passed = "newRes/tips/yitongguan.png";
inline constexpr std::string_view locked = "newRes/tips/weikaiqi.png";
inline constexpr std::string_view digit = "newRes/number/g_%d.png";
inline constexpr std::string_view plate = "newRes/np/point_box.png";
inline constexpr std::string_view startWarWord = "newRes/nb/word/startBat.png";
inline constexpr std::string_view warBox = "newRes/np/titleBox3.png";
inline constexpr std::string_view warIcon = "newRes/np/powerIcon.png";
inline constexpr std::string_view lootWord = "newRes/nb/word/zhanlipin.png";
inline constexpr std::string_view lossTitle = "newRes/ui/instance/instance_fail_title.png";
inline constexpr std::string_view time = "newRes/ui/yanwu/time.png";
inline constexpr std::string_view firstKillWord = "newRes/nb/word/shousharongyu.png";
} // namespace pointsRes

/// The battle reports' and the first-kill panel's pictures.
namespace bfRes {
inline constexpr std::string_view tab = "newRes/nb/label/battleReport.png";
} // namespace bfRes
namespace fbRes {
inline constexpr std::string_view tab = "newRes/nb/label/shousharongyu.png";
inline constexpr std::string_view guildCaption = "newRes/ui/yanwu/fbText1.png";
inline constexpr std::string_view rewardCaption = "newRes/ui/yanwu/fbText2.png";
inline constexpr std::string_view guildPlate = "newRes/np/trans_8.png";
} // namespace fbRes

/// The raid's three tabs: the list, the damage ranking and the rules.
inline constexpr std::array<std::string_view, 3> ywTitleLable{ywRes::raidTab, ywRes::rankTab, ywRes::rulesTab};
/// The cheer box's three tabs: the guild's wealth, the player's diamonds and the record.
inline constexpr std::array<std::string_view, 3> cheerTab{cheerRes::wealthTab, cheerRes::diamondTab,
                                                          cheerRes::recordTab};
inline constexpr std::string_view bfTab = bfRes::tab;
inline constexpr std::string_view fbTab = fbRes::tab;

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
