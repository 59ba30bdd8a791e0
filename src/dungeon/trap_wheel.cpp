/*
 * Plays the trap's wheel in a pop-up and shows the buff it lands on. BeastDialFunc::create opens
 * the box and has BeastDialUIFunc::create set up three windows with rolling movies and start the
 * animation. From there control runs through the named animation callbacks, which bindCallbacks
 * must have bound beforehand: they swap each movie for a strip of cells, then call onStopped, here
 * showDescription, and finally delete the pop-up. BeastDialOBJ holds the pop-up and BeastDialUIOBJ
 * the reels; both are cleared by the box's handler.
 */
#include "base/numbers.h"
#include "dungeon/dungeon_data.h"
#include "dungeon/dungeon_screens.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/animation.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/movie.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/scroll_views.h"

// The trap's wheel: three reels that stop one after another on the sign, the attribute and the share of the buff that
// the server chose, then its description, and the wheel closes by itself.

namespace {

constexpr int reels = 3;
constexpr Size boxSize{480, 600};
constexpr Point titleAt{240, 556};
constexpr Point wheelAt{240, 340};
constexpr double reelPitch = 138;
constexpr Size windowSize{128, 175};
constexpr double cellHeight = 175;
constexpr int firstReelMovie = 20565;
constexpr Size descriptionBox{330, 150};
constexpr Point descriptionAt{240, 118};
constexpr Size descriptionText{300, 120};
constexpr int percentStyle = 37;
constexpr double percentSize = 36;
constexpr int descriptionStyle = 2;
constexpr double stopAfter = 2.5;
constexpr int raise = 1;

/// The pop-up and its description label.
struct Wheel {
    int buffId = 0;
    NodeId root;
    NodeId description;
};

/// The wheel itself: the trap row it stops on, what runs once it has, its reel windows and their rolling movies.
struct Reels {
    int stopRow = 1;
    Callback onStopped;
    NodeId wheel;
    std::array<NodeId, reels> scroll{};
    std::array<NodeId, reels> eff{};
};

GameState<Wheel> BeastDialOBJ;
GameState<Reels> BeastDialUIOBJ;

int area() {
    return BeastEntryNO->selectArea;
}

NodeId signCell(int sign) {
    return _uiCreatePicture({}, sign > 0 ? "newRes/ui/beast/cursorFlag2.png" : "newRes/ui/beast/cursorFlag1.png");
}

NodeId iconCell(int icon) {
    return QZCreateDropTypeIcon({}, 0, {.picture = beastBuffIcon(icon), .plain = true});
}

NodeId percentCell(const std::string& text) {
    return _uiCreateQZLabelTTF({}, text, LabelStyle(percentSize, LabelStyle(percentStyle).colour), {});
}

// Builds the cells of one reel from top to bottom, with the result third in a strip of four; the
// rest are there to roll past. Reel 1 is the sign, 2 the attribute, 3 the share.
std::vector<NodeId> reelCells(int reel) {
    const int row = BeastDialUIOBJ->stopRow;
    std::vector<NodeId> cells;
    if (reel == 1) {
        // The signs alternate, so the result stands in the first and third places: a raise gives
        // plus, minus, plus, minus in terms of `sign`.
        const int first = QZGetBeastGetDialDataState(area(), row) == raise ? 1 : -1;
        for (int place = 0; place < 4; ++place)
            cells.push_back(signCell(place % 2 == 0 ? first : -first));
    } else if (reel == 2) {
        int chosen = QZGetBeastGetDialDataType(area(), row);
        // Keeps the index below within the four icons; a type outside 1 to 4 is shown as 1.
        if (chosen < 1 || chosen > 4)
            chosen = 1;
        std::vector<int> icons{1, 2, 3, 4};
        // Swapping keeps each icon on the strip once: for type 4 the order becomes 1, 2, 4, 3, for
        // type 1 it becomes 3, 2, 1, 4.
        std::swap(icons[2], icons[static_cast<size_t>(chosen - 1)]);
        for (const int icon : icons)
            cells.push_back(iconCell(icon));
    } else {
        std::vector<double> shares = QZGetBeastGetDialDataValueList(area());
        // The result replaces the last share but one: 5, 10, 15, 20 with a result of 10 becomes 5,
        // 10, 10, 20. With fewer than two shares there is no such place, and the unsigned index
        // would wrap around.
        if (shares.size() >= 2)
            shares[shares.size() - 2] = QZGetBeastGetDialDataValue(area(), row);
        for (const double share : shares)
            cells.push_back(percentCell(beastPercent(share)));
    }
    return cells;
}

// Replaces the rolling movie of a reel, counted from 1, by its strip of cells. The window is
// checked before the cells are made, because they have no parent until they are placed on the
// strip.
void stopReel(int reel) {
    Reels& wheel = *BeastDialUIOBJ;
    const size_t slot = static_cast<size_t>(reel - 1);
    QZRenderDeleteSpriteOnId(wheel.eff[slot]);
    if (!CQZSpriteExists(wheel.scroll[slot]))
        return;
    const std::vector<NodeId> cells = reelCells(reel);
    const double height = cellHeight * static_cast<double>(cells.size());
    const NodeId strip = _uiCreateNode({}, {.at = {0, 0}, .anchor = Anchor::bottomLeft});
    // Four cells of 175 make a strip 700 high, with centres at 612.5, 437.5, 262.5 and 87.5 from
    // the bottom; the third holds the result.
    CQZSpriteSetContentSize(strip, {windowSize.width, height});
    for (size_t place = 0; place < cells.size(); ++place)
        _uiPlace(strip, cells[place], {.at = {windowSize.width / 2, height - cellHeight * (double(place) + 0.5)}});
    _uiSlideAddChild(wheel.scroll[slot], strip);
    QZSpriteAnimation(strip, "BeastDialIcon");
}

// Calls a copy of the handler, so it stays alive even if it clears BeastDialUIOBJ while running.
// An empty handler is skipped.
void allStopped() {
    if (const Callback onStopped = BeastDialUIOBJ->onStopped)
        onStopped();
}

/// The stop function of the trap's wheel: the buff's description, and the pop-up closes a while after.
void showDescription() {
    Wheel& wheel = *BeastDialOBJ;
    // The label has been empty until now, so the text does not give the result away while the
    // reels turn.
    _uiSetQZLabelTTFString(wheel.description, QZGetBeastBuffDesc(wheel.buffId));
    // The duration is set before the animation that uses it is started.
    conf_animationSetBeastDialStop(stopAfter);
    QZSpriteAnimation(wheel.root, "BeastDialStop");
}

} // namespace

namespace BeastDialUIFunc {

NodeId create(NodeId parent, Point at, Point anchor, int stopRow, Callback onStopped) {
    // Drops the handles and the handler of an earlier wheel before the new ones are stored.
    BeastDialUIOBJ.clear();
    Reels& wheel = *BeastDialUIOBJ;
    wheel.stopRow = stopRow;
    wheel.onStopped = std::move(onStopped);
    wheel.wheel = _uiCreatePicture(parent, "newRes/ui/beast/dial_frame.png", {.at = at, .anchor = anchor});
    const Point middle = centreOf(wheel.wheel);
    for (int reel = 1; reel <= reels; ++reel) {
        const size_t slot = static_cast<size_t>(reel - 1);
        // The reels stand at -138, 0 and +138 from the middle; with windows 128 wide that leaves
        // 10 between them.
        const Point centre = middle + Point{reelPitch * (reel - 2), 0};
        const NodeId window =
            _uiCreateUiSlide(wheel.wheel, windowSize,
                             {.at = centre - Point{windowSize.width / 2, windowSize.height / 2}, .scrollY = false});
        // An empty rectangle leaves the window no area for touches, so the reel is moved by its
        // animation alone.
        _uiSlideSetTouchRect(window, {});
        wheel.scroll[slot] = window;
        // Reels 1 to 3 play movies 20565, 20566 and 20567. The handle is kept so that stopReel can
        // delete the movie.
        wheel.eff[slot] =
            _uiPlayMovie({}, firstReelMovie + reel - 1, {.at = {windowSize.width / 2, windowSize.height / 2}});
        _uiSlideAddChild(window, wheel.eff[slot]);
    }
    QZSpriteAnimation(wheel.wheel, "BeastDialWin");
    return wheel.wheel;
}

} // namespace BeastDialUIFunc

namespace BeastDialFunc {

void create(int buffId) {
    // The old pop-up goes first, while its handle is still known; clearing the state before this
    // would leave it on the screen.
    QZRenderDeleteSpriteOnId(BeastDialOBJ->root);
    BeastDialOBJ.clear();
    Wheel& wheel = *BeastDialOBJ;
    wheel.buffId = buffId;
    // With both states cleared, a callback that arrives after the box has gone finds no window and
    // no handler and does nothing.
    wheel.root = QZBeastPopBox(boxSize, [](NodeId) {
        BeastDialOBJ.clear();
        BeastDialUIOBJ.clear();
    });
    QZBeastTitleBox(wheel.root, "newRes/ui/beast/dial_title.png", titleAt);
    BeastDialUIFunc::create(wheel.root, wheelAt, Anchor::centre, QZGetBeastGetDialDataStopId(area(), buffId),
                            showDescription);
    const NodeId frame =
        _uiCreateScale9SpriteP(wheel.root, "newRes/ui/beast/desc_box.png", descriptionBox, {.at = descriptionAt});
    // The text is 30 smaller than its box both ways, so an offset of 15 leaves an even margin.
    wheel.description =
        _uiCreateQZLabelTTFWithRect(frame, "", descriptionStyle, descriptionText,
                                    {.at = {15, descriptionBox.height - 15}, .anchor = Anchor::topLeft});
}

// The callback numbers are not the reel numbers: the first stops the middle reel, the second the
// right one and the third the left one.
void bindCallbacks() {
    bindAnimationCallback("LRTBeastDialUIFuncRollCall1", [] { stopReel(2); });
    bindAnimationCallback("LRTBeastDialUIFuncRollCall2", [] { stopReel(3); });
    bindAnimationCallback("LRTBeastDialUIFuncRollCall3", [] { stopReel(1); });
    bindAnimationCallback("LRTBeastDialUIFuncRollCall4", allStopped);
    bindAnimationCallback("LRTBeastDialFuncRollStop", [](NodeId root) { QZRenderDeleteSpriteOnId(root); });
}

} // namespace BeastDialFunc
