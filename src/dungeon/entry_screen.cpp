/*
 * Shows the dungeon overview kept in BeastEntryNO and turns taps on it into requests or other
 * screens. Opening asks for the overview first, and the screen is built once the reply is in:
 * frame, page slide, the page of the selected area, then arrows and ranking button. A page has a
 * fixed picture and, apart from it, a node of figures that can be redrawn alone. The challenge
 * button stores its area in selectArea, which the reset, its reply and the next build of the
 * screen go by.
 */
#include "core/features.h"
#include "core/scenes.h"
#include "dungeon/dungeon_data.h"
#include "dungeon/dungeon_screens.h"
#include "dungeon/floor_screen.h"
#include "host/bridge/boxes.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "host/bridge/views.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/scroll_views.h"

// The dungeon's home, the second tab of the holy beasts' frame: the daily and the deep area as two pages, each with
// its resets or revives, its progress and its challenge button.

namespace {

constexpr Size pageSize{596, 520};
constexpr Point pageAt{14, 84};
constexpr Point pictureAt{298, 262};
constexpr Point titleAt{298, 478};
constexpr Point rightArrowAt{604, 344};
constexpr Point leftArrowAt{20, 344};
constexpr Point rankAt{560, 44};
constexpr Point ruleLineAt{280, 44};
constexpr double countX = 70;
constexpr double countY = 196;
constexpr double progressY = 146;
constexpr Point unlockAt{298, 252};
constexpr Point challengeAt{470, 172};
constexpr double valueGap = 8;
constexpr int wordStyle = 2;
constexpr int numberStyle = 12;
constexpr int valueStyle = 4;
constexpr int pages = 2;

struct EntryNodes {
    NodeId box;
    NodeId view;
    NodeId pageParts; ///< the data of the page built last
};

// Handles of the screen now shown. They are emptied when a new screen is built and when its root
// node goes, so a late reply finds no stale box here.
GameState<EntryNodes> BeastEntryOBJ;
/// The way of the reset that the open box offers: 1 free, 2 bought.
GameState<int> pendingResetWay;

// A reference into the shared overview, not a copy. Any area other than the daily one gives the
// deep record.
const AreaRecord& recordOf(int area) {
    return area == DungeonArea::daily ? BeastEntryNO->dailyArea : BeastEntryNO->deepArea;
}

// The text starts where the measured caption ends: a caption 100 wide puts it at x = 70 + 100 + 8
// = 178.
void valueLine(NodeId parent, std::string_view picture, const std::string& text, double y) {
    const NodeId caption = _uiCreatePicture(parent, picture, {.at = {countX, y}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(parent, text, valueStyle,
                        {.at = {countX + CQZSpriteWidth(caption) + valueGap, y}, .anchor = Anchor::left});
}

// Runs on OK, after offerReset has returned, so the way must have been stored before the box
// opened.
void BeastEntryFuncResetBoxPP() {
    QZBeastNetFunc::sReset(*pendingResetWay, BeastEntryFunc::resetDone);
}

// Tries the free way, then the bought one, then gives a plain notice. With count 0, buyCount 2 and
// a limit of 3, it offers way 2 at the price of purchase 3.
void offerReset(int area) {
    const AreaRecord& record = recordOf(area);
    const bool daily = area == DungeonArea::daily;
    if (record.count != 0) {
        *pendingResetWay = 1;
        QZMsgBoxCreateWithStringExtra(QZBeastString(daily ? 11 : 13),
                                      {.kind = BoxKind::OkCancel, .handler = onOk(BeastEntryFuncResetBoxPP)});
        return;
    }
    if (record.buyCount < QZGetResetBeastAreaBuyLimitCount(area)) {
        *pendingResetWay = 2;
        // Prices count from 1, so the purchase about to be made is the one after those already
        // bought.
        const int price = QZGetResetBeastAreaPrice(area, record.buyCount + 1);
        QZMsgBoxCreateWithStringExtra(QZBeastText(daily ? 12 : 14, price),
                                      {.kind = BoxKind::OkCancel, .handler = onOk(BeastEntryFuncResetBoxPP)});
        return;
    }
    // This box has no handler, so closing it sends nothing.
    QZMsgBoxCreateWithStringExtra(QZBeastString(daily ? 27 : 28));
}

void BeastEntryFuncTouchButton(int area) {
    // Stored before the branch, because resetDone later redraws the page of selectArea.
    BeastEntryNO->selectArea = area;
    // State 1 needs a reset or revive first, 2 goes to the team selection, 3 returns to the floor
    // of a run under way. Any other state leaves the tap without effect.
    switch (recordOf(area).state) {
    case 1:
        offerReset(area);
        break;
    case 2:
        BeastTeamFunc::create();
        break;
    case 3:
        BeastAreaFunc::enter();
        break;
    default:
        break;
    }
}

// The parts hang on the frame's box, not on the page's cell. One set exists at a time, and a reset
// can replace it without rebuilding the page.
void drawPageParts(int area) {
    EntryNodes& nodes = *BeastEntryOBJ;
    QZRenderDeleteSpriteOnId(nodes.pageParts);
    nodes.pageParts = _uiCreateNode(nodes.box, {.at = {0, 0}, .anchor = Anchor::bottomLeft, .z = 5});
    const AreaRecord& record = recordOf(area);
    const bool daily = area == DungeonArea::daily;
    valueLine(nodes.pageParts, daily ? "newRes/ui/beast/rest_count.png" : "newRes/ui/beast/resurgence_count.png",
              std::to_string(record.count), countY);
    // The line about the next beast is for the deep area, and is left out when no further beast
    // floor is found.
    if (!daily)
        if (const std::optional<NextBeast> next = QZGetNextBeastFloor(record.floor))
            _uiCreateQZLabelTTF(nodes.pageParts, QZBeastText(3, next->floorsToGo), numberStyle, {.at = unlockAt});
    // State 3 gets its own caption, matching the branch that enters the floor directly. The area
    // is captured by value, so the button keeps the area it was drawn for.
    _creatUi_Button(nodes.pageParts, "newRes/ui/beast/button_pblue_0.png",
                    record.state == 3 ? "newRes/ui/beast/jixutiaozhan.png" : "newRes/ui/beast/tiaozhan.png",
                    [area] { BeastEntryFuncTouchButton(area); }, {.at = challengeAt, .tag = area});
    // A daily run on floor 3 of 10 reads "3/10", or text 46 once its result is 1. The deep area
    // shows the bare floor, "3".
    std::string progress =
        daily ? (record.result == 1 ? QZBeastString(46)
                                    : std::to_string(record.floor) + "/" + std::to_string(record.maxFloor))
              : std::to_string(record.floor);
    valueLine(nodes.pageParts, "newRes/ui/beast/progress.png", progress, progressY);
}

// Serves both as the slide's callback for a turned page and as a direct call for the first one.
// Page numbers are compared with the area numbers, so the two must stay equal.
void drawPage(int page, NodeId view) {
    const int area = page == DungeonArea::daily ? DungeonArea::daily : DungeonArea::deep;
    const NodeId cell = _uiCreateNode({}, {.at = {0, 0}, .anchor = Anchor::bottomLeft});
    CQZSpriteSetContentSize(cell, pageSize);
    _uiCreatePicture(cell, area == DungeonArea::daily ? "newRes/ui/beast/bg1.png" : "newRes/ui/beast/bg2.png",
                     {.at = pictureAt});
    const NodeId plate = _uiCreatePicture(cell, "newRes/ui/beast/title_l.png", {.at = titleAt, .z = 1});
    _uiCreatePicture(plate, area == DungeonArea::daily ? "newRes/ui/beast/mode_1.png" : "newRes/ui/beast/mode_2.png",
                     {.at = centreOf(plate)});
    // The cell was made without a parent; this hands it to the slide.
    QZTurnPageSlideAddCell(view, cell);
    drawPageParts(area);
}

void drawRuleLine(NodeId box) {
    QZDrawLabelColors(box,
                      {{QZBeastString(41), wordStyle},
                       {"24:00", numberStyle},
                       {QZBeastString(42), wordStyle},
                       {"1", numberStyle},
                       {QZBeastString(43), wordStyle},
                       {"1", numberStyle},
                       {QZBeastString(44), wordStyle}},
                      {.at = ruleLineAt});
}

// Any tab but the first asks for the overview again, so tapping the current tab refreshes the
// screen.
void BeastEntryFuncTouchLabel(int tab) {
    if (tab == 1)
        QZgameOpenOneFunction(QZgameFunctionType::openBeast);
    else
        BeastEntryFunc::open();
}

} // namespace

namespace BeastEntryFunc {

void open() {
    QZBeastNetFunc::sEntryData(create);
}

void openFromElsewhere() {
    QZBeastNetFunc::sEntryData(create, [] { QZgameOpenOneFunction(QZgameFunctionType::openMenu); });
}

// Needs the overview to be in BeastEntryNO already, since the page and its figures are read from
// there.
void create() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::beastEntry);
    if (!root)
        return;
    BeastEntryOBJ.clear();
    CQZsetNodeDestructor(root, [](NodeId) { BeastEntryOBJ.clear(); });
    const Frame frame =
        QZGuildPublicFunc::drawBox(root, {.tabs = {"newRes/ui/beast/label_beast.png", "newRes/ui/beast/label_area.png"},
                                          .current = 2,
                                          .onTab = BeastEntryFuncTouchLabel,
                                          .onBack = [] { QZgameOpenOneFunction(QZgameFunctionType::openMenu); }});
    EntryNodes& nodes = *BeastEntryOBJ;
    nodes.box = frame.box;
    // Any selection other than the deep area opens the daily page.
    const int page = BeastEntryNO->selectArea == DungeonArea::deep ? DungeonArea::deep : DungeonArea::daily;
    nodes.view = QZCreateTurnPageSlide(frame.box, pageSize, {.page = page, .count = pages}, drawPage, pageAt);
    CQZUISliderEnableSlide(nodes.view, true, false);
    drawPage(page, nodes.view);
    // A copy of the handle for the arrow buttons, so that they don't depend on the state that is
    // emptied with the screen.
    const NodeId view = nodes.view;
    _creatUi_Button(frame.box, "newRes/ui/beast/jiantou.png", [view] { CQZTurnPageLeftOrRightButton(view, false); },
                    {.at = rightArrowAt, .z = 6, .tag = 1});
    const NodeId left =
        _creatUi_Button(frame.box, "newRes/ui/beast/jiantou.png", [view] { CQZTurnPageLeftOrRightButton(view, true); },
                        {.at = leftArrowAt, .z = 6, .tag = 2});
    // Both arrows use the same picture, so the left one is mirrored.
    CQZSpriteFlipX(left);
    _creatUi_Button(frame.box, "newRes/ui/beast/rank_button.png", BeastRankFunc::open, {.at = rankAt, .z = 6});
    drawRuleLine(frame.box);
}

void resetDone() {
    // The screen may have been left before the reply came. Then the redraw is skipped and the team
    // selection still opens.
    if (CQZSpriteExists(BeastEntryOBJ->box))
        drawPageParts(BeastEntryNO->selectArea);
    BeastTeamFunc::create();
}

} // namespace BeastEntryFunc
