/*
 * Draws one boss with its life, the player's vigor and two attack buttons, and passes a chosen
 * attack on to the formation screen. Entering fills the scene from boss_ready_logic and
 * boss_logic; later vigor changes redraw only the vigor text, bar and countdown. The screen, the
 * buy-vigor box and the effect keep their nodes in separate game states, and callbacks find the
 * nodes there, so a state must be filled before a refresh reads it.
 */
#include <algorithm>
#include <utility>

#include "base/numbers.h"
#include "battle/battle.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "data/text_styles.h"
#include "host/bridge/boxes.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "invasion/invasion_data.h"
#include "invasion/invasion_layout.h"
#include "invasion/invasion_screens.h"
#include "invasion/invasion_widgets.h"
#include "model/tutorial/guide.h"
#include "model/tutorial/guide_targets.h"
#include "ui/animation.h"
#include "ui/bars.h"
#include "ui/buttons.h"
#include "ui/card_pictures.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/popups.h"
#include "ui/shared_pictures.h"

// The ready screen, where the player attacks one boss, its buy-vigor box, and the effect that announces a found boss.
// The attack buttons and their costs stand clear of the hub's broadcast band across the frame's foot.

namespace {

constexpr Point cardAt{165, 390};
constexpr double cardScale = 0.8;
// The bars, the flee line, the countdown and the buy button share this x and move together; text
// placed by layout row does not follow it.
constexpr double columnX = 455;
constexpr Point hpBarAt{columnX, 560};
constexpr Point fleeAt{columnX, 490};
constexpr Point vigorBarAt{columnX, 420};
constexpr int vigorTextRow = 25; ///< rows of the layout tables (invasion_layout.cpp)
constexpr int normalCostRow = 26;
constexpr int strongCostRow = 27;
constexpr int hintRow = 28;
constexpr int nameRow = 29;
constexpr int lifeLineRow = 45;
constexpr Point recoveryAt{columnX, 318};
constexpr Point buyAt{columnX, 260};
constexpr double barWidth = 260;
constexpr Point normalAttackAt{170, 112};
constexpr Point strongAttackAt{454, 112};
constexpr int recoveryStyle = 12;
constexpr double recoveryGap = 10;

// Vigor each attack needs. The check in attack and the texts in drawButtons use the same
// constants, so they cannot disagree.
constexpr int normalCost = 1;
constexpr int strongCost = 2;

constexpr double effectFrameSeconds = 0.14;

// Each pack adds 70 to the base height of 230, so three packs make a box 440 high.
constexpr double packRowHeight = 70;
constexpr double buyBoxBaseHeight = 230;
constexpr double packTickX = 90;
constexpr double packTextX = 130;
constexpr double packMarkX = 400;

// Nodes of the ready screen on show. On a redraw in enter, scene is kept while the others are made
// anew inside it.
struct ReadyScreen {
    NodeId scene;
    NodeId box;
    NodeId vigorBarBg;
    NodeId vigorBar;
    NodeId vigorTTF;
    NodeId RecoverTimeTTF;
};

/// The buy-vigor box is its own: the arena opens it too, and a screen may come or go under it.
struct VigorBoxRow {
    NodeId object; ///< the tick button
    NodeId gou;    ///< the tick
    VigorPack info;
};

struct VigorBox {
    NodeId popBox;
    std::vector<VigorBoxRow> popBoxOBJ;
    NodeId popBoxCost;
};

// Deleting root ends the effect through _Del_Meet_Boss_effect, which also closes what key stands
// for.
struct Effect {
    NodeId root;
    PopupKey key;
};

GameState<ReadyScreen> boss_ready_object;
GameState<VigorBox> vigorBox;
GameState<Effect> bossEffect;

// One card id, worked out from the boss's template and quality, picks both the picture and the
// name's colour, so the two match.
void drawBoss(NodeId box, const ProtBoss& boss) {
    const int card = boss_data_func::getBossId(boss.boss_grouptemplateid, boss.boss_quality);
    CQZAddSpriteToSprite(box, QZCharCardCreate(card, {.at = cardAt, .scale = cardScale}));
    // The name keeps its row's typeface and size, in the colour of the card's quality.
    _uiSetQZLabelTTFColor(
        meskar_boss_public::createTTF(
            nameRow,
            bossString(10, boss.boss_level, boss_data_func::bossName(boss.boss_grouptemplateid, boss.boss_quality)),
            box),
        QZGetNameColorOnQuality(card));
    drawBossLife(box, boss, {.bar = hpBarAt, .flee = fleeAt, .barWidth = barWidth, .lineRow = lifeLineRow});
}

// The formation screen is told only that it serves an invasion. Which attack was picked travels in
// atkType, so that is set before the screen opens.
void openFormation(int attackType) {
    boss_ready_logic->atkType = attackType;
    QZgameOpenOneFunction(QZgameFunctionType::openFormation, {.SetType = FormationKind::invasion});
}

/// The buy button, and the OK of the not-enough-vigor box: the buy-vigor box.
void meskar_boss_ready_scene_buy() {
    boss_ready_func::drawBuyBox();
}

// Vigor is checked here but not spent. With vigor 1 the normal attack, cost 1, goes on to the
// formation, while the strong one, cost 2, brings up the box whose OK leads to buying.
void attack(int cost, int attackType) {
    if (boss_logic->vigor < cost) {
        QZMsgBoxCreateWithStringExtra(
            bossString(46),
            {.kind = BoxKind::OkCancel, .handler = onOk(meskar_boss_ready_scene_buy), .okPicture = button_pic::buy});
        return;
    }
    openFormation(attackType);
}

// Sends the request for the boss list and does not close the screen itself.
void meskar_boss_ready_scene_back() {
    boss_message_func::sendGetBossList();
}

void meskar_boss_ready_scene_atk_1() {
    attack(normalCost, 0);
}

void meskar_boss_ready_scene_atk_2() {
    attack(strongCost, 1);
}

void meskar_boss_ready_popBox_cancle(NodeId popup) {
    QZRenderDeleteSpriteOnId(popup);
}

void drawButtons(NodeId box) {
    _creatUi_Button(box, button_pic::red_bg, "newRes/nb/word/putonggongji.png", meskar_boss_ready_scene_atk_1,
                    {.at = normalAttackAt});
    const NodeId strong = _creatUi_Button(box, "newRes/nb/button_pyellow_0.png", "newRes/nb/word/qiangligongji.png",
                                          meskar_boss_ready_scene_atk_2, {.at = strongAttackAt});
    // The tutorial points at the strong attack, which is why only this button's node is kept.
    QZGuideRegTargetWithObjId(strong, GuideTargetId::invasionFullAttack);
    meskar_boss_public::createTTF(normalCostRow, bossString(7, normalCost), box);
    meskar_boss_public::createTTF(strongCostRow, bossString(7, strongCost), box);
    _creatUi_Button(box, button_pic::bg, button_pic::buy, meskar_boss_ready_scene_buy, {.at = buyAt});
}

void drawVigor(NodeId box) {
    ReadyScreen& screen = *boss_ready_object;
    // The bar starts at 0 and the text below starts empty. resetInfo fills both, so their nodes
    // have to be stored before it is called.
    const InvasionBarNodes bar = drawInvasionBar(box, InvasionBar::vigor, 0, vigorBarAt, barWidth);
    screen.vigorBarBg = bar.bed;
    screen.vigorBar = bar.fill;
    // The badge lands at x 455 + 130 - 24 = 561, and nothing is drawn while vigor has no
    // double-reward flag.
    QZDoubleActivityDrawFlag(DoubleActivityFlag::Vigor, box, vigorBarAt + Point{barWidth / 2 - 24, 0});
    screen.vigorTTF = meskar_boss_public::createTTF(vigorTextRow, "", box);
    boss_ready_func::resetInfo();
    boss_ready_func::drawRecoverTime();
}

void drawContents() {
    ReadyScreen& screen = *boss_ready_object;
    const std::optional<ProtBoss>& boss = boss_ready_logic->boss;
    // box must be stored before drawVigor runs: resetInfo and drawRecoverTime return at once while
    // isOpen is false, which would leave the vigor text empty and the countdown missing.
    screen.box =
        QZGuildPublicFunc::drawBox(
            screen.scene, {.tabs = {invasionTabLabel}, .onTab = [](int) {}, .onBack = meskar_boss_ready_scene_back})
            .box;
    if (boss)
        drawBoss(screen.box, *boss);
    drawVigor(screen.box);
    drawButtons(screen.box);
    meskar_boss_public::createTTF(hintRow, bossString(9), screen.box);
    // A purchase can fill the vigor up, so the countdown is redrawn as well as the bar;
    // drawRecoverTime then removes it.
    invasionSignals->vigorBought.subscribe(screen.box, [] {
        boss_ready_func::drawRecoverTime();
        boss_ready_func::resetInfo();
    });
}

// Counts the recovered point locally, without asking the server. Moving recoverTime on by one
// whole period keeps the countdown in step: were the period 600, a recoverTime of 1000 would
// become 1600. drawRecoverTime then starts the next countdown, or none once vigor is full.
void _meskar_readyScene_vigor_timer_over() {
    QZRenderDeleteSpriteOnId(boss_ready_object->RecoverTimeTTF);
    boss_logic->vigor += 1;
    boss_logic->recoverTime += vigorRecoverySeconds;
    boss_ready_func::drawRecoverTime();
    boss_ready_func::resetInfo();
}

// Pressing the chosen row again leaves it chosen, so the choice can be moved but not taken back.
void meskar_boss_ready_popBox_check(size_t row) {
    if (boss_ready_logic->vigorDataSelect == row)
        return;
    boss_ready_logic->vigorDataSelect = row;
    boss_ready_func::setBoxState();
}

/// The buy-vigor box's destructor.
void forgetVigorBox(NodeId gone) {
    // Opening the box again replaces the record first. The ids are compared so that an older box
    // closing later does not wipe the newer one's nodes.
    if (vigorBox->popBox == gone)
        vigorBox.clear();
}

void meskar_boss_ready_popBox_buy(NodeId popup) {
    const auto selected = boss_ready_logic->vigorDataSelect;
    const std::vector<VigorPack>& packs = boss_ready_logic->vigorData;
    // Covers an empty list, where nothing is selected, and a list that has become shorter since
    // the box was drawn. The box then stays open and nothing is sent.
    if (!selected || *selected >= packs.size())
        return;
    // The pack's count is what goes to the server. The box closes without waiting for the reply;
    // the screen catches up when vigorBought is signalled.
    boss_message_func::sendBuyVp(packs[*selected].count);
    QZRenderDeleteSpriteOnId(popup);
}

// The effect of a found boss, above every screen and box.

void LQZBossAppearStart(NodeId) {
    // Hung under the effect's root, so that the flash goes too if the effect ends early.
    const NodeId flash = _uiCreateNode(bossEffect->root);
    CQZSpriteLoadFrames(flash, "res/uiEffect/boss/s_00%d.png", 0, 4);
    CQZPlayOnceAndRemove(flash, effectFrameSeconds);
}

// Deleting the root runs _Del_Meet_Boss_effect, which closes the key and informs the tutorial, so
// neither is done here.
void LQZBossAppearEnd(NodeId) {
    CQZSetLayerTouchEnabled(true);
    QZRenderDeleteSpriteOnId(bossEffect->root);
}

void _Del_Meet_Boss_effect() {
    // Touch must not stay off when the effect goes before its end step.
    CQZSetLayerTouchEnabled(true);
    // The stored key is emptied before the call, so a later effect shown without a new key does
    // not close the same one twice.
    closeYouLayerForDeque(std::exchange(bossEffect->key, PopupKey{}));
    QZGuideTargetEventHandler(GuideTargetId::bossFoundEffect);
}

} // namespace

// The key is stored first because the effect's destructor closes it. The screen is entered before
// the effect, which then plays over it.
void QZMeetBossToScene(PopupKey key) {
    bossEffect->key = key;
    boss_ready_func::enter();
    QZMeskazBossEffectShow();
}

void QZMeskazBossEffectShow() {
    boss_logic->meetBossFlag = false;
    // Touch stays off until LQZBossAppearEnd or the root's destructor turns it on again, so the
    // destructor is attached before the animations start.
    CQZSetLayerTouchEnabled(false);
    const NodeId root = _uiCreateNode({}, {.at = screenCentre});
    CQZAddSpriteToMsgTextLayer(root);
    bossEffect->root = root;
    QZGuideRegTargetWithObjId(root, GuideTargetId::bossFoundEffect);
    CQZsetNodeDestructor(root, _Del_Meet_Boss_effect);
    QZSpriteAnimation(_uiCreatePicture(root, "res/uiEffect/boss/bg_1.png"), "bossAppear_1");
    QZSpriteAnimation(_uiCreatePicture(root, "res/uiEffect/boss/bg_2.png"), "bossAppear_2");
}

namespace boss_ready_func {

// Tests the box, not the scene, so it is false until drawContents has stored a box. The refresh
// functions rely on it, as a purchase may arrive when the screen is gone.
bool isOpen() {
    return CQZSpriteExists(boss_ready_object->box);
}

void enter(std::optional<ProtBoss> boss) {
    // A new boss while the screen is shown: the screen is drawn again for it, so that no attack goes to a boss
    // that is not shown.
    if (isOpen() && QZGameGetNowSceneType() == QZSceneType::bossRank) {
        if (boss)
            boss_ready_logic->boss = std::move(boss);
        // The root keeps its destructor, so only its children are removed. Clearing the state
        // drops their ids, and scene is put back because drawContents draws into it.
        const NodeId root = boss_ready_object->scene;
        _uiRemoveAllChildren(root);
        boss_ready_object.clear();
        boss_ready_object->scene = root;
        drawContents();
        return;
    }
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::bossRank);
    if (!root)
        return;
    boss_ready_object.clear();
    boss_ready_object->scene = root;
    CQZsetNodeDestructor(root, [] { boss_ready_object.clear(); });
    // Without a given boss, the one already in boss_ready_logic is shown.
    if (boss)
        boss_ready_logic->boss = std::move(boss);
    drawContents();
    QZSceneCreateMoveAnimation(root);
}

void drawRecoverTime() {
    if (!isOpen())
        return;
    ReadyScreen& screen = *boss_ready_object;
    QZRenderDeleteSpriteOnId(screen.RecoverTimeTTF);
    const BossLogic& logic = *boss_logic;
    if (logic.vigor >= fullVigor)
        return;
    const int64_t since = CQZUtilGetServerTime() - logic.recoverTime;
    // The result runs from 1 to a full period, never 0. Were the period 600, 1300 seconds since
    // recoverTime would leave 600 - 100 = 500, and a recoverTime 20 seconds ahead of the server
    // would leave 20.
    const int64_t left = vigorRecoverySeconds - floorMod(since, int64_t{vigorRecoverySeconds});
    screen.RecoverTimeTTF = QZDrawLabelColors(screen.box, {{NSLocalizedString("精力回复", "乱党入侵"), recoveryStyle}},
                                              {.at = recoveryAt, .anchor = Anchor::left});
    const NodeId countdown =
        _uiCreateTimerLabelTTF(screen.RecoverTimeTTF, left, recoveryStyle,
                               {.at = pointOf(screen.RecoverTimeTTF, Anchor::right) + Point{recoveryGap, 0},
                                .anchor = Anchor::left,
                                .format = TimerFormat::Short,
                                .onTime = _meskar_readyScene_vigor_timer_over});
    CQZQZLabelTFFEnableInvertedShadow(countdown);
    // The words and the countdown together stand centred under the bar.
    const double width = CQZSpriteWidth(screen.RecoverTimeTTF) + recoveryGap + CQZSpriteWidth(countdown);
    // The countdown is a child of the words and moves with them. Words 80 wide and a countdown 50
    // wide make 80 + 10 + 50 = 140, so the left edge goes from 455 to 385.
    CQZSetSpritePosition(screen.RecoverTimeTTF, recoveryAt - Point{width / 2, 0});
}

void resetInfo() {
    if (!isOpen())
        return;
    const int vigor = boss_logic->vigor;
    _uiSetQZLabelTTFString(boss_ready_object->vigorTTF, bossString(8, vigor, fullVigor));
    // Vigor above the full amount shows its real number in the text, while the bar stops at full.
    // Dividing by a double keeps the fraction that integers would lose.
    QZResetProgressBarWith3Part(boss_ready_object->vigorBar,
                                shownBarFill(std::clamp(vigor / double{fullVigor}, 0.0, 1.0), barWidth));
}

void drawBuyBox() {
    const std::vector<VigorPack>& packs = boss_ready_logic->vigorData;
    const double height = buyBoxBaseHeight + packRowHeight * static_cast<double>(packs.size());
    // Cleared before the new popup exists, so that closing an older one finds no matching id in
    // forgetVigorBox.
    vigorBox.clear();
    VigorBox& screen = *vigorBox;
    const NodeId popup = _uiCreatePopup({popBoxWidth, height}, {.layer = Layer::MsgBox, .onClosed = forgetVigorBox});
    screen.popBox = popup;
    _uiCreateQZLabelTTF(popup, bossString(19), QZGetYellowFont(4), {.at = {popBoxWidth / 2, height - 40}});
    for (size_t row = 0; row < packs.size(); ++row) {
        // The box grows with the list, so the last row is always at 200, clear of the cost line at
        // 125. With three packs the rows are at 340, 270 and 200.
        const double y = height - 100 - packRowHeight * static_cast<double>(row);
        const NodeId box = _creatUi_Button(popup, "newRes/ui/boss/check_box.png",
                                           [row] { meskar_boss_ready_popBox_check(row); }, {.at = {packTickX, y}});
        screen.popBoxOBJ.push_back(
            {.object = box,
             .gou = _uiCreatePicture(box, "newRes/ui/boss/check_tick.png", {.at = centreOf(box)}),
             .info = packs[row]});
        _uiCreateQZLabelTTF(popup, bossString(21, packs[row].count), 3, {.at = {packTextX, y}, .anchor = Anchor::left});
        QZDoubleActivityDrawFlag(DoubleActivityFlag::Vigor, popup, {packMarkX, y});
    }
    screen.popBoxCost = _uiCreateQZLabelTTF(popup, "", QZGetYellowFont(3), {.at = {popBoxWidth / 2, 125}});
    _creatUi_Button(popup, "newRes/nb/button_pyellow_0.png", button_pic::buy,
                    [popup] { meskar_boss_ready_popBox_buy(popup); }, {.at = {popBoxWidth / 2 - 100, 60}});
    _creatUi_Button(popup, button_pic::red_bg, "newRes/nb/word/quxiao.png",
                    [popup] { meskar_boss_ready_popBox_cancle(popup); }, {.at = {popBoxWidth / 2 + 100, 60}});
    // The first pack is preselected. setBoxState comes last because each row was drawn with its
    // tick and the cost line is still empty.
    boss_ready_logic->vigorDataSelect = packs.empty() ? std::nullopt : std::optional<size_t>(0);
    setBoxState();
}

// An empty selection equals no row, so every tick is hidden and the cost text is blank.
void setBoxState() {
    VigorBox& screen = *vigorBox;
    const auto selected = boss_ready_logic->vigorDataSelect;
    for (size_t row = 0; row < screen.popBoxOBJ.size(); ++row)
        CQZSpriteVisible(screen.popBoxOBJ[row].gou, selected == row);
    const std::vector<VigorPack>& packs = boss_ready_logic->vigorData;
    _uiSetQZLabelTTFString(screen.popBoxCost, selected && *selected < packs.size()
                                                  ? bossString(20, packs[*selected].cost)
                                                  : std::string());
}

} // namespace boss_ready_func

// Animation steps reach these functions by name, so the strings must match the names used there.
void bindReadyScreenCallbacks() {
    bindAnimationCallback("LQZBossAppearStart", LQZBossAppearStart);
    bindAnimationCallback("LQZBossAppearEnd", LQZBossAppearEnd);
}
