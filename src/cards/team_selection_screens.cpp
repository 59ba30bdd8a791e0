/*
 * Draws the two full-screen lists that edit a team, one for its members and one for its leader.
 * Each fills the shared rolebag with candidates and hands the picker callbacks that find their
 * card by row index. Ticks on the member list change only meskar_team_logic, until the confirm
 * button sends the whole selection to the server. A tap on the leader list sends its request at
 * once, unless the team has a namesake of the card. Both lists leave by the same way back.
 */
#include "cards/team_screens.h"

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "cards/goods_detail.h"
#include "cards/team_messages.h"
#include "cards/team_selection.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/player.h"
#include "core/scenes.h"
#include "core/unlock_gate.h"
#include "data/card_formulas.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/card_lookups.h"
#include "model/cards/card_rows.h"
#include "model/cards/card_store.h"
#include "model/cards/team_layout.h"
#include "model/tutorial/guide_targets.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/message_boxes.h"
#include "ui/picker.h"
#include "ui/pictures.h"
#include "ui/placement.h"

namespace {

// The cells and the confirm bar are drawn from the rows of the team layout tables.
constexpr double headLeft = 2;
constexpr int nameStyle = 3;
constexpr Point nameAt{120, 80};
constexpr Point confirmAt{480, 35};
// The leader list is shorter, to leave height for the bar that enterScene draws above it.
constexpr Size leaderListSize{c_ScorllW, c_ScorllH - c_ScorllTopH_1};

namespace sprite {
constexpr int checkBox = 3, tick = 4, lock = 5, life = 6, power = 7, costWord = 9, camp = 10, inTeam = 16;
}
namespace text {
constexpr int life = 2, power = 3, cost = 4, chosenCount = 5, chosenControl = 6;
}

/// The rows of whichever list is open.
GameState<std::vector<TeamCandidate>> rolebag;

/// The team asked for; the first when none is.
int teamNumber(int order) {
    return order == 0 ? firstTeam : order;
}

NodeId drawFrame(NodeId root, const std::string& tab) {
    return QZGuildPublicFunc::drawBox(root, {.tabs = {tab}, .onBack = leaveTeamSelection}).box;
}

/// A leader's life and attack show its bonus, on the leader list in the second colour.
void drawCandidate(NodeId row, const TeamCandidate& card, int leaderColour) {
    using namespace meskar_team_public;
    // The ids are copied into the callback, because a later tap must not depend on a row of
    // rolebag, which is replaced when a list opens.
    const auto showDetail = [id = card.id, dID = card.dID] { QZCreateAttrUI(id, dID); };
    drawRowHeading(row, card.id, showDetail,
                   {.level = card.level,
                    .headAt = Point{headLeft, CQZSpriteHeight(row) / 2},
                    .nameAt = nameAt,
                    .style = nameStyle});
    // The bonus is applied before rounding down: at a bonus of 1.2, a life of 333 gives 399.6 and
    // shows as 399. Other cards are multiplied by 1 and so show their plain totals.
    const double bonus = card.isLeader ? leaderBonus : 1;
    const int colour = card.isLeader ? leaderColour : 1;
    createSprite(sprite::life, row);
    createSpriteTTF(text::life, std::to_string(floorToInt(bonus * QZGetCardDataTotalHp(card.dID))), row, {}, colour);
    createSprite(sprite::power, row);
    createSpriteTTF(text::power, std::to_string(floorToInt(bonus * QZGetCardDataTotalAt(card.dID))), row, {}, colour);
    createSprite(sprite::costWord, row);
    createSpriteTTF(text::cost, std::to_string(QZGetCardDataTotalCapacity(card.dynamicId)), row);
    // teamCandidates has dropped the cards of other teams, so this mark stands for the team being
    // edited.
    if (card.isTeam)
        createSprite(sprite::inTeam, row);
    createSprite(sprite::camp, row, 0, QZGetCardDataCampPicPath(card.id));
}

/// The check box of the cells, with its tick and lock, where the layout table puts them.
PickerOptions withCheckBox(PickerOptions options) {
    options.checkBoxAt = teamSpriteConf(sprite::checkBox)->at;
    options.tickAt = teamSpriteConf(sprite::tick)->at;
    options.lockAt = teamSpriteConf(sprite::lock)->at;
    return options;
}

PickerBarLayout confirmBarLayout() {
    // The places stand in the order in which memberSummary gives its pieces, the count first and
    // the leadership second; change both together. The style of the count's row serves for both.
    return {.pieces = {{.text = teamTextConf(text::chosenCount)->at}, {.text = teamTextConf(text::chosenControl)->at}},
            .style = teamTextConf(text::chosenCount)->styles.front(),
            .textAnchor = Anchor::left,
            .confirmAt = confirmAt,
            .confirmAnchor = Anchor::left};
}

// Members

void drawMember(NodeId row, size_t index) {
    drawCandidate(row, (*rolebag)[index], 1);
    QZGuideRegTargetWithObjId(row, {GuidePrefix::member, (*rolebag)[index].id});
}

// The order of the tests matters. The leader is fixed whether or not it is among the chosen, and a
// chosen card must be caught before hasRoomFor, which would count its cost a second time. With 45
// used of 50, an unchosen card of cost 5 is Unticked and one of cost 6 is Locked.
RowMark memberMark(size_t index) {
    const TeamCandidate& card = (*rolebag)[index];
    if (card.isLeader)
        return RowMark::Fixed;
    if (meskar_team_logic->isChosen(card.dynamicId))
        return RowMark::Ticked;
    return meskar_team_logic->hasRoomFor(card.dynamicId) ? RowMark::Unticked : RowMark::Locked;
}

// Turns the choice of a card round. Only a namesake is refused here, with a message; lack of room
// is told by memberMark, which works from the same selection.
void touchCell(size_t index) {
    const int dynamicId = (*rolebag)[index].dynamicId;
    if (meskar_team_logic->isChosen(dynamicId))
        meskar_team_logic->delSelectCardId(dynamicId);
    else if (!meskar_team_logic->addSelectCardId(dynamicId))
        QZMsgBoxCreateWithStringExtra(meskar_team_string::sameCard);
}

std::vector<SummaryPiece> memberSummary() {
    const MemberSelection& selection = *meskar_team_logic;
    // With nothing chosen there are no pieces at all, rather than a count of 0.
    if (selection.checkCount() == 0)
        return {};
    return {{formatText(meskar_team_string::chosenCount.localised(), selection.checkCount())},
            {formatText(meskar_team_string::chosenControl.localised(), selection.control(), QZGetCharControlLimit())}};
}

void confirmMembers() {
    // Sends the full list of chosen ids in the order of their choosing, not just the changes,
    // together with the team it was opened for.
    card_team_dataFunc::sendSetMember(meskar_team_logic->check_Id_tab, meskar_team_logic->order);
}

// Leaders

RowMark leaderMark(const TeamCandidate& card, int order) {
    // The present leader is marked before any cost is worked out. For the others canAffordLeader
    // puts the card's cost in place of the present leader's, so a dear card can still be open to a
    // team that is nearly full.
    if (card.isLeader)
        return RowMark::Current;
    return canAffordLeader(card, order) ? RowMark::Unticked : RowMark::Barred;
}

void touchCellCheckLeader(int dynamicId, int order) {
    // The outgoing leader doesn't count as a namesake, so it can be replaced by another card of
    // the same name. No selection is kept for this list: the request carries the tapped card and
    // the team.
    if (leaderHasNamesake(dynamicId, order))
        QZMsgBoxCreateWithStringExtra(meskar_team_string::sameCard);
    else
        card_team_dataFunc::sendSetLeader(dynamicId, order);
}

} // namespace

// Opens the member list. Without a scene node it returns before touching the selection or the
// rows. Both must be filled before the picker is made, since the row count is taken from rolebag
// there and the callbacks read the two by index and id.
void meskar_team_ui::enter(int order) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::setTeam);
    if (!root)
        return;
    *meskar_team_logic = selectionOfTeam(teamNumber(order));
    *rolebag = teamCandidates(teamNumber(order), TeamList::members);
    const Picker picker = _uiCreatePicker(
        drawFrame(root, "newRes/nb/label/xuanzeduiyuan.png"),
        withCheckBox(
            {.rowCount = rolebag->size(),
             .drawRow = drawMember,
             .onTap = touchCell,
             .markOf = memberMark,
             .bar = {
                 .root = root, .summary = memberSummary, .onConfirm = confirmMembers, .layout = confirmBarLayout()}}));
    // The confirm button exists only once the picker has been made, so the tutorial's target is
    // registered last.
    QZGuideRegTargetWithObjId(picker.confirm, GuideTargetId::memberConfirm);
}

// Opens the leader list. It replaces the rows in rolebag but leaves meskar_team_logic alone, as
// the leader rules work from the team number and the roster.
void meskar_team_leader_uiFunc::enterScene(int order) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::setTeamLeader);
    if (!root)
        return;
    const NodeId box = drawFrame(root, "newRes/nb/label/xuanzeduizhang.png");
    const NodeId topBar = QZDrawScorllTopBar(box);
    _uiCreatePicture(topBar, "newRes/uiWord/duizhangkapai.png", {.at = centreOf(topBar)});
    // The callbacks outlive this call, so they capture the resolved number by value; an order of 0
    // has become the first team by then.
    const int team = teamNumber(order);
    *rolebag = teamCandidates(team, TeamList::leaders);
    // Only this list passes 2 as the leader's colour, and it has no confirm bar because a tap is
    // already the decision.
    _uiCreatePicker(
        box, withCheckBox({.rowCount = rolebag->size(),
                           .drawRow = [](NodeId row, size_t index) { drawCandidate(row, (*rolebag)[index], 2); },
                           .onTap = [team](size_t index) { touchCellCheckLeader((*rolebag)[index].dynamicId, team); },
                           .markOf = [team](size_t index) { return leaderMark((*rolebag)[index], team); },
                           .list = {.size = leaderListSize}}));
}

// Goes back to the presets only when the previous scene was of their type and their function is
// open; otherwise to the menu.
void leaveTeamSelection() {
    using namespace QZgameFunctionType;
    // The presets have no screen type, so a list opened from any other screen without one looks the same.
    const bool isFromPresets = QZGameGetPreSceneType() == QZSceneType::teamHelper && QZGetFunctionOpenState(openHelper);
    QZgameOpenOneFunction(isFromPresets ? openHelper : openMenu);
}
