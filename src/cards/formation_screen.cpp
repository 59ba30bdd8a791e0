/*
 * Builds the scene in which the player arranges a formation by dragging cards between slots, and
 * from which the battle starts. enter prepares the logic, draws the frame, slots, buttons and
 * tabs, and ends with drawCards, which fills the slots from logic::select. A drop or a tab changes
 * the logic's state first and then runs drawCards again, so the card nodes only mirror that state.
 * The scene and its slots are kept in one shared object, which must be filled before the first
 * drawCards and is cleared when the root node is destroyed.
 */
#include "cards/formation_entry.h"

#include "battle/battle.h"
#include "cards/cards.h"
#include "cards/formation.h"
#include "cards/formation_grid.h"
#include "core/localisation.h"
#include "core/scenes.h"
#include "core/unlock_gate.h"
#include "core/util.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/tutorial/guide_targets.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/card_pictures.h"
#include "ui/frame.h"
#include "ui/pictures.h"
#include "ui/placement.h"

namespace logic = meskar_formation_logicFunc;

namespace {

// The rows lie 248 apart here and 220 apart below the tabs; the columns are the same in both.
constexpr SlotGrid slotsAlone{.firstColumnX = 50, .columnPitch = 180, .frontRowY = 390, .backRowY = 142};
/// The team tabs push the rows down and together.
constexpr SlotGrid slotsBelowTabs{.firstColumnX = 50, .columnPitch = 180, .frontRowY = 340, .backRowY = 120};
constexpr double buttonsY = 30;
constexpr Point teamTabsAt{320, 553};
constexpr double buttonPitch = 214;
constexpr Point flagAt{180, 200};
constexpr int flagZ = 100;

constexpr std::string_view buttonPicture = "newRes/nb/button_pblue_0.png";

struct Screen {
    NodeId scene;
    FormationSlots cardBox;
};

GameState<Screen> meskar_formation_object;

void _meskar_team_formation_exitScene() {
    meskar_formation_object.clear();
}

// Serves the card in a slot and the copy that is dragged, so both carry the same leader or helper
// flag.
NodeId createCard(NodeId parent, const SlotCard& card, const CardOptions& options) {
    const NodeId node = QZCharCardCreate(card.TMId, options);
    CQZAddSpriteToSprite(parent, node);
    if (card.role == SlotCard::Role::leader)
        _uiCreatePicture(node, "newRes/ui/formation_leader_flag.png", {.at = flagAt, .z = flagZ});
    else if (card.role == SlotCard::Role::helper)
        _uiCreatePicture(node, "newRes/ui/formation_helper_flag.png", {.at = flagAt, .z = flagZ});
    return node;
}

// Declared ahead because the two need each other: a drop redraws the cards, and each card drawn
// gets a drop handler.
void drawCards();

/// Every drop redraws the slots, which also brings back a card that was dropped nowhere.
void dropCard(int from, NodeId target) {
    if (const auto index = QZToolTableFind(meskar_formation_object->cardBox, target))
        logic::swapPositions(from, static_cast<int>(*index));
    drawCards();
}

// The handlers run long after the loop in drawCards has ended, so the position and the card are
// captured by value.
void drawDraggableCard(NodeId slot, int pos, const SlotCard& card) {
    const NodeId node = createCard(slot, card, {.at = centreOf(slot), .onTap = [] {}, .movable = true});
    CQZSetCellMovePickUPCall(node, [card](NodeId picked) {
        // Hidden, not faded: a rare card's twinkle sets its own opacity.
        CQZSpriteVisible(picked, false);
        // The copy has no slot as its parent, so it must be given the slot's scale itself to keep
        // its size.
        return createCard({}, card, {.scale = slotScale});
    });
    CQZSetCellMoveCall(node, [pos](NodeId, NodeId target) { dropCard(pos, target); });
    CQZSetCellMoveScene(node, meskar_formation_object->scene);
    // All slots become targets, the card's own included.
    for (const NodeId target : meskar_formation_object->cardBox)
        CQZSetCellTarget(node, target);
}

void drawCards() {
    // Positions count from 1 and the array from 0, so position 1 stands in cardBox[0]. Each slot
    // is emptied first; a position without a card therefore ends up blank instead of keeping its
    // old picture.
    for (int pos = 1; pos <= teamPositions; ++pos) {
        const NodeId slot = meskar_formation_object->cardBox[pos - 1];
        CQZRemoveAllChild(slot);
        if (const auto card = logic::select(pos))
            drawDraggableCard(slot, pos, *card);
    }
}

void switchPage(int order) {
    // drawCards takes no team number, so the choice must be stored before the redraw.
    meskar_formation_logic->order = order;
    drawCards();
}

void drawSkipButton(NodeId box, int kind, Point at) {
    const NodeId skip = _creatUi_Button(box, buttonPicture, "newRes/nb/word/tiaoguozhandou.png",
                                        [] { logic::sendSet(StartType::skip); }, {.at = at, .anchor = Anchor::bottom});
    // A set jumpBattleLimit means that skipping is open, and the button stays as drawn. Otherwise
    // it turns grey and gets a prompt with the conditions: level 20, this difficulty cleared and
    // VIP for the campaign, level 55 and VIP for the arena.
    if (meskar_formation_logic->jumpBattleLimit)
        return;
    CQZSetSpriteGray(skip, true);
    CQZButtonSetBYGPrompt(skip, NSLocalizedString(kind == FormationKind::campaign
                                                      ? "达到20级通关此难度\n且开通VIP\n即可跳过战斗"
                                                      : "达到55级\n且开通VIP\n即可跳过战斗"));
}

void drawButtons(NodeId box, int kind) {
    const bool hasSkip = kind == FormationKind::campaign || kind == FormationKind::arena;
    // A pair of buttons is centred as a whole: start stands 107 left of the middle and skip 214
    // further on, so 107 right of it. Without a skip button, start takes the middle.
    const Point startAt{centreOf(box).x - (hasSkip ? buttonPitch / 2 : 0), buttonsY};
    const NodeId start =
        _creatUi_Button(box, buttonPicture, "newRes/nb/word/kaishizhandou.png", [] { logic::sendSet(StartType::play); },
                        {.at = startAt, .anchor = Anchor::bottom});
    QZGuideRegTargetWithObjId(start, GuideTargetId::startBattle);
    if (hasSkip)
        drawSkipButton(box, kind, startAt + Point{buttonPitch, 0});
}

/// The way back leads to the friends on offer whenever the mode came with one's card, placed or not.
NodeId drawFrame(NodeId root, const FeatureArgs& args) {
    const int kind = args.SetType;
    // The back handler outlives `args`, which is only a reference, so it keeps its own copies of
    // the kind and the helper flag.
    FrameOptions options{.tabs = {"newRes/nb/label/quedingzhenxing.png"},
                         .onTab = [](int) { cardSlots->openHonour(); },
                         .onBack = [kind, hasHelper = hasHelperCard(args)] { returnToMode(kind, hasHelper); }};
    if (kind == FormationKind::campaign)
        options.tabs.emplace_back("newRes/nb/label/rongyu.png");
    return QZGuildPublicFunc::drawBox(root, options).box;
}

} // namespace

void meskar_formationFunc::enter(const FeatureArgs& args) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::setFormation);
    if (!root)
        return;
    // Runs only once the scene exists, so a refused scene leaves the logic untouched. It must come
    // before the drawing, which reads jumpBattleLimit and the cards from the logic.
    logic::init(args);
    CQZsetNodeDestructor(root, _meskar_team_formation_exitScene);

    // The campaign shows no tabs even when more teams are open. Elsewhere the number of the last
    // open team serves as the count of tabs.
    const bool hasTabs = args.SetType != FormationKind::campaign && QZGetFunctionOpenState(featureOfTeam(secondTeam));
    const NodeId box = drawFrame(root, args);
    *meskar_formation_object = {.scene = root,
                                .cardBox = createFormationSlots(box, hasTabs ? slotsBelowTabs : slotsAlone)};
    drawButtons(box, args.SetType);
    if (hasTabs)
        createTeamTabs(box, teamTabsAt, QZGetFunctionOpenState(featureOfTeam(lastTeam)) ? lastTeam : secondTeam,
                       switchPage);
    drawCards();
    QZSceneCreateMoveAnimation(root);
}
