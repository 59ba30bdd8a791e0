/*
 * Turns the server's shop rows into the displayed list by joining them with the draw tables, and
 * answers questions on price, guarantee and VIP gate from those tables by goods id. It also keeps
 * the set of new goods in shopState in step with the shop's badge: building a list prunes the
 * marks, and each change to them ends by checking the badge.
 */
#include "shop/shop_goods.h"

#include <algorithm>

#include "base/format.h"
#include "core/feature_ids.h"
#include "core/localisation.h"
#include "data/tables/resconf/draw.h"
#include "data/tables/shop.h"
#include "data/tables/vip.h"
#include "host/bridge/clock.h"
#include "model/menu/red_dots.h"
#include "model/player/vip_gate.h"
#include "shop/shop_texts.h"

GameState<ShopState> shopState;
GameState<ShopSignals> shopSignals;

namespace {

constexpr int cardSlotsLook = 101;
constexpr int staminaLook = 102;
constexpr int fixedRowOrder = 99999;
// Lower than fixedRowOrder, so a listed row without an order still sorts before a fixed row
// without one.
constexpr int unorderedRow = 9999;

/// The element n (from 1) of a list, the last one holding; 0 for an empty list.
int nthValue(const std::vector<int>& values, int n) {
    if (values.empty())
        return 0;
    // For {10, 20, 30}, n = 2 gives 20, n = 5 is held to 3 and gives 30, and n = 0 gives 10. The
    // empty list has to be turned away first, as clamp needs its lower bound not to exceed its
    // upper one.
    return values[static_cast<size_t>(std::clamp(n, 1, static_cast<int>(values.size()))) - 1];
}

// Leaves the id empty, which is how other code tells card slots and stamina from goods of the
// server. Without a look the row keeps empty texts and the fallback order.
ShopGoodsRow fixedRow(GoodsKind kind, int lookId) {
    ShopGoodsRow row{.type = kind, .order = fixedRowOrder};
    if (const DrawLook* look = meskar_resconf::draw.find(lookId)) {
        row.name = look->name;
        row.desc = look->desc;
        row.pic = look->pic;
        row.textPic = look->text;
        row.order = look->order.value_or(fixedRowOrder);
    }
    return row;
}

std::string salePeriodText(int64_t start, int64_t end) {
    const LocalTime from = toLocalTime(start);
    const LocalTime to = toLocalTime(end);
    return formatText(NSLocalizedString(ShopText::salePeriod), from.year, from.month, from.day, to.year, to.month,
                      to.day);
}

std::optional<ShopGoodsRow> listedRow(const ProtShopRow& entry) {
    const DrawPoolRow* pool = meskar_shop.draw.find(entry.giftId);
    if (!pool)
        return std::nullopt; // without its row the goods have no kind, currency or limit
    // Goods without a look of their own borrow the fallback's look, and with it the name and sale
    // length of the fallback's pool row. Kind, currency and draw limit still come from their own
    // row.
    const int sourceId = meskar_resconf::draw.find(entry.giftId) ? entry.giftId : DrawLook::fallbackId;
    const DrawLook* look = meskar_resconf::draw.find(sourceId);
    const DrawPoolRow* source = meskar_shop.draw.find(sourceId);
    ShopGoodsRow row{.type = GoodsKind{static_cast<int>(pool->listKind())},
                     .id = entry.giftId,
                     .name = source ? source->name : pool->name,
                     .order = unorderedRow,
                     .drawTimes = entry.drawTimes,
                     .nextTime = entry.nextDrawTime,
                     .endTime = entry.downTime,
                     .currency = pool->currency,
                     .drawLimitCount = pool->numLimit};
    if (look) {
        row.desc = look->desc;
        row.pic = look->pic;
        row.textPic = look->text;
        row.order = look->order.value_or(unorderedRow);
    }
    // The second time limit is in minutes and counts back from the end: 1440 gives a start 86400
    // seconds earlier, one day. The multiplication is done in 64 bits so that a long sale cannot
    // overflow. An end time of 0 adds no period.
    if (source && source->timeLimit.size() >= 2 && row.endTime != 0)
        row.desc += salePeriodText(row.endTime - int64_t{source->timeLimit[1]} * 60, row.endTime);
    return row;
}

const DrawPoolRow* pool(int id) {
    return meskar_shop.draw.find(id);
}

} // namespace

std::vector<ShopGoodsRow> shopGoodsList(const std::vector<ProtShopRow>& rows) {
    std::vector<ShopGoodsRow> list{fixedRow(GoodsKind::cardSlots, cardSlotsLook),
                                   fixedRow(GoodsKind::stamina, staminaLook)};
    std::set<int> listed;
    for (const ProtShopRow& entry : rows) {
        listed.insert(entry.giftId);
        if (std::optional<ShopGoodsRow> row = listedRow(entry))
            list.push_back(std::move(*row));
    }
    // Stable, so rows of equal order stay as they were built: the fixed rows, then the server's in
    // its own order.
    std::ranges::stable_sort(list, {}, &ShopGoodsRow::order);
    // Done with each new list, so marks of goods that the server no longer sends disappear and the
    // badge follows.
    QZShopNoticeNewFlagInit(listed);
    return list;
}

int shopDrawPrice(int id, int n) {
    const DrawPoolRow* row = pool(id);
    return row ? nthValue(row->priceChange, n) : 0;
}

// Reads the same column as shopDrawPrice in another way, as a start and a step. With {100, 20} the
// third draw costs 100 + 2 * 20 = 140 here, while shopDrawPrice would give 20.
int shopDrawUpPrice(int id, int n) {
    const DrawPoolRow* row = pool(id);
    if (!row || row->priceChange.empty())
        return 0;
    const int rise = row->priceChange.size() >= 2 ? row->priceChange[1] : 0;
    return row->priceChange[0] + (n - 1) * rise;
}

int shopDrawTenPrice(int id) {
    const DrawPoolRow* row = pool(id);
    return row ? row->tenPrice : 0;
}

int shopOddsDrop(int id, int n) {
    const DrawPoolRow* row = pool(id);
    return row ? nthValue(row->multiplying, n) : 0;
}

NamedQuality shopMustDropCard(int id) {
    const DrawLook* look = meskar_resconf::draw.find(id);
    return look ? NamedQuality{look->cardName, look->cardQuality} : NamedQuality{};
}

int shopMustDropDraws(int id) {
    const DrawPoolRow* row = pool(id);
    // Without a row or a value the guarantee counts as one draw.
    return row && !row->undoubtedly.empty() ? row->undoubtedly.front() : 1;
}

NamedQuality shopPresent(int id) {
    const DrawLook* look = meskar_resconf::draw.find(id);
    if (!look)
        return {};
    // A quality of 0 in the sheet is raised to 1.
    return {look->bundleName, look->bundleQuality != 0 ? look->bundleQuality : 1};
}

std::vector<int> shopRunCard(int id) {
    const DrawPoolRow* row = pool(id);
    return row ? row->cycle : std::vector<int>{};
}

int shopPackDrop(int id) {
    const DrawPoolRow* row = pool(id);
    return row ? row->packDrop() : 0;
}

int shopVpCost(int n) {
    const PriceRow* row = meskar_shop.power.find(n);
    return row ? row->price : 0;
}

int shopBuyLimitCount(int64_t totalRecharge) {
    int limit = 0;
    // Each tier reached overwrites the one before, so the sheet has to run from low to high. With
    // tiers at 0, 60 and 300, a total of 100 ends on the tier at 60.
    for (const VipTierRow& tier : meskar_vip.vip)
        if (tier.cashLimit <= totalRecharge)
            limit = tier.powerBuy;
    return limit;
}

PackGate shopVipLimit(int id, int vipBits) {
    const DrawPoolRow* row = pool(id);
    // Goods without a row or without VIP flags are open to all, by the defaults of PackGate.
    if (!row || !row->vipLv)
        return {};
    const VipCardFlags& flags = *row->vipLv;
    const VipCards cards = QZPlayerGetCharVIPType(vipBits);
    // One matching card is enough.
    const bool allowed =
        (flags.hour == 1 && cards.hour) || (flags.week == 1 && cards.week) || (flags.month == 1 && cards.month);
    // The word names a single card only when week or month is flagged without the other; both or
    // neither give the general VIP word. The hour flag opens the gate but has no say in the word.
    GateWord word = GateWord::vip;
    if (flags.week == 1 && flags.month == 0)
        word = GateWord::weekCard;
    else if (flags.week == 0 && flags.month == 1)
        word = GateWord::monthCard;
    return {allowed, word};
}

std::string vipGateText(GateWord word) {
    const std::string_view key = word == GateWord::weekCard    ? ShopText::weekCard
                                 : word == GateWord::monthCard ? ShopText::monthCard
                                                               : ShopText::vip;
    const std::string card = NSLocalizedString(key);
    // The template names the card twice, hence the repeated argument.
    return formatText(NSLocalizedString(ShopText::vipGate), card, card);
}

void QZShopNoticeNewFlag(int goodsId) {
    shopState->newFlag.insert(goodsId);
    if (QZGetNoticeFlag(QZgameFunctionType::openShop) != 1)
        QZResetNoticeState(QZgameFunctionType::openShop, 1);
}

void QZShopNoticeNewFlagInit(const std::set<int>& ids) {
    // Has to come before the badge is worked out, which depends on what is left.
    std::erase_if(shopState->newFlag, [&](int id) { return !ids.contains(id); });
    const int badge = shopState->newFlag.empty() ? 0 : 1;
    if (QZGetNoticeFlag(QZgameFunctionType::openShop) != badge)
        QZResetNoticeState(QZgameFunctionType::openShop, badge);
}

void clearShopNewFlags() {
    shopState->newFlag.clear();
    if (QZGetNoticeFlag(QZgameFunctionType::openShop) != 0)
        QZResetNoticeState(QZgameFunctionType::openShop, 0);
}
