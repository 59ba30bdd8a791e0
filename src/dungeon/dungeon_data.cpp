#include "dungeon/dungeon_data.h"

#include <algorithm>
#include <array>

#include "base/numbers.h"
#include "core/localisation.h"
#include "data/conf_getters.h"
#include "data/row_search.h"
#include "data/tables/holy_beast.h"
#include "data/tables/monster.h"
#include "data/tables/resconf/named_text.h"
#include "data/tables/resconf/skill.h"
#include "data/tables/secret_area.h"
#include "data/tables/skill.h"

namespace {

struct NumberedText {
    std::string_view text;
    std::string_view context;
};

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

constexpr int lifeBuffSkill = -1;
constexpr int freeOpening = 0;
constexpr int oneKey = -1;

SecretArea areaOf(int area) {
    return area == DungeonArea::daily ? SecretArea::Daily : SecretArea::Abyss;
}

const Sheet<TrapRow>& trapsOf(int area) {
    return secretAreaSheets(areaOf(area)).trap;
}

const TrapRow* trapRow(int area, int row) {
    return trapsOf(area).find(row);
}

/// A side of a trade: goods by type and amount, else a buff by id with its picture.
std::pair<std::string, std::string> tradeSide(OfferSide kind, int what, int amount, BuffIcon icon) {
    if (kind == OfferSide::Goods)
        return {formatText("%s*%d", QZGetDropGoodsName(what), amount), QZGetDropGoodsImage(what)};
    return {QZGetBeastBuffName(what), beastBuffIcon(static_cast<int>(icon))};
}

} // namespace

std::string QZBeastString(int number) {
    if (number < 1 || number > static_cast<int>(texts.size()))
        return {};
    const NumberedText& entry = texts[static_cast<size_t>(number - 1)];
    return NSLocalizedString(entry.text, entry.context);
}

std::optional<NextBeast> QZGetNextBeastFloor(int floor) {
    std::vector<std::pair<int, int>> unlocks;
    for (const HolyBeastRow& row : meskar_holyBeast.holy)
        unlocks.emplace_back(row.abyssFamNum, row.id);
    std::ranges::stable_sort(unlocks, {}, &std::pair<int, int>::first);
    for (const auto& [unlockFloor, beastId] : unlocks)
        if (unlockFloor > floor)
            return NextBeast{.floorsToGo = unlockFloor - floor, .beastId = beastId};
    return std::nullopt;
}

std::string QZGetBeastBuffName(int buffId) {
    if (const SkillLook* look = meskar_resconf::skill.find(buffId))
        return look->name;
    if (const NamedText* special = meskar_resconf::specialBuff.find(buffId))
        return special->name;
    return {};
}

std::string QZGetBeastBuffDesc(int buffId) {
    if (const SkillLook* look = meskar_resconf::skill.find(buffId))
        return look->desc;
    if (const NamedText* special = meskar_resconf::specialBuff.find(buffId))
        return special->des;
    return {};
}

StatueTrade QZGetBeastStatueDataName(int row, int area) {
    const StatueOfferRow* offer = secretAreaSheets(areaOf(area)).exchange.find(row);
    if (!offer)
        return {};
    auto [askedName, askedPicture] = tradeSide(offer->type, offer->needType, offer->needNum, offer->needIconType);
    auto [givenName, givenPicture] = tradeSide(offer->getType, offer->getProperty, offer->getNum, offer->getIconType);
    return {.askedName = std::move(askedName),
            .givenName = std::move(givenName),
            .askedPicture = std::move(askedPicture),
            .givenPicture = std::move(givenPicture)};
}

int QZGetResetBeastAreaBuyLimitCount(int area) {
    if (area == DungeonArea::daily)
        return meskar_holyDailyFam.def.at(1).dailyMaxTimes;
    return meskar_holyAbyssFam.def.at(1).abyssMaxTimes;
}

int QZGetResetBeastAreaPrice(int area, int purchase) {
    const std::vector<int>& prices = area == DungeonArea::daily ? meskar_holyDailyFam.def.at(1).dailyPrice
                                                                : meskar_holyAbyssFam.def.at(1).abyssPrice;
    return nthOrLast(prices, std::max(purchase, 1));
}

int QZGetBeastBoxKeyPrice() {
    return meskar_holyBeast.def.at(1).boxPrice;
}

int QZBeastDataBoxDropID(int area, int floor) {
    return secretChestDrop(areaOf(area), floor);
}

LifeShares QZGetBeastRoleAddHpEffect(int area) {
    for (const AssistBuffRow& row : secretAreaSheets(areaOf(area)).assistFriends) {
        if (row.skillId != lifeBuffSkill)
            continue;
        return {.revive = row.num.empty() ? 0 : row.num[0], .heal = row.num.size() < 2 ? 0 : row.num[1]};
    }
    return {};
}

int QZGetBeastGetDialDataStopId(int area, int buffId) {
    const TrapRow* found = firstRowWhere(trapsOf(area), [&](const TrapRow& row) { return row.skillId == buffId; });
    return found ? found->id : 1;
}

double QZGetBeastGetDialDataValue(int area, int row) {
    const TrapRow* trap = trapRow(area, row);
    return trap ? trap->num : 0;
}

int QZGetBeastGetDialDataType(int area, int row) {
    const TrapRow* trap = trapRow(area, row);
    return trap ? static_cast<int>(trap->iconType) : 0;
}

int QZGetBeastGetDialDataState(int area, int row) {
    const TrapRow* trap = trapRow(area, row);
    return trap && trap->state == 1 ? 1 : -1;
}

std::vector<double> QZGetBeastGetDialDataValueList(int area) {
    std::vector<double> values;
    for (const TrapRow& row : trapsOf(area))
        values.push_back(row.num);
    return values;
}

int QZGetBeastEnemyHp(int groupId) {
    const MonsterGroupRow* group = meskar_monster.monstergroup.find(groupId);
    if (!group || group->battleMonster.empty())
        return 0;
    int64_t total = 0;
    for (const PlacedMonster& member : group->battleMonster)
        if (const MonsterRow* monster = meskar_monster.monster.find(member.monster))
            total += monster->hp;
    return static_cast<int>(total / static_cast<int64_t>(group->battleMonster.size()));
}

std::optional<int> QZGetBeastEnemyCardId(int groupId) {
    const MonsterGroupRow* group = meskar_monster.monstergroup.find(groupId);
    if (!group || group->battleMonster.empty())
        return std::nullopt;
    if (!group->boss.empty()) {
        const auto boss = std::ranges::find(group->battleMonster, group->boss.front(), &PlacedMonster::position);
        if (boss != group->battleMonster.end())
            return boss->monster;
    }
    return group->battleMonster.front().monster;
}

BossChestPrice QZGetBeastBossBoxPrice(int area, int opening) {
    const PriceRow* row = secretAreaSheets(areaOf(area)).bossBox.find(opening);
    if (!row || row->price == freeOpening)
        return {};
    if (row->price == oneKey)
        return {.type = DungeonGoods::chestKey, .amount = 1};
    return {.amount = std::max(row->price, 0)};
}

double QZGetBeastRewardFixedBuffValue(int buffId) {
    const SkillRow* skill = meskar_skill.skill.find(buffId);
    if (!skill || skill->effect.empty())
        return 0;
    const SkillEffectRow* effect = meskar_skill.effect.find(skill->effect.front());
    if (!effect)
        return 0;
    return effect->effectValue.value; // the third value of the cell: the fixed amount
}

Goods QZBeastGoods(int type, int templateId, int count) {
    return {.type = type, .id = templateId == -1 ? std::nullopt : std::optional(templateId), .count = count};
}

std::string beastPercent(double share) {
    return realToText(share * 100) + "%";
}

std::string beastBuffIcon(int iconKind) {
    switch (iconKind) {
    case 1:
        return "newRes/ui/beast/b_atk.png";
    case 2:
        return "newRes/ui/beast/b_def.png";
    case 3:
        return "newRes/ui/beast/b_hp.png";
    case 4:
        return "newRes/ui/beast/b_soul.png";
    default:
        return {};
    }
}
