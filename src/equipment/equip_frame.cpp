/*
 * Keeps the single root node of the equipment scene and swaps the framed box on it as the player
 * moves between screens. A screen asks for a frame, which opens the scene if its root is gone,
 * deletes the previous box, empties the list rows and draws a new box. Destroying the root clears
 * the scene's state, the chosen card included.
 */
#include "equipment/equip_frame.h"

#include "core/features.h"
#include "core/scenes.h"
#include "equipment/equip_lists.h"
#include "equipment/equip_messages.h"
#include "equipment/rank_up_screen.h"
#include "equipment/sale_screen.h"
#include "equipment/strengthen_screen.h"
#include "equipment/wear_screen.h"
#include "host/bridge/buttons.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/tutorial/guide_targets.h"
#include "ui/animation.h"
#include "ui/frame.h"
#include "ui/pictures.h"

namespace {

struct EquipScene {
    NodeId equipVar_interfaceId;
    NodeId outlineBorderId;
    std::optional<int> equipVar_selectChar;
};

GameState<EquipScene> scene;

void QZEquipInterfaceInit() {
    scene.clear();
    QZEquipCacheInit();
    QZEquipSelectInit();
}

// Leaves equipVar_selectChar alone: QZEquipInterfaceCreate may choose a card before the root
// exists, and clearing the scene here would drop that choice.
void openScene() {
    QZEquipCacheInit();
    scene->equipVar_interfaceId = QZCreateSceneNodeWithType(QZSceneType::cardEquipLogic);
    CQZsetNodeDestructor(scene->equipVar_interfaceId, QZEquipInterfaceInit);
    QZSceneCreateMoveAnimation(scene->equipVar_interfaceId);
    // Whichever tab is shown, a change of what is worn shows the wear screen anew.
    equipSignals->wearChanged.subscribe(scene->equipVar_interfaceId, QZEquipMainUICreate);
}

// A list must ask for its frame before it fills its rows, because this call empties them.
Frame replaceFrame(QZSceneType screen, const FrameOptions& options) {
    if (!isEquipSceneOpen())
        openScene();
    // Only the type is wanted: every screen is drawn on the scene's own root.
    QZRenderDeleteSpriteOnId(QZCreateSceneNodeWithType(screen, {.bReset = false}));
    // The old box goes before the rows are emptied, since callbacks of the old lists index into
    // those rows.
    QZRenderDeleteSpriteOnId(scene->outlineBorderId);
    // The lists' rows go with the frame that showed them.
    QZEquipSelectInit();
    Frame frame = QZGuildPublicFunc::drawBox(scene->equipVar_interfaceId, options);
    scene->outlineBorderId = frame.box;
    return frame;
}

void LQZEquipPublicUIOnClick(int tab) {
    // A number outside the four enum values matches no case and changes nothing.
    switch (static_cast<EquipTab>(tab)) {
    case EquipTab::wear:
        return QZEquipMainUICreate();
    case EquipTab::strengthen:
        return QZEquipRiseUICreate();
    case EquipTab::rankUp:
        return QZEquipShengjieUICreate();
    case EquipTab::overview:
        return QZEquipSellUICreate();
    }
}

} // namespace

bool isEquipSceneOpen() {
    return CQZSpriteExists(scene->equipVar_interfaceId);
}

Frame QZEquipPuiblicUICreate(QZSceneType screen, EquipTab current) {
    // The pictures must keep the order of EquipTab, because the number of a tapped tab is cast
    // straight back to the enum.
    Frame frame =
        replaceFrame(screen, {.tabs = {"newRes/nb/label/equip_wear.png", "newRes/nb/label/equip_strengthen.png",
                                       "newRes/nb/label/equip_rank_up.png", "newRes/nb/label/equip_overview.png"},
                              .current = static_cast<int>(current),
                              .onTab = LQZEquipPublicUIOnClick,
                              .onBack = [] { QZgameOpenOneFunction(QZgameFunctionType::openMenu); }});
    // Registered anew with each tabbed frame, as the tab of the previous box was deleted with it.
    QZGuideRegTargetWithObjId(CQZGetSpriteByTag(frame.box, static_cast<int>(EquipTab::strengthen)),
                              GuideTargetId::equipStrengthenTab);
    return frame;
}

Frame QZEquipPuiblicUICreate(QZSceneType screen, std::string_view caption, Callback onReturn) {
    return replaceFrame(screen, {.tabs = {std::string(caption)}, .onBack = std::move(onReturn)});
}

void chooseEquipCard(int cardDynamicId) {
    scene->equipVar_selectChar = cardDynamicId;
}

const RoleCard* chosenEquipCard() {
    // Only the id is kept and the card is looked up at each call, so a card that has left the
    // store gives null instead of a stale pointer.
    return scene->equipVar_selectChar ? findRoleCard(*scene->equipVar_selectChar) : nullptr;
}
