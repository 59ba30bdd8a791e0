#include "core/feature.h"
#include "core/features.h"
#include "shop/draw_reveal.h"
#include "shop/sharing.h"
#include "shop/shop_goods.h"
#include "shop/shop_list_screen.h"
#include "shop/shop_messages.h"
#include "ui/hooks.h"

namespace {

using namespace QZgameFunctionType;
using Args = const FeatureArgs&;

void wire() {
    ToolkitHooks& hooks = *toolkitHooks;
    hooks.buyBagPlaces = [] { shop_main_func::buyPop(ShopPopup::cardSlots); };
    hooks.QZShopSendBuyVP = shop_main_logic_func::isBuyVp;
    hooks.QZShopNoticeNewFlag = QZShopNoticeNewFlag;
}

void load() {
    loadShopMessages();
    loadDrawReveal();
    loadSharing();
}

constexpr FeatureEntry entries[] = {
    {openShop, [](Args args) { meskar_shop_net::sGetShopInfo(args.goodsId); }},
};

constexpr ForgetRow cacheClearing[] = {{Forget::shopScreens, QZMeskarShopInit}};

} // namespace

extern const Feature shopFeature{
    .name = "shop",
    .wire = wire,
    .load = load,
    .entries = entries,
    .cacheClearing = cacheClearing,
};
