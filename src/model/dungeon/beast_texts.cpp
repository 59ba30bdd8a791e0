/*
 * Finds a text by its number in a constant table and localises it under the context stored beside
 * it. The number is the place in the table counted from 1, so new texts belong at the end: one
 * inserted earlier would shift the numbers of all that follow. Placeholders such as %d come back
 * unfilled, for the caller to format.
 */
#include "model/dungeon/beast_texts.h"

#include <array>
#include <string_view>

#include "core/localisation.h"

namespace {

struct NumberedText {
    std::string_view text;
    std::string_view context;
};

// Some contexts differ only in the width of the comma, as `area` and `areaWide` do. They are
// different strings to the lookup, so they must not be merged.
constexpr std::string_view beasts = "圣兽系统";
constexpr std::string_view team = "圣兽系统,选阵";
constexpr std::string_view entry = "圣兽系统，入口";
constexpr std::string_view area = "圣兽系统,秘境";
constexpr std::string_view areaWide = "圣兽系统，秘境";
constexpr std::string_view summary = "圣兽系统,秘境结算";
constexpr std::string_view summaryWide = "圣兽系统，秘境结算";
constexpr std::string_view summaryTwice = "圣兽系统,圣兽系统，秘境结算";
constexpr std::string_view ranking = "圣兽系统,排行榜";
constexpr std::string_view beast = "圣兽";

// The size is written out and has to grow with the list: an extra row would not compile, and a
// missing one would leave an empty text at the end.
constexpr std::array<NumberedText, 57> texts{{
    {"%d层", beasts},
    {"每天零点后获得一次重置机会", beasts},
    {"%d层后解锁新圣兽", beasts},
    {"统御力", team},
    {"同名卡牌只允许上阵一张", team},
    {"您当前统御力不足", team},
    {"请选择队长", team},
    {"已选择英雄：%d", team},
    {"统御力：%d/%d", team},
    {"进入秘境后不可改变阵容", team},
    {"是否重置秘境？", entry},
    {"重置次数不足，是否花费%d元宝重置秘境进度？", entry},
    {"是否复活？", entry},
    {"复活次数不足，是否花费%d元宝复活？", entry},
    {"在秘境中，你遇到一只神像，只要献上...", area},
    {"层数奖励：", summary},
    {"探索收获：", summaryWide},
    {"累\u3000\u3000计：", summaryTwice},
    {"已解锁", summaryTwice},
    {"%d层后可解锁", summaryTwice},
    {"主公还未上榜，请继续努力!", ranking},
    {"宝箱钥匙不足，是否花费%s%s购买开启？", area},
    {"成功购买一个宝箱钥匙", area},
    {"神像交易成功", area},
    {"重置秘境成功", entry},
    {"复活秘境成功", entry},
    {"今日可购买重置次数已达上限", entry},
    {"今日可购买复活次数已达上限", entry},
    {"运气太渣了，宝箱里面什么都没有", entry},
    {"已有相同增益效果", areaWide},
    {"获得好友助战", areaWide},
    {"是否替换增益效果", areaWide},
    {"下次战场攻击力提升", areaWide},
    {"下次战斗防御力提升", areaWide},
    {"魂魄", areaWide},
    {"下次战斗，击晕敌方1回合", areaWide},
    {"复活一名死亡队友", areaWide},
    {"回复全队%s生命", areaWide},
    {"点击确定可兑换魂魄", areaWide},
    {"恭喜解锁获得圣兽：%s", areaWide},
    {"每天", areaWide},
    {"获得", areaWide},
    {"次重置和", areaWide},
    {"次复活机会", areaWide},
    {"您已清除本层所有敌人\n获得额外奖励", beast},
    {"已通关", areaWide},
    {"恭喜通关本层\n获得额外奖励", beast},
    {"未获得", beast},
    {"已获得", beast},
    {"开启花费", beast},
    {"和以下奖励之一", beast},
    {"（请点击选择奖励）", beast},
    {"点击开启", beast},
    {"已开启", beast},
    {"本次开启消耗", beast},
    {"获得道具：", beast},
    {"本次开启免费", beast},
}};

} // namespace

std::string QZBeastString(int number) {
    // Checked before the cast, which would turn number 0 into a huge index.
    if (number < 1 || number > static_cast<int>(texts.size()))
        return {};
    // Number 4 reads index 3, "统御力" in the context `team`. The local name hides the context
    // constant `entry`.
    const NumberedText& entry = texts[static_cast<size_t>(number - 1)];
    return NSLocalizedString(entry.text, entry.context);
}
