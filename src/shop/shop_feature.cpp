/*
 * Joins the shop to the rest of the program through the one Feature record at the end. Its wire
 * function fills slots of the hub, the core and the toolkit with shop functions, its load function
 * runs the set-up of the shop's parts, and its tables say what opens, what is asked first and what
 * is forgotten.
 */
#include "core/feature.h"
#include "core/features.h"
#include "core/hooks.h"
#include "hub/hub.h"
#include "shop/activity_hub.h"
#include "shop/draw_reveal.h"
#include "shop/prize_wheel.h"
#include "shop/recharge_rank.h"
#include "shop/recharge_rewards.h"
#include "shop/recharge_store.h"
#include "shop/sharing.h"
#include "shop/shop_goods.h"
#include "shop/shop_list_screen.h"
#include "shop/shop_messages.h"
#include "ui/hooks.h"

namespace {

using namespace QZgameFunctionType;
using Args = const FeatureArgs&;

// Tab 1 is the store; any other number opens the recharge rewards.
void openRechargeTab(int tab) {
    if (tab == 1)
        shop_recharge_func::create();
    else
        shop_rechargeGiftFunc::enter();
}

void wire() {
    HubSlots& hub = *hubSlots;
    hub.msgOnRechargeIsFist = msgOnRechargeIsFist;
    hub.openRechargeTab = openRechargeTab;
    // The lambda fixes the send type, since the slot passes no argument.
    hub.openVipCardsWithProducts = [] { RequestRechargeData(RechargeSendType::drawVipScreen); };
    coreHooks->QZGetLotteryState = QZGetLotteryState;
    ToolkitHooks& toolkit = *toolkitHooks;
    // Opens the confirm box only; the purchase is sent once the player agrees.
    toolkit.buyBagPlaces = [] { shop_main_func::buyPop(ShopPopup::cardSlots); };
    // Starts with a question to the server: the stamina offer follows when the count of purchases
    // comes back.
    toolkit.QZShopSendBuyVP = shop_main_logic_func::isBuyVp;
    toolkit.QZShopNoticeNewFlag = QZShopNoticeNewFlag;
}

void load() {
    loadShopMessages();
    loadDrawReveal();
    loadSharing();
    initRechargeStore();
    initRechargeRewardActivities();
    initRechargeRank();
    initActivityHub();
    loadPrizeWheels();
}

/// A reconnect forgets the shop's screen states, and drops what the store and the activity hub were about to do on
/// their replies.
void forgetShopScreens() {
    // Clears shopState alone. The pending actions live in the states of the store and the hub, so
    // each needs its own reset.
    QZMeskarShopInit();
    rechargeStore->pending.reset();
    activity_data->pending = {};
}

// The goods id given to openShop is optional: with one, the reply opens that row directly, without
// one the whole list.
constexpr FeatureEntry entries[] = {
    {openShop, [](Args args) { meskar_shop_net::sGetShopInfo(args.goodsId); }},
    {openExcharge, [](Args args) { QZEnterRechargeScene(args.isFlag); }},
    {openActivity, [](Args) { QZEnterActivity(); }},
    {openRechargeRank, [](Args) { QZRequestRechargeRankInfo(); }},
};

constexpr FirstQueryRow firstQueries[] = {
    {FirstQuery::openActivities, QZEnterWonderfulActivityLogin},
    {FirstQuery::rechargeProducts, [] { RequestRechargeData(); }},
};

constexpr ForgetRow cacheClearing[] = {
    {Forget::prizeWheel, QZLotteryInit},
    {Forget::shopScreens, forgetShopScreens},
};

/// The recharge ranking stands deep in the activity hub's list.
constexpr SideDoor sideDoors[] = {
    {"shop_rechargeGiftFunc::enter", [](int) { shop_rechargeGiftFunc::enter(); }},
    {"QZRequestRechargeRankInfo", [](int) { QZRequestRechargeRankInfo(); }},
};

} // namespace

// A const at namespace scope is private to its file by default; extern makes this record visible
// to others.
extern const Feature shopFeature{
    .name = "shop",
    .wire = wire,
    .load = load,
    .entries = entries,
    .firstQueries = firstQueries,
    .cacheClearing = cacheClearing,
    .sideDoors = sideDoors,
};
