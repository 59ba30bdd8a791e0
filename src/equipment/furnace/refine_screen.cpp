/*
 * Draws the furnace's refine screen: slots for the chosen cards or equipment, what they yield, and
 * the buttons to add and to refine. The selection is a list of dynamic ids with one kind for all
 * of them, kept in the shared furnace state. The pickers and the quick-add buttons change it, and
 * drawSelect() turns it into heads and a yield line. Refining sends the ids as a request, and the
 * refined signal has the selection drawn again.
 */
#include "equipment/furnace/refine_screen.h"

#include <array>

#include "core/scenes.h"
#include "data/conf_getters.h"
#include "data/furnace_formulas.h"
#include "data/goods.h"
#include "equipment/furnace/furnace_messages.h"
#include "equipment/furnace/furnace_texts.h"
#include "equipment/furnace/furnace_widgets.h"
#include "equipment/furnace/refine_pickers.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/tutorial/guide_targets.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/shared_pictures.h"
#include "ui/slots.h"

namespace {

constexpr Point firstSlotAt{132, 566};
constexpr Point slotPitch{180, -148};
constexpr size_t slotsPerRow = 3;
constexpr Point nameBelowSlot{47, -24};
constexpr int nameStyle = 2;
// Puts a chosen head over the add mark that drawSlots() draws in the same slot.
constexpr int overSlotZ = 10;

constexpr Point yieldBoxAt{312, 140};
constexpr Size yieldBoxSize{560, 60};
constexpr Point addCardsAt{108, 60};
constexpr Point refineAt{312, 60};
constexpr Point addEquipmentAt{516, 60};

struct Screen {
    NodeId scene;
    NodeId box;
    std::array<NodeId, furnaceSlots> selectButtons;
    NodeId descBox;
    /// All that shows the selection.
    std::vector<NodeId> shown;
};

GameState<Screen> FurnaceMainOBJ;

/// The yield of the selection; an empty selection leaves the box empty.
NodeId drawDrop(NodeId descBox, const std::vector<int>& ids) {
    // The empty id still goes into the list of shown nodes, as its first entry.
    if (ids.empty())
        return {};
    return _uiCreateSummaryLine(descBox, yieldLine(FurnacePublicNO->selectType, ids), {.at = centreOf(descBox)});
}

NodeId drawInSlot(NodeId slot, const FurnaceRow& row) {
    HeadOptions options{.at = centreOf(slot), .z = overSlotZ};
    if (FurnacePublicNO->selectType == FurnaceKind::cards)
        options.level = row.level;
    else
        options.text = equipLevelText(row);
    const NodeId head = QZCreateCardHead(slot, row.TMId, options);
    // The name hangs from the head and not from the slot, so that deleting the head removes both.
    _uiCreateQZLabelTTF(head, QZGetResConfArticleName(row.TMId),
                        LabelStyle(nameStyle).inColour(QZGetNameColorOnQuality(row.TMId)), {.at = nameBelowSlot});
    return head;
}

/// Shows the selection and its yield.
void drawSelect() {
    Screen& screen = *FurnaceMainOBJ;
    for (const NodeId node : screen.shown)
        QZRenderDeleteSpriteOnId(node);
    const std::vector<int>& ids = FurnacePublicNO->selectIds;
    screen.shown = {drawDrop(screen.descBox, ids)};
    // Bounded by both sizes: ids beyond the last slot are not drawn, and slots beyond the last id
    // show their add mark.
    for (size_t index = 0; index < std::min(ids.size(), screen.selectButtons.size()); ++index) {
        // An id for which no row is found leaves its slot empty. The ids after it keep their own
        // slots.
        if (const FurnaceRow* row = findFurnaceRow(ids[index]))
            screen.shown.push_back(drawInSlot(screen.selectButtons[index], *row));
    }
}

void openPicker() {
    using enum FurnaceKind;
    // A selection fixes the kind, so a tap on a slot goes on editing it instead of starting a new
    // one.
    if (!FurnacePublicNO->selectIds.empty()) {
        enterRefinePicker(FurnacePublicNO->selectType == cards ? cards : equipment, PickerStart::withSelection);
        return;
    }
    // Cards go first unless there are none and there is equipment to show. With neither, the card
    // picker opens on an empty list.
    const bool onlyEquipment =
        QZPublicGetFurnaceSeletList(cards).empty() && !QZPublicGetFurnaceSeletList(equipment).empty();
    enterRefinePicker(onlyEquipment ? equipment : cards, PickerStart::empty);
}

void quickAdd(FurnaceKind kind) {
    using namespace RefiningFurnaceStr;
    // On true the new selection is already in the furnace state and needs just a redraw. On false
    // the player is told that there is nothing of that kind.
    if (quickAddToFurnace(kind))
        drawSelect();
    else
        QZMsgBoxCreateWithString(kind == FurnaceKind::cards ? noCards : noEquipment);
}

void refine() {
    // Reads kind and ids when it runs, so after a question it sends the selection as it stands
    // when the player agrees.
    const bool isEquipment = FurnacePublicNO->selectType == FurnaceKind::equipment;
    FurnaceNetFunc::sConvert(isEquipment ? rewardsType::equip : rewardsType::card, FurnacePublicNO->selectIds);
}

void askToRefine() {
    // refine() does not check the list itself, so this is what keeps an empty request from going
    // out.
    if (FurnacePublicNO->selectIds.empty())
        return;
    if (isFurnaceSelectionPrecious())
        _uiConfirm(RefiningFurnaceStr::confirmRefine.localised(), refine);
    else
        refine();
}

void drawSlots(Screen& screen) {
    for (size_t index = 0; index < screen.selectButtons.size(); ++index) {
        // Fills rows from left to right and then downwards. Index 4, for instance, is column 1 of
        // row 1, which puts it at 132 + 180 = 312 and 566 - 148 = 418.
        const Point offset{slotPitch.x * static_cast<int>(index % slotsPerRow),
                           slotPitch.y * static_cast<int>(index / slotsPerRow)};
        const NodeId slot = QZCreateCardHead(screen.box, {}, {.at = firstSlotAt + offset, .onTap = openPicker});
        // The mark belongs to the slot and is not among the shown nodes, so it appears again when
        // the head over it is deleted.
        _uiDrawAddMark(slot);
        screen.selectButtons[index] = slot;
    }
    QZGuideRegTargetWithObjId(screen.selectButtons.front(), GuideTargetId::furnaceFirstSlot);
}

void drawButtons(NodeId box) {
    _creatUi_Button(box, button_pic::bg, "newRes/nb/word/furnace_add_cards.png", [] { quickAdd(FurnaceKind::cards); },
                    {.at = addCardsAt});
    const NodeId refineButton = _creatUi_Button(box, "newRes/nb/button_pred_2.png", "newRes/nb/word/lianhua1.png",
                                                askToRefine, {.at = refineAt});
    QZGuideRegTargetWithObjId(refineButton, GuideTargetId::furnaceRefineButton);
    _creatUi_Button(box, button_pic::bg, "newRes/nb/word/furnace_add_equipment.png",
                    [] { quickAdd(FurnaceKind::equipment); }, {.at = addEquipmentAt});
}

void drawEle(Screen& screen) {
    drawSlots(screen);
    screen.descBox = _uiCreateScale9SpriteP(screen.box, public_pic::trans_black2, yieldBoxSize, {.at = yieldBoxAt});
    // Comes after the slots and the yield box, since it puts its nodes into them.
    drawSelect();
    drawButtons(screen.box);
}

} // namespace

void FurnaceMainFunc::enter(FurnaceKind selectType, std::vector<int> selectIds, bool moveIn) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::FurnaceMain);
    // Without a root the arguments are dropped, and the selection in the furnace state stays as it
    // is.
    if (!root)
        return;
    FurnaceState& furnace = *FurnacePublicNO;
    // Refilled for this kind, because a picker may have left the rows of the other kind here.
    furnace.list = QZPublicGetFurnaceSeletList(selectType);
    furnace.selectType = selectType;
    furnace.selectIds = std::move(selectIds);
    furnace.nowType = static_cast<int>(FurnaceTab::refine);
    CQZsetNodeDestructor(root, [root] {
        // Another refine scene may have filled the record by then, and its nodes must not be
        // cleared.
        if (FurnaceMainOBJ->scene == root)
            FurnaceMainOBJ.clear();
    });
    *FurnaceMainOBJ = {.scene = root, .box = drawFurnaceFrame(root, FurnaceTab::refine)};
    drawEle(*FurnaceMainOBJ);
    // Subscribed after the first draw, when the nodes that drawSelect() relies on are in the
    // record.
    furnaceSignals->refined.subscribe(FurnaceMainOBJ->box, drawSelect);
    if (moveIn)
        QZSceneCreateMoveAnimation(root);
}

void FurnaceMainFunc::reenter() {
    // The ids are passed by value, so enter() moves them from a copy and not from the field that
    // it is about to fill.
    enter(FurnacePublicNO->selectType, FurnacePublicNO->selectIds);
}
