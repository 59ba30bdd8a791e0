#include "equipment/furnace/furnace_messages.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "core/localisation.h"
#include "core/network.h"
#include "data/goods.h"
#include "data/tables/shopmystery.h"
#include "equipment/furnace/furnace_state.h"
#include "equipment/furnace/furnace_texts.h"
#include "equipment/furnace/mystery_shop.h"
#include "equipment/furnace/mystery_shop_screen.h"
#include "equipment/furnace/rebirth_screens.h"
#include "equipment/furnace/refine_screen.h"
#include "protocol/messages/stove.h"
#include "ui/errors.h"
#include "ui/message_boxes.h"
#include "ui/reward_boxes.h"

namespace {

void setFreeRefreshes(int count, int nextTime) {
    FurnacePublicNO->refreshCount = count;
    FurnacePublicNO->refreshTime = nextTime;
}

void rEnterShop(const MysteryShopReply& reply) {
    unlockTouch();
    FurnacePublicNO->jadeCount = reply.shopCoin;
    setFreeRefreshes(reply.freeCount, reply.refreshTime);
    stockMysteryShop(reply.shopList, reply.shopedList);
    FurnaceShopFunc::enter();
}

void rRefreshShop(const MysteryRefreshReply& reply) {
    unlockTouch();
    setFreeRefreshes(reply.freeCount, reply.refreshTime);
    QZGetFurnaceShopNewFlag(reply.freeCount);
    stockMysteryShop(reply.shopList);
    FurnaceShopFunc::enter();
}

void rShopBuy(const MysteryBuyReply& reply) {
    unlockTouch();
    FurnaceState& furnace = *FurnacePublicNO;
    furnace.jadeCount = reply.shopCoin;
    if (const auto row = std::ranges::find(furnace.shoplist, reply.shopId, &MysteryShopRow::id);
        row != furnace.shoplist.end())
        row->flag = true;
    if (const MysteryGoodsRow* goods = meskar_shopmystery.shop.find(reply.shopId))
        QZCreateGetItemMsgBox(goods->dropid);
    FurnaceShopFunc::showPurchases();
}

void rRefreshCountShop(const MysteryFreeRefreshReply& reply) {
    unlockTouch();
    setFreeRefreshes(reply.freereFreshCount, reply.freereFreshTime);
    QZGetFurnaceShopNewFlag(reply.freereFreshCount);
    FurnaceShopFunc::showFreeRefreshes();
}

void rConvert(const RefineReply& reply) {
    unlockTouch();
    QZCreateGetItemMsgBox(parseRefinedGoods(reply.dropstr));
    FurnacePublicNO->selectType = FurnaceKind::none;
    FurnacePublicNO->selectIds.clear();
    FurnaceMainFunc::drawSelect();
}

void rRebirth(const RebirthReply& reply) {
    if (!acceptReply(reply.result))
        return;
    using namespace RefiningFurnaceStr;
    QZMsgBoxCreateWithString(formatText(NSLocalizedString(reborn, rebirthContext), reply.addgold));
    FurnacePublicNO->RebirthSelect.reset();
    FurnaceRebirthFunc::drawSelect();
}

} // namespace

void initFurnace() {
    QZProtRegHandler(rEnterShop);
    QZProtRegHandler(rRefreshShop);
    QZProtRegHandler(rShopBuy);
    QZProtRegHandler(rRefreshCountShop);
    QZProtRegHandler(rConvert);
    QZProtRegHandler(rRebirth);
}

void FurnaceNetFunc::sEnterShop() {
    lockTouchAndSend(MysteryShopRequest{});
}

void FurnaceNetFunc::sRefreshShop() {
    lockTouchAndSend(MysteryRefreshRequest{});
}

void FurnaceNetFunc::sShopBuy(int shopId) {
    lockTouchAndSend(MysteryBuyRequest{.shopId = shopId});
}

void FurnaceNetFunc::sRefreshCountShop() {
    lockTouchAndSend(MysteryFreeRefreshRequest{});
}

void FurnaceNetFunc::sConvert(int cardtype, const std::vector<int>& dynamicIds) {
    lockTouchAndSend(RefineRequest{.cardtype = cardtype, .cardid = joinInts(dynamicIds, "|") + "|"});
}

void FurnaceNetFunc::sRebirth(int dynamicId) {
    lockTouchAndSend(RebirthRequest{.cardtype = rewardsType::card, .cardid = dynamicId});
}
