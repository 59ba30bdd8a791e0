/*
 * Builds the result pop-up of a boss battle and answers its buttons. enter1 stores the outcome,
 * makes the won or lost frame and keeps its node ids in boss_battle_result_object, then draws the
 * prompt, buttons, boss and counting damage. centreX and the counter's handler read those ids, so
 * they must be stored before anything is drawn. After a win the left button requests the damage
 * ranking, and drawRankBox runs as that request's callback, reading its rows from boss_logic. The
 * frame's destructor clears the ids.
 */
#include <algorithm>

#include "battle/battle.h"
#include "core/localisation.h"
#include "data/conf_getters.h"
#include "data/text_styles.h"
#include "host/bridge/boxes.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "invasion/invasion_data.h"
#include "invasion/invasion_screens.h"
#include "invasion/invasion_widgets.h"
#include "ui/buttons.h"
#include "ui/card_pictures.h"
#include "ui/labels.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/popups.h"
#include "ui/shared_pictures.h"

// The pop-up over an ended boss battle: the boss as it is now, the player's damage counting up from where it stood
// before the fight, the merit gained, and the ways on.

namespace {

constexpr Point cardAt{150, 400};
constexpr double cardScale = 0.8;
constexpr Point nameAt{150, 262};
constexpr double columnX = 400;
constexpr Point lifeAt{columnX, 470};
constexpr Point fleeAt{columnX + 40, 430};
constexpr Point barAt{columnX, 390};
constexpr double barWidth = 240;
constexpr Point strongAt{columnX, 340};
constexpr double damageY = 205;
constexpr double meritY = 160;
constexpr double valueGap = 10;
constexpr double buttonsY = 70;
constexpr double buttonOffset = 130;
constexpr int nameStyle = 13;
constexpr int valueStyle = 3;
constexpr int placeStyle = 8;

constexpr double rankLineHeight = 40;
constexpr double rankBoxWidth = 470;
constexpr double rankBoxMargin = 150;

// ValueTTF changes with each step of the count. popBox holds the ranking's container rather than
// its frame, so deleting it also removes the tap catcher added to the container.
struct ResultNodes {
    NodeId scene;
    NodeId sceneBox;
    NodeId ValueTTF;
    NodeId popBox;
};

GameState<ResultNodes> boss_battle_result_object;

double centreX() {
    return CQZSpriteWidth(boss_battle_result_object->sceneBox) / 2;
}

// Handler of the jump number set up in drawCountUp. It swaps the old label for a new one, since
// without the delete the values would pile up on each other. The left anchor keeps the first digit
// in place when the text widens, as from 999 to 1000.
void boss_battle_result_funcJumpValue(NodeId, int64_t value) {
    ResultNodes& nodes = *boss_battle_result_object;
    QZRenderDeleteSpriteOnId(nodes.ValueTTF);
    nodes.ValueTTF = _uiCreateQZLabelTTF(nodes.sceneBox, std::to_string(value), valueStyle,
                                         {.at = {centreX() + valueGap, damageY}, .anchor = Anchor::left});
}

// Shared by the close button and, after a loss, the left button. battleResult, written by enter1
// as 1 or 0, picks the form of the list request: no argument after a win, 1 after a loss.
void boss_battle_result_func_touch_hander() {
    boss_message_func::sendGetInfo(1);
    if (boss_logic->battleResult == 1)
        boss_message_func::sendGetBossList();
    else
        boss_message_func::sendGetBossList(1);
}

void meskar_result_func_touch_scene_rank() {
    // The ranking is requested by the boss's group id, so without a boss the tap does nothing.
    if (const auto& boss = boss_ready_logic->boss)
        boss_message_func::getHurtRankBattle(boss->boss_groupid, boss_battle_result_func::drawRankBox);
}

/// The invite prompt's answer: OK invites the friends.
void meskar_boss_main_scene_inv_box_ok_button(BoxResult result) {
    if (result == BoxResult::Ok)
        boss_message_func::sendInvite();
}

void drawBoss(NodeId panel, const ProtBoss& boss) {
    // One card id gives both the picture and the colour of the name, so the two always agree in
    // quality.
    const int card = boss_data_func::getBossId(boss.boss_grouptemplateid, boss.boss_quality);
    CQZAddSpriteToSprite(panel, QZCharCardCreate(card, {.at = cardAt, .scale = cardScale}));
    const LabelStyle style = LabelStyle(QZGetColorConfData(nameStyle)).inColour(QZGetNameColorOnQuality(card));
    _uiCreateQZLabelTTF(
        panel, bossString(10, boss.boss_level, boss_data_func::bossName(boss.boss_grouptemplateid, boss.boss_quality)),
        style, {.at = nameAt});
    drawBossLife(panel, boss, {.bar = barAt, .line = lifeAt, .flee = fleeAt, .barWidth = barWidth});
    if (boss_ready_logic->ATKType == 1)
        _uiCreatePicture(panel, "newRes/ui/boss/qiangli.png", {.at = strongAt});
}

void drawCountUp(NodeId panel) {
    const auto& boss = boss_ready_logic->boss;
    // Captions end valueGap left of the centre and values start valueGap right of it: on a panel
    // 600 wide, at 290 and 310.
    const double centre = centreX();
    _uiCreateQZLabelTTF(panel, bossString(51), valueStyle,
                        {.at = {centre - valueGap, damageY}, .anchor = Anchor::right});
    const NodeId number = CQZCreateJumpNumBmp({.digits = "", .value = boss_ready_logic->bossHurtBegin});
    CQZAddSpriteToSprite(panel, number);
    // The handler goes in before the target value, so that it is in place when the count starts.
    // The count runs from bossHurtBegin to the boss's reward_rank, for example from 1200 to 5000;
    // without a boss the target is 0.
    CQZSetJumpNumBmpWithoutBmpCall(number, boss_battle_result_funcJumpValue);
    CQZSetJumpNumBmpValue(number, boss ? boss->reward_rank : 0);
    _uiCreateQZLabelTTF(panel, bossString(50), valueStyle,
                        {.at = {centre - valueGap, meritY}, .anchor = Anchor::right});
    _uiCreateQZLabelTTF(panel, std::to_string(boss_logic->battleScore), valueStyle,
                        {.at = {centre + valueGap, meritY}, .anchor = Anchor::left});
}

// The outcome changes the left button only; the close button is the same for both.
void drawButtons(NodeId panel, bool won) {
    const double centre = centreX();
    if (won)
        _creatUi_Button(panel, button_pic::bg, "newRes/nb/word/shanghaipaiming.png",
                        meskar_result_func_touch_scene_rank, {.at = {centre - buttonOffset, buttonsY}});
    else
        _creatUi_Button(panel, button_pic::bg, "newRes/nb/word/zaizhan.png", boss_battle_result_func_touch_hander,
                        {.at = {centre - buttonOffset, buttonsY}});
    _creatUi_Button(panel, button_pic::red_bg, button_pic::close, boss_battle_result_func_touch_hander,
                    {.at = {centre + buttonOffset, buttonsY}});
}

void meskar_result_func_touch_rankbox_ok_button() {
    QZRenderDeleteSpriteOnId(boss_battle_result_object->popBox);
}

void drawRankLine(NodeId frame, const ProtBossDamage& row, double y) {
    QZDrawLabelColors(frame, {{bossPlaceWord(row.rank) + ":", placeStyle}, {row.charname, valueStyle}},
                      {.at = {40, y}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(frame, bossString(31, row.value), valueStyle,
                        {.at = {rankBoxWidth - 40, y}, .anchor = Anchor::right});
}

} // namespace

namespace boss_battle_result_func {

// Asks only after a loss, when isinvited is not 1 and the boss is present and the player's own.
// The null test must stay ahead of isOwnBoss, which needs the dereferenced boss.
void InvitedBox(bool won) {
    const auto& boss = boss_ready_logic->boss;
    if (won || boss_logic->isinvited == 1 || !boss || !isOwnBoss(*boss))
        return;
    QZMsgBoxCreateWithStringExtra(NSLocalizedString("乱党势大，是否邀请好友一同讨伐？", "乱党入侵"),
                                  {.kind = BoxKind::OkCancel, .handler = [](NodeId, BoxResult result) {
                                       meskar_boss_main_scene_inv_box_ok_button(result);
                                   }});
}

void enter1(bool won) {
    boss_logic->battleResult = won ? 1 : 0;
    const ResultFrame frame = won ? QZCreateResultSuccessUI() : QZCreateResultFailUI();
    // Drops the ids of an earlier result, so that ValueTTF and popBox start out empty for this
    // one.
    boss_battle_result_object.clear();
    boss_battle_result_object->scene = frame.box;
    boss_battle_result_object->sceneBox = frame.panel;
    CQZsetNodeDestructor(frame.box, [] { boss_battle_result_object.clear(); });
    InvitedBox(won);
    drawButtons(frame.panel, won);
    if (const auto& boss = boss_ready_logic->boss)
        drawBoss(frame.panel, *boss);
    drawCountUp(frame.panel);
}

// The ranking may arrive after the pop-up has closed; the scene test then ends the call before
// anything is drawn.
void drawRankBox() {
    ResultNodes& nodes = *boss_battle_result_object;
    if (!CQZSpriteExists(nodes.scene))
        return;
    const std::vector<ProtBossDamage>& rows = boss_logic->battleRank;
    // One line more than there are rows, for the player's own total. Ten rows give 150 + 40 * 11 =
    // 590; the rows start at 540 and the total lands at 140. It lands at 140 for an empty ranking
    // too, so it stays clear of the button at 50.
    const double height = rankBoxMargin + rankLineHeight * static_cast<double>(rows.size() + 1);
    const PopBox box = _uiCreatePopBox(nodes.scene, {rankBoxWidth, height});
    nodes.popBox = box.container;
    // A tap on the catcher closes the box just as the OK button does.
    const NodeId catcher = CQZStandbyCreate();
    CQZStandbySetSelector(catcher, meskar_result_func_touch_rankbox_ok_button);
    CQZAddSpriteToSprite(box.container, catcher, -1);
    double y = height - 50;
    for (const ProtBossDamage& row : rows) {
        drawRankLine(box.frame, row, y);
        y -= rankLineHeight;
    }
    _uiCreateQZLabelTTF(box.frame, bossString(33, boss_logic->myBattleAllHurt), QZGetYellowFont(3),
                        {.at = {rankBoxWidth / 2, y}});
    _creatUi_Button(box.frame, button_pic::bg, button_pic::ok, meskar_result_func_touch_rankbox_ok_button,
                    {.at = {rankBoxWidth / 2, 50}});
}

} // namespace boss_battle_result_func
