/*
 * Draws the shop list from shopState->list and sends taps on to a purchase or a goods screen. The
 * nodes of the open screen are kept in one state, which enter fills and the end of the scene
 * clears. Buying stamina takes several steps: isBuyVp asks for today's count, the reply calls
 * vpInfo, which offers the purchase through buyPop or refuses it, and the confirmed box ends in
 * buyChosen.
 */
#include "shop/shop_list_screen.h"

#include "base/format.h"
#include "core/feature_ids.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/player.h"
#include "core/scenes.h"
#include "data/stamina.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "hub/hub.h"
#include "model/tutorial/guide_targets.h"
#include "shop/card_pack_screen.h"
#include "shop/friend_pack_screen.h"
#include "shop/shop_layout.h"
#include "shop/shop_messages.h"
#include "shop/shop_texts.h"
#include "ui/badges.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/scroll_views.h"

namespace {

constexpr std::string_view shopTab = "newRes/nb/label/shangcheng.png";
constexpr std::string_view boxPicture = "newRes/np/bg_5.png";
constexpr double rowHeight = c_ScorllCellH_1;
/// Where the description stands too: the free-draw pool of the tables has none.
constexpr Point freeLabelAt{40, 40};
constexpr int freeStyle = 2;
constexpr int shopRowTarget = 14;

// The free-draw line has two handles: timeTTF is the holder of the whole line, and timeTTF1 the
// running timer inside it, set only while time is left.
struct Cell {
    NodeId object;
    ShopGoodsRow info;
    NodeId timeTTF;
    NodeId timeTTF1;
    NodeId nameRes; ///< the title picture, if the row has one
};

struct Screen {
    NodeId scene;
    NodeId box;
    NodeId scorll;
    std::vector<Cell> cellTab;
};

GameState<Screen> screen;

// Declared ahead because it and onCountdownEnd call each other.
void drawFreeLabel(size_t index);

void onCountdownEnd(NodeId label) {
    for (size_t index = 0; index < screen->cellTab.size(); ++index) {
        // The timer hands over nothing but its own node, so the row is found by comparing handles.
        if (screen->cellTab[index].timeTTF1 == label) {
            // The old holder has to go first: drawFreeLabel overwrites timeTTF, and the handle
            // needed to delete it would be lost.
            QZRenderDeleteSpriteOnId(screen->cellTab[index].timeTTF);
            drawFreeLabel(index);
            return;
        }
    }
}

/// "免费抽卡一次" once the free draw is due, else the time left and "后免费抽卡".
void drawFreeLabel(size_t index) {
    // A reference, as the new handles must land in the stored cell for onCountdownEnd to find
    // them.
    Cell& cell = screen->cellTab[index];
    const NodeId holder = cell.timeTTF = _uiCreateNode(cell.object, {.at = freeLabelAt, .anchor = Anchor::left});
    const int64_t left = cell.info.nextTime - CQZUtilGetServerTime();
    if (left <= 0) {
        const NodeId label =
            _uiCreateQZLabelTTF(holder, ShopText::freeDrawNow, freeStyle, {.anchor = Anchor::bottomLeft});
        CQZSpriteSetContentSize(holder, {CQZSpriteWidth(label), CQZSpriteHeight(label)});
        return;
    }
    const NodeId timer = cell.timeTTF1 =
        _uiCreateTimerLabelTTF(holder, left, freeStyle,
                               {.anchor = Anchor::bottomLeft, .format = TimerFormat::Clock, .onTime = [](NodeId label) {
                                    onCountdownEnd(label);
                                }});
    CQZQZLabelTFFEnableInvertedShadow(timer);
    // Starts where the timer ends, so the two read as one line.
    const NodeId after = _uiCreateQZLabelTTF(holder, ShopText::untilFreeDraw, freeStyle,
                                             {.at = {CQZSpriteWidth(timer), 0}, .anchor = Anchor::bottomLeft});
    // The holder spans both parts: a timer 60 wide and words 90 wide make 150.
    CQZSpriteSetContentSize(holder, {CQZSpriteWidth(timer) + CQZSpriteWidth(after), CQZSpriteHeight(after)});
}

Cell drawRow(const ShopGoodsRow& row) {
    // Copies the row, because the button stays while a later reply may replace the list.
    const auto tap = [row] { enterCell(row); };
    Cell cell{.object = _creatUi_Button({}, "res" + row.pic, tap, {.anchor = Anchor::top}), .info = row};
    if (!row.textPic.empty())
        cell.nameRes = QZShopDrawSprite(ShopSpriteRow::rowTitle, cell.object, 0, "res" + row.textPic);
    QZShopDrawLabel(ShopLabelRow::rowDescription, row.desc, cell.object);
    if (row.id && *row.id == shopRowTarget)
        QZGuideRegTargetWithObjId(cell.object, GuideTargetId::shopCardDrawRow);
    return cell;
}

// Appends to cellTab without emptying it, and so relies on enter having just reset the state.
void drawList() {
    QZRenderDeleteSpriteOnId(screen->scorll);
    const NodeId view = screen->scorll = QZCreateScorllByBox(screen->box);
    const double width = CQZSpriteWidth(view);
    int number = 0;
    for (const ShopGoodsRow& row : shopState->list) {
        const Cell cell = drawRow(row);
        const NodeId button = cell.object;
        const NodeId item = _uiCreateNode({});
        CQZSpriteSetContentSize(item, {width, rowHeight});
        // The item gives each row the same height, whatever its picture; the button hangs from the
        // middle of its top edge.
        _uiPlace(item, button, {.at = {width / 2, rowHeight}, .anchor = Anchor::top});
        QZUISliderAddBoxItem(view, item, ++number, {.rowHeight = rowHeight});
        // Must come before drawFreeLabel, which reaches the cell by its index in the table.
        screen->cellTab.push_back(cell);
        if (row.type == GoodsKind::freeCardPack)
            drawFreeLabel(screen->cellTab.size() - 1);
        if (row.id && shopState->newFlag.contains(*row.id))
            QZCreateNoticeTips(
                button, NoticeFlag::New,
                {.at = {CQZSpriteWidth(button) + 20, CQZSpriteHeight(button) / 2}, .anchor = Anchor::right});
    }
}

void onLeave() {
    screen.clear();
    // The new marks last as long as the visit and are dropped only when the list closes.
    clearShopNewFlags();
}

void buyChosen() {
    // The box's answer carries no kind, so it is read back from popType; with none set nothing is
    // sent.
    if (shopState->popType == ShopPopup::cardSlots)
        meskar_shop_net::sBuyBag();
    else if (shopState->popType == ShopPopup::stamina)
        meskar_shop_net::sBuyVP();
}

} // namespace

void shop_main_func::enter() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::shopScene);
    if (!root)
        return;
    // Tied to the root node, so the state is cleared with the scene and not by the back button
    // alone.
    CQZsetNodeDestructor(root, [](NodeId) { onLeave(); });
    *screen = {.scene = root};
    screen->box = QZGuildPublicFunc::drawBox(
                      root, {.tabs = {std::string(shopTab)}, .onBack = [] { shopBack(); }, .picture = boxPicture})
                      .box;
    drawList();
}

void shop_main_func::buyPop(ShopPopup kind) {
    // Set before the box opens, since buyChosen depends on it.
    shopState->popType = kind;
    // The price is that of the next purchase: with 2 made today, the third is asked for.
    const std::string text = kind == ShopPopup::cardSlots ? NSLocalizedString(ShopText::cardSlotsPrice)
                                                          : formatText(NSLocalizedString(ShopText::staminaPrice),
                                                                       shopVpCost(shopState->buyVpCount + 1));
    _uiConfirm(text, buyChosen);
}

void shop_main_logic_func::isBuyVp() {
    meskar_shop_net::sGetBuyVpCount();
}

void shop_main_logic_func::vpInfo() {
    const int limit = shopBuyLimitCount(QZGetRechargeCount());
    // Needs both purchases left and stamina below the cap. When both fail, the daily limit is the
    // one reported.
    if (shopState->buyVpCount < limit && QZGetCharCalibration() < staminaCap)
        shop_main_func::buyPop(ShopPopup::stamina);
    else if (shopState->buyVpCount >= limit)
        QZMsgBoxCreateWithString(ShopText::staminaLimit);
    else
        QZMsgBoxCreateWithString(ShopText::staminaFull);
}

void enterCell(const ShopGoodsRow& row) {
    // Card slots and stamina are bought from the list itself; the other kinds open one of two
    // screens, which get the row as it is now.
    switch (row.type) {
    case GoodsKind::cardSlots:
        shop_main_func::buyPop(ShopPopup::cardSlots);
        break;
    case GoodsKind::stamina:
        shop_main_logic_func::isBuyVp();
        break;
    case GoodsKind::cardPack:
    case GoodsKind::guarantee:
    case GoodsKind::secondGuarantee:
    case GoodsKind::freeCardPack:
        shop_card_func::enter(row);
        break;
    case GoodsKind::friendDraw:
    case GoodsKind::pack:
    case GoodsKind::risingPricePack:
        shop_friend_func::enter(row);
        break;
    }
}

void shopBack() {
    // Tells the list from the goods screens by the current scene type.
    if (QZGameGetNowSceneType() == QZSceneType::shopScene)
        QZgameOpenOneFunction(QZgameFunctionType::openMenu);
    else
        QZgameOpenOneFunction(QZgameFunctionType::openShop);
}
