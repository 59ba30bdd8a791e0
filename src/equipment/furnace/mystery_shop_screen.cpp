/*
 * Draws the mystery shop: the jade held, a panel with the price, the free refreshes and their
 * countdown, and the list of goods. The data comes from the shared furnace state, while the
 * screen's own nodes are kept in one record so that parts can be redrawn. The refresh and exchange
 * buttons lead to requests, at times after a question. The furnace signals bring the redraw: a
 * restock draws the whole screen, a purchase the jade figure and the list, and a change of the
 * free refreshes just their lines.
 */
#include "equipment/furnace/mystery_shop_screen.h"

#include "base/format.h"
#include "core/localisation.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "data/furnace_formulas.h"
#include "data/goods.h"
#include "equipment/equip_detail.h"
#include "equipment/furnace/furnace_messages.h"
#include "equipment/furnace/furnace_texts.h"
#include "equipment/furnace/furnace_widgets.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/drops.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/plates.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

namespace {

using namespace RefiningFurnaceStr;

constexpr double topBarHeight = 64;
constexpr Point holdingAt{340, topBarHeight / 2};
constexpr Point jadeAt{346, topBarHeight / 2};
constexpr double jadeWidth = 130;

constexpr Point panelAt{312, 16};
constexpr Size panelSize{public_size::header.width, 124};
constexpr Point countdownLineAt{24, 96};
constexpr Point freeCountAt{568, 96};
constexpr Point limitLineAt{24, 63};
constexpr Point priceLineAt{24, 30};
constexpr Point refreshAt{498, 42};
// The strips of the box that the list leaves come to 64 + 16 = 80 at the top and 124 + 12 = 136 at
// the bottom.
constexpr BoxBars listBars{.top = topBarHeight + 16, .bottom = panelSize.height + 12};

constexpr std::string_view rowPicture = "res/nui/furnace/shop_cell.png";
constexpr Point headAt{9, 57};
/// The middle of the dark field that the row's picture bakes for the goods' name.
constexpr Point nameAt{245, 82};
/// In the dark field that the row's picture bakes for the price.
constexpr Point coinAt{119, 34};
constexpr Point priceAt{165, 34};
constexpr double coinScale = 0.4;
constexpr Point exchangeAt{450, 57};

constexpr int textStyle = 2;
constexpr int nameStyle = 2;
constexpr int barStyle = 3;
constexpr int figureStyle = 7;
constexpr int limitStyle = 7;
constexpr int diamondPriceStyle = 8;
constexpr int jadePriceStyle = 13;

// The nodes that later redraws need. The shop's data stays in the furnace state.
struct Screen {
    NodeId scene;
    NodeId box;
    NodeId jadeCountTTF;
    NodeId Scale9;
    /// Holds the countdown, the free count and the limit line.
    NodeId freeRefreshes;
    NodeId scorll;
};

GameState<Screen> FurnaceShopOBJ;

void askToRefresh() {
    // While free refreshes are left, the request goes out at once. At zero the same request waits
    // until the player has confirmed the price.
    if (FurnacePublicNO->refreshCount != 0)
        FurnaceNetFunc::sRefreshShop();
    else
        _uiConfirm(formatText(confirmRefresh.localised(), QZGetFurnaceShopRefreshPrice()),
                   FurnaceNetFunc::sRefreshShop);
}

void askToBuy(const MysteryShopRow& row) {
    // Copies the id instead of holding the row, because the confirm box can call this later, when
    // the list may have been refilled and the reference be stale.
    const auto buy = [id = row.id] { FurnaceNetFunc::sShopBuy(id); };
    // Only a price in diamonds asks first. The name is that of the first drop, which exists here
    // because createRow() gives no button to a row without drop data.
    if (row.currency == rewardsType::diamond)
        _uiConfirm(formatText(confirmPurchase.localised(), row.price, goodsName(row.dropData.front())), buy);
    else
        buy();
}

void drawTopBar(NodeId box) {
    const NodeId bar = QZCreateHeaderBox(box, topBarHeight);
    _uiCreateQZLabelTTF(bar, formatText(holding.localised(), QZGetDropGoodsName(FurnaceCoin::jade)), barStyle,
                        {.at = holdingAt, .anchor = Anchor::right});
    // The label is kept so that a purchase can change its text without drawing the bar again.
    FurnaceShopOBJ->jadeCountTTF = QZDrawScollCellName(bar, std::to_string(FurnacePublicNO->jadeCount),
                                                       {.at = jadeAt, .width = jadeWidth, .style = barStyle})
                                       .label;
}

void refreshTime(NodeId parent) {
    const NodeId caption = _uiCreateQZLabelTTF(parent, nextFreeRefresh.localised(), textStyle,
                                               {.at = countdownLineAt, .anchor = Anchor::left});
    // With the due time at 1000 and the clock at 940, the timer starts at 60 and carries the
    // request for the new count. From 1000 on it starts at 0 and gets no handler.
    const int64_t remaining = std::max<int64_t>(0, FurnacePublicNO->refreshTime - CQZUtilGetServerTime());
    // Starts at x 24 plus the measured width of the caption, so it follows a text of any length.
    _uiCreateTimerLabelTTF(parent, remaining, figureStyle,
                           {.at = countdownLineAt + Point{CQZSpriteWidth(caption), 0},
                            .anchor = Anchor::left,
                            .format = TimerFormat::Short,
                            .onTime = remaining > 0 ? NodeHandler(FurnaceNetFunc::sRefreshCountShop) : NodeHandler()});
}

void refreshCount(NodeId parent) {
    QZDrawLabelColors(parent,
                      {{freeRefresh.localised(), textStyle},
                       {std::to_string(FurnacePublicNO->refreshCount), figureStyle},
                       {times.localised(), textStyle}},
                      {.at = freeCountAt, .anchor = Anchor::right});
}

void refreshCountLimit(NodeId parent) {
    // The line shows from the limit on: if the limit were 10, it would show at 10 and not at 9.
    if (FurnacePublicNO->refreshCount >= QZGetFurnaceShopRefreshTimeLimit())
        _uiCreateQZLabelTTF(parent, freeRefreshesFull.localised(), limitStyle,
                            {.at = limitLineAt, .anchor = Anchor::left});
}

/// Shows the free refreshes and the countdown to the next one.
void showFreeRefreshes() {
    Screen& screen = *FurnaceShopOBJ;
    // The three parts hang from one holder, so this removes them together. Without it the old
    // countdown would stay under the new one.
    QZRenderDeleteSpriteOnId(screen.freeRefreshes);
    screen.freeRefreshes = _uiCreateNode(screen.Scale9);
    refreshTime(screen.freeRefreshes);
    refreshCount(screen.freeRefreshes);
    refreshCountLimit(screen.freeRefreshes);
}

void drawRefreshPanel(NodeId box) {
    // Stored before showFreeRefreshes() runs, which hangs its holder from this node.
    const NodeId panel = FurnaceShopOBJ->Scale9 =
        _uiCreateScale9SpriteP(box, public_pic::trans_black2, panelSize, {.at = panelAt, .anchor = Anchor::bottom});
    QZDrawLabelColors(panel,
                      {{use.localised(), textStyle},
                       {std::to_string(QZGetFurnaceShopRefreshPrice()), figureStyle},
                       {QZGetDropGoodsName(rewardsType::diamond), figureStyle},
                       {refreshesOnce.localised(), textStyle}},
                      {.at = priceLineAt, .anchor = Anchor::left});
    _creatUi_Button(panel, button_pic::red_bg, "newRes/nb/word/furnace_refresh.png", askToRefresh, {.at = refreshAt});
    showFreeRefreshes();
}

void drawGoods(NodeId cell, const Goods& goods) {
    // Goods with an id open their details at a tap. Those without one are known by their type
    // alone and get a plain icon.
    if (goods.id)
        QZCreateCardHead(cell, goods.id, {.at = headAt, .anchor = Anchor::left, .onTap = [id = *goods.id] {
                                              QZShowGoodsDetailInfoTMID(id);
                                          }});
    else
        QZCreateDropTypeIcon(cell, goods.type, {.at = headAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(cell, goodsText(goods), nameStyle, {.at = nameAt});
}

void drawPrice(NodeId cell, const MysteryShopRow& row) {
    _uiCreatePicture(cell, QZGetDropGoodsImage(row.currency),
                     {.at = coinAt, .anchor = Anchor::left, .scale = coinScale});
    _uiCreateQZLabelTTF(cell, formatText("%s %d", QZGetDropGoodsName(row.currency), row.price),
                        row.currency == rewardsType::diamond ? diamondPriceStyle : jadePriceStyle,
                        {.at = priceAt, .anchor = Anchor::left});
}

NodeId createRow(const MysteryShopRow& row) {
    const NodeId cell = _uiCreateRow({}, rowPicture);
    // Without drop data there is nothing to name or to buy, so the row stays a bare picture
    // without a button.
    if (row.dropData.empty())
        return cell;
    drawGoods(cell, row.dropData.front());
    drawPrice(cell, row);
    // The handler holds a copy of the whole row, so it does not depend on the list staying as it
    // was. A bought row keeps its button, but disabled.
    _creatUi_Button(cell, button_pic::middle_bg, button_pic::exchange, [row] { askToBuy(row); },
                    {.at = exchangeAt, .enabled = !row.flag});
    return cell;
}

/// The goods list anew, in place of the one before.
void createScorll() {
    Screen& screen = *FurnaceShopOBJ;
    QZRenderDeleteSpriteOnId(screen.scorll);
    // The rows are made without a parent and handed to the new scroll view together.
    std::vector<NodeId> cells;
    for (const MysteryShopRow& row : FurnacePublicNO->shoplist)
        cells.push_back(createRow(row));
    screen.scorll = QZCreateScorllByBox(screen.box, listBars);
    _uiStackRows(screen.scorll, cells, gridRows(c_ScorllCellH_1));
}

/// Shows the jade that is left and the list with the bought row marked.
void showPurchases() {
    _uiSetQZLabelTTFString(FurnaceShopOBJ->jadeCountTTF, std::to_string(FurnacePublicNO->jadeCount));
    // The whole list is rebuilt because a row's button is enabled or disabled only when the row is
    // created.
    createScorll();
}

} // namespace

void FurnaceShopFunc::enter() {
    NodeId root = QZCreateSceneNodeWithType(QZSceneType::FurnaceShop);
    // An empty root means that the shop is open already. Its scene is then kept, emptied and drawn
    // again, which is how a restock gets its redraw.
    if (root) {
        CQZsetNodeDestructor(root, [root] {
            // A newer shop scene may have filled the record before this one is destroyed.
            // Comparing the roots keeps the old scene from clearing the new one's nodes.
            if (FurnaceShopOBJ->scene == root)
                FurnaceShopOBJ.clear();
        });
    } else {
        root = FurnaceShopOBJ->scene;
        // The old nodes go here, and the record is then reset so that no later redraw uses their
        // ids.
        _uiRemoveAllChildren(root);
    }
    *FurnaceShopOBJ = {.scene = root};
    FurnacePublicNO->nowType = static_cast<int>(FurnaceTab::shop);
    // The box goes into the record before createScorll(), which takes it from there.
    const NodeId box = FurnaceShopOBJ->box = drawFurnaceFrame(root, FurnaceTab::shop);
    drawTopBar(box);
    drawRefreshPanel(box);
    createScorll();
    // The box is made anew by each draw, while the root survives a redraw. Subscriptions tied to
    // the root would pile up with each restock.
    furnaceSignals->restocked.subscribe(box, enter);
    furnaceSignals->bought.subscribe(box, showPurchases);
    furnaceSignals->freeRefreshesChanged.subscribe(box, showFreeRefreshes);
}
