/*
 * Answers the invasion screens' questions from the shipped tables and holds the invasion's
 * numbered texts. Lookups start from a boss row, a quality, a drop or the player's level, and a
 * miss comes back as an empty value or a default. The level picks a band, a boss row that decides
 * the featured card and which column of merit thresholds applies. The one piece of state is the
 * list of open thresholds: getResultRewadList builds it from the claimed rows and score in
 * boss_logic, so those must be current first, and the other list functions work on that result.
 */
#include "invasion/invasion_data.h"

#include <algorithm>
#include <map>

#include "base/game_state.h"
#include "core/localisation.h"
#include "core/player.h"
#include "data/conf_getters.h"
#include "data/tables/dropdb.h"

namespace {

struct BossText {
    const char* text;
    const char* context;
};

constexpr const char* context = "乱党入侵";

// The keys have gaps and are fixed by the callers, who pass them to bossString as plain numbers.
// The arguments must match the placeholders in kind and order: text 8 takes two numbers, text 10 a
// number and then a string.
const std::map<int, BossText> texts = {
    {2, {"黄巾乱党犯境，魏国诸将已破其前军！可邀援军共讨张角。", context}},
    {3, {"奖励通过邮件发放", context}},
    {4, {"武魂可通过功勋排名与伤害排名奖励获得", context}},
    {5, {"乱党已逃跑", context}},
    {6, {"剩余时间：", context}},
    {7, {"消耗精力：%d", context}},
    {8, {"当前精力\n%d/%d", context}},
    {9, {"卡牌星级越高 战力加成越高", context}},
    {10, {"LV.%d  %s", context}},
    {13, {"功勋：%d", context}},
    {14, {"等级：%d", context}},
    {15, {"被赞：%d", context}},
    {16, {"第%d名", context}},
    {17, {"第%d名-第%d名", context}},
    {19, {"购买精力", context}},
    {20, {"消耗元宝：%d", context}},
    {21, {"购买%d点精力", context}},
    {22, {"功勋：%d", context}},
    {23, {"排名：%d", context}},
    {24, {"被赞：%d", context}},
    {25, {"武魂", context}},
    {29, {"进度：%d/%d", context}},
    {30, {"伤害：%d", context}},
    {31, {"%d伤害", context}},
    {33, {"我的伤害：%d", context}},
    {34, {"发现者奖励：     %s*%d", context}},
    {35, {"最后一击奖励：   %s*%d", context}},
    {36, {"伤害排名奖励：   %s*%d", context}},
    {37, {"逃走时间：", context}},
    {38, {"生命值：", context}},
    {39, {"尚未发现乱党踪迹。\n通关征战关卡时，有机会遭遇乱党。", context}},
    {41, {"武魂数量不足", context}},
    {42, {"等级不足", context}},
    {43, {"成功邀请好友", context}},
    {44, {"成功购买精力", context}},
    {45, {"功勋达到%d \n有可领取功勋奖励。", context}},
    {46, {"精力不足，是否购买？", context}},
    {47, {"今日功勋达到：%d", context}},
    {48, {"获得%s*%d", context}},
    {49, {"乱党早已逃之夭夭，再也追不上了。", context}},
    {50, {"获得功勋：", context}},
    {51, {"累计伤害：", context}},
    {52, {"董卓乱党犯境，蜀国诸将已破其前军！可邀援军共讨董卓。", context}},
    {53, {"袁绍乱党犯境，吴国诸将已破其前军！可邀援军共讨袁绍。", context}},
};

constexpr const char* placeWords[] = {"第一名", "第二名", "第三名", "第四名", "第五名"};

GameState<std::vector<MeritExchangeEntry>> resultList;

const InvasionBossRow* bossRow(int row) {
    return meskar_dawninvade.bosslist.find(row);
}

/// The entry of a quality in a list of three; none for a quality out of range.
std::optional<int> byQuality(const std::vector<int>& values, int quality) {
    // Qualities count from 1, so 2 reads element 1, while 0 or 4 gives none for a list of three.
    // std::ssize keeps the comparison signed.
    if (quality < 1 || quality > std::ssize(values))
        return std::nullopt;
    return values[static_cast<size_t>(quality - 1)];
}

// Both ends of a band are inclusive, and the first matching row wins if ranges overlap. The
// pointer leads into the table itself, so nobody frees it.
const InvasionBossRow* bandOfPlayer() {
    const int level = QZGetGlobalCharLv();
    for (const InvasionBossRow& row : meskar_dawninvade.bosslist)
        if (row.minlv <= level && level <= row.maxlv)
            return &row;
    return nullptr;
}

} // namespace

namespace boss_data_func {

std::string bossName(int row, int quality) {
    const InvasionBossRow* boss = bossRow(row);
    const BossQualityRow* grade = meskar_dawninvade.quality.find(quality);
    // The empty name doubles as the test for an undrawable boss: the model's isKept drops bosses
    // that get it.
    if (!boss || !grade)
        return "";
    return NSLocalizedString(grade->quality, context) + NSLocalizedString(boss->name, context);
}

int64_t bossMaxHp(int row, int quality, int level) {
    return invasionBossLife(row, quality, level);
}

int getBossId(int row, int quality) {
    const InvasionBossRow* boss = bossRow(row);
    return boss ? byQuality(boss->card, quality).value_or(0) : 0;
}

std::vector<VigorPack> buyVigorData() {
    std::vector<VigorPack> packs;
    // The row's id is itself the number of points sold, which is why it becomes the count.
    for (const VigorPriceRow& row : meskar_dawninvade.energysell)
        packs.push_back({.count = row.id, .cost = row.Price});
    std::ranges::stable_sort(packs, {}, &VigorPack::count);
    return packs;
}

std::optional<std::vector<Goods>> getRewardData(int dropId) {
    const DropRow* drop = DropDB.find(dropId);
    // An unknown drop gives none, but a known drop without groups gives an empty list. Callers
    // that read the first goods must check for both, as firstRewardText does.
    if (!drop)
        return std::nullopt;
    std::vector<Goods> goods;
    if (drop->ids.empty())
        return goods;
    for (const DropCandidate& candidate : drop->ids.front()) {
        // A candidate with a matID is a particular item and carries its own count. Without one,
        // the amount stands in value and the goods' id keeps its default.
        if (candidate.matID)
            goods.push_back({.type = candidate.type, .id = *candidate.matID, .count = candidate.count});
        else
            goods.push_back({.type = candidate.type, .count = candidate.value});
    }
    return goods;
}

std::optional<int> getExchangeCardId() {
    const InvasionBossRow* band = bandOfPlayer();
    return band ? std::optional(band->spreadCard) : std::nullopt;
}

int rewadIndex() {
    const InvasionBossRow* band = bandOfPlayer();
    return band ? band->id : 1;
}

const Sheet<InvasionRankRow>& scoreReward() {
    return meskar_dawninvade.recordrank;
}

const Sheet<InvasionRankRow>& hurtReward() {
    return meskar_dawninvade.harmrank;
}

std::optional<int> praiseReward(int place) {
    const PraiseRow* row = meskar_dawninvade.praise.find(place);
    return row ? std::optional(row->dropId) : std::nullopt;
}

bool getResultRewadList() {
    // Band ids count from 1 and columns from 0: band 2 reads limit[1]. A player outside every band
    // gets band 1, hence column 0.
    const size_t band = static_cast<size_t>(rewadIndex() - 1);
    const std::vector<int>& claimed = boss_logic->exzhanjilist;
    std::vector<MeritExchangeEntry>& list = *resultList;
    list.clear();
    // Rows already claimed are left out, and so are rows with no column for this band; the size
    // check must come before limit[band] is read.
    for (const MeritExchangeRow& row : meskar_dawninvade.exzhanji)
        if (band < row.limit.size() && std::ranges::count(claimed, row.id) == 0)
            list.push_back({.index = row.id, .limit = row.limit[band].key, .dropid = row.limit[band].dropId});
    std::ranges::stable_sort(list, {}, &MeritExchangeEntry::limit);
    // The comparison is strict: with a score of 100, a limit of 99 gives true, but a limit of
    // exactly 100 does not.
    return std::ranges::any_of(list, [](const MeritExchangeEntry& entry) { return entry.limit < boss_logic->score; });
}

const std::vector<MeritExchangeEntry>& resultRewadList() {
    return *resultList;
}

// Spares a rebuild after a claim. An index that is not in the list changes nothing.
void removeResultRewad(int index) {
    std::erase_if(*resultList, [index](const MeritExchangeEntry& entry) { return entry.index == index; });
}

void forgetResultRewadList() {
    resultList.clear();
}

} // namespace boss_data_func

std::string bossStringRaw(int key) {
    // The translation is looked up at each call, not when the map is built. An unknown key gives
    // an empty string, which bossString then uses as its pattern.
    const auto found = texts.find(key);
    return found == texts.end() ? "" : NSLocalizedString(found->second.text, found->second.context);
}

std::string bossPlaceWord(int rank) {
    // Rank 1 reads element 0 and rank 5 element 4; 0 and 6 give an empty string.
    if (rank < 1 || rank > std::ssize(placeWords))
        return "";
    return NSLocalizedString(placeWords[rank - 1], context);
}

std::string firstRewardText(int dropId) {
    const auto goods = boss_data_func::getRewardData(dropId);
    if (!goods || goods->empty())
        return "";
    // The name comes from the goods' type alone, not from the item id, so a count of 5 reads as
    // the type's name followed by *5.
    return formatText("%s*%d", QZGetDropGoodsName(goods->front().type), goods->front().count);
}
