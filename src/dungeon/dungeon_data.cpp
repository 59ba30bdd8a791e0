/*
 * Answers questions about the dungeon from the loaded tables and keeps no state of its own. An
 * area number first goes through areaOf, which picks that area's sheets, and a row is then looked
 * up by its id or searched for by a value. A row that is not found gives a neutral answer, such as
 * an empty text, 0 or nullopt, so callers need no check of their own. The settings rows read with
 * at(1) have no such fallback and must be present.
 */
#include "dungeon/dungeon_data.h"

#include <algorithm>

#include "base/numbers.h"
#include "data/conf_getters.h"
#include "data/row_search.h"
#include "data/tables/holy_beast.h"
#include "data/tables/monster.h"
#include "data/tables/resconf/named_text.h"
#include "data/tables/resconf/skill.h"
#include "data/tables/secret_area.h"
#include "data/tables/skill.h"

namespace {

// In an assist row, this in place of a skill id marks the row that holds the life shares.
constexpr int lifeBuffSkill = -1;
constexpr int freeOpening = 0;
// A price cell with this value means one chest key and not an amount of diamonds.
constexpr int oneKey = -1;

// Any number other than 1 is taken as the deep area.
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
    // The kind decides which arguments count: goods use the amount and ignore the icon, so an
    // amount of 5 reads as the name followed by *5. A buff uses the icon and ignores the amount.
    if (kind == OfferSide::Goods)
        return {formatText("%s*%d", QZGetDropGoodsName(what), amount), QZGetDropGoodsImage(what)};
    return {QZGetBeastBuffName(what), beastBuffIcon(static_cast<int>(icon))};
}

} // namespace

std::optional<NextBeast> QZGetNextBeastFloor(int floor) {
    std::vector<std::pair<int, int>> unlocks;
    for (const HolyBeastRow& row : meskar_holyBeast.holy)
        unlocks.emplace_back(row.abyssFamNum, row.id);
    // Sorting by floor makes the first entry above the given floor the nearest one. With unlocks
    // at 10, 20 and 30, floor 20 gives 30 with 10 to go, because the test is strict. Beasts of the
    // same floor keep their order in the sheet, so the earlier row is reported.
    std::ranges::stable_sort(unlocks, {}, &std::pair<int, int>::first);
    for (const auto& [unlockFloor, beastId] : unlocks)
        if (unlockFloor > floor)
            return NextBeast{.floorsToGo = unlockFloor - floor, .beastId = beastId};
    return std::nullopt;
}

std::string QZGetBeastBuffName(int buffId) {
    // The skill sheet is asked first, so it wins when both sheets have the id; the description is
    // looked up in the same order.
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
    return nthOrLast(prices, purchase);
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
        // The first life row decides and later ones are not read. A short list leaves the rest at
        // 0: a single value 0.5 gives revive 0.5 and heal 0.
        return {.revive = row.num.empty() ? 0 : row.num[0], .heal = row.num.size() < 2 ? 0 : row.num[1]};
    }
    return {};
}

int QZGetBeastGetDialDataStopId(int area, int buffId) {
    // When several rows carry the buff, the wheel stops at the first in sheet order.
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
    // A missing row and a state other than 1 both read -1.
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
    // Summed in 64 bits so that several large lives cannot overflow an int before the division.
    // The division drops the fraction: 100 and 201 give 150. A member whose monster row is not
    // found adds nothing but still counts in the divisor.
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
        // The boss cell holds a position within the group and not a monster id, so it is matched
        // against the members' positions. When no member stands there, the first member is shown.
        const auto boss = std::ranges::find(group->battleMonster, group->boss.front(), &PlacedMonster::position);
        if (boss != group->battleMonster.end())
            return boss->monster;
    }
    return group->battleMonster.front().monster;
}

BossChestPrice QZGetBeastBossBoxPrice(int area, int opening) {
    const PriceRow* row = secretAreaSheets(areaOf(area)).bossBox.find(opening);
    // A missing row and a price of 0 both give the default, which is 0 diamonds.
    if (!row || row->price == freeOpening)
        return {};
    if (row->price == oneKey)
        return {.type = DungeonGoods::chestKey, .amount = 1};
    // The type is left at its default, diamonds.
    return {.amount = row->price};
}

double QZGetBeastRewardFixedBuffValue(int buffId) {
    const SkillRow* skill = meskar_skill.skill.find(buffId);
    if (!skill || skill->effect.empty())
        return 0;
    // Only the skill's first effect is read, even when it lists more.
    const SkillEffectRow* effect = meskar_skill.effect.find(skill->effect.front());
    if (!effect)
        return 0;
    return effect->effectValue.value; // the third value of the cell: the fixed amount
}

Goods QZBeastGoods(int type, int templateId, int count) {
    // Messages write -1 for goods without a template; it becomes an empty id here, so that it is
    // not looked up as a real one.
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
