/*
 * Draws the shop screen for one selected goods, either the friend-point draw or a resource pack,
 * and keeps its figures up to date. Entering stores the goods in `shopState`, subscribes to the
 * shop's signals and builds the box with the panel that fits the goods' kind. The buttons lead to
 * `buy`, which sends a request; the answer comes back as a signal, and the lines whose figures
 * changed are deleted and drawn again. The node ids in `screen` make that possible, and both they
 * and the selected goods must be set before the drawing helpers run.
 */
#include "shop/friend_pack_screen.h"

#include "base/format.h"
#include "core/localisation.h"
#include "core/player.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "data/goods.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "shop/shop_list_screen.h"
#include "shop/shop_messages.h"
#include "shop/shop_texts.h"
#include "ui/buttons.h"
#include "ui/drops.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"

namespace {

using namespace ShopText;

constexpr std::string_view shopTab = "newRes/nb/label/shangcheng.png";
constexpr std::string_view boxPicture = "newRes/np/bg_5.png";
constexpr std::string_view titlePicture = "newRes/np/titleBox.png";
constexpr std::string_view panelPicture = "newRes/np/trans_20.png";
constexpr std::string_view dividerPicture = "newRes/np/line.png";
constexpr std::string_view packIcon = "res/icon/item/item_020.png";
constexpr std::string_view onceButton = "newRes/nb/button_pblue_0.png";
constexpr std::string_view onceWord = "newRes/nb/word/chouyici.png";
constexpr std::string_view tenButton = "newRes/nb/button_pyellow_1.png";
constexpr std::string_view tenWord = "newRes/nb/word/shilianchou.png";
constexpr int friendDrawId = 1;

constexpr double titleY = 610;
constexpr double panelTop = 540;
constexpr Size friendPanelSize{400, 400};
constexpr Size packPanelSize{400, 350};
constexpr double hintY = 360;
constexpr double priceY = 290;
constexpr double dividerY = 262;
constexpr double ownedY = 220;
constexpr double possibleY = 170;
constexpr double iconY = 290;
constexpr double firstContentY = 215;
constexpr double contentStep = 32;
constexpr double countY = 95;
constexpr double packPriceY = 55;
constexpr double buttonsY = 90;
constexpr double buttonGap = 110;
constexpr int titleStyle = 7;
constexpr int hintStyle = 8;
constexpr int textStyle = 3;
constexpr int figureStyle = 13;

// The ids of what a redraw replaces or greys. Which of them are set depends on the kind: the
// friend draw fills the two point lines, a pack the count and the price.
struct Screen {
    NodeId scene;
    NodeId box;
    NodeId panel;
    NodeId button1;
    NodeId button2;
    NodeId priceRTTF;
    NodeId ablebuyCount;
    NodeId friendPointTTF;
    NodeId ableDrawCount;
    double width = 0;
};

GameState<Screen> screen;

// A limit of 20 with 13 bought leaves 7. Should the purchases pass the limit the result is
// negative, which the tests in buyCountLimit treat like zero.
int packsRemaining() {
    return selectedGoods().drawLimitCount - selectedGoods().drawTimes;
}

// A rising price is asked for the next purchase: after 3 purchases it is the price of the 4th.
// Other packs have one price, however many were bought.
int packPrice() {
    return selectedGoods().type == GoodsKind::risingPricePack
               ? shopDrawUpPrice(selectedGoodsId(), selectedGoods().drawTimes + 1)
               : shopDrawPrice(selectedGoodsId());
}

// Centres the pieces on the panel, which must exist already. Callers that redraw a line keep the
// returned id so that they can delete the old one.
NodeId line(const std::vector<TextPiece>& pieces, double y) {
    return QZDrawLabelColors(screen->panel, pieces, {.at = {CQZSpriteWidth(screen->panel) / 2, y}});
}

TextPiece text(std::string_view words) {
    return {std::string(words), textStyle};
}

TextPiece figure(int64_t value) {
    return {std::to_string(value), figureStyle};
}

// Serves both the first drawing and later refreshes. The old lines go first, or new figures would
// be drawn over them. With 95 points and a price of 10 the second line shows 9 draws.
void drawAbleCount() {
    QZRenderDeleteSpriteOnId(screen->friendPointTTF);
    QZRenderDeleteSpriteOnId(screen->ableDrawCount);
    const int points = QZGetCharPointFriendPoint();
    screen->friendPointTTF = line({text(friendPointsOwned), figure(points)}, ownedY);
    screen->ableDrawCount =
        line({text(canMake), figure(friendDrawsPossible(points, shopDrawPrice(friendDrawId))), text(draws)}, possibleY);
}

void buy(int count) {
    if (!shopState->selectInfo) // a reconnect forgot the goods while their screen stayed
        return;
    // The VIP gate comes before any request. When it refuses, nothing is sent and the box offers
    // the way to recharging.
    const PackGate gate = shopVipLimit(selectedGoodsId(), QZGetCahrVipLevel());
    if (!gate.allowed) {
        QZMsgBoxCreateWithString(vipGateText(gate.word), BoxKind::OkCancel, activity_func_rechage);
        return;
    }
    // Taken by value, because the confirmation may be answered after the selection has changed or
    // been forgotten.
    const int id = selectedGoodsId();
    switch (selectedGoods().type) {
    case GoodsKind::friendDraw:
        // The request takes a kind of draw and not a number: 1 for a single draw, 2 for the ten.
        meskar_shop_net::sGetCard(id, count == 1 ? 1 : 2, DrawScreen::friendDraw);
        break;
    case GoodsKind::pack:
        // The sum is fixed when the box opens: ten packs at 30 ask for 300.
        _uiConfirm(formatText(NSLocalizedString(confirmPacks), std::to_string(packPrice() * count),
                              selectedGoods().name, std::to_string(count)),
                   [id, count] { meskar_shop_net::sBuyResources(id, count); });
        break;
    case GoodsKind::risingPricePack:
        // One at a time whatever `count` says, since the price is looked up anew for each
        // purchase; this kind has no button for ten.
        meskar_shop_net::sBuyResources(id, 1);
        break;
    default:
        break;
    }
}

// A lone button stands in the middle; a pair stands 110 to either side, at 190 and 410 in a box
// 600 wide. Without the ten, `button2` stays unset.
void drawButtons(bool withTen) {
    const double middle = screen->width / 2;
    screen->button1 = _creatUi_Button(screen->box, onceButton, onceWord, [] { buy(1); },
                                      {.at = {withTen ? middle - buttonGap : middle, buttonsY}});
    if (withTen)
        screen->button2 =
            _creatUi_Button(screen->box, tenButton, tenWord, [] { buy(10); }, {.at = {middle + buttonGap, buttonsY}});
}

// The panel is made first, because the lines and the divider are placed on it.
void drawBoxInfo() {
    screen->panel = _uiCreateScale9SpriteP(screen->box, panelPicture, friendPanelSize,
                                           {.at = {screen->width / 2, panelTop}, .anchor = Anchor::top});
    const double middle = friendPanelSize.width / 2;
    _uiCreateQZLabelTTFWithRect(screen->panel, friendDrawHint, hintStyle, {screen->width - 40, 0},
                                {.at = {middle, hintY}, .hAlign = TextAlign::Centre});
    const int price = shopDrawPrice(friendDrawId);
    screen->priceRTTF = line({text(eachDrawNeeds), figure(price), text(friendPoints)}, priceY);
    _uiCreatePicture(screen->panel, dividerPicture, {.at = {middle, dividerY}});
    drawAbleCount();
    drawButtons(true);
}

void drawContents() {
    // Lines go down from 215 in steps of 32: 215, 183, 151, 119. A fifth would fall to 87, below
    // the count line at 95, so four contents fit.
    double y = firstContentY;
    for (const Goods& goods : QZGetDropDataDB(shopPackDrop(selectedGoodsId()))) {
        // Goods with an id take name and colour from the item itself; those without one, such as a
        // currency, take them from their type.
        const bool isTemplate = goods.id.has_value();
        const std::string name = isTemplate ? QZGetResConfArticleName(*goods.id) : QZGetDropGoodsName(goods.type);
        const Rgb colour = isTemplate ? QZGetNameColorOnQuality(*goods.id) : QZGetDropTypeColor(goods.type);
        line({{formatText("%s*%d", name, goods.count), textStyle, colour}}, y);
        y -= contentStep;
    }
}

void drawResPrice() {
    QZRenderDeleteSpriteOnId(screen->priceRTTF);
    screen->priceRTTF =
        line({text(price), figure(packPrice()), text(QZGetDropGoodsName(rewardsType::diamond))}, packPriceY);
}

// A plain pack shows how many are left, a rising-price pack how many were bought of the limit, as
// "3/10".
void drawNowCount() {
    QZRenderDeleteSpriteOnId(screen->ablebuyCount);
    const ShopGoodsRow& row = selectedGoods();
    screen->ablebuyCount =
        row.type == GoodsKind::pack
            ? line({text(ShopText::packsLeft), figure(packsRemaining())}, countY)
            : line({text(boughtToday), {formatText("%d/%d", row.drawTimes, row.drawLimitCount), figureStyle}}, countY);
}

// With 7 packs left the ten is greyed and the single stays; with none left both are grey. It only
// greys and never lifts the grey again.
void buyCountLimit() {
    if (packsRemaining() < 1)
        QZSetButtonGray(screen->button1, true);
    if (packsRemaining() < 10)
        QZSetButtonGray(screen->button2, true);
}

void drawBoxInfoRes() {
    screen->panel = _uiCreateScale9SpriteP(screen->box, panelPicture, packPanelSize,
                                           {.at = {screen->width / 2, panelTop}, .anchor = Anchor::top});
    QZCreateDropTypeIcon(screen->panel, rewardsType::item,
                         {.at = {packPanelSize.width / 2, iconY}, .picture = packIcon, .plain = true});
    drawContents();
    drawNowCount();
    drawResPrice();
    // The ten is offered for plain packs alone, whose price is the same for each. The limits come
    // after this call because they grey the buttons it makes.
    drawButtons(selectedGoods().type == GoodsKind::pack);
    buyCountLimit();
}

/// The frame, the title, and the panel of the goods' kind.
void drawScene(NodeId root, const ShopGoodsRow& row) {
    screen->box = QZGuildPublicFunc::drawBox(
                      root, {.tabs = {std::string(shopTab)}, .onBack = [] { shopBack(); }, .picture = boxPicture})
                      .box;
    // Measured before the panels and buttons are drawn, since they are placed by it.
    screen->width = CQZSpriteWidth(screen->box);
    const NodeId title =
        _uiCreatePicture(screen->box, titlePicture, {.at = {screen->width / 2, titleY}, .anchor = Anchor::top});
    _uiCreateQZLabelTTF(title, row.name, titleStyle, {.at = centreOf(title)});
    if (row.type == GoodsKind::friendDraw)
        drawBoxInfo();
    else if (row.type == GoodsKind::pack || row.type == GoodsKind::risingPricePack)
        drawBoxInfoRes();
}

} // namespace

// Whole draws only: 29 points at a price of 10 give 2. The price test also prevents a division by
// zero.
int friendDrawsPossible(int points, int price) {
    return price > 0 ? points / price : 0;
}

void shop_friend_func::enter(const ShopGoodsRow& row) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::shopFriend);
    if (!root)
        return;
    // Once the scene is gone the ids are forgotten too, so a late signal finds no panel and
    // redraws nothing.
    CQZsetNodeDestructor(root, [](NodeId) { screen.clear(); });
    *screen = {.scene = root};
    // Must precede drawScene, whose helpers read the selected goods and not `row`.
    shopState->selectInfo = row;
    shopSignals->friendPointsDrawn.subscribe(root, [] { shop_friend_func::resetScene(); });
    shopSignals->packsBought.subscribe(root, [] { shop_friend_func::buyOver(); });
    drawScene(root, row);
}

void shop_friend_func::resetScene() {
    // Two separate cases: the screen has closed, or it is still open but a reconnect has forgotten
    // the goods.
    if (!CQZSpriteExists(screen->panel) || !shopState->selectInfo)
        return;
    drawAbleCount();
}

// The count, the price and the greying are all worked out from the selected goods, so their
// `drawTimes` must hold the new number before packsBought is emitted.
void shop_friend_func::buyOver() {
    if (!CQZSpriteExists(screen->panel) || !shopState->selectInfo)
        return;
    drawNowCount();
    drawResPrice();
    buyCountLimit();
}
