/*
 * Builds a box of menu buttons that slides up and down inside a view, and swaps its arrow to
 * match. Whether it is open is kept in the menu state, not in the struct here; contentY() and
 * applyState() both follow that flag, so it has to be set before either is called.
 * createFoldOutBox() comes first, activateFoldOutBox() then makes the box usable, and each touch
 * of the arrow flips the flag and starts a move whose closing callback applies the new state.
 */
#include "hub/fold_out_box.h"

#include <algorithm>

#include "base/game_state.h"
#include "host/bridge/actions.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "hub/menu_buttons.h"
#include "model/menu/red_dots.h"
#include "model/tutorial/guide_targets.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/sequence.h"

namespace {

constexpr int columns = 4;
constexpr int fewestRows = 2;
constexpr double columnPitch = 135;
constexpr double rowPitch = 90;
/// What the frame adds to the height of its rows.
constexpr double frameMargins = 84;
constexpr double frameWidth = 640;
constexpr double firstRowDrop = 100;
/// The part of the view below the open frame, where the arrow hangs.
constexpr double arrowRoom = 70;
constexpr double arrowOverlap = 4;
/// How far beyond the view the closed frame waits.
constexpr double closedGap = 26;
/// The view shows this much more than its height, behind the team bar above it.
constexpr double hiddenReach = 52;
constexpr double centreX = designSize.width / 2;

constexpr const char* openPicture = "newRes/ui/menu/box_open.png";
constexpr const char* closePicture = "newRes/ui/menu/box_close.png";

struct FoldOutBox {
    double height = 0; ///< The frame's.
    double travel = 0;
    NodeId view;
    NodeId content;
    NodeId buttons;
    NodeId arrow;
    NodeId arrowPicture;
};

GameState<FoldOutBox> box;

// The height of the content in the view for the present state. With two rows the frame is 84 + 2 *
// 90 = 264 high and the travel is 290: open the content lies at 70, closed at 360, which is 26
// above the 334 of the view.
double contentY() {
    return QZGetMenuOpenBoxState() ? arrowRoom : arrowRoom + box->travel;
}

void createButtons(const std::vector<const MenuButtonRow*>& rows) {
    box->buttons = _uiCreateNode(box->content);
    for (int index = 0; const MenuButtonRow* row : rows) {
        const int line = index / columns;
        const double fromMiddle = index++ % columns - (columns - 1) / 2.0;
        createMenuButton(box->buttons, *row,
                         {centreX + fromMiddle * columnPitch, box->height - firstRowDrop - line * rowPitch});
    }
}

void createFrame() {
    _uiCreateScale9SpriteP(box->content, "newRes/ui/menu/box_frame.png", {frameWidth, box->height},
                           {.at = {centreX, 0}, .anchor = Anchor::bottom});
    box->arrow = _creatUi_Button(box->content, openPicture, Touch_menu_bottom_open_button,
                                 {.at = {centreX, arrowOverlap}, .anchor = Anchor::top});
    CQZSetNewButtonAnPic(box->arrow, closePicture);
}

void applyState() {
    // Once closed, the view must let touches through to what lies below it.
    CQZSpriteTouchable(box->view, QZGetMenuOpenBoxState());
    CQZSpriteVisible(box->buttons, QZGetMenuOpenBoxState());
    CQZSetNewButtonIndex(box->arrow, QZGetMenuOpenBoxState() ? 2 : 1);
    QZNoticeIsBarShow();
}

// Runs at the end of a move, so on closing the buttons are hidden only after they have slid away.
void LQZmenuSceneOpenBoxTouch() {
    bindMenuTargets(MenuButtonPlace::FoldOutBox);
    applyState();
}

} // namespace

void initFoldOutBox() {
    bindAnimationCallback("LQZmenuSceneOpenBoxTouch", LQZmenuSceneOpenBoxTouch);
}

void createFoldOutBox(NodeId parent, double top, int z) {
    box.clear();
    // Has to come before contentY() is read below, or the box would be built in its open place.
    setMenuOpenBoxState(false);
    const auto rows = shownMenuButtons(MenuButtonPlace::FoldOutBox);
    // Rounds up to whole rows: nine buttons give (9 + 3) / 4 = 3, while eight or fewer, even none,
    // give 2.
    const int lines = std::max(fewestRows, (static_cast<int>(rows.size()) + columns - 1) / columns);
    box->height = frameMargins + lines * rowPitch;
    box->travel = box->height + closedGap;

    // The view hangs from the team bar, and what it shows reaches up behind the bar.
    const double viewHeight = box->height + arrowRoom;
    box->view = _uiPlace(parent, CQZCreateBossScene({designSize.width, viewHeight}),
                         {.at = {0, top - viewHeight}, .anchor = Anchor::bottomLeft, .z = z});
    CQZSetBossSceneVisitSize(box->view, {designSize.width, viewHeight + hiddenReach});
    // With a handler the open box keeps touches from the side buttons and the city below it.
    CQZSpriteSetTouchBinginHander(box->view, [] {});
    CQZSpriteVisible(box->view, false);
    box->content = _uiCreateNode(box->view, {.at = {0, contentY()}});
    createFrame();
    createButtons(rows);
    // Needs the view, the buttons and the arrow, so it follows both create calls.
    applyState();

    // Stands just where the closed box has its real arrow. With two rows the view starts at top -
    // 334 and the arrow at 360 + 4 in it, which makes top + 30, the same as here; so the swap does
    // not show.
    box->arrowPicture = _uiCreatePicture(
        parent, openPicture, {.at = {centreX, top + closedGap + arrowOverlap}, .anchor = Anchor::top, .z = z});
    QZRegNoticeHander(RedDot::foldOutBox, box->arrowPicture);
}

void activateFoldOutBox() {
    CQZSpriteVisible(box->view, true);
    CQZSpriteDelete(box->arrowPicture);
    // The badge moves over to the real arrow, as the picture it was registered on is gone.
    QZRegNoticeHander(RedDot::foldOutBox, box->arrow);
    bindBoxArrowTarget();
}

void Touch_menu_bottom_open_button() {
    if (!CQZSpriteExists(box->content))
        return;
    // Flipped first, because contentY() gives the goal of the move from the new state.
    setMenuOpenBoxState(!QZGetMenuOpenBoxState());
    Sequence move = conf_animation("menuSceneBoxMove");
    move.step(1).action.offset2 = contentY();
    // A tap during a move ends that move, and the new one starts from wherever the content stands.
    CQZSpriteStopAction(box->content);
    // A closed box has its buttons hidden, and they have to be seen while it slides open.
    CQZSpriteVisible(box->buttons, true);
    QZSpriteAnimation(box->content, move);
}

// Changes the flag alone; nodes on screen stay as they are.
void QZSetMenuSceneBoxState() {
    setMenuOpenBoxState(false);
}

void bindBoxArrowTarget() {
    if (CQZSpriteExists(box->arrow))
        QZGuideRegTargetWithObjId(box->arrow, GuideTargetId::boxArrow);
}

void unbindBoxArrowTarget() {
    QZGuideDeleteTargetWithObjId(box->arrow);
}
