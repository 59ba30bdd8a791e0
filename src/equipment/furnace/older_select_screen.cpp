/*
 * Lists cards or equipment for the player to tick for the furnace. init() builds the rows of a
 * kind, and enter() keeps the rows it is given beside their kind, so that drawing and tapping can
 * work by index. The ticks go into the shared furnace state, and Back returns through the refine
 * screen's reenter().
 */
#include "equipment/furnace/older_select_screen.h"

#include "core/scenes.h"
#include "data/goods.h"
#include "equipment/equip_detail.h"
#include "equipment/equip_widgets.h"
#include "equipment/furnace/furnace_widgets.h"
#include "equipment/furnace/refine_screen.h"
#include "host/bridge/types.h"
#include "model/equipment/equip_records.h"
#include "model/tutorial/guide_targets.h"
#include "ui/frame.h"

namespace {

struct Screen {
    FurnaceSelectKind nowType = FurnaceSelectKind::card;
    std::vector<FurnaceRow> list;
};

// Kept here because the picker's callbacks are plain functions that get no more than a cell and an
// index.
GameState<Screen> FurnaceSelectNO;

/// The treasure tab shows only while it is the current one, and no tab leads anywhere.
NodeId drawBox(NodeId root, FurnaceSelectKind kind) {
    const bool withTreasure = kind == FurnaceSelectKind::treasure;
    std::vector<std::string> tabs = {furnace_pic::chooseCard, furnace_pic::chooseEquipment};
    if (withTreasure)
        tabs.insert(tabs.begin() + 1, furnace_pic::chooseTreasure);
    // Tabs count from 1. The second is the treasure tab when that is inserted and the equipment
    // tab otherwise, so 2 fits both kinds.
    const int current = kind == FurnaceSelectKind::card ? 1 : 2;
    return QZGuildPublicFunc::drawBox(root, {.tabs = tabs, .current = current, .onBack = FurnaceMainFunc::reenter}).box;
}

void drawEquip(NodeId cell, int dynamicId) {
    // The record is looked up when the row is drawn. An id without a record leaves the cell blank.
    if (const ProtEquip* record = QZEquipCacheGetEquip(dynamicId))
        drawEquipRow(cell, *record,
                     {.onHeadTap = [dynamicId] { QZEuqipMoreInfoCreate(dynamicId); },
                      .name = nameWithLevel(*record),
                      .showLevelStrip = false});
}

void drawCell(NodeId cell, size_t index) {
    const int dynamicId = FurnaceSelectNO->list[index].dynamicId;
    // A treasure row would match neither branch and stay as the picker made it.
    if (FurnaceSelectNO->nowType == FurnaceSelectKind::equipment) {
        drawEquip(cell, dynamicId);
    } else if (FurnaceSelectNO->nowType == FurnaceSelectKind::card) {
        drawFurnaceCardRow(cell, dynamicId);
        if (index == 0)
            QZGuideRegTargetWithObjId(cell, GuideTargetId::furnaceFirstCardRow);
    }
}

void tickRow(size_t index) {
    toggleFurnaceTick(FurnacePublicNO->checkIds, FurnaceSelectNO->list[index].dynamicId);
}

} // namespace

std::vector<FurnaceRow> FurnaceSelectLFunc::init(FurnaceSelectKind kind) {
    if (kind == FurnaceSelectKind::card)
        return QZPublicGetFurnaceSeletList(FurnaceKind::cards);
    if (kind != FurnaceSelectKind::equipment)
        return {};
    std::vector<FurnaceRow> rows = QZPublicGetFurnaceSeletList(FurnaceKind::equipment);
    // Goes by the order of the Quality values, so green itself stays.
    std::erase_if(rows, [](const FurnaceRow& row) { return row.qua < Quality::green; });
    return rows;
}

void FurnaceSelectFunc::enter(FurnaceSelectKind kind, FurnaceKind selectType, std::vector<FurnaceRow> rows) {
    // It has no screen type of its own, so its root is never refused.
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::FurnaceSelect);
    FurnacePublicNO->selectType = selectType;
    // The other furnace screens store their own tab or kind in this same field, so its meaning
    // depends on the screen that wrote it last.
    FurnacePublicNO->nowType = static_cast<int>(kind);
    *FurnaceSelectNO = {.nowType = kind, .list = std::move(rows)};
    // The rows must be in FurnaceSelectNO by now: the count is read from it and the callbacks
    // index into it.
    _uiCreatePicker(drawBox(root, kind),
                    {.rowCount = FurnaceSelectNO->list.size(),
                     .drawRow = drawCell,
                     .onTap = tickRow,
                     .rowPicture = kind == FurnaceSelectKind::card ? furnace_pic::pickCell : "newRes/np/cell_0.png"});
}
