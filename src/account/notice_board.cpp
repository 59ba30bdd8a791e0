#include "account/notice_board.h"

#include "base/format.h"
#include "base/game_state.h"
#include "base/log.h"
#include "core/tap_catcher.h"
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

// The board hangs from its top roller, the left one: the rest stands in that picture's points, from its bottom
// left. The right half mirrors the left about the page's middle.
constexpr Point topRollerAt{170, 867};
constexpr Point rollerCentre{160, 20};
constexpr Rect page{80, -725, 460, 727};
constexpr double bottomRollerDrop = 724;
// The bottom roller holds the page's lower edge, so it lies over the page.
constexpr int bottomRollerZ = 1;
constexpr Point confirmAt{315, -765};
constexpr double ropeY = 75;
constexpr int edgePieces = 8;
constexpr double edgePitch = 91;
constexpr Point titleAt{310, 37};

/// Where each tap area around the page lies; each is as large as the host makes it.
struct TapArea {
    Point anchor;
    Point at;
};
constexpr TapArea tapAreas[] = {
    {Anchor::bottomLeft, {0, -46.5}},
    {Anchor::topLeft, {0, -726}},
    {Anchor::bottomRight, {81, -726}},
    {Anchor::bottomLeft, {541, -726}},
};
// Under everything of the board, so that a touch on the page or the button stays there.
constexpr int tapAreaZ = -1;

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

/// The scroll's left half but its top roller, which is the board; mirrored, its whole right half.
void drawScrollHalf(NodeId board, bool mirrored) {
    const double middle = page.x + page.width / 2;
    const auto across = [&](double x) { return mirrored ? 2 * middle - x : x; };
    for (int piece = 0; piece < edgePieces; ++piece)
        _uiCreatePicture(board, "newRes/ui/logicnotice/bian.jpg",
                         {.at = {across(page.x), page.y + piece * edgePitch},
                          .anchor = mirrored ? Anchor::bottomLeft : Anchor::bottomRight,
                          .flipX = mirrored});
    const double rollerX = across(rollerCentre.x);
    _uiCreatePicture(board, "newRes/ui/logicnotice/shenzi.png", {.at = {rollerX, ropeY}, .flipX = mirrored});
    if (mirrored)
        _uiCreatePicture(board, "newRes/ui/logicnotice/juanzhou.png", {.at = {rollerX, rollerCentre.y}, .flipX = true});
    _uiCreatePicture(
        board, "newRes/ui/logicnotice/juanzhou.png",
        {.at = {rollerX, rollerCentre.y - bottomRollerDrop}, .z = bottomRollerZ, .flipX = mirrored, .flipY = true});
}

/// The white backing, the confirm button below it and the channel's page over it.
void drawPage(NodeId board, int cid) {
    const NodeId backing =
        _uiCreateScale9SpriteP(board, "newRes/ui/logicnotice/public_white.png", {page.width, page.height},
                               {.at = {page.x, page.y}, .anchor = Anchor::bottomLeft});
    CQZSpriteSwallowTouches(backing);
    _creatUi_Button(board, button_pic::bg, button_pic::ok, QZLoginNoticeOnPressed, {.at = confirmAt});
    QZCreateWebView(board, formatText("%s/web/talmirnotice_%d.html", noticeServerAddress(), cid),
                    {page.width, page.height}, {.at = {page.x, page.y}});
}

void placeTapAreas(NodeId board) {
    for (const TapArea& area : tapAreas) {
        const NodeId catcher =
            _uiPlace(board, QZStandbyCreate(), {.at = area.at, .anchor = area.anchor, .z = tapAreaZ});
        QZStandbySetActionNode(catcher, _uiCreateNode(catcher), 0);
        QZStandbySetSelector(catcher, QZLoginNoticeStandbyHandler);
    }
}

void QZLoginNoticeNewUI(int cid) {
    logDebug("the notice board opens");
    const NodeId board = *QZLoginNoticeUIIds =
        _uiCreatePicture(CQZLayerNode(Layer::Popup), "newRes/ui/logicnotice/juanzhou.png", {.at = topRollerAt});
    drawScrollHalf(board, false);
    drawScrollHalf(board, true);
    _uiCreatePicture(board, "newRes/ui/logicnotice/gamenotice.png", {.at = titleAt});
    drawPage(board, cid);
    placeTapAreas(board);
    CQZsetNodeDestructor(board, QZLoginNoticeOnDestory);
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
