/*
 * Shows the first team and both reinforcement groups in one scrolling view, from which the player
 * opens the selection lists or puts a group to use. enter builds the frame, notes where the player
 * came from and ties drawScorll to firstTeamExchanged. drawScorll builds the whole view anew from
 * the top down, each part handing the height of its bottom edge to the next. The ids of the box
 * and the view are shared and emptied when the scene goes, while PreScene outlasts it.
 */
#include "cards/team_screens.h"

#include <algorithm>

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

// The view, from its bottom up: the words by their top left corners, the panels by their top centres.
constexpr Point firstWordAt{50, 608};
constexpr Point firstPanelAt{300, 578};
constexpr double wordBelowPanel = 25;
constexpr double panelBelowWord = 30;
constexpr double panelGap = 15;
constexpr double bottomMargin = 20;

// A panel; heads stand by their bottom left corners, the locked frames by their left middles.
constexpr Size lowPanel{520, 135};
// It is 80 higher than the low panel because a group's heads stand 75 higher, which leaves room
// for the use button below them.
constexpr Size highPanel{520, 215};
constexpr double firstHeadX = 10;
constexpr double headPitch = 100;
constexpr double firstTeamHeadsY = 20;
constexpr double groupHeadsY = 95;
constexpr Point useButtonAt{287, 20};
constexpr double backdropY = 5;
constexpr double backdropInset = 8;

struct Screen {
    NodeId box;
    NodeId scorll;
    /// Where the presets were opened from, the selection lists aside.
    QZSceneType PreScene = QZSceneType::none;
};

GameState<Screen> screen;

// Places count from 0: the first three heads start at x 10, 110 and 210.
Point headPlace(int index, double y) {
    return {firstHeadX + headPitch * index, y};
}

// The leader's place can be opened at any time, since it is the way to give a team its missing
// leader. The other places open the member list only once there is a leader, and show a message
// until then.
void openSelection(int order, bool isLeader) {
    if (isLeader || QZGetTeamCardHeaderDynamicId(order))
        QZgameOpenOneFunction(isLeader ? openLeader : openTeam, {.order = order});
    else
        QZMsgBoxCreateWithStringExtra(meskar_team_string::needLeader);
}

/// The leader, then the other members; null for an empty place.
std::vector<const RoleCard*> headsOf(int order) {
    // With no leader the id is 0, but an entry is still added, so index 0 stays the leader's
    // place, as drawHeads expects.
    const int leaderId = QZGetTeamCardHeaderDynamicId(order).value_or(0);
    std::vector<const RoleCard*> cards{findRoleCard(leaderId)};
    for (const ProtTeamMember& member : QZGetTeamCardData(order)) {
        // The team's data lists the leader among the members; without this test the card would
        // appear twice.
        if (member.cardDynamicId != leaderId)
            cards.push_back(findRoleCard(member.cardDynamicId));
    }
    // Fills the row with null up to maxTeamSize, so empty places are drawn and can be tapped. A
    // leader and two others leave maxTeamSize - 3 such places.
    cards.resize(maxTeamSize);
    return cards;
}

void drawHeads(NodeId panel, int order) {
    const double y = order == firstTeam ? firstTeamHeadsY : groupHeadsY;
    int index = 0;
    for (const RoleCard* card : headsOf(order)) {
        // Taken before index++ below moves on, and copied into the tap handler, which runs long
        // after the loop.
        const bool isLeader = index == 0;
        QZDrawCardHead(panel, card ? std::optional(card->id) : std::nullopt, isLeader,
                       {.at = headPlace(index++, y),
                        .anchor = Anchor::bottomLeft,
                        .level = card ? std::optional(card->level) : std::nullopt,
                        .onTap = [order, isLeader] { openSelection(order, isLeader); }});
    }
}

/// The backdrop of an open team's panel.
void drawTeamBg(NodeId panel) {
    const NodeId backdrop = _uiCreatePicture(panel, "newRes/np/trans_bg.png",
                                             {.at = {centreOf(panel).x, backdropY}, .anchor = Anchor::bottom});
    // Only the width is stretched. The panel's 520 less 8 gives 512, so a picture 256 wide would
    // be scaled by 2, with 4 left free on either side.
    CQZSpriteSetScale(backdrop, (CQZSpriteWidth(panel) - backdropInset) / CQZSpriteWidth(backdrop), 1);
}

NodeId openPanel(Size size) {
    const NodeId panel = _uiCreateScale9SpriteP({}, "newRes/np/trans_16.png", size);
    drawTeamBg(panel);
    return panel;
}

/// The first team has no button to use it: it is in use.
NodeId drawFirstTeam() {
    const NodeId panel = openPanel(lowPanel);
    drawHeads(panel, firstTeam);
    return panel;
}

/// A reinforcement group, which can be used once it has a leader.
NodeId drawTeam(int order) {
    const NodeId panel = openPanel(highPanel);
    drawHeads(panel, order);
    // A tap only sends the request. The panels change when the accepted reply has exchanged the
    // teams and firstTeamExchanged runs drawScorll.
    _creatUi_Button(
        panel, "newRes/nb/button_pblue_0.png", "newRes/nb/word/shiyong.png",
        [order] { card_team_dataFunc::sendSetTeamOrder(order); },
        {.at = useButtonAt, .anchor = Anchor::bottom, .enabled = QZGetTeamCardHeaderDynamicId(order).has_value()});
    return panel;
}

// Takes the place of a group that is not open yet: grey frames that tell how to unlock it, without
// cards. There is no use button, so the low panel is enough.
NodeId drawLock(int order) {
    const NodeId panel = _uiCreateScale9SpriteP({}, "newRes/np/trans_8.png", lowPanel);
    for (int index = 0; index < maxTeamSize; ++index) {
        // Only a button with a handler takes the tap that shows its tip.
        const NodeId frame =
            _creatUi_Button(panel, "newRes/np/boxBg_existEle.png", "newRes/np/team_help_lock.png", [] {},
                            {.at = headPlace(index, centreOf(panel).y), .anchor = Anchor::left});
        _uiCreatePicture(frame, "newRes/np/boxWood.png", {.at = centreOf(frame)});
        CQZSetSpriteGray(frame, true);
        CQZButtonSetBYGPrompt(frame, QZGetFunctionOpenTips(featureOfTeam(order)));
    }
    return panel;
}

/// Each adds to the view at the height `top`, and gives the height of its bottom edge.
double addWord(std::string_view word, double top) {
    const NodeId picture = _uiCreatePicture({}, word, {.at = {firstWordAt.x, top}, .anchor = Anchor::topLeft});
    _uiSlideAddChild(screen->scorll, picture);
    return top - CQZSpriteHeight(picture);
}

double addPanel(int order, double top) {
    // The first team is tested before the gate, so it is never drawn locked. The panels differ in
    // height, so the bottom edge is measured on the one drawn: from 578, a low panel ends at 443.
    const NodeId panel = order == firstTeam                             ? drawFirstTeam()
                         : QZGetFunctionOpenState(featureOfTeam(order)) ? drawTeam(order)
                                                                        : drawLock(order);
    _uiSlideAddChild(screen->scorll, _uiPlace({}, panel, {.at = {firstPanelAt.x, top}, .anchor = Anchor::top}));
    return top - CQZSpriteHeight(panel);
}

void goBack() {
    // Only the boss screen is returned to; any other origin, or none, leads to the menu.
    QZgameOpenOneFunction(screen->PreScene == QZSceneType::bossMain ? openBoss : openMenu);
}

/// Draws the three teams anew, if the presets are open.
void drawScorll() {
    if (!CQZSpriteExists(screen->box))
        return;
    QZRenderDeleteSpriteOnId(screen->scorll);
    screen->scorll = _uiCreateUiSlide(screen->box, {c_ScorllW, c_ScorllH},
                                      {.at = {centreOf(screen->box).x, c_ScorllPointY}, .anchor = Anchor::bottom});
    addWord("newRes/uiWord/dangqiankapai.png", firstWordAt.y);
    const double firstBottom = addPanel(firstTeam, firstPanelAt.y);
    const double wordBottom = addWord("newRes/uiWord/kexuankapai.png", firstBottom - wordBelowPanel);
    const double secondBottom = addPanel(secondTeam, wordBottom - panelBelowWord);
    const double lastBottom = addPanel(lastTeam, secondBottom - panelGap);
    // Extends the view downwards when the panels pass its lower edge. With a word 28 high, two
    // open groups end at 145 and -85, so the bottom is set to 20 + 85 = 105. Two locked ones end
    // at 225 and 75, which would give -55, and max keeps it at 0.
    _uiSlideSetRect(screen->scorll, {.bottom = std::max(0.0, bottomMargin - lastBottom)});
}

} // namespace

void team_helper_func::enter() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::teamHelper);
    if (!root)
        return;
    // With the box emptied, a later drawScorll stops at its first test. PreScene is left alone,
    // because a return from a selection list still needs it.
    CQZsetNodeDestructor(root, [] {
        screen->box = {};
        screen->scorll = {};
    });
    // A selection list does not count as an origin. From the boss screen to the presets, on to the
    // leader list and back, PreScene still names the boss screen, so goBack leads there.
    if (const QZSceneType from = QZGameGetPreSceneType();
        from != QZSceneType::setTeam && from != QZSceneType::setTeamLeader)
        screen->PreScene = from;
    screen->box =
        QZGuildPublicFunc::drawBox(
            root, {.tabs = {"newRes/nb/label/yuanjunshezhi.png"}, .onBack = goBack, .picture = "newRes/np/bg_2.png"})
            .box;
    // The box must be stored before this call, which draws nothing without it.
    drawScorll();
    firstTeamExchanged->subscribe(screen->box, drawScorll);
    QZSceneCreateMoveAnimation(root);
}
