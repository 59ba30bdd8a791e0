/*
 * Turns rows of the drop table into goods that can be shown. A row holds groups of candidates: one
 * query lists them all without names, the others take the first of a group and fill in its name.
 * Names and colours come from the template when there is an id, else from the reward type.
 */
#include "ui/drops.h"

#include "base/format.h"
#include "base/log.h"
#include "data/conf_getters.h"
#include "data/tables/dropdb.h"

namespace {

Goods goodsOf(const DropCandidate& candidate) {
    return {.type = candidate.type, .id = candidate.matID, .count = candidate.amount()};
}

Goods namedGoodsOf(const DropCandidate& candidate) {
    Goods goods = goodsOf(candidate);
    // The name is still empty here, so this looks it up and stores the result.
    goods.name = goodsName(goods);
    return goods;
}

const DropRow* findDrop(int dropId) {
    const DropRow* drop = DropDB.find(dropId);
    if (!drop)
        logWarning("drop配置出错 {}", dropId);
    return drop;
}

} // namespace

std::vector<Goods> QZGetDropDataDB(int dropId) {
    std::vector<Goods> all;
    // Searches the table directly, so an unknown drop gives an empty list without a warning.
    if (const DropRow* drop = DropDB.find(dropId))
        for (const auto& group : drop->ids)
            for (const DropCandidate& candidate : group)
                all.push_back(goodsOf(candidate));
    return all;
}

std::optional<Goods> QZGetDropItemInfo(int dropId) {
    const DropRow* drop = findDrop(dropId);
    if (!drop)
        return std::nullopt;
    // Relies on the row having a group and that group a candidate, as front() needs a non-empty
    // container.
    return namedGoodsOf(drop->ids.front().front());
}

std::vector<Goods> QZGetDropItemsInfo(int dropId) {
    const DropRow* drop = findDrop(dropId);
    if (!drop)
        return {};
    std::vector<Goods> firsts;
    for (const auto& group : drop->ids) {
        Goods& goods = firsts.emplace_back(namedGoodsOf(group.front()));
        // Goods of this type are shown as a single piece, whatever amount the table gives.
        if (goods.type == rewardsType::nameOnly)
            goods.count = 1;
    }
    return firsts;
}

std::vector<Goods> QZGetDropItemsInfo(const std::vector<int>& dropIds) {
    std::vector<Goods> all;
    // An unknown drop adds nothing, and the rest still follow in order.
    for (const int dropId : dropIds)
        for (Goods& goods : QZGetDropItemsInfo(dropId))
            all.push_back(std::move(goods));
    return all;
}

std::string goodsName(const Goods& goods) {
    if (!goods.name.empty())
        return goods.name;
    return goods.id ? QZGetResConfArticleName(*goods.id) : QZGetDropGoodsName(goods.type);
}

Rgb goodsColour(const Goods& goods) {
    // A name set on the goods themselves has no influence on the colour.
    return goods.id ? QZGetNameColorOnQuality(*goods.id) : QZGetDropTypeColor(goods.type);
}

std::string goodsText(const Goods& goods) {
    return formatText("%s*%d", goodsName(goods), goods.count);
}
