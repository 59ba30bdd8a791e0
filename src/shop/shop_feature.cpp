#include "core/feature.h"
#include "core/hooks.h"
#include "shop/activity_hub.h"
#include "shop/recharge_rewards.h"
#include "shop/recharge_store.h"

namespace {

using namespace QZgameFunctionType;
using Args = const FeatureArgs&;

void openRechargeTab(int tab) {
    if (tab == 1)
        shop_recharge_func::create();
    else
        shop_rechargeGiftFunc::enter();
}

void wire() {
    CoreHooks& hooks = *coreHooks;
    hooks.msgOnRechargeIsFist = msgOnRechargeIsFist;
    hooks.openRechargeTab = openRechargeTab;
    hooks.openVipCardsWithProducts = [] { RequestRechargeData(RechargeSendType::drawVipScreen); };
}

void load() {
    initRechargeStore();
    initRechargeRewardActivities();
    initActivityHub();
}

constexpr FeatureEntry entries[] = {
    {openExcharge, [](Args args) { QZEnterRechargeScene(args.isFlag); }},
    {openActivity, [](Args) { QZEnterActivity(); }},
};

constexpr FirstQueryRow firstQueries[] = {
    {FirstQuery::openActivities, QZEnterWonderfulActivityLogin},
    {FirstQuery::rechargeProducts, [] { RequestRechargeData(); }},
};

constexpr SideDoor sideDoors[] = {
    {"shop_rechargeGiftFunc::enter", [](int) { shop_rechargeGiftFunc::enter(); }},
    {"RechargeEverydayLogicFunc::sEnter", [](int) { RechargeEverydayLogicFunc::sEnter(); }},
    {"RechargeGiftLogicFunc::sEnter", [](int) { RechargeGiftLogicFunc::sEnter(); }},
};

} // namespace

extern const Feature shopFeature{
    .name = "shop",
    .wire = wire,
    .load = load,
    .entries = entries,
    .firstQueries = firstQueries,
    .sideDoors = sideDoors,
};
