/*
 * Draws the recharge store and the first-recharge showcase, two scenes that share a tabbed frame.
 * The store enumerates the kit's products each time it draws its list, once on entering and again
 * whenever a catalogue arrives. A tap on a row starts the purchase, and a tap on a tab leads to
 * the other scene or to the recharge rewards. Each scene keeps its nodes in its own state, which
 * its destructor clears.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "base/format.h"
#include "base/game_state.h"
#include "base/numbers.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/player.h"
#include "core/scenes.h"
#include "data/goods.h"
#include "data/tables/resconf/recharge.h"
#include "host/bridge/kits.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/player/vip_gate.h"
#include "shop/recharge_store.h"
#include "ui/buttons.h"
#include "ui/card_pictures.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/hooks.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"
#include "ui/scroll_views.h"

namespace {

using namespace QZgameFunctionType;

constexpr Point iconAt{72, 61};
constexpr Point nameAt{140, 90};
constexpr double nameWidth = 190;
constexpr Point priceAt{470, 92};
constexpr Point textAt{140, 66};
constexpr Size textSize{335, 75};
constexpr int nameStyle = 3;
constexpr int priceStyle = 8;
constexpr int textStyle = 52;

constexpr double middleX = public_size::box.width / 2;
constexpr Point showcaseAt{middleX, 330};
constexpr Point holderAt{middleX, 300};
constexpr Point cardAt{middleX, 350};
constexpr Point glowOffset{0, -30};
constexpr Point rewardBannerAt{middleX, 150};
constexpr Point chanceBannerAt{middleX, 70};
constexpr int showcaseCard = 10027;

constexpr const char* weekCardIcon = "res/icon/vip/week_vip.png";
constexpr const char* monthCardIcon = "res/icon/vip/month_vip.png";
constexpr std::string_view weekCardSuffix = "（7天VIP）";
constexpr std::string_view monthCardSuffix = "（30天VIP）";
constexpr std::string_view nextInDays = "下次购买：%d天后";
constexpr std::string_view nextInHours = "下次购买：%d小时后";

// Tabs count from 1, in the order in which drawEle adds them.
enum Tab { storeTab = 1, showcaseTab = 2 };

struct StoreScreen {
    NodeId scene;
    NodeId box;
    NodeId scorll;
    /// Each product row with its product.
    std::vector<std::pair<NodeId, RechargeEntry>> cellTab;
};

GameState<StoreScreen> store;
// Kept apart from `store`, so that moving between the two tabs never lets one scene's destructor
// clear the other's nodes.
GameState<StoreScreen> showcase;

/// Whether the player holds the card that a product sells, which cannot be bought again yet.
bool isOwnedCard(const RechargeEntry& entry) {
    // Each card is checked against its own kind alone: holding the month card does not mark the
    // week card as owned.
    const VipCards owned = QZPlayerGetCharVIPType(QZGetCahrVipLevel());
    return (entry.timeKey == RechargeTimeKey::week && owned.week) ||
           (entry.timeKey == RechargeTimeKey::month && owned.month);
}

std::string timeUntilNextPurchase(const RechargeEntry& entry) {
    // Every product that is not the week card gets the month card's time, so this is meant for
    // owned cards only, as createRow calls it.
    const VipTimeLeft left = entry.timeKey == RechargeTimeKey::week ? QZGetWeekVipEndTime() : QZGetMonthVipEndTime();
    // A value of 5 reads as 5 hours when `inHours` is set and as 5 days otherwise.
    return formatText(NSLocalizedString(left.inHours ? nextInHours : nextInDays), left.value);
}

std::string shownName(const RechargeEntry& entry, const RechargeLook* look) {
    // Without a display row the name starts empty, yet a card still gets its suffix: such a week
    // card is called just "（7天VIP）".
    std::string name = look ? (offersFirstPurchase(entry.id) ? look->first_name : look->name) : std::string();
    if (entry.timeKey == RechargeTimeKey::week)
        name += NSLocalizedString(weekCardSuffix);
    else if (entry.timeKey == RechargeTimeKey::month)
        name += NSLocalizedString(monthCardSuffix);
    return name;
}

void drawIcon(NodeId row, const RechargeEntry& entry) {
    const char* picture = entry.timeKey == RechargeTimeKey::week    ? weekCardIcon
                          : entry.timeKey == RechargeTimeKey::month ? monthCardIcon
                                                                    : "";
    QZCreateDropTypeIcon(row, rewardsType::diamond, {.at = iconAt, .picture = picture});
}

void drawPrice(NodeId row, const RechargeEntry& entry) {
    const NodeId plate = _uiCreatePicture(row, "newRes/np/black_bg1.png", {.at = priceAt});
    _uiCreateCentredLabel(plate, realToText(entry.money) + CQZMarketRechargeType(), priceStyle);
}

/// A product without a display row shows its price alone.
NodeId createRow(const RechargeEntry& entry) {
    const bool owned = isOwnedCard(entry);
    // The tap holds its own copy of the product. The shared list is emptied and refilled at each
    // enumeration, so a reference into it would dangle.
    const NodeId row = _uiCreateRow([entry] { buyRechargeProduct(entry); }, "newRes/np/cell_3.png");
    const RechargeLook* look = meskar_resconf::recharge.find(entry.id);
    drawIcon(row, entry);
    QZDrawScollCellName(row, shownName(entry, look), {.at = nameAt, .width = nameWidth, .style = nameStyle});
    drawPrice(row, entry);
    // Ownership is tested before the display row, so a held card shows its waiting time in place
    // of a description, even when it has no display row.
    if (owned) {
        _uiCreateQZLabelTTF(row, timeUntilNextPurchase(entry), textStyle, {.at = textAt, .anchor = Anchor::topLeft});
        QZSetButtonGray(row, true);
    } else if (look) {
        _uiCreateQZLabelTTFWithRect(row, offersFirstPurchase(entry.id) ? look->first_des : look->des, textStyle,
                                    textSize, {.at = textAt, .anchor = Anchor::topLeft});
    }
    return row;
}

// The number of a tab depends on the first-recharge flag. When it is not 0 the tabs are 1 store, 2
// showcase and 3 rewards. When it is 0 the showcase is left out and 2 is the rewards, which is why
// the second test looks at the flag too and lets 2 fall through to the last branch.
void openTab(int tab) {
    if (tab == storeTab)
        shop_recharge_func::create();
    else if (tab == showcaseTab && msgOnRechargeIsFist() != 0)
        shop_rechargeGiftFunc::enter();
    else
        QZgameOpenOneFunction(openRecharReward);
}

/// drawEle: the recharge frame. Its tabs follow the first-recharge flag as it is now.
NodeId drawEle(NodeId root, Tab current) {
    std::vector<std::string> tabs{"newRes/nb/label/chongzhi.png"};
    // The flag is -1 until the first catalogue arrives, so the showcase tab is shown then as well;
    // only 0 removes it.
    if (msgOnRechargeIsFist() != 0)
        tabs.emplace_back("newRes/nb/label/remenhuodong.png");
    tabs.emplace_back("newRes/nb/label/chongzhijiangli.png");
    return QZGuildPublicFunc::drawBox(
               root,
               {.tabs = tabs, .current = current, .onTab = openTab, .onBack = [] { QZgameOpenOneFunction(openMenu); }})
        .box;
}

void showCardDetail() {
    toolkitHooks->showGoodsDetail(showcaseCard, -1);
}

} // namespace

void shop_recharge_func::enter() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::recharge);
    if (!root)
        return;
    store.clear();
    store->scene = root;
    CQZsetNodeDestructor(root, [root] {
        // A newer store scene may already own `store` when this one is destroyed; the check keeps
        // its nodes from being cleared.
        if (store->scene == root)
            store.clear();
    });
    // The box must be stored before drawList runs, which returns at once when there is none.
    store->box = drawEle(root, storeTab);
    // Names, descriptions and order can change with a new catalogue, so the whole list is built
    // again. The tabs are not: they stay as they were on entering.
    rechargeStore->catalogueChanged.subscribe(root, [] { shop_recharge_func::drawList(); });
    drawList();
}

void shop_recharge_func::drawList() {
    if (!CQZSpriteExists(store->box))
        return;
    QZRenderDeleteSpriteOnId(store->scorll);
    store->scorll = QZCreateScorllByBox(store->box);
    // Has to come before the rows are built, as it empties, refills and sorts the list that
    // `products` refers to.
    enumerateRechargeProducts();
    const auto& products = rechargeStore->shop_recharge_list;
    // The old rows went with the scroll view, so their pairs must go too. The new ones are added
    // in list order, one for each row.
    store->cellTab.clear();
    _uiStackRows(
        store->scorll, products.size(),
        [&products](size_t index) {
            const NodeId row = createRow(products[index]);
            store->cellTab.emplace_back(row, products[index]);
            return row;
        },
        gridRows(c_ScorllCellH_2));
}

// Apart from its tabs nothing here depends on the catalogue: the card and the pictures are fixed,
// and the scene does not listen to `catalogueChanged`.
void shop_rechargeGiftFunc::enter() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::rechargeGift);
    if (!root)
        return;
    showcase.clear();
    showcase->scene = root;
    CQZsetNodeDestructor(root, [root] {
        // The same check as in the store: only the scene that `showcase` currently describes may
        // clear it.
        if (showcase->scene == root)
            showcase.clear();
    });
    const NodeId box = showcase->box = drawEle(root, showcaseTab);
    _uiCreatePicture(box, "newRes/ui/vip/beijing.jpg", {.at = showcaseAt});
    _uiCreatePicture(box, "newRes/ui/vip/tuo.png", {.at = holderAt});
    const NodeId card = QZCharCardCreate(showcaseCard, {.at = cardAt, .onTap = showCardDetail});
    CQZAddSpriteToSprite(box, card, 0, showcaseCard);
    // The glow is a child of the card, so its place is counted within the card and not the box. On
    // a card 200 wide and 300 high it would stand at (100, 120), which is 30 below the centre.
    _uiCreatePicture(card, "newRes/ui/vip/guangxiao.png", {.at = centreOf(card) + glowOffset});
    _uiCreatePicture(box, "newRes/ui/vip/jiangli.png", {.at = rewardBannerAt});
    _uiCreatePicture(box, "newRes/ui/vip/jihui.png", {.at = chanceBannerAt});
}
