/*
 * Sends the shop's requests and writes the replies into shopState. loadShopMessages registers one
 * handler for each reply type, which stores data or shows a message; the requests for the list and
 * for a draw also carry a callback that remembers who asked. For the list, that callback reads
 * what the registered handler has stored, so the handler has to run first.
 */
#include "shop/shop_messages.h"

#include <algorithm>
#include <cstdint>

#include "base/format.h"
#include "base/numbers.h"
#include "core/feature_ids.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/popup_queue.h"
#include "shop/draw_reveal.h"
#include "shop/shop_goods.h"
#include "shop/shop_list_screen.h"
#include "shop/shop_texts.h"
#include "ui/hooks.h"
#include "ui/message_boxes.h"
#include "ui/requests.h"

namespace {

void onGoodsList(const ShopRowsReply& reply) {
    shopState->list = shopGoodsList(reply.shopInfoList);
}

void openListed(std::optional<int> goodsId) {
    if (!goodsId) {
        shop_main_func::enter();
        return;
    }
    const auto& list = shopState->list;
    // Goods missing from the list open nothing.
    if (const auto row = std::ranges::find(list, goodsId, &ShopGoodsRow::id); row != list.end())
        enterCell(*row);
}

/// Applies a change to the selected goods and to their row of the list; nothing once the shop has been reset.
template <class Change>
bool changeSelection(Change change) {
    if (!shopState->selectInfo)
        return false;
    change(*shopState->selectInfo);
    // selectInfo is a copy and not a pointer into the list, so the change is made in both places.
    // The check for an id keeps card slots and stamina, which have none, from matching a selection
    // without one.
    for (ShopGoodsRow& row : shopState->list)
        if (row.id && row.id == shopState->selectInfo->id)
            change(row);
    return true;
}

void onDrawn(const DrawReply& reply) {
    // Shown through the popup queue, so the cards and the id are copied into the lambda rather
    // than taken from the reply later.
    openYouLayerForDeque(UIdequetypeTable::drawCard, [cards = reply.drawList, giftId = reply.giftId](PopupKey key) {
        QZShowShopDrawCardEffectDeque(key, cards, giftId);
    });
}

void afterDraw(const DrawReply& reply, DrawScreen screen) {
    // The reveal is the same for each draw; this part depends on the screen that asked. The card
    // pack screen is told only if its goods are still selected.
    if (screen == DrawScreen::friendDraw) {
        shopSignals->friendPointsDrawn.emit();
    } else if (screen == DrawScreen::cardPack) {
        if (changeSelection([&](ShopGoodsRow& row) {
                row.drawTimes = reply.drawTimes;
                row.nextTime = reply.nextDrawTime;
            }))
            shopSignals->cardPackDrawn.emit();
    }
}

void onCardSlotsBought() {
    QZMsgBoxCreateWithString(ShopText::cardSlotsBought);
}

void onStaminaBought() {
    // Widened before adding and then clamped, so a count at the top of int stays there instead of
    // overflowing.
    shopState->buyVpCount = clampToInt(int64_t{shopState->buyVpCount} + 1);
    QZMsgBoxCreateWithString(ShopText::staminaBought);
}

void onStaminaPurchases(const StaminaPurchasesReply& reply) {
    // Stored before the call, since vpInfo takes both the limit check and the price from it.
    shopState->buyVpCount = reply.drawTimes;
    shop_main_logic_func::vpInfo();
}

void onPacksBought(const BuyPackReply& reply) {
    std::string name;
    // The reply gives the packs just bought, not a total, so it is added: 3 and 5 more make 8. If
    // the selection is gone the name stays empty, but the signal and the message still go out.
    if (changeSelection(
            [&](ShopGoodsRow& row) { row.drawTimes = clampToInt(int64_t{row.drawTimes} + reply.buyCount); }))
        name = shopState->selectInfo->name;
    shopSignals->packsBought.emit();
    QZMsgBoxCreateWithString(formatText(NSLocalizedString(ShopText::packsBought), reply.buyCount, name));
}

} // namespace

void loadShopMessages() {
    onReply(onGoodsList);
    onReply(onDrawn);
    // The reply type is spelled out where the handler takes no parameter to deduce it from.
    onReply<BuyCardSlotsReply>(onCardSlotsBought);
    onReply<BuyStaminaReply>(onStaminaBought);
    onReply(onStaminaPurchases);
    onReply(onPacksBought);
}

void meskar_shop_net::sGetShopInfo(std::optional<int> goodsId) {
    request<ShopRowsReply>(ShopRowsRequest{}, [goodsId](const ShopRowsReply&) { openListed(goodsId); });
}

void meskar_shop_net::sGetCard(int giftId, int drawType, DrawScreen screen) {
    request<DrawReply>(DrawRequest{.drawType = drawType, .giftId = giftId},
                       [screen](const DrawReply& reply) { afterDraw(reply, screen); });
}

void meskar_shop_net::sBuyBag() {
    request(BuyCardSlotsRequest{});
}

void meskar_shop_net::sBuyVP() {
    request(BuyStaminaRequest{});
}

void meskar_shop_net::sGetBuyVpCount() {
    request(StaminaPurchasesRequest{});
}

void meskar_shop_net::sBuyResources(int giftId, int buyCount) {
    request(BuyPackRequest{.giftId = giftId, .buyCount = buyCount});
}

void QZMeskarShopInit() {
    shopState.clear();
}

void activity_func_rechage(NodeId, BoxResult button) {
    if (button != BoxResult::Ok)
        return;
    // Closes the open box before the VIP screen comes up.
    toolkitHooks->close_msgbox();
    QZgameOpenOneFunction(QZgameFunctionType::openVip);
}
