/*
 * Builds the hub in two parts: the city with its top and bottom bars, and the menu screen that
 * slides in over them. The bottom bar's node doubles as the sign that the hub stands, so entering
 * the hub builds only when that node is gone or the create flag is set. Bottom-bar taps are kept
 * in the shared state and decide whether a request for the menu resets the scene type first.
 * Tutorial targets of the bottom bar are bound as it is made, those of the sliding part from an
 * animation callback.
 */
#include "hub/main_menu.h"

#include "base/game_state.h"
#include "core/metrics.h"
#include "core/scenes.h"
#include "core/unlock_gate.h"
#include "growth/growth.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/sound.h"
#include "host/bridge/storage.h"
#include "host/bridge/types.h"
#include "hub/broadcasts.h"
#include "hub/city.h"
#include "hub/fold_out_box.h"
#include "hub/hub.h"
#include "hub/menu_buttons.h"
#include "hub/team_bar.h"
#include "hub/top_bar.h"
#include "ui/animation.h"
#include "ui/pictures.h"
#include "ui/placement.h"

namespace {

using namespace QZgameFunctionType;

constexpr Point firstBottomButtonAt{70, 56};
constexpr double bottomButtonPitch = 100;

// The menu slides in from under the top bar, inside a view that ends there.
constexpr Size viewSize{640, 835};
constexpr Point viewAt{0, 27};
constexpr Point slideStart{0, 300};
constexpr Point teamBarAt{320, 835};
constexpr double leftColumnX = 52;
constexpr double rightColumnX = 588;
constexpr double firstSideRowY = 618;
constexpr double sideRowPitch = 100;
constexpr int boxZ = 1;
constexpr int teamBarZ = 2;

/// The features whose buttons lose their grey the moment they open. The others wait for the next build.
constexpr int ungreyedAtOnce[] = {openCardUpRise, openActivity, openEmail,   openMenu,    openArena, openInstance,
                                  openCardUpRen,  openStrategy, openFrineds, openAchieve, openTask,  openPresent};

struct MainMenu {
    // Starts true, so that the first entry builds the hub. Only QZsetCreateMenuFlag changes it;
    // until it is cleared, each entry builds anew.
    bool isFirstCreate = true;
    bool usedBottomBar = false;
    NodeId bottomBar;
    NodeId root;
};

GameState<MainMenu> menu;

bool QZMenuIsExist() {
    return CQZSpriteExists(menu->bottomBar);
}

void QZCreateMenuBottomBar() {
    // The old bar goes first, so that a rebuild does not leave two bars on the layer.
    CQZSpriteDelete(menu->bottomBar);
    const NodeId bar = QZRenderCreateAddPictureNew(Layer::Menu, "newRes/ui/menu/bottom_bar.png");
    menu->bottomBar = bar;
    QZSpriteAlignmentBottom(bar);
    // The buildings of the city reach under the bar's upper edge, and a tap there would open one of them.
    CQZSpriteSwallowTouches(bar);
    for (const MenuButtonRow* row : shownMenuButtons(MenuButtonPlace::BottomBar)) {
        // Positions count from 1: pos 1 stands at x 70, pos 3 at 70 + 100 * 2 = 270.
        const Point at = firstBottomButtonAt + Point{bottomButtonPitch * (row->pos - 1), 0};
        createMenuButton(bar, *row, at, [] { QZSetMenuTouchState(true); });
    }
    bindMenuTargets(MenuButtonPlace::BottomBar);
}

void createSideButtons(NodeId parent) {
    // Fills the columns row by row, left before right: indices 0 and 1 stand at y 618, indices 2
    // and 3 at y 518. The index rises inside the choice of x, so the line has to be worked out
    // before it.
    for (int index = 0; const MenuButtonRow* row : shownMenuButtons(MenuButtonPlace::SideColumn)) {
        const int line = index / 2;
        const double x = index++ % 2 == 0 ? leftColumnX : rightColumnX;
        createMenuButton(parent, *row, {x, firstSideRowY - line * sideRowPitch});
    }
}

// Bound by name in initMainMenu. The side columns and the team bar become tutorial targets here
// and not in buildMenu, where they still stand at the start of the slide, 300 above their place.
void LQZsceneMoveStopCall() {
    activateFoldOutBox();
    bindMenuTargets(MenuButtonPlace::SideColumn);
    bindTeamBarTarget();
}

void buildMenu(NodeId root) {
    const NodeId view = _uiPlace(root, CQZCreateBossScene(viewSize), {.at = viewAt, .anchor = Anchor::bottomLeft});
    QZSpriteAlignmentTop(view);
    const NodeId moving = _uiCreateNode(view, {.at = slideStart});
    createSideButtons(moving);
    const NodeId teamBar = createTeamBar(moving, teamBarAt, teamBarZ);
    // The box's height on screen is 835 less the height of the team bar, so the bar must be made
    // first to be measured.
    createFoldOutBox(moving, teamBarAt.y - CQZSpriteHeight(teamBar), boxZ);
    QZSpriteAnimation(moving, "menuSceneMove");
}

} // namespace

void initMainMenu() {
    initTopBar();
    initTeamBar();
    initFoldOutBox();
    bindAnimationCallback("LQZsceneMoveStopCall", LQZsceneMoveStopCall);
    for (const int openId : ungreyedAtOnce)
        QZRegHandlerOpenFunction(openId, QZMenuFunctionOpenPush);
    // Covers each button of the table, so a feature that stays grey still loses its lock tip once
    // it opens.
    for (const MenuButtonRow& button : meskar_functionopen.mainPos)
        QZRegHandlerOpenFunction(button.id, dropLockTip);
}

void QZEnterMainScene() {
    // In battle a missing bar does not count, so there only the flag can bring about a rebuild.
    const bool isMissing = QZGameGetNowSceneType() != QZSceneType::battle && !QZMenuIsExist();
    if (!menu->isFirstCreate && !isMissing)
        return;
    CQZplayBgSound("audio/music/login.mp3");
    QZDeleteAnimationSchedule();
    // The layers are reset before the city and the bars are put on them; afterwards it would hit
    // the new nodes.
    QZResetAllLayer();
    QZCreateCityBg();
    QZCreateMenuTopBar();
    QZCreateMenuBottomBar();
    QZNoticeShowScene();
    if (CQZGetBarLayerChildCount() == 0)
        QZAddBorder();
    CQZSetScentTypeFlag(static_cast<int>(QZGameGetNowSceneType()));
}

void QZCreateMenuScene() {
    // Until the bottom bar has been used, the scene type is reset first, so that a menu already
    // shown is built again.
    if (!menu->usedBottomBar)
        QZGameSetNowSceneType();
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::menuScene);
    if (!root) {
        if (QZGetMenuOpenBoxState())
            Touch_menu_bottom_open_button();
        return;
    }
    menu->root = root;
    // Set after the new root is made: should that step remove an earlier menu, its destructor's
    // false cannot overwrite this true.
    setCityInUse(true);
    CQZsetNodeDestructor(root, [] { setCityInUse(false); });
    buildMenu(root);
}

void QZsetCreateMenuFlag(bool flag) {
    menu->isFirstCreate = flag;
}

bool QZIsFirstCreateMenu() {
    return menu->isFirstCreate;
}

void setMenuBottomBarVisAble(bool able) {
    CQZSpriteVisible(menu->bottomBar, able);
}

void QZSetMenuTouchState(bool flag) {
    menu->usedBottomBar = flag;
}

bool QZGetMenuTouchState() {
    return menu->usedBottomBar;
}

void QZMenuSysOpenState(int openId, int state) {
    setMenuSwitch(openId, state);
}

void QZResetMenuScene(int openId, int state) {
    setMenuSwitch(openId, state);
    if (QZGameGetNowSceneType() != QZSceneType::menuScene)
        return;
    // Clearing the touch state makes QZCreateMenuScene reset the scene type. Without it, a player
    // who had used the bottom bar would keep the buttons from before the switch.
    QZSetMenuTouchState(false);
    QZCreateMenuScene();
}

void QZDelMenuNewGuild() {
    unbindMenuTargets(MenuButtonPlace::BottomBar);
    unbindMenuTargets(MenuButtonPlace::SideColumn);
    unbindTeamBarTargets();
    unbindBoxArrowTarget();
}

// Can run while some buttons are gone, since bindMenuTargets skips a button whose node no longer
// exists.
void QZReRegisterMenuNewGuild() {
    bindMenuTargets(MenuButtonPlace::SideColumn);
    bindTeamBarTarget();
    bindBoxArrowTarget();
    bindMenuTargets(MenuButtonPlace::BottomBar);
}
