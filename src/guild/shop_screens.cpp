/*
 * Draws two shops that are paid from the same contribution: the guild shop, whose frame has the
 * auction as its second tab, and the exchange, whose goods unlock by damage dealt. Rows come from
 * organState and show as sold out, locked or for sale. A purchase only sends a request; the
 * screens are redrawn when the model's shopChanged or exchangeChanged signal calls their refresh.
 * Each shop's node record also holds the current page, so that a redraw comes back to it, and is
 * cleared when the screen goes.
 */
#include <algorithm>
#include <utility>

#include "core/localisation.h"
#include "core/player.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "guild/guild_shops.h"
#include "guild/shop_screens.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/drops.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/guild_entry.h"
#include "ui/hooks.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"
#include "ui/requests.h"
#include "ui/shared_pictures.h"

namespace {

// The goods line that both shops draw in a row.
constexpr Point headAt{2, 57};
constexpr Point goodsPlateAt{111, 80};
constexpr double goodsPlateWidth = 210;
constexpr int goodsStyle = 3;
constexpr Point priceAt{111, 24};
constexpr int priceStyle = 38;

// The guild shop.
constexpr double titleTop = 8;
constexpr Size balanceSize{170, 42};
constexpr double balanceShift = 40;
constexpr double balanceBottom = 48;
constexpr int balanceStyle = 13;
constexpr double captionShift = -110;
constexpr double captionBottom = 55;
constexpr double ruleBottom = 15;
// Taken off the box's width before the rule is centred: in a box 620 wide the rule stands at (620
// - 32) / 2 = 294 and not at 310.
constexpr double boxRims = 32;
constexpr int ruleStyle = 38;
constexpr Point auctionBadgeAt{245, 680};
constexpr Point shopListAt{17, 8};
constexpr Size shopListSize{596, 516};
constexpr RowLayout shopRows{.left = 37, .topGap = 2, .gap = 10, .bottomGap = -2};

constexpr Point soldOutAt{365, 57};
constexpr Point lockTextAt{500, 23};
constexpr int lockTextStyle = 48;
constexpr Point lockPlateAt{415, 93};
/// Short enough to stand clear of the lock text under it.
constexpr Size lockPlateSize{40, 40};
constexpr Point buyAt{350, 57};

// The exchange, in the older look.
constexpr Point exchangeBgAt{320, 402};
constexpr double tabInset = 34;
constexpr double titleInset = 18;
constexpr double titleHeight = 177;
constexpr double exchangeRuleBottom = 100;
constexpr double exchangeBalanceBottom = 55;
constexpr int exchangeRuleStyle = 23;
constexpr int exchangeBalanceStyle = 3;
constexpr Point exchangeListAt{17, 8};
constexpr Size exchangeListSize{588, 440};
constexpr RowLayout exchangeRows{.left = 39, .topGap = 2, .gap = 10, .bottomGap = -2};
constexpr Point hurtTextAt{500, 18};
constexpr int hurtTextStyle = 23;
constexpr Point surePlateAt{415, 110};
// Added to the plate's centre, which puts the lock 3 to the left of it and 8 below.
constexpr Point lockIconShift{-3, -8};

// The list's onPage writes the page and the next redraw reads it. The balance label and the list
// are kept so that a refresh can delete and replace just these two.
struct ShopNodes {
    NodeId organObjectTotal;
    NodeId organShopBack;
    NodeId organShopS9;
    NodeId balance;
    NodeId organShopSlider;
    int page = 1;
};

GameState<ShopNodes> shopNodes;

// As ShopNodes, except that the balance is one lasting label whose text is changed in place.
struct ExchangeNodes {
    NodeId organExchangeTotal;
    NodeId organExchangeBack;
    NodeId balance;
    NodeId organExchangeSlider;
    int page = 1;
};

GameState<ExchangeNodes> exchangeNodes;

/// The goods, their count and the price, in a row of either shop; nothing of the goods for an unknown drop.
void QZOrganDrawDropIdInfo(const OrganShopRow& row, NodeId cell, NodeHandler onHead) {
    if (const std::optional<Goods> goods = QZGetDropItemInfo(row.row->dropId)) {
        std::string name;
        // Goods with an id get a card head that takes the tap. Goods known by their type alone get
        // an icon, and onHead is dropped; this agrees with QZClickOrganShopHead, which returns an
        // empty handler for them.
        if (goods->id) {
            QZCreateCardHead(cell, goods->id, {.at = headAt, .anchor = Anchor::left, .onTap = std::move(onHead)});
            name = QZGetResConfArticleName(*goods->id);
        } else {
            QZCreateDropTypeIcon(cell, goods->type, {.at = headAt, .anchor = Anchor::left});
            name = QZGetDropGoodsName(goods->type);
        }
        QZDrawScollCellName(cell, name + "*" + std::to_string(goods->count),
                            {.at = goodsPlateAt, .width = goodsPlateWidth, .style = goodsStyle});
    }
    // Stands outside the test above, so the price shows even for an unknown drop. The cost is
    // looked up by shop id just as in the click handlers, so the price shown and the price checked
    // have one source.
    QZDrawLabelColors(cell,
                      {{NSLocalizedString("消耗军功：", "帮会系统"), priceStyle},
                       {std::to_string(QZGetShopCost(row.shopId)), priceStyle}},
                      {.at = priceAt, .anchor = Anchor::bottomLeft});
}

/// The goods detail of a row's head; nothing for goods without a template.
NodeHandler QZClickOrganShopHead(int dropId) {
    const std::optional<Goods> goods = QZGetDropItemInfo(dropId);
    if (!goods || !goods->id)
        return {};
    // The id is copied into the handler, because goods no longer exists when the tap comes.
    return [id = *goods->id] { toolkitHooks->showGoodsDetail(id, bareTemplate); };
}

/// The goods detail of an exchange row's head, as the shop's.
NodeHandler QZClickOrganExchangeHead(int dropId) {
    return QZClickOrganShopHead(dropId);
}

void refuseShortage() {
    QZMsgBoxCreateWithString(NSLocalizedString("您的军功不足，请多祭拜，为盟会添砖加瓦！", "组织系统"));
}

// Compares the contribution with the cost before anything is sent: with 300 left, a cost of 300
// goes out and a cost of 301 brings the message. The balance is not lowered here; the screen shows
// a new figure after the model's signal.
void QZClickOrganShopBut(int shopId) {
    if (QZGetOrganConribute() < QZGetShopCost(shopId))
        return refuseShortage();
    request(GuildShopBuyRequest{.shopId = shopId});
}

// Makes the same test against the same contribution as the shop. The damage limit is not looked at
// here, since drawExchangeRow gives a button only to rows that have met it.
void QZClickOrganExchangeBut(int shopId) {
    if (QZGetOrganConribute() < QZGetShopCost(shopId))
        return refuseShortage();
    // raw send: an exchange leaves touch free
    QZNetSendProt(GuildExchangeRequest{.shopId = shopId});
}

// A row is in one of three states, tested in this order: sold out, locked, for sale. Sold out
// comes first, so goods that are used up say so even to a player who is below their limits. The
// goods and their price are drawn in all three states.
NodeId drawShopRow(size_t index) {
    const OrganShopRow& row = organState->organShopList[index];
    const NodeId cell = _uiCreateRow();
    const double middle = CQZSpriteHeight(cell) / 2;
    if (row.count <= 0) {
        _uiCreatePicture(cell, "newRes/tips/yigaoqing.png", {.at = {soldOutAt.x, middle}, .anchor = Anchor::left});
    } else if (QZGetGlobalCharLv() < row.row->lvLimit || QZGuildPublicFunc::getLevel() < row.row->societyLimit) {
        // Falling short of either limit locks the row, and reaching a limit exactly is enough:
        // with a guild limit of 5, level 4 finds it locked and level 5 does not.
        _uiCreateQZLabelTTF(cell, std::to_string(row.row->societyLimit) + NSLocalizedString("级盟会开放", "帮会系统"),
                            lockTextStyle, {.at = lockTextAt, .anchor = Anchor::bottomRight});
        // Hangs down from its top left corner, so it covers heights 93 to 53 and leaves the space
        // below to the text, whose lower edge is at 23.
        const NodeId plate = _uiCreateScale9SpriteP(cell, "newRes/np/trans_19.png", lockPlateSize,
                                                    {.at = lockPlateAt, .anchor = Anchor::topLeft});
        _uiCreatePicture(plate, "newRes/np/lockIcon.png", {.at = centreOf(plate)});
    } else {
        // Never grey: a tap that the contribution cannot pay is told so.
        _creatUi_Button(cell, button_pic::bg, "newRes/nb/word/duihuan.png",
                        [shopId = row.shopId] { QZClickOrganShopBut(shopId); },
                        {.at = {buyAt.x, middle}, .anchor = Anchor::left});
    }
    QZOrganDrawDropIdInfo(row, cell, QZClickOrganShopHead(row.row->dropId));
    return cell;
}

// Builds the whole list again, as counts and locks may have changed in any row. The stored page
// goes in with it, so a purchase made on page 3 leaves the player on page 3.
void drawShopList() {
    auto& nodes = *shopNodes;
    QZRenderDeleteSpriteOnId(nodes.organShopSlider);
    nodes.organShopSlider = _uiCreatePagedList(
        nodes.organShopBack, organState->organShopList.size(), drawShopRow,
        {.at = shopListAt, .size = shopListSize, .rows = shopRows, .page = nodes.page, .onPage = [](int page) {
             shopNodes->page = page;
         }});
}

// Centres a new label in the title's plate, so figures of any length stay in the middle. The plate
// must be stored in organShopS9 before the first call.
void drawBalance() {
    auto& nodes = *shopNodes;
    QZRenderDeleteSpriteOnId(nodes.balance);
    nodes.balance = _uiCreateQZLabelTTF(nodes.organShopS9, std::to_string(QZGetOrganConribute()), balanceStyle,
                                        {.at = centreOf(nodes.organShopS9)});
}

// Has the same three states as drawShopRow, but the damage dealt decides the lock. With a limit of
// 50000, a total of 49999 shows the limit and a lock, and 50000 shows the button.
NodeId drawExchangeRow(size_t index) {
    const OrganShopRow& row = organState->organExchangeList[index];
    const NodeId cell = _uiCreatePicture({}, "res/public/cellBg_000.png");
    const double middle = CQZSpriteHeight(cell) / 2;
    if (row.count <= 0) {
        _uiCreatePicture(cell, "res/public/sell_all.png", {.at = {soldOutAt.x, middle}, .anchor = Anchor::left});
    } else if (QZGetYanwuHurt() < row.row->hurtLimit) {
        QZDrawLabelColors(cell,
                          {{NSLocalizedString("总伤害", "帮会系统"), hurtTextStyle},
                           {QZConvertNumToStr(row.row->hurtLimit), hurtTextStyle}},
                          {.at = hurtTextAt, .anchor = Anchor::bottomRight});
        const NodeId plate =
            _uiCreatePicture(cell, "res/public/sureBox.png", {.at = surePlateAt, .anchor = Anchor::topLeft});
        _uiCreatePicture(plate, "res/public/lockIcon.png", {.at = centreOf(plate) + lockIconShift});
    } else {
        _creatUi_Button(cell, button_pic::bg, "res/button/btnlabel_exchange.png",
                        [shopId = row.shopId] { QZClickOrganExchangeBut(shopId); },
                        {.at = {buyAt.x, middle}, .anchor = Anchor::left});
    }
    QZOrganDrawDropIdInfo(row, cell, QZClickOrganExchangeHead(row.row->dropId));
    return cell;
}

/// The shop's screen has gone: the next one starts on its first page.
void QZOrganShopDestructor() {
    shopNodes.clear();
}

/// The exchange's screen has gone: later redraws do nothing, and the next one starts on its first page.
void QZOrganExchangeDestructor() {
    exchangeNodes.clear();
}

/// The exchange's rule of the week and its balance line, on a plate across the top of the background.
void QZCreateOrganExchangeTitle(NodeId back) {
    const double width = CQZSpriteWidth(back);
    const NodeId title =
        _uiCreateScale9SpriteP(back, "newRes/np/trans_4.png", {width - 32, titleHeight},
                               {.at = {width / 2, CQZSpriteHeight(back) - titleInset}, .anchor = Anchor::top});
    // The labels below are children of the plate, so they are placed by its width and not by the
    // background's. A background 620 wide gives a plate of 588 and a middle of 294.
    const double middle = (width - 32) / 2;
    _uiCreateQZLabelTTF(title, NSLocalizedString("每周一 0点重置", "帮会系统"), exchangeRuleStyle,
                        {.at = {middle, exchangeRuleBottom}, .anchor = Anchor::bottom});
    // Starts empty; QZRefreshOrganExchange writes the text, so the title has to be drawn before
    // the first refresh.
    exchangeNodes->balance = _uiCreateQZLabelTTF(title, "", exchangeBalanceStyle,
                                                 {.at = {middle, exchangeBalanceBottom}, .anchor = Anchor::bottom});
}

/// The older look's tab, which does nothing, and its back button, over the top edge of a box.
void drawOlderTabs(NodeId parent, std::string_view tabLabel, Callback onBack) {
    // Both buttons are anchored by a lower corner at the box's full height, which makes them stand
    // on its top edge, each 34 in from its side.
    _creatUi_Button(parent, "res/button/public_btn_blue_000.png", tabLabel, {},
                    {.at = {tabInset, CQZSpriteHeight(parent)}, .anchor = Anchor::bottomLeft});
    _creatUi_Button(
        parent, "res/button/public_btn_red_000.png", "res/button/pubilc_btn_ttf_back_1.png", std::move(onBack),
        {.at = {CQZSpriteWidth(parent) - tabInset, CQZSpriteHeight(parent)}, .anchor = Anchor::bottomRight});
}

} // namespace

void QZCreateOrganShopTab(NodeId parent) {
    drawOlderTabs(parent, "res/button/guild_shop_tab.png", QZClickCloseOragnShop);
}

void QZCreateOrganExchangeTab(NodeId parent) {
    drawOlderTabs(parent, "res/button/btnlabel_store.png", QZClickCloseOragnExchange);
}

// Any number but 1 leads to the auction.
void QZOrganShopTouchLabel(int tab) {
    if (tab == 1)
        QZCreateOrganShopUI();
    else
        QZCreateAuctionUI1();
}

// Places everything from the middle of the box: at a width of 620 the middle is 310, the balance
// plate stands at 350 and the caption at 200. The plate is returned empty, for the caller to
// centre its own balance in.
OrganTitle QZDrawOrganTitle(NodeId box, std::string_view rule, int ruleStyle) {
    const NodeId title =
        _uiCreatePicture(box, "newRes/np/info_box_1.png",
                         {.at = {CQZSpriteWidth(box) / 2, CQZSpriteHeight(box) - titleTop}, .anchor = Anchor::top});
    // The plate's contents are placed by the box's width, the rule by the box's width less its 32 of rims.
    const double middle = CQZSpriteWidth(box) / 2;
    const NodeId plate =
        _uiCreateScale9SpriteP(title, "newRes/np/trans_0.png", balanceSize,
                               {.at = {middle + balanceShift, balanceBottom}, .anchor = Anchor::bottom});
    _uiCreatePicture(title, "newRes/ui/auction/canzhangong.png",
                     {.at = {middle + captionShift, captionBottom}, .anchor = Anchor::bottom});
    _uiCreateQZLabelTTF(title, rule, ruleStyle,
                        {.at = {(CQZSpriteWidth(box) - boxRims) / 2, ruleBottom}, .anchor = Anchor::bottom});
    return {title, plate};
}

// Stores each node before the step that draws into it: the box before the title and the list, the
// plate before the balance. Without a scene node it stops before it has touched the stored nodes.
void QZCreateOrganShopUI() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::organShop);
    if (!root)
        return;
    auto& nodes = *shopNodes;
    nodes.organObjectTotal = root;
    CQZsetNodeDestructor(root, QZOrganShopDestructor);
    const Frame frame = QZGuildPublicFunc::drawBox(
        root, {.tabs = {"newRes/nb/label/menghuishangdian.png", "newRes/ui/guild/L_auction.png"},
               .onTab = QZOrganShopTouchLabel,
               .onBack = QZClickCloseOragnShop});
    nodes.organShopBack = frame.box;
    // The badge on the auction's tab is decided once, on opening; a refresh of the shop does not
    // look at the count again.
    if (organState->OrganAuctionCount > 0)
        _uiCreatePicture(frame.box, public_pic::superscript, {.at = auctionBadgeAt});
    nodes.organShopS9 =
        QZDrawOrganTitle(frame.box, NSLocalizedString("(每件商品可兑1次 每天0点重置)", "帮会系统"), ruleStyle).plate;
    drawBalance();
    drawShopList();
    // Later changes redraw the list and the balance only; the frame and the title stay as drawn
    // above.
    organState->shopChanged.subscribe(root, QZRefreshOrganShop);
}

// The check on the box also covers a record that has been cleared, so a call after closing does
// not draw into nodes that are gone.
void QZRefreshOrganShop() {
    if (!CQZSpriteExists(shopNodes->organShopBack))
        return;
    drawShopList();
    drawBalance();
}

void QZCreateOrganExchangeUI() {
    // An exchange that already stands is left as it is, with its page; going on would put a second
    // screen over it and overwrite the stored nodes.
    if (CQZSpriteExists(exchangeNodes->organExchangeBack))
        return;
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::organExchange);
    if (!root)
        return;
    auto& nodes = *exchangeNodes;
    nodes.organExchangeTotal = root;
    const NodeId back = _uiCreatePicture(root, "newRes/np/bg_4.png", {.at = exchangeBgAt});
    nodes.organExchangeBack = back;
    // Hangs on the background and not on the root: the background is the node that both the check
    // above and the refresh ask for.
    CQZsetNodeDestructor(back, QZOrganExchangeDestructor);
    QZCreateOrganExchangeTab(back);
    QZCreateOrganExchangeTitle(back);
    organState->exchangeChanged.subscribe(root, QZRefreshOrganExchange);
    // Draws the first list and fills the balance label, so the opening and every later change take
    // the same path.
    QZRefreshOrganExchange();
}

// Replaces the list on its stored page but only rewrites the balance, whose label belongs to the
// title and is not drawn again.
void QZRefreshOrganExchange() {
    auto& nodes = *exchangeNodes;
    if (!CQZSpriteExists(nodes.organExchangeBack))
        return;
    QZRenderDeleteSpriteOnId(nodes.organExchangeSlider);
    nodes.organExchangeSlider =
        _uiCreatePagedList(nodes.organExchangeBack, organState->organExchangeList.size(), drawExchangeRow,
                           {.at = exchangeListAt,
                            .size = exchangeListSize,
                            .rows = exchangeRows,
                            .page = nodes.page,
                            .onPage = [](int page) { exchangeNodes->page = page; }});
    _uiSetQZLabelTTFString(nodes.balance,
                           NSLocalizedString("当前剩余军功：", "帮会系统") + std::to_string(QZGetOrganConribute()));
}
