/*
 * Draws the points shop from `IntegraShopNO` and keeps in `IntegraShopOBJ` the nodes that later
 * redraws replace. `enter` builds the scene once; after that the model's two signals and the end
 * of the countdown redraw the parts that changed. Taps to buy or refresh go straight to
 * `IntegraShopLogicFunc`, and the screen changes no data itself: a bought row or a new list shows
 * once the model has changed and signalled it. The redraw functions test their parent node first,
 * so they do nothing after the scene is gone.
 */
#include "activities/points_shop_screen.h"

#include <string>

#include "activities/liveness.h"
#include "activities/points_shop.h"
#include "base/format.h"
#include "core/features.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "equipment/equipment.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "shop/shop.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"

namespace {

constexpr int diamondType = 2;
constexpr double topKept = 206;
constexpr double bottomKept = 96;
constexpr Size plateSize{610, 96};
constexpr Point pictureFromTop{0, -76};
constexpr Point pointsFromTop{0, -172};
constexpr Point headAt{62, 57};
constexpr Point nameAt{124, 80};
constexpr Point priceAt{248, 34}; // between the head and the button
constexpr Point buyAt{452, 57};
constexpr Point refreshCostAt{20, 48};
constexpr Point countdownAt{380, 48};
constexpr Point refreshAt{520, 48};

// The nodes of the open scene, emptied when its root is destroyed. The box and the bottom plate
// are parents that the redraws test; the list, the countdown and the points label are what they
// replace or rewrite.
struct IntegraShopScreen {
    NodeId scene;
    NodeId box;
    NodeId Scale9Down;
    NodeId refreshTimeTTF;
    NodeId IntegraObj;
    NodeId scorll;
};

GameState<IntegraShopScreen> IntegraShopOBJ;

// Looks the goods up at the tap and not when the row is drawn, so the id is that of the current
// list; a position past the end of a shorter list does nothing.
void tapCellBuy(size_t position) {
    const auto& list = IntegraShopNO->list;
    if (position < list.size())
        IntegraShopLogicFunc::sBuy(list[position].id);
}

void tapCellHead(size_t position) {
    const auto& list = IntegraShopNO->list;
    if (position < list.size() && !list[position].dropData.empty() && list[position].dropData.front().id)
        QZShowGoodsDetailInfoTMID(*list[position].dropData.front().id);
}

NodeId drawCell(size_t position) {
    const PointsGoods& row = IntegraShopNO->list[position];
    const NodeId cell = _uiCreateRow();
    // The row stays, though blank, because `createScorll` asks for one row for each entry of the
    // list.
    if (row.dropData.empty())
        return cell;
    const Goods& first = row.dropData.front();
    std::string name;
    // Goods with an id show a card head that opens their details; the others have just a type,
    // which gives the icon and the name.
    if (first.id) {
        QZCreateCardHead(cell, first.id, {.at = headAt, .tag = static_cast<int>(position), .onTap = [position] {
                                              tapCellHead(position);
                                          }});
        name = QZGetResConfArticleName(*first.id);
    } else {
        QZCreateDropTypeIcon(cell, first.type, {.at = headAt});
        name = QZGetDropGoodsName(first.type);
    }
    QZDrawScollCellName(cell, name + "*" + std::to_string(first.count), {.at = nameAt, .style = 3});
    const NodeId price = _uiCreatePicture(cell, "newRes/np/black_bg.png", {.at = priceAt});
    QZDrawLabelColors(price, {{actityRewardString(5), 13}, {std::to_string(row.price), 13}}, {.at = centreOf(price)});
    // Only a purchase since the last refresh disables the button; the points are the server's to check.
    _creatUi_Button(cell, "newRes/nb/button_pblue_0.png", "newRes/nb/word/duihuan.png",
                    [position] { tapCellBuy(position); },
                    {.at = buyAt, .tag = static_cast<int>(position), .enabled = row.times <= 0});
    return cell;
}

} // namespace

namespace IntegraShopFunc {

void createScorll() {
    IntegraShopScreen& screen = *IntegraShopOBJ;
    if (!CQZSpriteExists(screen.box))
        return;
    // Built anew each time, since the number of rows and the state of their buttons come from the
    // model at this moment.
    CQZSpriteDelete(screen.scorll);
    screen.scorll = QZCreateScorllByBox(screen.box, {.top = topKept, .bottom = bottomKept});
    _uiStackRows(screen.scorll, IntegraShopNO->list.size(), drawCell, gridRows(c_ScorllCellH_1));
}

void drawIntegra() {
    IntegraShopScreen& screen = *IntegraShopOBJ;
    if (!CQZSpriteExists(screen.box))
        return;
    const std::string text = formatText(actityRewardString(6), IntegraShopNO->intrgra);
    // The label lies on a plate that is made once: later calls change the text alone, or a second
    // plate would pile up on the first.
    if (CQZSpriteExists(screen.IntegraObj)) {
        CQZQZLabelTFFSetString(screen.IntegraObj, text);
        return;
    }
    const NodeId plate = _uiCreatePicture(screen.box, "newRes/np/trans_15.png",
                                          {.at = pointOf(screen.box, Anchor::top) + pointsFromTop, .z = 2});
    screen.IntegraObj = _uiCreateQZLabelTTF(plate, text, 13, {.at = centreOf(plate)});
}

void refreshTime() {
    IntegraShopScreen& screen = *IntegraShopOBJ;
    if (!CQZSpriteExists(screen.Scale9Down))
        return;
    CQZSpriteDelete(screen.refreshTimeTTF);
    // The countdown ends one second after `refTime`, so the request that follows it is not early:
    // with `refTime` 1000 and a server clock of 940 it runs for 61 seconds. A time already past
    // gives 1, so the timer still ends and asks again.
    const int64_t left = IntegraShopNO->refTime - CQZUtilGetServerTime() + 1;
    screen.refreshTimeTTF = _uiCreateTimerLabelTTF(screen.Scale9Down, left > 0 ? left : 1, 14,
                                                   {.at = countdownAt, .format = TimerFormat::Short, .onTime = [] {
                                                        IntegraShopLogicFunc::sEnter([] {
                                                            refreshTime();
                                                            createScorll();
                                                        });
                                                    }});
}

// `enter` calls it before `refreshTime`, which hangs its countdown on the bottom plate made here.
// It needs the box and does not test for it.
void drawEle() {
    IntegraShopScreen& screen = *IntegraShopOBJ;
    _uiCreatePicture(screen.box, "newRes/ui/activity/IntegraPic.png",
                     {.at = pointOf(screen.box, Anchor::top) + pictureFromTop, .z = 1});
    screen.Scale9Down =
        _uiCreateScale9SpriteP(screen.box, "newRes/np/trans_1.png", plateSize,
                               {.at = {CQZSpriteWidth(screen.box) / 2, plateSize.height / 2 + 8}, .z = 1});
    QZDrawLabelColors(screen.Scale9Down,
                      {{actityRewardString(4), 4},
                       {std::to_string(IntegraShopLogicFunc::getRefPrice()), 14},
                       {QZGetDropGoodsName(diamondType), 4}},
                      {.at = refreshCostAt, .anchor = Anchor::left});
    _creatUi_Button(screen.Scale9Down, "newRes/nb/button_pblue_0.png", "newRes/nb/word/shuaxing.png",
                    IntegraShopLogicFunc::sRef, {.at = refreshAt});
}

void enter() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::IntegraShop);
    if (!root)
        return;
    IntegraShopOBJ.clear();
    IntegraShopOBJ->scene = root;
    CQZsetNodeDestructor(root, [] { IntegraShopOBJ.clear(); });
    // A paid refresh redraws the countdown, the goods and the points; a purchase, below, leaves
    // the countdown running as it is.
    IntegraShopNO->refreshed.subscribe(root, [] {
        refreshTime();
        createScorll();
        drawIntegra();
    });
    IntegraShopNO->bought.subscribe(root, [] {
        drawIntegra();
        createScorll();
    });
    IntegraShopOBJ->box =
        QZGuildPublicFunc::drawBox(
            root, {.tabs = {"newRes/nb/label/jingcaihuodong.png", "newRes/nb/label/jifenshangcheng.png"},
                   .current = 2,
                   .onTab = activity_func::click_tab_Label,
                   .onBack = [] { QZgameOpenOneFunction(QZgameFunctionType::openMenu); }})
            .box;
    drawEle();
    refreshTime();
    drawIntegra();
    createScorll();
}

} // namespace IntegraShopFunc
