/*
 * Turns the configuration tables and the player's arena record into the values and sentences that
 * the shops, titles, rewards and log show; it draws nothing and sends nothing. A title id leads
 * into two tables: meskar_duel.rank for its honour, bonuses and salary, and duelname for its name
 * and pictures. The rank bands in rankcondition lead to those ids, with one title per level stage.
 * A missing row gives an empty value or -1, which callers have to test.
 */
#include "arena/old_arena_rules.h"

#include <algorithm>

#include "arena/old_arena.h"
#include "base/format.h"
#include "base/log.h"
#include "core/localisation.h"
#include "core/player.h"
#include "data/conf_getters.h"
#include "data/tables/duel.h"
#include "data/tables/resconf/duel_title.h"
#include "data/tables/resconf/goods_type.h"

namespace {

constexpr std::string_view context = "对决";

// The pattern is localised before formatText fills it, so a translation must take the same
// arguments.
std::string text(std::string_view pattern) {
    return NSLocalizedString(pattern, context);
}

const DuelTitleLook* titleLook(int id) {
    return meskar_resconf::duelname.find(id);
}

// An empty path stays empty, because drawTitleOrLevel tests for that before drawing. No slash is
// added: "/a.png" becomes "res/a.png", so the table's path must bring its own.
std::string picturePath(const std::string& path) {
    return path.empty() ? "" : "res" + path;
}

OldArenaShopRow shopRow(const ExchangeGoodsRow& row) {
    return {.id = row.id,
            .item = QZGetDropItemInfo(row.dropId),
            .item_name = instance_func::get_resconf_item_name(row.id),
            .pay_name = QZGetDropGoodsName(row.price.type),
            .pay_type = row.price.type,
            .pay_value = row.price.amount,
            .title = row.rankLimit,
            .order = row.order,
            .buyTime = row.buyTime,
            .lvLimit = row.lvLimit,
            .dropId = row.dropId};
}

// Stages 1 and 2 are matched by number; any other value takes the high title.
int stageTitle(const TitleBandRow& band, int stage) {
    return stage == 1 ? band.rankLow : stage == 2 ? band.rankMid : band.rankHigh;
}

} // namespace

namespace instance_func {

std::string get_resconf_item_name(int shopId) {
    const GoodsTypeLook* look = meskar_resconf::shop.find(shopId);
    if (!look) {
        logWarning("shop配置错误 {}", shopId);
        return "";
    }
    return look->des;
}

} // namespace instance_func

namespace arena_func {

std::vector<OldArenaShopRow> get_shop_items(ExchangeShop type) {
    std::vector<OldArenaShopRow> rows;
    for (const ExchangeGoodsRow* row : exchangeGoods(type, QZGetGlobalCharLv()))
        rows.push_back(shopRow(*row));
    return rows;
}

void sort_items(std::vector<OldArenaShopRow>& rows) {
    // Rows of equal order keep their place: orders 2, 1, 2 become 1, then the first 2, then the
    // second. get_shop_items does not sort, so this is a separate step for its caller.
    std::ranges::stable_sort(rows, {}, &OldArenaShopRow::order);
}

int get_max_title() {
    // Starting at 0 makes an empty table give 0.
    int highest = 0;
    for (const DuelTitleRow& row : meskar_duel.rank)
        highest = std::max(highest, row.id);
    return highest;
}

int get_current_title() {
    const int title = arena_data->info ? arena_data->info->title_id : -1;
    // The cap only lowers: with 10 as the highest, 12 becomes 10, while the -1 for a missing
    // record stays -1.
    return std::min(title, get_max_title());
}

int get_next_title() {
    const int next = get_current_title() + 1;
    // The id is looked up, not compared with the highest, so a gap also ends the climb: with rows
    // 1, 2 and 4, title 2 has no next.
    return meskar_duel.rank.find(next) ? next : -1;
}

std::vector<std::string> get_title_attr(int id) {
    std::vector<std::string> lines;
    if (const DuelTitleRow* row = meskar_duel.rank.find(id)) {
        for (const AttributePair& bonus : row->property)
            lines.push_back(formatText(text("%s加成 + %d"), QZGetAtrributeName(bonus.attribute), bonus.value));
    }
    return lines;
}

std::string get_title_name(int id) {
    const DuelTitleLook* look = titleLook(id);
    return look ? look->name : "";
}

std::string get_title_icon_path(int id) {
    const DuelTitleLook* look = titleLook(id);
    return look ? picturePath(look->icon) : "";
}

std::string get_title_text_path(int id) {
    const DuelTitleLook* look = titleLook(id);
    return look ? picturePath(look->text) : "";
}

std::optional<int> get_title_honour(int id) {
    const DuelTitleRow* row = meskar_duel.rank.find(id);
    return row ? std::optional(row->honour) : std::nullopt;
}

std::vector<OldArenaRewardRow> get_arena_stage_titles() {
    std::vector<OldArenaRewardRow> rows;
    // The level picks one column for the whole list: at stage 2 every band shows its rankMid. A
    // level without a stage gives an empty list.
    const std::optional<int> stage = get_arena_stage(QZGetGlobalCharLv());
    if (!stage)
        return rows;
    for (const TitleBandRow& band : meskar_duel.rankcondition)
        rows.push_back({.id = stageTitle(band, *stage), .min_rank = band.minrank, .max_rank = band.maxrank});
    return rows;
}

std::vector<int> get_arena_titles() {
    std::vector<int> titles(static_cast<size_t>(std::max(get_max_title(), 0)), 1);
    const auto& bands = meskar_duel.rankcondition;
    const size_t count = bands.size();
    // The three loops below write 3 * count entries through one running index, so the vector must
    // be at least that long. With two bands and a highest title of 7, places 0-1 take the high
    // titles, 2-3 the middle, 4-5 the low, and place 6 stays 1; with a highest title of 4 it first
    // grows to 6.
    if (titles.size() < 3 * count)
        titles.resize(3 * count, 1);
    size_t index = 0;
    for (const TitleBandRow& band : bands)
        titles[index++] = band.rankHigh;
    for (const TitleBandRow& band : bands)
        titles[index++] = band.rankMid;
    for (const TitleBandRow& band : bands)
        titles[index++] = band.rankLow;
    return titles;
}

std::string get_reward_title_name(int minRank, int maxRank) {
    // Ranks 2 and 5 give "2~5"; equal ranks, or a maximum below the minimum, give the minimum
    // alone.
    const std::string ranks = minRank < maxRank ? formatText("%d~%d", minRank, maxRank) : std::to_string(minRank);
    return formatText(text("第%s名"), ranks);
}

std::string get_reward_title_attr(int id) {
    std::string joined;
    if (const DuelTitleRow* row = meskar_duel.rank.find(id)) {
        for (const AttributePair& bonus : row->property) {
            if (!joined.empty())
                joined += "，";
            joined += formatText("%s+%d", QZGetAtrributeName(bonus.attribute), bonus.value);
        }
    }
    return joined;
}

std::string get_reward_title_salary(int id) {
    const DuelTitleRow* row = meskar_duel.rank.find(id);
    // The row stores a drop id, not an amount, so a missing title row and a missing drop both end
    // in "".
    const std::optional<Goods> salary = row ? QZGetDropItemInfo(row->salary) : std::nullopt;
    return salary ? formatText("%s%s", std::to_string(salary->count), goodsName(*salary)) : "";
}

std::vector<std::string> init_record_data(const std::vector<ProtLadderBattle>& log) {
    const std::string magatama = QZGetDropGoodsName(rewardsType::magatama);
    std::vector<std::string> texts;
    for (const ProtLadderBattle& entry : log) {
        const std::string& name = entry.challengeName;
        // Flag 0 is the player's own challenge and flag 1 one made against him; result 1 means
        // that the challenger won. This case must precede the next, which does not compare ranks:
        // ranks 8 and 8 read as unchanged, while 8 to 5 reads as a rise to 5. Entries that match
        // no case are skipped, so positions in the result need not match those in the log.
        if (entry.flag == 0 && entry.result == 1 && entry.rank == entry.preRank)
            texts.push_back(
                formatText(text("您与%s的比武获得了胜利，\n奖励了%d%s，排名不变。"), name, entry.reward, magatama));
        else if (entry.flag == 0 && entry.result == 1)
            texts.push_back(formatText(text("您与%s的比武获得了胜利，\n奖励了%d%s，排名上升至%d位。"), name,
                                       entry.reward, magatama, entry.rank));
        else if (entry.flag == 0 && entry.result == 0)
            texts.push_back(formatText(text("您与%s的比武失败了。"), name));
        else if (entry.flag == 1 && entry.result == 0)
            texts.push_back(formatText(text("%s对您的挑战失败了。"), name));
        else if (entry.flag == 1 && entry.result == 1)
            texts.push_back(formatText(text("%s对您的挑战成功了，\n您的当前排名是%d位。"), name, entry.rank));
    }
    return texts;
}

} // namespace arena_func
