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
// The board hangs from the left half of its top roller: the rest stands in that picture's points, from its bottom
// left. The right half mirrors the left about the page's middle.
constexpr Point topRollerAt{170, 867};
constexpr Size rollerSize{320, 40};
constexpr Point boardOrigin{topRollerAt.x - rollerSize.width / 2, topRollerAt.y - rollerSize.height / 2};
constexpr Rect page{boardOrigin.x + 80, boardOrigin.y - 725, 460, 727};
constexpr double bottomRollerDrop = 724;
constexpr Point confirmAt{boardOrigin.x + 315, boardOrigin.y - 765};
constexpr double ropeY = 922;
constexpr int edgePieces = 8;
constexpr double edgePitch = 91;
constexpr Point titleAt{320, 884};

/// The open board; its destructor forgets it.
GameState<NodeId> QZLoginNoticeUIIds;

void QZLoginNoticeOnPressed() {
    QZLoginNoticeFunc::onPressed();
}

/// A tap anywhere around the page closes the board as its button does.
void QZLoginNoticeStandbyHandler() {
    QZLoginNoticeOnPressed();
}

void QZLoginNoticeOnDestory() {
    QZLoginNoticeFunc::destroy();
}

/// The scroll's left half; mirrored, its right one.
void drawScrollHalf(NodeId board, bool mirrored) {
    const double middle = page.x + page.width / 2;
    const auto across = [&](double x) { return mirrored ? 2 * middle - x : x; };
    for (int piece = 0; piece < edgePieces; ++piece)
        _uiCreatePicture(board, "newRes/ui/logicnotice/bian.jpg",
                         {.at = {across(page.x), page.y + piece * edgePitch},
                          .anchor = mirrored ? Anchor::bottomLeft : Anchor::bottomRight,
                          .flipX = mirrored});
    const double rollerX = across(topRollerAt.x);
    _uiCreatePicture(board, "newRes/ui/logicnotice/shenzi.png", {.at = {rollerX, ropeY}, .flipX = mirrored});
    for (const double y : {topRollerAt.y, topRollerAt.y - bottomRollerDrop})
        _uiCreatePicture(board, "newRes/ui/logicnotice/juanzhou.png",
                         {.at = {rollerX, y}, .flipX = mirrored, .flipY = y != topRollerAt.y});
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
    CQZsetNodeDestructor(board, QZLoginNoticeOnDestory);
    CQZCreateSceneMask(board, -1, maskOpacity);
    // The page lies over this catcher, so it is left with the taps all around the page.
    QZStandbySetSelector(_uiPlace(board, QZStandbyCreate(), {.anchor = Anchor::bottomLeft}),
                         QZLoginNoticeStandbyHandler);
    drawPage(board, cid);
    drawScrollHalf(board, false);
    drawScrollHalf(board, true);
    _uiCreatePicture(board, "newRes/ui/logicnotice/gamenotice.png", {.at = titleAt});
    _creatUi_Button(board, button_pic::bg, button_pic::ok, QZLoginNoticeOnPressed, {.at = confirmAt});
}

} // namespace

void QZLoginNoticeFunc::onPressed() {
    logDebug("the notice board closes");
    CQZSpriteDelete(*QZLoginNoticeUIIds);
}

void QZLoginNoticeFunc::destroy() {
    *QZLoginNoticeUIIds = {};
}

void QZLoginNoticeFunc::open() {
    if (!*QZLoginNoticeUIIds)
        QZLoginNoticeNewUI(CQZGetMarketCid());
}
