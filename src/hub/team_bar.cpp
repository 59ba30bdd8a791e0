/*
 * Draws the first team on a bar: the leader, four member slots behind their unlock gates, the
 * helper button and two figures. createTeamBar builds it and keeps the node ids in the shared
 * `teamBar`, where the refresh, the tutorial binding and the unlock handler find them later. The
 * heads show the roster as it stood at building; only the two figures have a refresh of their own.
 * The mark for newly opened presets is not reset by building a bar, but by a tap on the helper
 * button.
 */
#include "hub/team_bar.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "base/game_state.h"
#include "core/features.h"
#include "core/player.h"
#include "core/unlock_gate.h"
#include "host/bridge/actions.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "hub/menu_buttons.h"
#include "hub/top_bar.h"
#include "model/cards/card_store.h"
#include "model/cards/team_roster.h"
#include "model/cards/team_rules.h"
#include "model/tutorial/guide_targets.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/movie.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/shared_widgets.h"

namespace {

using namespace QZgameFunctionType;

constexpr Point leaderAt{66, 66};
constexpr Point firstMemberAt{176, 66};
constexpr double memberPitch = 103;
constexpr Point helperAt{582, 66};
constexpr int overHeadZ = 6;
constexpr int otherTeamMovie = 20421;

/// The feature that unlocks each member slot; the first two are open from the start.
constexpr std::array<int, 4> slotGates{openTeam, openTeam, openFourthMember, openFifthMember};
// Counts from 0, so this is the first slot whose gate is not openTeam.
constexpr size_t tutorialSlot = 2;

struct TeamBar {
    NodeId leadership;
    NodeId power;
    NodeId helperButton;
    std::array<NodeId, slotGates.size()> teamButton;
    /// The presets have just opened, and the player has not looked at them yet.
    bool otherTeamIsNew = false;
};

GameState<TeamBar> teamBar;

NodeId drawHead(NodeId bar, const RoleCard* card, bool isLeader, Point at, NodeHandler onTap) {
    // Without a card the head is drawn empty and gets no level, but it can still be tapped.
    if (!card)
        return QZDrawCardHead(bar, std::nullopt, isLeader, {.at = at, .onTap = std::move(onTap)});
    return QZDrawCardHead(bar, card->id, isLeader, {.at = at, .level = card->level, .onTap = std::move(onTap)});
}

void drawMemberSlot(NodeId bar, size_t slot, const RoleCard* card) {
    const int gate = slotGates[slot];
    // Slots 0 to 3 stand at x 176, 279, 382 and 485, which leaves 582 to the helper button.
    const Point at = firstMemberAt + Point{memberPitch * static_cast<double>(slot), 0};
    // The handler asks the gate at the tap and not at drawing, so it follows the state of that
    // moment.
    const NodeId head = drawHead(bar, card, false, at, [gate] {
        if (QZGetFunctionOpenState(gate))
            QZgameOpenOneFunction(openTeam, {.order = firstTeam});
    });
    teamBar->teamButton[slot] = head;
    // A locked slot shows the lock even if it holds a card. The effect is left to slots that are
    // both open and empty.
    if (!QZGetFunctionOpenState(gate)) {
        gateButton(head, gate);
        _uiCreatePicture(head, "newRes/ui/menu/slot_lock.png", {.at = centreOf(head), .z = overHeadZ});
    } else if (!card) {
        QZTeamButtonEffect(head, overHeadZ);
    }
}

void drawHeads(NodeId bar) {
    const std::optional<int> leader = QZGetTeamCardHeaderDynamicId(firstTeam);
    drawHead(bar, leader ? findRoleCard(*leader) : nullptr, true, leaderAt,
             [] { QZgameOpenOneFunction(openLeader, {.order = firstTeam}); });

    std::vector<ProtTeamMember> members = QZGetTeamCardData(firstTeam);
    // The leader has a head of its own, so its entry is taken out and the members after it move up
    // one slot. An empty `leader` equals no id, and then nothing is erased.
    if (const auto found = std::ranges::find(members, leader, &ProtTeamMember::cardDynamicId); found != members.end())
        members.erase(found);
    // Slots past the end of the list get a null card; members beyond the last slot are not drawn.
    for (size_t slot = 0; slot < slotGates.size(); ++slot)
        drawMemberSlot(bar, slot, slot < members.size() ? findRoleCard(members[slot].cardDynamicId) : nullptr);
}

// Serves both as an animation callback, bound by name in initTeamBar, and as a direct call from
// drawHelperButton.
void LQZOtherTeamOpenShow(NodeId overlay) {
    CQZSpriteStopAction(overlay);
    _uiPlayMovie(overlay, otherTeamMovie, {.once = true});
    QZSpriteAnimation(overlay, "menu_button_effectHide");
}

void menuTouchTeamBarHelper() {
    teamBar->otherTeamIsNew = false;
    QZgameOpenOneFunction(openHelper);
}

void drawHelperButton(NodeId bar) {
    const NodeId button = _creatUi_Button(bar, "newRes/ui/menu/helper.png", menuTouchTeamBarHelper, {.at = helperAt});
    teamBar->helperButton = button;
    if (teamBar->otherTeamIsNew)
        LQZOtherTeamOpenShow(_uiCreateNode(button, {.at = centreOf(button)}));
    gateButton(button, openHelper);
}

void QZOtherTeamOpen(int) {
    // The flag makes the next bar play the effect; a bar that is already shown only has its
    // button's gray taken off.
    teamBar->otherTeamIsNew = true;
    CQZSetSpriteGray(teamBar->helperButton, false);
}

} // namespace

void initTeamBar() {
    bindAnimationCallback("LQZOtherTeamOpenShow", LQZOtherTeamOpenShow);
    QZRegHandlerOpenFunction(openHelper, QZOtherTeamOpen);
}

NodeId createTeamBar(NodeId parent, Point at, int z) {
    const NodeId bar =
        _uiCreatePicture(parent, "newRes/ui/menu/team_bar.png", {.at = at, .anchor = Anchor::top, .z = z});
    teamBar->leadership = menuElementLabel(bar, MenuLabel::leadership, "");
    teamBar->power = menuElementLabel(bar, MenuLabel::power, "");
    // The refresh gives up without a leadership label, so it can run only after both labels are
    // made.
    refreshTeamBarFigures();
    drawHelperButton(bar);
    drawHeads(bar);
    return bar;
}

void refreshTeamBarFigures() {
    // One test serves both labels, since createTeamBar makes them together. The top bar calls this
    // on every redraw, whether a team bar is shown or not.
    if (!CQZSpriteExists(teamBar->leadership))
        return;
    _uiSetQZLabelTTFString(teamBar->leadership,
                           formatText("%d/%d", QZGetTeamNowControl(firstTeam), QZGetGlobalCharControl()));
    _uiSetQZLabelTTFString(teamBar->power, std::to_string(QZGetGlobalCharPower()));
}

void bindTeamBarTarget() {
    if (const NodeId head = teamBar->teamButton[tutorialSlot]; CQZSpriteExists(head))
        QZGuideRegTargetWithObjId(head, GuideTargetId::thirdTeamButton);
}

void unbindTeamBarTargets() {
    for (const NodeId head : teamBar->teamButton)
        QZGuideDeleteTargetWithObjId(head);
}
