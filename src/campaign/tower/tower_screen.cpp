/*
 * Builds the tower screen: the next floor's boss as the button that starts a climb, or a veil once
 * the tower is conquered, with the sweep bar below and, where a floor can be occupied, the bar of
 * its holder. All of it is drawn from the tower data as it stands, so the replies must be applied
 * before QZCreatePveUI runs. After a reset the screen is not patched but built anew. Taps lead on
 * to the formation screen, to a direct claim or to the request for the floor list.
 */
#include <utility>

#include "campaign/tower/tower_bar.h"
#include "campaign/tower/tower_battles.h"
#include "campaign/tower/tower_floors.h"
#include "campaign/tower/tower_messages.h"
#include "campaign/tower/tower_model.h"
#include "campaign/tower/tower_screens.h"
#include "core/features.h"
#include "core/login_state.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "data/tables/resconf/card.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/movie.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/shared_pictures.h"

namespace {

// Tabs count from 1, so this must match the place of floorListTabLabel among the labels given to
// drawBox.
constexpr int floorListTab = 2;
constexpr double bossScale = 1.3;
constexpr Point hintAt{312, 152};
constexpr int auraMovie = 20511;
constexpr int embersMovie = 20512;
constexpr int lightningMovie = 20513;
constexpr double auraScale = 2;
constexpr double lightningScale = 2;
constexpr Size veilSize{608, 628};
constexpr int veilOpacity = 178;

constexpr int holderBarOpacity = 153;
// This point and claimAt serve a floor that nobody holds; those from holderHeadAt on serve a held
// one, so the two sets are not shown together.
constexpr Point vacantAt{250, 56};
constexpr Point claimAt{526, 56};
constexpr Point holderHeadAt{60, 56};
constexpr double holderHeadScale = 0.8;
constexpr Point incomeAt{112, 84};
constexpr Point holderNameAt{112, 42};
constexpr Point powerIconAt{332, 42};
constexpr Point powerAt{354, 42};
constexpr Point challengeAt{526, 42};

constexpr Point headNameAt{298, 78};
constexpr Point headConditionAt{298, 36};

/// The second tab asks for the held floors, and their list opens when they have come.
void QZClickPveTab(int tab) {
    if (tab == floorListTab)
        QZRequestRewardsList();
}

bool isTowerConquered() {
    // Both tests count: after a reset the record still stands at the top while the current floor
    // is 0, and the boss has to be drawn again.
    return QZGetPveMaxPve() == QZGetMaxCanPlayFloor() && QZGetCurrentFloor() == QZGetMaxCanPlayFloor();
}

void drawConquered(NodeId box) {
    const NodeId veil =
        _uiCreateScale9SpriteP(box, "newRes/ui/menu/menu_notice_bg.png", veilSize, {.at = centreOf(box)});
    CQZSetSpriteOpacity(veil, veilOpacity);
    _uiCreatePicture(box, "newRes/ui/pve/pve_infinity_power.png", {.at = centreOf(box)});
}

void drawBoss(NodeId box, int floor) {
    const std::string picture = QZGetResConfPrePath() + QZGetResConfCharCard(QZGetPveStageBossId(floor)).char_;
    const NodeId boss = _creatUi_Button(box, picture, QZEnterPve, {.at = centreOf(box)});
    CQZSpriteSetScale(boss, bossScale);
    // The movies hang on the boss picture, the aura behind it at z -1 and the other two in front
    // at 1.
    _uiPlayMovie(boss, auraMovie, {.at = centreOf(boss), .z = -1, .scale = auraScale});
    _uiPlayMovie(boss, lightningMovie, {.at = centreOf(boss), .z = 1, .scale = lightningScale});
    _uiPlayMovie(boss, embersMovie, {.at = centreOf(boss), .z = 1});
    const NodeId hint = _uiCreatePicture(box, "newRes/uiWord/dianjizhandou.png", {.at = hintAt});
    QZSpriteAnimation(hint, "pve_dianjizhandou");
}

// The time held is the server's clock less captureTime, so the device's own clock plays no part.
// The sum is worked out once, when the bar is built, and does not grow while the screen stays
// open.
std::string incomeLine(int floor, const ProtFloorOccupant& holder) {
    return std::to_string(QZGetPveSpendTimeRewards()) + pveText("分钟增加") +
           std::to_string(QZGetPvePerMinutesRewardsValue(floor)) + pveText("银两，") + pveText("当前已累计") +
           std::to_string(occupationIncome(floor, CQZUtilGetServerTime() - holder.captureTime)) + pveText("银两");
}

void drawRival(NodeId bar, const ProtFloorOccupant& holder) {
    const NodeId plate = _uiCreatePicture(bar, public_pic::title_box, {.at = holderNameAt, .anchor = Anchor::left});
    _uiCreateCentredLabel(plate, holder.charName, 2);
    _uiCreatePicture(bar, public_pic::power_icon, {.at = powerIconAt});
    _uiCreateQZLabelTTF(bar, std::to_string(holder.battleEff), 1, {.at = powerAt, .anchor = Anchor::left});
    QZCreateTinyButton(bar, "newRes/nb/word/tiaozhan2.png", QZEnterOccupy, {.at = challengeAt});
}

void drawOccupationBar(NodeId box, int floor) {
    const NodeId bar = QZDrawScorllTopBar(box);
    CQZSetSpriteOpacity(bar, holderBarOpacity);
    const ProtFloorOccupant& holder = QZGetOccupyPlayerInfo();
    if (holder.charId == noHolder) {
        _uiCreateQZLabelTTF(bar, pveText("暂无占领玩家"), 3, {.at = vacantAt});
        QZCreateTinyButton(bar, "newRes/nb/word/zhanling.png", QZEnterOccupyNoAnyone, {.at = claimAt});
        // A floor without a holder has no income to count and no head to show, so the rest of the
        // bar is skipped.
        return;
    }
    _uiCreateQZLabelTTF(bar, incomeLine(floor, holder), 1, {.at = incomeAt, .anchor = Anchor::left});
    CQZSpriteSetScale(QZCreateCardHead(bar, holder.imageId, {.at = holderHeadAt}), holderHeadScale);
    // The player's own floor gets a note in place of the rival's plate, and with it no challenge
    // button.
    if (holder.charId == loginGlobals->globalCharId)
        _uiCreateQZLabelTTF(bar, pveText("已被自己占领"), 2, {.at = holderNameAt, .anchor = Anchor::left});
    else
        drawRival(bar, holder);
}

} // namespace

void QZCreatePveUI() {
    QZGameSetNowSceneType();
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::pvePass);
    if (!root)
        return;
    // Puts the flag back to true as it reads it, so reopenTower leaves out the slide-in for one
    // build. Coming after the root check, it is not used up when no scene was made.
    if (std::exchange(towerData->pveIsAnimation, true))
        QZSceneCreateMoveAnimation(root);
    const NodeId box = QZGuildPublicFunc::drawBox(root, {.tabs = {towerTabLabel, floorListTabLabel},
                                                         .onTab = QZClickPveTab,
                                                         .onBack = QZClosePve,
                                                         .picture = "newRes/ui/pve/pve_back.png"})
                           .box;
    // The reset handler sets the current floor to 0 before it emits, so the rebuilt screen shows
    // floor 1.
    towerSignals->climbReset.subscribe(box, reopenTower);

    // Read once, so that the boss, the sweep bar and the occupation bar speak of the same floor.
    const int floor = QZGetNextFloor();
    if (isTowerConquered())
        drawConquered(box);
    else
        drawBoss(box, floor);
    QZCreatePveSaodangBar(floor, box);
    // The second test is needed because the next floor stops at the top: with 100 floors, both 99
    // and 100 give floor 100, but at 100 the tower is climbed and no holder bar belongs there.
    if (QZGetPveStageFirstRewards(floor) && QZGetCurrentFloor() < QZGetMaxCanPlayFloor())
        drawOccupationBar(box, floor);
}

void QZClosePve() {
    QZgameOpenOneFunction(QZgameFunctionType::openMenu);
}

// Both labels are children of the bar, so the head points are measured inside it and the returned
// node carries the whole heading.
NodeId QZCreatePveHead(NodeId box, int floor) {
    const NodeId head = QZDrawScorllTopBar(box);
    _uiCreateQZLabelTTF(head, QZGetPveStageName(floor), 10, {.at = headNameAt});
    _uiCreateQZLabelTTF(head, pveText("通过条件:") + QZGetPveStageDefConditionDes(floor), 3, {.at = headConditionAt});
    return head;
}
