/*
 * Sends the furnace's requests and applies their replies to the shared FurnacePublicNO. Apart from
 * entering the shop, each reply changes the state first and emits its signal last, so that
 * listeners read the new values. Entering reports through the callback given to sEnterShop
 * instead. initFurnace has to run before replies can reach these handlers.
 */
#include "equipment/furnace/furnace_messages.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "core/localisation.h"
#include "data/goods.h"
#include "data/tables/shopmystery.h"
#include "equipment/furnace/furnace_state.h"
#include "equipment/furnace/furnace_texts.h"
#include "equipment/furnace/mystery_shop.h"
#include "protocol/messages/stove.h"
#include "ui/message_boxes.h"
#include "ui/requests.h"
#include "ui/reward_boxes.h"

GameState<FurnaceSignals> furnaceSignals;

namespace {

// The count and the time of the next free refresh come from the same reply and are stored
// together, so that they never describe different moments.
void setFreeRefreshes(int count, int nextTime) {
    FurnacePublicNO->refreshCount = count;
    FurnacePublicNO->refreshTime = nextTime;
}

void rEnterShop(const MysteryShopReply& reply) {
    FurnacePublicNO->jadeCount = reply.shopCoin;
    setFreeRefreshes(reply.freeCount, reply.refreshTime);
    stockMysteryShop(reply.shopList, reply.shopedList);
}

void rRefreshShop(const MysteryRefreshReply& reply) {
    setFreeRefreshes(reply.freeCount, reply.refreshTime);
    QZGetFurnaceShopNewFlag(reply.freeCount);
    stockMysteryShop(reply.shopList);
    furnaceSignals->restocked.emit();
}

// The bought row is marked in the current list, while its goods come from the configuration table.
// The two lookups are independent: if the id is missing from one, the other still takes effect.
void rShopBuy(const MysteryBuyReply& reply) {
    FurnaceState& furnace = *FurnacePublicNO;
    furnace.jadeCount = reply.shopCoin;
    if (const auto row = std::ranges::find(furnace.shoplist, reply.shopId, &MysteryShopRow::id);
        row != furnace.shoplist.end())
        row->flag = true;
    if (const MysteryGoodsRow* goods = meskar_shopmystery.shop.find(reply.shopId))
        QZCreateGetItemMsgBox(goods->dropid);
    furnaceSignals->bought.emit();
}

void rRefreshCountShop(const MysteryFreeRefreshReply& reply) {
    setFreeRefreshes(reply.freereFreshCount, reply.freereFreshTime);
    QZGetFurnaceShopNewFlag(reply.freereFreshCount);
    furnaceSignals->freeRefreshesChanged.emit();
}

void rConvert(const RefineReply& reply) {
    QZCreateGetItemMsgBox(parseRefinedGoods(reply.dropstr));
    // The kind and the ids are cleared together and before the signal, so a redrawn screen finds
    // empty slots and not cards that have been refined away.
    FurnacePublicNO->selectType = FurnaceKind::none;
    FurnacePublicNO->selectIds.clear();
    furnaceSignals->refined.emit();
}

void rRebirth(const RebirthReply& reply) {
    using namespace RefiningFurnaceStr;
    QZMsgBoxCreateWithString(formatText(reborn.localised(), reply.addgold));
    FurnacePublicNO->RebirthSelect.reset();
    furnaceSignals->reborn.emit();
}

} // namespace

void initFurnace() {
    // Only the rebirth's reply reports a result; the shop's and the refining's are refused through the general error.
    onReply(rEnterShop);
    onReply(rRefreshShop);
    onReply(rShopBuy);
    onReply(rRefreshCountShop);
    onReply(rConvert);
    onReply(rRebirth);
}

// The callback is captured by copy, because the reply arrives after this call has returned. An
// empty one is allowed and is skipped.
void FurnaceNetFunc::sEnterShop(const Callback& onArrived) {
    request<MysteryShopReply>(MysteryShopRequest{}, [onArrived](const MysteryShopReply&) {
        if (onArrived)
            onArrived();
    });
}

void FurnaceNetFunc::sRefreshShop() {
    request(MysteryRefreshRequest{});
}

void FurnaceNetFunc::sShopBuy(int shopId) {
    request(MysteryBuyRequest{.shopId = shopId});
}

void FurnaceNetFunc::sRefreshCountShop() {
    request(MysteryFreeRefreshRequest{});
}

// The ids travel as one text with a bar after each, the last included: 12 and 34 become "12|34|".
void FurnaceNetFunc::sConvert(int cardtype, const std::vector<int>& dynamicIds) {
    request(RefineRequest{.cardtype = cardtype, .cardid = joinInts(dynamicIds, "|") + "|"});
}

void FurnaceNetFunc::sRebirth(int dynamicId) {
    request(RebirthRequest{.cardtype = rewardsType::card, .cardid = dynamicId});
}
