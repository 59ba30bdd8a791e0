/*
 * Lists the tower floors that have a first-clear reward, with their goods, their income and the
 * player who holds them. QZGetRewardsList joins the floor table with the occupants the caller
 * supplies, and createRow draws one panel for each resulting FloorRow. A row's height depends on
 * its lines of goods and on whether it has a holder, and the same two height functions size both
 * the panel and the goods box inside it. The finished panels are then stacked in a slider.
 */
#include <algorithm>

#include "campaign/tower/floor_rewards.h"
#include "campaign/tower/tower_floors.h"
#include "campaign/tower/tower_messages.h"
#include "campaign/tower/tower_model.h"
#include "campaign/tower/tower_screens.h"
#include "cards/cards.h"
#include "core/scenes.h"
#include "host/bridge/labels.h"
#include "host/bridge/types.h"
#include "ui/drops.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"
#include "ui/shared_widgets.h"

namespace {

constexpr int towerTab = 1;
constexpr int floorListTab = 2;
constexpr RowLayout rowLayout{.left = 5, .topGap = 17, .gap = 10, .bottomGap = -10};
constexpr double rowWidth = 580;
// The part of a row's height that is there without goods or holder. The goods box begins 65 below
// the top, which leaves 85 - 65 = 20 under it.
constexpr double rowMargins = 85;
constexpr double holderLineHeight = 30;
constexpr double rewardBoxWidth = 540;
constexpr int goodsPerLine = 5;
// The height is also what each line of goods adds to the box, so icon, count and name must fit
// into it.
constexpr Size goodsPitch{goodsIconSize.width + 10, 145};
constexpr Size incomeSize{280, 36};
constexpr double nameGap = 6;

// From a row's top left corner.
constexpr Point titleAt{30, -38};
constexpr Point incomeAt{272, -38};
constexpr Point firstClearAt{556, -38};
constexpr Point rewardBoxAt{20, -65};
constexpr Point firstGoodsAt{30, -75};

// Unlike the points above, these two count from the row's bottom left corner, so the holder's line
// stays at the foot however many lines of goods there are. It sits in the 30 that holderLineHeight
// adds.
constexpr Point holderAt{34, 31};
constexpr Point powerAt{546, 31};

/// A tap on a goods head opens the details of those goods.
void QZClickRechargeRankRewardsHead(int id) {
    QZCreateAttrUI(id, bareTemplate);
}

/// The first tab leads back to the tower; the second is this list.
void QZClickPveRewardsListTab(int tab) {
    if (tab == towerTab)
        reopenTower();
}

void drawGoods(NodeId panel, const Goods& goods, Point at) {
    const std::string count = "x" + NumToString(goods.count);
    // Goods with an id get a head that opens their details; those without one have nothing to open
    // and get the icon of their type. The tap handler copies the id, because the list of rows
    // lives only while the screen is being built.
    const NodeId icon =
        goods.id ? QZCreateCardHead(panel, goods.id,
                                    {.at = at,
                                     .anchor = Anchor::topLeft,
                                     .text = count,
                                     .onTap = [id = *goods.id] { QZClickRechargeRankRewardsHead(id); }})
                 : QZCreateDropTypeIcon(panel, goods.type, {.at = at, .anchor = Anchor::topLeft, .text = count});
    // Shrunk: the longest goods names are wider than a goods place in this face.
    _uiCreateQZLabelTTF(icon, goodsName(goods), 2,
                        {.at = {centreOf(icon).x, -nameGap}, .anchor = Anchor::top, .maxWidth = goodsPitch.width});
}

void drawHolder(NodeId panel, const ProtFloorOccupant& holder) {
    _uiCreateQZLabelTTF(panel, pveText("占领玩家:") + holder.charName, 3, {.at = holderAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(panel, pveText("战力:") + std::to_string(holder.battleEff), 3,
                        {.at = powerAt, .anchor = Anchor::right});
}

NodeId createRow(const FloorRow& row) {
    const NodeId panel =
        _uiCreateScale9SpriteP({}, public_pic::yellow_box_bg, {rowWidth, QZGetRewardsListButHeight(row)});
    const Point corner = pointOf(panel, Anchor::topLeft);
    _uiCreateScale9SpriteP(panel, public_pic::black_box_bg, {rewardBoxWidth, QZGetRewardsListScale(row)},
                           {.at = corner + rewardBoxAt, .anchor = Anchor::topLeft});
    _uiCreateQZLabelTTF(panel, pveText("第") + std::to_string(row.stage) + pveText("关"), 10,
                        {.at = corner + titleAt, .anchor = Anchor::left});
    if (row.isFirst)
        _uiCreatePicture(panel, "newRes/uiWord/shoucitongguanjiangli.png",
                         {.at = corner + firstClearAt, .anchor = Anchor::right});
    _uiCreateCentredLabel(
        _uiCreateScale9SpriteP(panel, public_pic::trans_black1, incomeSize, {.at = corner + incomeAt}),
        QZGetOccupyStageRewardsDes(row.stage), 2);
    for (int index = 0; const Goods& goods : row.rewardsList) {
        const int line = index / goodsPerLine;
        const int column = index++ % goodsPerLine;
        drawGoods(panel, goods, corner + firstGoodsAt + Point{column * goodsPitch.width, -line * goodsPitch.height});
    }
    if (row.holder)
        drawHolder(panel, *row.holder);
    return panel;
}

} // namespace

std::vector<FloorRow> QZGetRewardsList(const std::vector<ProtFloorOccupant>& occupyList) {
    std::vector<FloorRow> rows;
    // The list ends at the highest playable floor or at the first number the table lacks,
    // whichever comes first; the table check also keeps QZGetPveStage from being asked for a
    // missing floor.
    for (int floor = 1; floor <= QZGetMaxCanPlayFloor() && meskar_maze.bat.contains(floor); ++floor) {
        const TowerFloorRow& stage = QZGetPveStage(floor);
        if (!stage.firstReward)
            continue;
        // With a best floor of 12, floor 12 shows its ordinary reward and floor 13 that of the
        // first clear.
        const bool isFirst = floor > QZGetPveMaxPve();
        rows.push_back({floor, QZGetDropItemsInfo(isFirst ? *stage.firstReward : stage.reward), isFirst});
        // If a floor occurs twice among the occupants, the first entry counts; if it does not
        // occur, the holder stays empty and the row gets no line for it.
        const auto holder = std::ranges::find(occupyList, floor, &ProtFloorOccupant::floor);
        if (holder != occupyList.end())
            rows.back().holder = *holder;
    }
    return rows;
}

double QZGetRewardsListScale(const FloorRow& row) {
    // Six goods need two lines, so the box is 2 * 145 = 290 high.
    return pageCountFor(row.rewardsList.size(), goodsPerLine) * goodsPitch.height;
}

double QZGetRewardsListButHeight(const FloorRow& row) {
    // For the same six goods a row is 85 + 290 = 375 high, or 405 with a holder. createRow draws
    // the holder on the same condition, so the space and the text go together.
    return rowMargins + QZGetRewardsListScale(row) + (row.holder ? holderLineHeight : 0);
}

void QZCreatePveRewardsListUI(const std::vector<ProtFloorOccupant>& occupyList) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::pveRewardsList);
    if (!root)
        return;
    const Frame frame = QZGuildPublicFunc::drawBox(root, {.tabs = {towerTabLabel, floorListTabLabel},
                                                          .current = floorListTab,
                                                          .onTab = QZClickPveRewardsListTab,
                                                          .onBack = QZClosePve});
    // The panels are created without a parent; stacking puts them into the slider.
    std::vector<NodeId> rows;
    for (const FloorRow& row : QZGetRewardsList(occupyList))
        rows.push_back(createRow(row));
    _uiStackRows(_uiCreateUiSlide(frame.box, public_size::slider, {.at = {c_ScorllPointX, c_ScorllPointY}}), rows,
                 rowLayout);
}
