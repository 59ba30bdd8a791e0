#include "cards/team_screens.h"

#include "cards/team_messages.h"
#include "cards/team_selection.h"
#include "core/features.h"
#include "core/scenes.h"
#include "core/unlock_gate.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/card_store.h"
#include "model/cards/team_roster.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/scroll_views.h"
#include "ui/shared_widgets.h"

using namespace QZgameFunctionType;

namespace {

// The view, from its top down
constexpr double firstTitleTop = 616;
constexpr double titleX = 44;
constexpr double titleHeight = 38;
constexpr double panelGap = 12;
constexpr double bottomMargin = 20;

// A panel
constexpr Size lowPanel{520, 120};
constexpr Size highPanel{520, 188};
constexpr double firstHeadX = 60;
constexpr double headPitch = 100;
constexpr double headsBelowTop = lowPanel.height / 2;
constexpr Point useButtonAt{260, 10};
constexpr double backdropY = 5;

struct Screen {
    NodeId box;
    NodeId scorll;
    /// Where the presets were opened from, the selection lists aside.
    QZSceneType PreScene = QZSceneType::none;
};

GameState<Screen> screen;

Point headPlace(NodeId panel, int index) {
    return {firstHeadX + headPitch * index, CQZSpriteHeight(panel) - headsBelowTop};
}

void openSelection(int order, bool isLeader) {
    if (isLeader || QZGetTeamCardHeaderDynamicId(order))
        QZgameOpenOneFunction(isLeader ? openLeader : openTeam, {.order = order});
    else
        QZMsgBoxCreateWithStringExtra(meskar_team_string::needLeader);
}

/// The leader, then the other members; null for an empty place.
std::vector<const RoleCard*> headsOf(int order) {
    const int leaderId = QZGetTeamCardHeaderDynamicId(order).value_or(0);
    std::vector<const RoleCard*> cards{findRoleCard(leaderId)};
    for (const ProtTeamMember& member : QZGetTeamCardData(order)) {
        if (member.cardDynamicId != leaderId)
            cards.push_back(findRoleCard(member.cardDynamicId));
    }
    cards.resize(maxTeamSize);
    return cards;
}

void drawHeads(NodeId panel, int order) {
    int index = 0;
    for (const RoleCard* card : headsOf(order)) {
        const bool isLeader = index == 0;
        QZDrawCardHead(panel, card ? std::optional(card->id) : std::nullopt, isLeader,
                       {.at = headPlace(panel, index++),
                        .level = card ? std::optional(card->level) : std::nullopt,
                        .onTap = [order, isLeader] { openSelection(order, isLeader); }});
    }
}

NodeId drawTeam(int order) {
    const NodeId panel =
        _uiCreateScale9SpriteP({}, "newRes/np/trans_16.png", order == firstTeam ? lowPanel : highPanel);
    _uiCreatePicture(panel, "newRes/np/trans_bg.png", {.at = {centreOf(panel).x, backdropY}, .anchor = Anchor::bottom});
    drawHeads(panel, order);
    if (order != firstTeam) {
        _creatUi_Button(
            panel, "newRes/nb/button_pblue_0.png", "newRes/nb/word/shiyong.png",
            [order] { card_team_dataFunc::sendSetTeamOrder(order); },
            {.at = useButtonAt, .anchor = Anchor::bottom, .enabled = QZGetTeamCardHeaderDynamicId(order).has_value()});
    }
    return panel;
}

NodeId drawLock(int order) {
    const NodeId panel = _uiCreateScale9SpriteP({}, "newRes/np/trans_8.png", lowPanel);
    for (int index = 0; index < maxTeamSize; ++index) {
        // Only a button with a handler takes the tap that shows its tip.
        const NodeId frame = _creatUi_Button(panel, "newRes/np/boxBg_existEle.png", "newRes/np/team_help_lock.png",
                                             [] {}, {.at = headPlace(panel, index)});
        _uiCreatePicture(frame, "newRes/np/boxWood.png", {.at = centreOf(frame)});
        CQZSetSpriteGray(frame, true);
        CQZButtonSetBYGPrompt(frame, QZGetFunctionOpenTips(featureOfTeam(order)));
    }
    return panel;
}

/// Each adds to the view at the height `top`, and gives the height at which the next thing begins.
double addTitle(std::string_view word, double top) {
    _uiSlideAddChild(screen->scorll, _uiCreatePicture({}, word, {.at = {titleX, top}, .anchor = Anchor::topLeft}));
    return top - titleHeight;
}

double addPanel(int order, double top) {
    const bool isOpen = order == firstTeam || QZGetFunctionOpenState(featureOfTeam(order));
    const NodeId panel = isOpen ? drawTeam(order) : drawLock(order);
    _uiSlideAddChild(screen->scorll, _uiPlace({}, panel, {.at = {c_ScorllW / 2, top}, .anchor = Anchor::top}));
    return top - CQZSpriteHeight(panel) - panelGap;
}

void goBack() {
    QZgameOpenOneFunction(screen->PreScene == QZSceneType::bossMain ? openBoss : openMenu);
}

/// Draws the three teams anew, if the presets are open.
void drawScorll() {
    if (!CQZSpriteExists(screen->box))
        return;
    QZRenderDeleteSpriteOnId(screen->scorll);
    screen->scorll = _uiCreateUiSlide(screen->box, {c_ScorllW, c_ScorllH},
                                      {.at = {centreOf(screen->box).x, c_ScorllPointY}, .anchor = Anchor::bottom});
    double top = addTitle("newRes/uiWord/dangqiankapai.png", firstTitleTop);
    top = addPanel(firstTeam, top);
    top = addTitle("newRes/uiWord/kexuankapai.png", top);
    for (int order = secondTeam; order <= lastTeam; ++order)
        top = addPanel(order, top);
    _uiSlideSetRect(screen->scorll, {.bottom = bottomMargin - panelGap - top});
    QZSetUiSliderBlock(screen->scorll);
}

} // namespace

void team_helper_func::enter() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::teamHelper);
    if (const QZSceneType from = QZGameGetPreSceneType();
        from != QZSceneType::setTeam && from != QZSceneType::setTeamLeader)
        screen->PreScene = from;
    screen->box =
        QZGuildPublicFunc::drawBox(
            root, {.tabs = {"newRes/nb/label/yuanjunshezhi.png"}, .onBack = goBack, .picture = "newRes/np/bg_2.png"})
            .box;
    drawScorll();
    firstTeamExchanged->subscribe(screen->box, drawScorll);
    QZSceneCreateMoveAnimation(root);
}
