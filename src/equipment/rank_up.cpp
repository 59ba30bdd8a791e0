/*
 * Works out beforehand how a rank-up's materials would be met and whether the piece can rank up at
 * all, and gives the piece its new template when the reply comes. Materials are matched on a count
 * per template, built anew for each call from the worn and unworn pieces and the item stacks, so
 * matching uses up nothing the player owns.
 */
#include "equipment/rank_up.h"

#include <algorithm>
#include <map>

#include "data/card_formulas.h"
#include "data/equip_formulas.h"
#include "model/cards/card_lookups.h"
#include "model/equipment/equip_cache.h"
#include "ui/requests.h"

namespace {

struct Stock {
    int unworn = 0;
    int worn = 0;
};

/// What the player owns besides one piece, by template.
std::map<int, Stock> QZInitEquipData(int exceptDynamicId) {
    std::map<int, Stock> pool;
    for (const auto& [dynamicId, record] : *equipArray_equipCaches) {
        if (dynamicId != exceptDynamicId)
            ++(QZEquipIsWear(record) ? pool[record.TMId].worn : pool[record.TMId].unworn);
    }
    for (const ItemStack& stack : *data_item_card)
        pool[stack.id].unworn += stack.count;
    return pool;
}

/// Takes one unit of a material's template for one entry: an unworn one while there is one, else a worn one.
MaterialState QZMatchEquipLeftMeterial(Stock& stock) {
    if (stock.unworn > 0) {
        --stock.unworn;
        return MaterialState::available;
    }
    if (stock.worn > 0) {
        --stock.worn;
        return MaterialState::worn;
    }
    return MaterialState::missing;
}

} // namespace

std::vector<MaterialUnit> QZMatchEquipShengjieMaterial(int dynamicId, const std::vector<GoodsPair>& material) {
    std::map<int, Stock> pool = QZInitEquipData(dynamicId);
    std::vector<MaterialUnit> units;
    // Each entry takes from what the earlier ones left. One unworn and one worn unit of a template
    // listed three times give available, worn, missing. A template the player lacks starts with an
    // empty stock.
    for (const GoodsPair& entry : material)
        units.push_back({entry.id, QZMatchEquipLeftMeterial(pool[entry.id])});
    return units;
}

std::vector<ItemStack> QZGetSuilianshiBag() {
    std::vector<ItemStack> stacks;
    for (const ItemStack& owned : *data_item_card) {
        if (QZGetItemType(owned.id) != ItemType::rankUpMaterial)
            continue;
        const int most = QZGetItemSuperPosition(owned.id);
        // With 250 owned and a largest stack of 99, this gives 99, 99 and 52. The loop ends only
        // if that size is above 0.
        for (int left = owned.count; left > 0; left -= most)
            stacks.push_back({owned.id, std::min(left, most)});
    }
    // Stable, so stacks of equal quality keep their order, a partial one after its full ones.
    std::ranges::stable_sort(stacks, std::greater{},
                             [](const ItemStack& stack) { return QZGetItemCardDataQuality(stack.id); });
    return stacks;
}

void initRankUp() {
    onReply([](const EquipRankUpReply& reply) { QZSetEquipDataTMId(reply.upEquipDynamicId, reply.newEquipTmdId); });
}

std::optional<std::string_view> rankUpRefusal(const ProtEquip& record) {
    const std::optional<int> next = QZGetEquipNextTMId(record.TMId);
    if (!next)
        return topRankText;
    const RoleCard* wearer = wearerOf(record);
    // A wearer with 3 stars blocks a next template that needs 4; equal stars pass.
    if (wearer && QZGetCardDataStar(wearer->id) < QZGetEquipStar(*next))
        return "升阶后装备将无法被现有武将装备，请先卸下装备";
    return {};
}
