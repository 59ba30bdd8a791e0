#include "cards/team_screens.h"

#include <algorithm>

#include "account/guide_targets.h"
#include "base/format.h"
#include "cards/card_rows.h"
#include "cards/card_store.h"
#include "cards/goods_detail.h"
#include "cards/team_messages.h"
#include "cards/team_selection.h"
#include "core/features.h"
#include "core/player.h"
#include "core/scenes.h"
#include "core/unlock_gate.h"
#include "data/card_formulas.h"
#include "hub/main_menu.h"
#include "ui/toolkit.h"

namespace {

// A row
constexpr Point checkBoxAt{474, 78};
constexpr Point costWordAt{388, 32};
constexpr Point costAt{472, 32};
constexpr int costStyle = 43;

// The confirm bar
constexpr Point countAt{32, 58};
constexpr Point controlAt{250, 58};
constexpr Point confirmAt{476, 58};
constexpr int barStyle = 3;
constexpr double barTextWidth = 214;
constexpr int barZ = 1;

constexpr std::string_view boxPicture = "newRes/np/bg_2.png";
constexpr Size leaderListSize{public_size::slider.width, c_ScorllH - c_ScorllTopH_1};
constexpr RowLayout rowLayout{.topGap = 8, .pitch = c_ScorllCellH_1};

struct Cell {
    TeamCandidate info;
    NodeId object;
    NodeId checkId;
    NodeId lockId;
};

struct MemberScreen {
    NodeId bottomBox;
    NodeId checkCountTTF;
    NodeId nowControlTTF;
    /// The rows of the page that is shown.
    std::vector<Cell> cellTab;
};

GameState<MemberScreen> meskar_team_uiId;

int teamNumber(int order) {
    return std::clamp(order, firstTeam, lastTeam);
}

/// A row with its tick and its lock hidden.
Cell createCell(const TeamCandidate& card, NodeHandler onTap) {
    const NodeId row = _uiCreateRow(std::move(onTap));
    drawCardRow(
        row, card, [id = card.id, dID = card.dID] { QZCreateAttrUI(id, dID, false); }, card.isLeader ? leaderBonus : 1);
    drawCardRowAllegiance(row, card);
    _uiCreatePicture(row, "newRes/uiWord/tongyuli.png", {.at = costWordAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(row, std::to_string(QZGetCardDataTotalCapacity(card.dynamicId)), costStyle,
                        {.at = costAt, .anchor = Anchor::left});

    const NodeId checkBox = _uiCreatePicture(row, "newRes/np/trans_19.png", {.at = checkBoxAt});
    const PictureOptions mark{.at = centreOf(checkBox), .visible = false};
    return {.info = card,
            .object = row,
            .checkId = _uiCreatePicture(checkBox, "newRes/np/tick.png", mark),
            .lockId = _uiCreatePicture(checkBox, "newRes/np/lockIcon.png", mark)};
}

NodeId drawFrame(NodeId root, const std::string& tab) {
    return QZGuildPublicFunc::drawBox(root, {.tabs = {tab}, .onBack = leaveTeamSelection, .picture = boxPicture}).box;
}

// Members

void setCellState(const Cell& cell) {
    const bool isChosen = meskar_team_logic->isChosen(cell.info.dynamicId);
    const bool isBarred = !isChosen && !meskar_team_logic->hasRoomFor(cell.info.dynamicId);
    const bool isLocked = isBarred || cell.info.isLeader;
    CQZSetSpriteGray(cell.object, isBarred);
    CQZSpriteTouchable(cell.object, !isLocked);
    CQZSpriteVisible(cell.lockId, isLocked);
    CQZSpriteVisible(cell.checkId, isChosen && !isLocked);
}

void resetBottom() {
    const MemberSelection& selection = *meskar_team_logic;
    constexpr std::string_view context = "选择队员界面确认框";
    _uiSetQZLabelTTFString(meskar_team_uiId->checkCountTTF,
                           formatText(NSLocalizedString("已经选择英雄：%d", context), selection.checkCount()));
    _uiSetQZLabelTTFString(meskar_team_uiId->nowControlTTF, formatText(NSLocalizedString("统御力：%d/%d", context),
                                                                       selection.control(), QZGetCharControlLimit()));
    CQZSpriteVisible(meskar_team_uiId->bottomBox, selection.checkCount() > 0);
    setMenuBottomBarVisAble(selection.checkCount() == 0);
}

void touchCell(int dynamicId) {
    if (meskar_team_logic->isChosen(dynamicId))
        meskar_team_logic->delSelectCardId(dynamicId);
    else if (!meskar_team_logic->addSelectCardId(dynamicId))
        QZMsgBoxCreateWithStringExtra(meskar_team_string::sameCard);
    for (const Cell& cell : meskar_team_uiId->cellTab)
        setCellState(cell);
    resetBottom();
}

NodeId createMemberRow(const TeamCandidate& card) {
    const Cell cell = createCell(card, [id = card.dynamicId] { touchCell(id); });
    setCellState(cell);
    QZGuideRegTargetWithObjId(cell.object, {GuidePrefix::member, card.id});
    meskar_team_uiId->cellTab.push_back(cell);
    return cell.object;
}

void confirmMembers() {
    card_team_dataFunc::sendSetMember(meskar_team_logic->check_Id_tab, meskar_team_logic->order);
}

void drawConfirmBar(NodeId root) {
    const NodeId bar = _uiCreatePicture(root, "newRes/np/bottom_bar.png", {.anchor = Anchor::bottomLeft, .z = barZ});
    const auto createText = [bar](Point at) {
        return _uiCreateQZLabelTTF(bar, "", barStyle, {.at = at, .anchor = Anchor::left, .maxWidth = barTextWidth});
    };
    *meskar_team_uiId = {
        .bottomBox = bar, .checkCountTTF = createText(countAt), .nowControlTTF = createText(controlAt)};
    const NodeId confirm = _creatUi_Button(bar, "newRes/nb/button_pblue_0.png", "newRes/nb/word/queren.png",
                                           confirmMembers, {.at = confirmAt, .anchor = Anchor::left});
    QZGuideRegTargetWithObjId(confirm, GuideTargetId::memberConfirm);
    resetBottom();
}

// Leaders

void touchCellCheckLeader(int dynamicId, int order) {
    if (leaderHasNamesake(dynamicId, order))
        QZMsgBoxCreateWithStringExtra(meskar_team_string::sameCard);
    else
        card_team_dataFunc::sendSetLeader(dynamicId, order);
}

NodeId createLeaderRow(const TeamCandidate& card, int order) {
    const Cell cell = createCell(card, [id = card.dynamicId, order] { touchCellCheckLeader(id, order); });
    CQZSpriteVisible(cell.checkId, card.isLeader);
    if (card.isLeader)
        CQZSpriteTouchable(cell.object, false);
    else if (!canAffordLeader(card, order))
        QZSetButtonGray(cell.object, true);
    return cell.object;
}

} // namespace

void meskar_team_ui::enter(int order) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::setTeam);
    if (!root)
        return;
    *meskar_team_logic = selectionOfTeam(teamNumber(order));
    const NodeId box = drawFrame(root, "newRes/nb/label/xuanzeduiyuan.png");
    drawConfirmBar(root);

    const auto rolebag = teamCandidates(teamNumber(order), TeamList::members);
    _uiCreatePagedList(box, rolebag.size(), [rolebag](size_t index) { return createMemberRow(rolebag[index]); },
                       {.rows = rowLayout, .onPage = [](int) { meskar_team_uiId->cellTab.clear(); }});
}

void meskar_team_leader_uiFunc::enterScene(int order) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::setTeamLeader);
    if (!root)
        return;
    const NodeId box = drawFrame(root, "newRes/nb/label/xuanzeduizhang.png");
    const NodeId topBar = QZDrawScorllTopBar(box, 1);
    _uiCreatePicture(topBar, "newRes/uiWord/duizhangkapai.png", {.at = centreOf(topBar)});

    const int team = teamNumber(order);
    const auto rolebag = teamCandidates(team, TeamList::leaders);
    _uiCreatePagedList(box, rolebag.size(),
                       [rolebag, team](size_t index) { return createLeaderRow(rolebag[index], team); },
                       {.size = leaderListSize, .rows = rowLayout});
}

void leaveTeamSelection() {
    using namespace QZgameFunctionType;
    // The presets have no screen type, so a list opened from any other screen without one looks the same.
    const bool isFromPresets = QZGameGetPreSceneType() == QZSceneType::teamHelper && QZGetFunctionOpenState(openHelper);
    setMenuBottomBarVisAble(true);
    QZgameOpenOneFunction(isFromPresets ? openHelper : openMenu);
}
