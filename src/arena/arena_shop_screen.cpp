/*
 * Draws the arena's exchange shop from the jade count and shop rows in DuelPublicNO, inside the
 * frame it shares with the opponent list. Both must be in the state before the shop is entered, as
 * entering only draws. An exchange button sends a request and changes nothing itself; the finished
 * exchange comes back through exchangeOver, which updates the state first and then redraws the
 * balance and the list. Unlike the arena, this screen subscribes to no signals.
 */
#include <algorithm>
#include <cstdint>

#include "arena/arena_model.h"
#include "arena/arena_screens.h"
#include "base/numbers.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "data/goods.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/tutorial/guide.h"
#include "model/tutorial/guide_targets.h"
#include "ui/buttons.h"
#include "ui/drops.h"
#include "ui/goods_icons.h"
#include "ui/hooks.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"
#include "ui/reward_boxes.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

namespace {

constexpr Point topBarAt{9, 635};
// Counted from the bar's centre. The balance box is 120 wide and centred, so its left edge is at
// -60 and the icon ends 10 before it.
constexpr Point magatamaEndX{-70, 0};
constexpr Size balanceBoxSize{120, 42};
constexpr int balanceStyle = 15;

constexpr Point listAt{17, 8};
constexpr Size listSize{596, 516};
constexpr RowLayout rowLayout{.left = 37, .topGap = 6, .pitch = 125, .bottomGap = 11};
constexpr Point headAt{56, 57};
constexpr Point nameAt{109, 83};
constexpr double nameWidth = 210;
constexpr int nameStyle = 12;
constexpr Point priceStripAt{109, 35};
constexpr Point priceAt{46, 16};
constexpr int priceStyle = 18;
/// Like the name and the strip, the button stands from its left edge: clear of both, in the row's free right part.
constexpr Point exchangeAt{360, 57};

struct ShopNodes {
    NodeId scene;
    NodeId box;
    NodeId Scale9Top;
    NodeId jadeCountBox;
    NodeId jadeCountTTF;
    NodeId scorll;
};

// Nodes of the open shop; isOpen relies on scene, so it must be set on entering and cleared with
// the root.
GameState<ShopNodes> DuelShopOBJ;

// Makes no check of its own: drawEle calls it just after creating the box, and exchangeOver only
// once isOpen has passed.
void drawJadeCount(int count) {
    QZRenderDeleteSpriteOnId(DuelShopOBJ->jadeCountTTF);
    DuelShopOBJ->jadeCountTTF = _uiCreateQZLabelTTF(DuelShopOBJ->jadeCountBox, std::to_string(count), balanceStyle,
                                                    {.at = centreOf(DuelShopOBJ->jadeCountBox)});
}

void drawEle() {
    const NodeId bar =
        _uiCreatePicture(DuelShopOBJ->box, public_pic::story_box, {.at = topBarAt, .anchor = Anchor::topLeft});
    DuelShopOBJ->Scale9Top = bar;
    _uiCreatePicture(bar, public_pic::magatama, {.at = centreOf(bar) + magatamaEndX, .anchor = Anchor::right});
    DuelShopOBJ->jadeCountBox =
        _uiCreateScale9SpriteP(bar, public_pic::trans_black2, balanceBoxSize, {.at = centreOf(bar)});
    drawJadeCount(DuelPublicNO->jadeCount);
}

void drawGoods(NodeId cell, const Goods& goods) {
    std::string name;
    // Goods with an id are shown by their own head and name, and a tap opens their detail. Goods
    // without one, which have only a type, get the type's icon and name and no tap.
    if (goods.id) {
        QZCreateCardHead(cell, goods.id,
                         {.at = headAt, .onTap = [id = *goods.id] { toolkitHooks->showGoodsDetail(id, -1); }});
        name = QZGetResConfArticleName(*goods.id);
    } else {
        QZCreateDropTypeIcon(cell, goods.type, {.at = headAt});
        name = QZGetDropGoodsName(goods.type);
    }
    // The count is always appended, even for one: a name N with count 1 reads N*1.
    QZDrawScollCellName(cell, name + "*" + std::to_string(goods.count),
                        {.at = nameAt, .width = nameWidth, .style = nameStyle});
}

NodeId createRow(const DuelShopRow& row, size_t index) {
    const NodeId cell = _uiCreateRow();
    // A drop that lists nothing has no goods to show: the row keeps only its price and button.
    if (!row.dropData.empty())
        drawGoods(cell, row.dropData.front());
    const NodeId strip = _uiCreatePicture(cell, "newRes/np/black_bg.png", {.at = priceStripAt, .anchor = Anchor::left});
    _uiCreatePicture(strip, public_pic::magatama, {.at = {24, CQZSpriteHeight(strip) / 2}});
    _uiCreateQZLabelTTF(strip, QZGetDropGoodsName(rewardsType::magatama) + " " + std::to_string(row.price), priceStyle,
                        {.at = priceAt, .anchor = Anchor::left});
    const NodeId button =
        _creatUi_Button(cell, button_pic::bg, "newRes/nb/word/duihuan.png",
                        [id = row.id] { DuelNetFunc::sShopExchange(id); }, {.at = exchangeAt, .anchor = Anchor::left});
    // Only a row used up is out of touch; the balance is the server's to weigh.
    if (row.timesLimit != -1 && row.times >= row.timesLimit) {
        CQZButtonEnable(button, true);
        CQZSetSpriteGray(button, true);
    }
    // The guide points at a single button, the first row's.
    if (index == 0)
        QZGuideRegTargetWithObjId(button, GuideTargetId::firstMagatamaExchange);
    return cell;
}

// Assumes the box exists, so it may run only while the shop is open.
void createScorll() {
    QZRenderDeleteSpriteOnId(DuelShopOBJ->scorll);
    const NodeId view = _uiCreateUiSlide(DuelShopOBJ->box, listSize, {.at = listAt});
    std::vector<NodeId> rows;
    const auto& shopList = DuelPublicNO->shopList;
    for (size_t index = 0; index < shopList.size(); ++index)
        rows.push_back(createRow(shopList[index], index));
    _uiStackRows(view, rows, rowLayout);
    DuelShopOBJ->scorll = view;
}

} // namespace

namespace DuelShopFunc {

bool isOpen() {
    return CQZSpriteExists(DuelShopOBJ->scene);
}

void enter() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::duelShop);
    if (!root)
        return;
    DuelShopOBJ.clear();
    DuelShopOBJ->scene = root;
    // Clears only if this root is still the current one, so that a late destructor cannot make a
    // newer shop look closed.
    CQZsetNodeDestructor(root, [root] {
        if (DuelShopOBJ->scene == root)
            DuelShopOBJ.clear();
    });
    // 2 is the shop's tab, counted from 1.
    DuelShopOBJ->box = DuelSceneFunc::drawBox(root, 2);
    drawEle();
    createScorll();
}

void exchangeOver(const ExchangeReply& reply) {
    if (!isOpen())
        return;
    // The reply carries the new balance, not the amount spent, so it replaces the old figure.
    DuelPublicNO->jadeCount = reply.count;
    auto& rows = DuelPublicNO->shopList;
    const auto row = std::ranges::find(rows, reply.id, &DuelShopRow::id);
    // An id that is not in the list brings no reward box, but the balance is still updated and
    // everything redrawn.
    if (row != rows.end()) {
        // Widened before adding, so a count already at the largest int is clamped instead of
        // overflowing.
        row->times = clampToInt(int64_t{row->times} + 1);
        QZCreateGetItemMsgBox(row->dropId);
    }
    drawJadeCount(DuelPublicNO->jadeCount);
    // Comes after the count is raised, so a row that has just reached its limit is drawn with its
    // button off.
    createScorll();
}

} // namespace DuelShopFunc
