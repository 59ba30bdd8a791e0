/*
 * Lets the player choose one card and ask for its rebirth, on two screens that open each other.
 * The choice lies in the shared furnace state: the slot opens the list with the chosen card's
 * dynamic id, and the list returns with the tapped card, or with the stored choice on Back. A
 * confirmed rebirth goes out as a request, and the reborn signal then redraws what depends on the
 * choice.
 */
#include "equipment/furnace/rebirth_screens.h"

#include <algorithm>

#include "base/format.h"
#include "core/localisation.h"
#include "core/scenes.h"
#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "data/goods.h"
#include "equipment/furnace/furnace_messages.h"
#include "equipment/furnace/furnace_texts.h"
#include "equipment/furnace/furnace_widgets.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/card_figures.h"
#include "ui/card_pictures.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"
#include "ui/shared_pictures.h"
#include "ui/slots.h"

namespace {

constexpr Point cardAt{170, 470};
constexpr Point nameAt{170, 325};
constexpr int nameStyle = 2;
constexpr Point infoBoxAt{440, 470};
constexpr Size infoBoxSize{250, 238};
constexpr Point firstIconAt{62, 187};
// Each step goes down by 68, so the three icons stand at y 187, 119 and 51, and their figures at
// the same heights.
constexpr Point infoPitch{0, -68};
constexpr Point figureOffset{50, 0};
constexpr Point rulesAt{312, 256};
constexpr Point costBoxAt{312, 176};
constexpr Size costBoxSize{560, 60};
constexpr Point rebirthAt{312, 76};
constexpr int textStyle = 3;
constexpr int rulesStyle = 7;

constexpr double headerHeight = 64;
// The height gives up the header's 64 and 14 more.
constexpr Size listSize{c_ScorllW, c_ScorllH - headerHeight - 14};

// In the order in which drawSelectData() lists its figures: level, life, attack. Only the
// positions tie the two together, so a change of order here needs the same change there.
constexpr const char* infoIcons[] = {figure_pic::level, figure_pic::life, figure_pic::attack};

struct Screen {
    NodeId scene;
    NodeId box;
    NodeId selectInfoBox;
    NodeId costBox;
    /// All that shows the chosen card.
    std::vector<NodeId> shown;
};

GameState<Screen> FurnaceRebirthOBJ;
// Outlives the call that fills it, because the picker's callbacks index into it while the list is
// open.
GameState<std::vector<RoleCard>> candidates;

void chooseCard() {
    const std::optional<RoleCard>& chosen = FurnacePublicNO->RebirthSelect;
    // Passes just the dynamic id. The list looks the card up again among its candidates, so a card
    // that is no longer one of them drops out of the choice.
    FurnaceRebirthListFunc::enter(chosen ? std::optional(chosen->dynamicId) : std::nullopt);
}

void askForRebirth() {
    using namespace RefiningFurnaceStr;
    // With an empty slot the button does nothing. Price and name go by the card's id, but the
    // request goes by its dynamic id, which is copied because the choice may have changed by the
    // time the player confirms.
    if (const std::optional<RoleCard>& card = FurnacePublicNO->RebirthSelect)
        _uiConfirm(formatText(confirmRebirth.localised(), QZGetCardDataRebornCost(card->id),
                              QZGetResConfArticleName(card->id)),
                   [id = card->dynamicId] { FurnaceNetFunc::sRebirth(id); });
}

NodeId drawCard(NodeId box, const RoleCard& card) {
    // One holder for figure and name, so that drawSelect() can delete both as a single node.
    const NodeId holder = _uiCreateNode(box);
    CQZAddSpriteToSprite(holder, QZCharCardCreate(card.id, {.at = cardAt}));
    _uiCreateQZLabelTTF(holder, QZGetResConfArticleName(card.id),
                        LabelStyle(nameStyle).inColour(QZGetNameColorOnQuality(card.id)), {.at = nameAt});
    return holder;
}

NodeId drawSelectData(NodeId infoBox, const RoleCard& card) {
    const NodeId holder = _uiCreateNode(infoBox);
    // The figures start 50 to the right of the icons, at x 62 + 50 = 112.
    Point at = firstIconAt + figureOffset;
    for (const int figure : {card.level, QZGetCardDataTotalHp(card.dynamicId), QZGetCardDataTotalAt(card.dynamicId)}) {
        _uiCreateQZLabelTTF(holder, std::to_string(figure), textStyle, {.at = at, .anchor = Anchor::left});
        at = at + infoPitch;
    }
    return holder;
}

NodeId drawCost(NodeId costBox, const std::optional<RoleCard>& card) {
    // Without a card both amounts are 0 and the line still shows, as it does before a choice and
    // after the choice has been emptied.
    const int diamonds = card ? QZGetCardDataRebornCost(card->id) : 0;
    const int silver = card ? QZGetDataFurnaceRebirthBackGold(card->dynamicId) : 0;
    return _uiCreateSummaryLine(costBox,
                                {{RefiningFurnaceStr::cost.localised()},
                                 {std::to_string(diamonds), QZGetDropGoodsImage(rewardsType::diamond)},
                                 {RefiningFurnaceStr::refund.localised()},
                                 {std::to_string(silver), QZGetDropGoodsImage(rewardsType::money)}},
                                {.at = centreOf(costBox)});
}

/// Shows the chosen card, its figures and the cost.
void drawSelect() {
    Screen& screen = *FurnaceRebirthOBJ;
    // Must come before the list is overwritten, or the old nodes would stay on the screen with
    // nothing left to delete them by. On the first draw the list is empty.
    for (const NodeId node : screen.shown)
        QZRenderDeleteSpriteOnId(node);
    const std::optional<RoleCard>& card = FurnacePublicNO->RebirthSelect;
    // Replaces the old ids as a whole. Without a card the list holds the cost line alone, with one
    // it holds three nodes.
    screen.shown = {drawCost(screen.costBox, card)};
    if (card) {
        screen.shown.push_back(drawCard(screen.box, *card));
        screen.shown.push_back(drawSelectData(screen.selectInfoBox, *card));
    }
}

void drawEle(Screen& screen) {
    // The slot is not among the shown nodes, so it stays and can still be tapped when the choice
    // is emptied.
    _uiCreateCardSlot(screen.box, cardAt, chooseCard);
    screen.selectInfoBox = _uiCreateScale9SpriteP(screen.box, public_pic::trans_black2, infoBoxSize, {.at = infoBoxAt});
    Point at = firstIconAt;
    for (const char* icon : infoIcons) {
        _uiCreatePicture(screen.selectInfoBox, icon, {.at = at});
        at = at + infoPitch;
    }
    _uiCreateQZLabelTTF(screen.box, RefiningFurnaceStr::rebirthRules.localised(), rulesStyle, {.at = rulesAt});
    screen.costBox = _uiCreateArea(screen.box, costBoxSize, {.at = costBoxAt});
    // Comes after selectInfoBox and costBox are made, since it hangs its nodes from them.
    drawSelect();
    _creatUi_Button(screen.box, "newRes/nb/button_pred_2.png", "newRes/nb/word/furnace_rebirth.png", askForRebirth,
                    {.at = rebirthAt});
}

} // namespace

void FurnaceRebirthFunc::enter(std::optional<RoleCard> card) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::FurnaceRebirth);
    // Leaves before the state is written, so an open rebirth screen keeps the choice that it
    // shows.
    if (!root)
        return;
    FurnacePublicNO->RebirthSelect = std::move(card);
    // Rebirth stands under the shop's tab, both here and in the frame below.
    FurnacePublicNO->nowType = static_cast<int>(FurnaceTab::shop);
    CQZsetNodeDestructor(root, [root] {
        // The record is cleared only while it still belongs to this root, as a newer scene may
        // have filled it.
        if (FurnaceRebirthOBJ->scene == root)
            FurnaceRebirthOBJ.clear();
    });
    *FurnaceRebirthOBJ = {.scene = root, .box = drawFurnaceFrame(root, FurnaceTab::shop)};
    drawEle(*FurnaceRebirthOBJ);
    // The handler takes no card: it reads the choice from the furnace state, so a change of the
    // choice has to be stored there before the signal is sent.
    furnaceSignals->reborn.subscribe(FurnaceRebirthOBJ->box, drawSelect);
}

void FurnaceRebirthListFunc::enter(std::optional<int> dynamicId) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::FurnaceRebirthList);
    if (!root)
        return;
    FurnacePublicNO->nowType = static_cast<int>(FurnaceKind::cards);
    CQZsetNodeDestructor(root, [] { candidates.clear(); });
    *candidates = QZPublicGetFurnaceRebirthList();
    // An empty id equals no card's id, so a list opened without a choice finds nothing.
    const auto chosen =
        std::ranges::find_if(*candidates, [&](const RoleCard& card) { return card.dynamicId == dynamicId; });
    // Stores a fresh copy from the candidates, which is what Back hands over.
    FurnacePublicNO->RebirthSelect = chosen == candidates->end() ? std::nullopt : std::optional(*chosen);

    const Frame frame = QZGuildPublicFunc::drawBox(root, {.tabs = {furnace_pic::chooseCard}, .onBack = [] {
                                                              // The argument is passed by value, so enter() works
                                                              // on a copy and can assign it to the same field.
                                                              FurnaceRebirthFunc::enter(FurnacePublicNO->RebirthSelect);
                                                          }});
    _uiCreateCentredLabel(QZCreateHeaderBox(frame.box, headerHeight), RefiningFurnaceStr::rebirthCandidates.localised(),
                          textStyle);
    // A tap goes straight to the rebirth screen with that card, so this picker has no marks and no
    // confirm bar.
    _uiCreatePicker(
        frame.box,
        {.rowCount = candidates->size(),
         .drawRow = [](NodeId row, size_t index) { drawFurnaceCardRow(row, (*candidates)[index].dynamicId); },
         .onTap = [](size_t index) { FurnaceRebirthFunc::enter((*candidates)[index]); },
         .rowPicture = furnace_pic::pickCell,
         .list = {.size = listSize}});
}
