/*
 * Draws a region as a grid of tappable cells and keeps it in step with the exploration state. A
 * tap only asks for a move; the picture changes when a signal tells that a reply has been applied.
 * Opening the screen stores its nodes in one shared record, draws the region and then subscribes
 * to the signals. The cells must be drawn first, because the role, the masks and the items are
 * children of the cell nodes.
 */
#include "equipment/pets/region_screen.h"

#include <array>

#include "base/format.h"
#include "core/features.h"
#include "core/scenes.h"
#include "data/pet_grid.h"
#include "equipment/pets/meetings.h"
#include "equipment/pets/pet_messages.h"
#include "equipment/pets/pet_state.h"
#include "equipment/pets/pet_texts.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/activities/activity_slots.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/popups.h"
#include "ui/shared_pictures.h"

namespace {

// Counted from 1: the second of the two tabs given to the frame.
constexpr int activityTab = 2;
constexpr Point sceneryAt{312, 322};
constexpr Point titleAt{312, 596};
constexpr int titleStyle = 3;
constexpr Point areaAt{312, 326};
constexpr Size areaSize{474, 474};
constexpr Point helpAt{150, 50};
constexpr Point leaveAt{474, 50};

constexpr double cellPitch = 90;
constexpr int brickCount = 3;
constexpr Point roleLift{0, 15};
constexpr Rgb uncoveredTint = 0x666666;
constexpr Rgb noTint = 0xFFFFFF;

// The children of a cell; each number is both z and tag.
constexpr int maskTag = 1;
constexpr int itemTag = 2;
constexpr int roleZ = 3;

constexpr double helpTextWidth = 420;
constexpr double helpMargins = 120;
constexpr double helpTopMargin = 30;
constexpr Point helpCloseAt{popBoxWidth / 2, 50};
constexpr int helpStyle = 3;

struct Screen {
    NodeId titleBox;
    NodeId areaBox;
    std::array<NodeId, PetGrid::cellCount> cell;
    NodeId role;
};

GameState<Screen> PetSceneOBJ;

// Asks for the node itself, so no flag has to be kept in step with the closing of the screen.
bool isOpen() {
    return CQZSpriteExists(PetSceneOBJ->areaBox);
}

/// No node for a number that the grid does not have: a reply may place the role or an item there.
NodeId cellNode(int cell) {
    // Cells count from 1 and the array from 0, so cell 1 is at index 0.
    return PetGrid::isCell(cell) ? PetSceneOBJ->cell[static_cast<size_t>(cell - 1)] : NodeId{};
}

void tapCell(int cell) {
    const PetExploration& state = *PetPublicNO;
    // An uncovered cell can be tapped however far it is, a covered one only next to the role. The
    // role's own cell sends nothing.
    if (cell != state.rolePos && (state.visiblePos.contains(cell) || state.ableMovePos.contains(cell)))
        PetNetFunc::sMove(cell);
}

void help() {
    const NodeId text = _uiCreateQZLabelTTFWithRect({}, PetPublicNOStr::help, helpStyle, {helpTextWidth, 0});
    // The text is made before its box, without a parent, because its height sets the box's: a text
    // 300 high gives a box of 420.
    const NodeId helpBox = QZCreatePopMsgbox(CQZSpriteHeight(text) + helpMargins, {.at = screenCentre});
    _uiPlace(helpBox, text, {.at = pointOf(helpBox, Anchor::top) - Point{0, helpTopMargin}, .anchor = Anchor::top});
    _uiCreateCloseButton(helpBox, {.at = helpCloseAt});
}

NodeId drawBox(NodeId root) {
    const Frame frame =
        QZGuildPublicFunc::drawBox(root, {.tabs = {button_pic::instance, button_pic::activity},
                                          .current = activityTab,
                                          .onTab = [](int) { QZgameOpenOneFunction(QZgameFunctionType::openInstance); },
                                          .onBack = PetSceneFunc::returnToActivities});
    _uiCreatePicture(frame.box, "res/nui/pet/wilds.png", {.at = sceneryAt});
    _creatUi_Button(frame.box, button_pic::bg, "res/nui/pet/help.png", help, {.at = helpAt});
    // Leaving takes a confirmation and then a reply; the list of regions opens only after both.
    _creatUi_Button(
        frame.box, button_pic::red_bg, "res/nui/pet/leave.png",
        [] { _uiConfirm(PetPublicNOStr::confirmLeave, [] { PetNetFunc::sLeave(PetSceneFunc::returnToActivities); }); },
        {.at = leaveAt});
    return frame.box;
}

void drawArea() {
    Screen& screen = *PetSceneOBJ;
    // This takes the role, masks and items away too, as they hang on the cells. The caller has to
    // draw them again.
    _uiRemoveAllChildren(screen.areaBox);
    constexpr int middle = PetGrid::side / 2;
    for (int cell = 1; cell <= PetGrid::cellCount; ++cell) {
        // Rows count downwards while y grows upwards, hence the swapped subtraction. A cell one
        // column and one row past the middle gets the offset {90, -90}.
        const Point offset{cellPitch * (PetGrid::columnOf(cell) - middle), cellPitch * (middle - PetGrid::rowOf(cell))};
        screen.cell[static_cast<size_t>(cell - 1)] =
            _creatUi_Button(screen.areaBox, formatText("res/nui/pet/brick%d.png", CQZgetRandNum(1, brickCount)),
                            [cell] { tapCell(cell); }, {.at = areaSize.centre() + offset, .tag = cell});
    }
}

void drawMask() {
    PetExploration& state = *PetPublicNO;
    // A tap is tested against this set, so the mask has to be drawn after each change of the
    // role's cell, or taps would go by the old neighbours.
    state.ableMovePos = PetGrid::neighbours(state.rolePos);
    for (int cell = 1; cell <= PetGrid::cellCount; ++cell) {
        const NodeId node = cellNode(cell);
        const bool uncovered = state.visiblePos.contains(cell);
        // The old mask goes in any case: a cell that is no longer a covered neighbour must lose
        // it, and one that still is must not get a second.
        CQZRemoveChildByTag(node, maskTag);
        CQZSpriteSetColor(node, uncovered ? uncoveredTint : noTint);
        if (!uncovered && state.ableMovePos.contains(cell))
            _uiCreatePicture(node, "res/nui/pet/mask.png", {.at = centreOf(node), .z = maskTag, .tag = maskTag});
    }
}

// A trace and the pet itself share the picture of the region's pet. An empty result means that the
// type has no picture.
std::string itemTypeRes(PetItemType type) {
    switch (type) {
    case PetItemType::player:
        return {"res/nui/pet/atk.png"};
    case PetItemType::trace:
    case PetItemType::pet:
        return currentPetPicture();
    case PetItemType::box:
        return {"res/nui/pet/box.png"};
    case PetItemType::door:
        return {"res/nui/pet/door.png"};
    default:
        return {};
    }
}

void drawItem(int cell, PetItemType type) {
    const NodeId node = cellNode(cell);
    CQZRemoveChildByTag(node, itemTag);
    // The old item is already gone here, so a type without a picture leaves the cell empty.
    if (const std::string picture = itemTypeRes(type); node && !picture.empty())
        _uiCreatePicture(node, picture, {.at = centreOf(node), .z = itemTag, .tag = itemTag});
}

} // namespace

void PetSceneFunc::enter() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::pet);
    // Without a new root the nodes and subscriptions of the present screen stay untouched.
    if (!root)
        return;
    const NodeId box = drawBox(root);
    *PetSceneOBJ = {.titleBox = _uiCreatePicture(box, "newRes/np/titleBox.png", {.at = titleAt}),
                    .areaBox = _uiCreateScale9SpriteP(box, public_pic::trans_black2, areaSize, {.at = areaAt})};
    // Needs the boxes stored just above: without an area box, drawRegion returns at once.
    drawRegion();
    petSignals->moved.subscribe(root, PetSceneLogicFunc::moveSucc);
    petSignals->transferred.subscribe(root, drawRegion);
    petSignals->metItemChanged.subscribe(root, drawMeetItem);
}

void PetSceneFunc::drawRegion() {
    if (!isOpen())
        return;
    _uiRemoveAllChildren(PetSceneOBJ->titleBox);
    _uiCreateCentredLabel(PetSceneOBJ->titleBox, QZPetDataGetRegionName(), titleStyle);
    drawArea();
    drawRole();
    // The role's cell has had its item from drawRole already; drawItem replaces it, so it is not
    // doubled.
    for (const auto& [cell, type] : PetPublicNO->visiblePos)
        drawItem(cell, type);
}

void PetSceneFunc::drawRole() {
    if (!isOpen())
        return;
    // The role is a child of its cell, so a move deletes the picture and makes another on the new
    // cell. A cell outside the grid shows no role.
    QZRenderDeleteSpriteOnId(PetSceneOBJ->role);
    if (const NodeId cell = cellNode(PetPublicNO->rolePos))
        PetSceneOBJ->role =
            _uiCreatePicture(cell, "res/nui/pet/role.png", {.at = centreOf(cell) + roleLift, .z = roleZ});
    drawMask();
    drawMeetItem();
}

void PetSceneFunc::drawMeetItem() {
    const PetExploration& state = *PetPublicNO;
    // A role's cell without an entry is left as it is.
    if (const auto met = state.visiblePos.find(state.rolePos); isOpen() && met != state.visiblePos.end())
        drawItem(met->first, met->second);
}

void PetSceneFunc::enterRegion(int regionId, bool flag) {
    // `enter` runs on the reply and not here, so that it draws the new region's state.
    PetNetFunc::sEnter(regionId, flag, enter);
}

void PetSceneFunc::returnToActivities() {
    activitySlots->QZEnterSubTimingActivity();
}
