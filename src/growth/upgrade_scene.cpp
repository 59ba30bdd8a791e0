/*
 * Builds the two-tab card upgrade scene and switches between its panels. The entries switch the
 * tab of a scene that is shown, or else create the scene and fill one panel. createScene stores
 * the root and the frame in upgradeFrame, and createUpgradePanel needs that frame, so the scene
 * comes before any panel. The main card is kept there too and can outlive the scene.
 */
#include "growth/upgrade_scene.h"

#include <utility>

#include "core/features.h"
#include "core/scenes.h"
#include "growth/level_up_tab.h"
#include "growth/star_up_tab.h"
#include "growth/upgrade_animation.h"
#include "growth/upgrade_frame.h"
#include "host/bridge/boxes.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "protocol/messages/cards.h"
#include "ui/animation.h"
#include "ui/frame.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/requests.h"
#include "ui/shared_pictures.h"

GameState<UpgradeFrame> upgradeFrame;

namespace {

constexpr int capBoxStyle = 2;

void QZCardUpUIInfoInit() {
    upgradeFrame->cardUpgradeMainHero.reset();
}

// A tap on the tab that is shown changes nothing, so the main card stays chosen. A real switch
// forgets it and starts with an empty panel.
void QZClickCardUpButton() {
    if (CQZSpriteExists(upgradeFrame->cardUpgradeObject))
        return;
    QZCardUpUIInfoInit();
    QZCreateCardUpUI({});
}

void QZClickCardUpRenButton() {
    if (CQZSpriteExists(upgradeFrame->cardUpgradeRenObject))
        return;
    QZCardUpUIInfoInit();
    QZCreateUpgradeRen({});
}

void QZClickCardUpTab(int tab) {
    if (tab == UpgradeTab::levelUp)
        QZClickCardUpButton();
    else
        QZClickCardUpRenButton();
}

void QZCloseCardUp() {
    QZRenderDeleteSpriteOnId(upgradeFrame->cardUpgradeTotal);
    // The destructor keeps the main card while isSaveDynamicId is set, so the way back to the menu
    // forgets it here.
    QZCardUpUIInfoInit();
    QZgameOpenOneFunction(QZgameFunctionType::openMenu);
}

void QZCardUpgradeDestructor() {
    if (!upgradeFrame->isSaveDynamicId)
        QZCardUpUIInfoInit();
}

/// False when the scene is shown already.
bool createScene() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::cardUpgrade);
    if (!root)
        return false;
    upgradeFrame->cardUpgradeTotal = root;
    CQZsetNodeDestructor(root, QZCardUpgradeDestructor);
    upgradeFrame->frame =
        QZGuildPublicFunc::drawBox(root, {.tabs = {"newRes/nb/label/shengji.png", "newRes/nb/label/shengxing.png"},
                                          .onTab = QZClickCardUpTab,
                                          .onBack = QZCloseCardUp});
    // The flag is read and set back to true in one step, so clearing it skips the slide for one
    // opening only.
    if (std::exchange(upgradeFrame->cardShowAnimation, true))
        QZSceneCreateMoveAnimation(root);
    return true;
}

} // namespace

void initCardUpgrade() {
    // Each success continues the request of the tab that asked.
    onReply<CardLevelUpReply>();
    onReply<CardStarUpReply>();
    onReply<ItemStarUpReply>();
    initUpgradeAnimation();
}

void openCardLevelUp() {
    if (CQZSpriteExists(upgradeFrame->cardUpgradeTotal)) {
        QZClickCardUpButton();
        return;
    }
    // An earlier scene may have left its main card behind, and a fresh opening must not start with
    // it.
    QZCardUpUIInfoInit();
    QZCreateCardUp(MaterialList{});
}

void openCardStarUp() {
    if (CQZSpriteExists(upgradeFrame->cardUpgradeTotal))
        QZClickCardUpRenButton();
    else
        QZCreateCardUp(StarUpChoice{});
}

void QZCreateCardUp(const MaterialList& materials) {
    if (createScene())
        QZCreateCardUpUI(materials);
}

void QZCreateCardUp(const StarUpChoice& choice) {
    if (!createScene())
        return;
    if (choice.form == StarUpForm::item)
        QZCreateUpItem(choice.id);
    else
        QZCreateUpgradeRen(choice.id);
}

NodeId createUpgradePanel(int tab) {
    UpgradeFrame& scene = *upgradeFrame;
    // Either panel may be the one shown, so both go. The tab handlers rely on this when they ask
    // whether their own panel exists.
    QZRenderDeleteSpriteOnId(scene.cardUpgradeObject);
    QZRenderDeleteSpriteOnId(scene.cardUpgradeRenObject);
    QZSetActiveTab(scene.frame.tabs, tab);
    // A reference, so that the new node lands in the scene's own field, where the tab handlers
    // look for it.
    NodeId& panel = tab == UpgradeTab::levelUp ? scene.cardUpgradeObject : scene.cardUpgradeRenObject;
    panel = _uiCreateNode(scene.frame.box, {.anchor = Anchor::bottomLeft});
    return panel;
}

void showLevelCapBox() {
    const auto QZSelectHeroConfirm = [](NodeId, BoxResult result) {
        // The Cancel button wears the star-up picture, so Cancel is the answer that leads to the
        // star-up, and OK does nothing further here.
        if (result == BoxResult::Cancel)
            QZgameOpenOneFunction(QZgameFunctionType::openCardUpRen);
    };
    QZMsgBoxCreateWithStringExtra("卡牌已经达到最高等级，\n升将可以提升等级上限！",
                                  {.kind = BoxKind::OkCancel,
                                   .handler = QZSelectHeroConfirm,
                                   .style = capBoxStyle,
                                   .okPicture = button_pic::ok,
                                   .cancelPicture = "newRes/nb/word/shengxing.png"});
}
