#include "core/feature.h"
#include "core/hooks.h"
#include "core/not_built_yet.h"
#include "shop/activity_hub.h"
#include "shop/recharge_rewards.h"
#include "shop/recharge_store.h"
#include "ui/animation.h"
#include "ui/hooks.h"

namespace {

using namespace QZgameFunctionType;
using Args = const FeatureArgs&;

void openRechargeTab(int tab) {
    if (tab == 1)
        shop_recharge_func::create();
    else
        shop_rechargeGiftFunc::enter();
}

// What the goods, draws and packs of the shop and its prize wheels fill, while they are not built.
void goodsNotBuiltYet() {
    notBuiltYet("shop");
}

void wheelsNotBuiltYet() {
    notBuiltYet("shop", Announce::never);
}

void wire() {
    CoreHooks& hooks = *coreHooks;
    hooks.msgOnRechargeIsFist = msgOnRechargeIsFist;
    hooks.openRechargeTab = openRechargeTab;
    hooks.openVipCardsWithProducts = [] { RequestRechargeData(RechargeSendType::drawVipScreen); };
    hooks.QZGetLotteryState = [] {
        wheelsNotBuiltYet();
        return false;
    };
    toolkitHooks->buyBagPlaces = goodsNotBuiltYet;
    toolkitHooks->QZShopSendBuyVP = goodsNotBuiltYet;
}

void load() {
    initRechargeStore();
    initRechargeRewardActivities();
    initActivityHub();
    for (const std::string_view name : {"QZShowShopDrawCardOneCardover", "LQZShowShopDrawCardOneCardffDoorOpen"})
        bindAnimationCallback(name, wheelsNotBuiltYet);
}

/// A reconnect drops what the store and the activity hub were about to do on their replies.
void forgetShopScreens() {
    rechargeStore->pending.reset();
    activity_data->pending = {};
}

constexpr FeatureEntry entries[] = {
    {openExcharge, [](Args args) { QZEnterRechargeScene(args.isFlag); }},
    {openActivity, [](Args) { QZEnterActivity(); }},
    {openShop, [](Args) { goodsNotBuiltYet(); }},
    {openRechargeRank, [](Args) { goodsNotBuiltYet(); }},
};

constexpr FirstQueryRow firstQueries[] = {
    {FirstQuery::openActivities, QZEnterWonderfulActivityLogin},
    {FirstQuery::rechargeProducts, [] { RequestRechargeData(); }},
};

constexpr ForgetRow cacheClearing[] = {
    {Forget::prizeWheel, wheelsNotBuiltYet},
    {Forget::shopScreens, forgetShopScreens},
};

constexpr SideDoor sideDoors[] = {
    {"shop_rechargeGiftFunc::enter", [](int) { shop_rechargeGiftFunc::enter(); }},
};

} // namespace

extern const Feature shopFeature{
    .name = "shop",
    .wire = wire,
    .load = load,
    .entries = entries,
    .firstQueries = firstQueries,
    .cacheClearing = cacheClearing,
    .sideDoors = sideDoors,
};
