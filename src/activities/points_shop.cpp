/*
 * Keeps the points shop's goods, points and refresh time as the server last sent them. The
 * functions in IntegraShopLogicFunc only send requests, and the handlers registered by
 * initPointsShop update the model and then run the waiting callback or emit a signal.
 */
#include "activities/points_shop.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/numbers.h"
#include "data/tables/shop_integral.h"
#include "protocol/messages/points_shop.h"
#include "ui/requests.h"
#include "ui/reward_boxes.h"

GameState<IntegraShopModel> IntegraShopNO;

namespace {

// A single slot: entering again before the reply arrives replaces the earlier callback.
GameState<Callback> pendingEnter;

void rebuild(const std::vector<ProtPointsGoods>& goods, int refreshTime, int integra) {
    IntegraShopModel& model = *IntegraShopNO;
    model.intrgra = integra;
    model.refTime = refreshTime;
    // The reply lists all goods, so the old ones go; price and drop come from the local sheet.
    model.list.clear();
    for (const ProtPointsGoods& record : goods) {
        const PointsGoodsRow row = pointsGoods(record.id);
        model.list.push_back({.id = record.id,
                              .times = record.count,
                              .price = row.price,
                              .dropId = row.dropId,
                              .dropData = QZGetDropDataDB(row.dropId)});
    }
}

void rEnter(const PointsShopReply& reply) {
    rebuild(reply.goodsList, reply.refreshTime, reply.integra);
    // The slot is emptied before the call, so the callback runs once and may itself enter again
    // without losing the new callback.
    if (const Callback then = std::exchange(*pendingEnter, {}))
        then();
}

void rRef(const PointsShopRefreshReply& reply) {
    rebuild(reply.goodsList, reply.refreshTime, reply.integra);
    IntegraShopNO->refreshed.emit();
}

void rBuy(const PointsShopBuyReply& reply) {
    IntegraShopModel& model = *IntegraShopNO;
    model.intrgra = reply.integra;
    const auto row = std::ranges::find(model.list, reply.id, &PointsGoods::id);
    if (row != model.list.end()) {
        // Added in 64 bits and clamped, so a count at the int limit stays there instead of
        // overflowing.
        row->times = clampToInt(int64_t{row->times} + 1);
        QZCreateGetItemMsgBox(row->dropId);
    }
    // Emitted even if the id is not listed, because the points have changed anyway.
    model.bought.emit();
}

} // namespace

void initPointsShop() {
    onReply(rEnter);
    onReply(rRef);
    onReply(rBuy);
}

namespace IntegraShopLogicFunc {

void sEnter(Callback callBack) {
    *pendingEnter = std::move(callBack);
    request(PointsShopRequest{});
}

void sRef() {
    request(PointsShopRefreshRequest{});
}

void sBuy(int id) {
    request(PointsShopBuyRequest{.id = id});
}

int getRefPrice() {
    const PointsRefreshRow* row = meskar_shopIntegral.refresh.find(1);
    return row ? row->price : 0;
}

} // namespace IntegraShopLogicFunc
