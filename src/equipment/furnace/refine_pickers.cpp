/*
 * Opens the list of cards or of equipment in which the player ticks what goes into the furnace.
 * The rows lie in the shared furnace state. The ticks go either into the working list checkIds or
 * straight into the selection; ticks() decides which, so that marks, taps, the yield line and
 * Confirm all work on the same list. Confirm hands the ticks to the refine screen with the
 * picker's kind, while Back reopens that screen with what the selection then holds.
 */
#include "equipment/furnace/refine_pickers.h"

#include <algorithm>

#include "core/scenes.h"
#include "data/conf_getters.h"
#include "data/furnace_formulas.h"
#include "equipment/equip_detail.h"
#include "equipment/furnace/furnace_texts.h"
#include "equipment/furnace/furnace_widgets.h"
#include "equipment/furnace/refine_screen.h"
#include "host/bridge/labels.h"
#include "host/bridge/types.h"
#include "model/cards/card_rows.h"
#include "model/equipment/equip_lookups.h"
#include "model/tutorial/guide_targets.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/placement.h"

namespace {

constexpr Size rulesSize{560, 0};
constexpr int rulesStyle = 32; // brown, on the parchment bar
constexpr Size listSize{c_ScorllW, c_ScorllH - c_ScorllTopH_1};

constexpr Point attributesAt{115, 34};
constexpr int attributesStyle = 43;
constexpr Point jadeAt{392, 34};
constexpr Point stonesAt{292, 82};
constexpr Point figureOffset{30, 0};
constexpr double coinScale = 0.32;
constexpr int figureStyle = 38;

// Must follow the order of the FurnaceKind values, because drawFrame() turns a kind into a tab
// number and back with a plain cast.
const std::vector<std::string> RefiningFurnaceSeletLabel = {furnace_pic::chooseHeroes, furnace_pic::chooseEquipment};

struct Screen {
    FurnaceKind kind = FurnaceKind::cards;
    // When true, ticks change selectIds at once. When false, they wait in checkIds until they are
    // confirmed.
    bool editsSelection = false;
};

GameState<Screen> screen;

// Gives a reference into the furnace state, so that a toggle through it lands there.
std::vector<int>& ticks() {
    return screen->editsSelection ? FurnacePublicNO->selectIds : FurnacePublicNO->checkIds;
}

const FurnaceRow& rowAt(size_t index) {
    return FurnacePublicNO->list[index];
}

RowMark markOf(size_t index) {
    // The ticked rows are tested first, so they stay Ticked when the slots are full and only the
    // others turn Locked. With one tick fewer, the others are Unticked again.
    if (std::ranges::count(ticks(), rowAt(index).dynamicId) > 0)
        return RowMark::Ticked;
    return ticks().size() >= furnaceSlots ? RowMark::Locked : RowMark::Unticked;
}

void drawYield(NodeId cell, const FurnaceRow& row, Point at) {
    _uiCreatePicture(cell, QZGetDropGoodsImage(coinOf(screen->kind)),
                     {.at = at, .anchor = Anchor::left, .scale = coinScale});
    const Point figureAt = at + figureOffset;
    _uiCreateQZLabelTTF(cell, std::to_string(row.dropCount), figureStyle, {.at = figureAt, .anchor = Anchor::left});
}

void drawCard(NodeId cell, size_t index) {
    drawFurnaceCardRow(cell, rowAt(index).dynamicId);
    drawYield(cell, rowAt(index), jadeAt);
    if (index == 0)
        QZGuideRegTargetWithObjId(cell, GuideTargetId::furnaceFirstCardRow);
}

std::string attributesText(int dynamicId) {
    std::string text;
    // Two spaces go before each attribute but the first, so two of them read "A：1  B：2".
    for (const EquipAttribute& attribute : QZGetCardDataEquipMainAttrNameAndValue(dynamicId))
        text += (text.empty() ? "" : "  ") + attribute.name + "：" + std::to_string(attribute.value);
    return text;
}

void drawEquip(NodeId cell, size_t index) {
    const FurnaceRow& row = rowAt(index);
    // The handler copies the dynamic id, because the row lies in a list that is refilled whenever
    // a picker or the refine screen opens.
    drawRowHeading(cell, row.TMId, [id = row.dynamicId] { QZEuqipMoreInfoCreate(id); },
                   {.strip = equipLevelText(row), .onPlate = false});
    _uiCreateQZLabelTTF(cell, attributesText(row.dynamicId), attributesStyle,
                        {.at = attributesAt, .anchor = Anchor::left});
    drawYield(cell, row, stonesAt);
}

/// The confirm bar's line: what the ticked rows yield. With none ticked the bar hides.
std::vector<SummaryPiece> QZDrawPublicSeletBottomInfo() {
    return yieldLine(screen->kind, ticks());
}

NodeId drawFrame(NodeId root, FurnaceKind kind) {
    // A tab opens the picker of its kind with the selection. The kind that was selected goes on
    // being edited, while the other one starts without ticks.
    const Frame frame = QZGuildPublicFunc::drawBox(
        root, {.tabs = RefiningFurnaceSeletLabel,
               .current = static_cast<int>(kind),
               .onTab = [](int tab) { enterRefinePicker(FurnaceKind{tab}, PickerStart::withSelection); },
               .onBack = FurnaceMainFunc::reenter});
    const NodeId bar = QZDrawScorllTopBar(frame.box);
    _uiCreateQZLabelTTFWithRect(bar, RefiningFurnaceStr::refineRules.localised(), rulesStyle, rulesSize,
                                {.at = centreOf(bar), .hAlign = TextAlign::Centre});
    return frame.box;
}

} // namespace

void enterRefinePicker(FurnaceKind kind, PickerStart start) {
    const bool ofCards = kind == FurnaceKind::cards;
    // Each kind has a scene type of its own, so one picker can open the other. A second call for
    // the kind that is open gets no root and changes nothing.
    const NodeId root = QZCreateSceneNodeWithType(ofCards ? QZSceneType::FurnaceCard : QZSceneType::FurnaceEquip);
    if (!root)
        return;
    FurnaceState& furnace = *FurnacePublicNO;
    furnace.list = QZPublicGetFurnaceSeletList(kind);
    // Ticks left by an earlier picker may be of the other kind. The selection itself is not
    // touched here.
    furnace.checkIds.clear();
    furnace.nowType = static_cast<int>(kind);
    *screen = {.kind = kind, .editsSelection = start == PickerStart::withSelection && furnace.selectType == kind};

    // The callbacks read the list and the screen record, so both are set before this. If cards are
    // selected and the equipment tab opens, editsSelection is false: ticks there leave the cards
    // alone until Confirm puts the equipment in their place.
    const Picker picker = _uiCreatePicker(
        drawFrame(root, kind), {.rowCount = furnace.list.size(),
                                .drawRow = ofCards ? drawCard : drawEquip,
                                .onTap = [](size_t index) { toggleFurnaceTick(ticks(), rowAt(index).dynamicId); },
                                .markOf = markOf,
                                .lockedRowsGrey = false,
                                .rowPicture = furnace_pic::pickCell,
                                .bar = {.root = root,
                                        .summary = QZDrawPublicSeletBottomInfo,
                                        .onConfirm = [kind] { FurnaceMainFunc::enter(kind, ticks()); }},
                                .list = {.size = listSize}});
    // Only cards have guide targets here: their first row and this button.
    if (ofCards)
        QZGuideRegTargetWithObjId(picker.confirm, GuideTargetId::furnaceCardConfirm);
}
