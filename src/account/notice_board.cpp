#include "account/notice_board.h"

#include "base/format.h"
#include "base/game_state.h"
#include "base/log.h"
#include "core/tap_catcher.h"
#include "host/bridge/boxes.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/system.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/popups.h"
#include "ui/shared_pictures.h"

namespace {

constexpr int maskOpacity = 236;
constexpr Rect page{90, 125, 460, 727};
constexpr double topRollerY = 867;
constexpr double bottomRollerY = 113;
constexpr double rollerHalfOffset = 138;
constexpr double ropeY = 922;
constexpr int edgePieces = 8;
constexpr double edgePitch = 91;
constexpr Point titleAt{320, 884};
constexpr Point confirmAt{320, 50};

/// The open board.
GameState<NodeId> QZLoginNoticeUIIds;

void QZLoginNoticeOnPressed() {
    logDebug("the notice board closes");
    CQZSpriteDelete(*QZLoginNoticeUIIds);
}

/// The scroll's left half; mirrored, its right one.
void drawScrollHalf(NodeId board, bool mirrored) {
    const double side = mirrored ? 1 : -1;
    const double halfX = screenCentre.x + side * rollerHalfOffset;
    for (int piece = 0; piece < edgePieces; ++piece)
        _uiCreatePicture(board, "newRes/ui/logicnotice/bian.jpg",
                         {.at = {screenCentre.x + side * page.width / 2, page.y + piece * edgePitch},
                          .anchor = mirrored ? Anchor::bottomLeft : Anchor::bottomRight,
                          .flipX = mirrored});
    _uiCreatePicture(board, "newRes/ui/logicnotice/shenzi.png", {.at = {halfX, ropeY}, .flipX = mirrored});
    for (const double y : {topRollerY, bottomRollerY})
        _uiCreatePicture(board, "newRes/ui/logicnotice/juanzhou.png",
                         {.at = {halfX, y}, .flipX = mirrored, .flipY = y == bottomRollerY});
}

void drawPage(NodeId board, int cid) {
    const NodeId backing = _uiCreateScale9SpriteP(board, "newRes/ui/logicnotice/public_white.png",
                                                  {page.width, page.height}, {.at = page.centre()});
    CQZSpriteSwallowTouches(backing);
    QZCreateWebView(backing, formatText("%s/web/talmirnotice_%d.html", noticeServerAddress(), cid),
                    {page.width, page.height});
}

void QZLoginNoticeNewUI(int cid) {
    logDebug("the notice board opens");
    const NodeId board = *QZLoginNoticeUIIds = _uiCreateNode(CQZLayerNode(Layer::Popup));
    CQZCreateSceneMask(board, -1, maskOpacity);
    // The page lies over this catcher, so it is left with the taps all around the page.
    QZStandbySetSelector(_uiPlace(board, QZStandbyCreate(), {.anchor = Anchor::bottomLeft}), QZLoginNoticeOnPressed);
    drawPage(board, cid);
    drawScrollHalf(board, false);
    drawScrollHalf(board, true);
    _uiCreatePicture(board, "newRes/ui/logicnotice/gamenotice.png", {.at = titleAt});
    _creatUi_Button(board, button_pic::bg, button_pic::ok, QZLoginNoticeOnPressed, {.at = confirmAt});
}

} // namespace

void QZLoginNoticeFunc::open() {
    if (!CQZSpriteExists(*QZLoginNoticeUIIds))
        QZLoginNoticeNewUI(CQZGetMarketCid());
}
