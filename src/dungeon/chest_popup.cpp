/*
 * Builds one pop-up box and keeps its node id in shared state until the box goes. The box is
 * filled once from the selected area, the current floor and the key count, and nothing in it is
 * redrawn afterwards. Its strip of possible goods comes from the floor's drop, and the price line
 * depends on the key count. Opening only sends a request for the cell in selectGaid; the box stays
 * up until the chestOpened signal or the cancel button closes it.
 */
#include <algorithm>

#include "data/conf_getters.h"
#include "dungeon/dungeon_data.h"
#include "dungeon/dungeon_screens.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/drops.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

// A floor's treasure chest: what it may hold, the keys left, and the price of a key when none is left.

namespace {

constexpr Size boxSize{480, 640};
constexpr Point titleAt{240, 598};
constexpr Point chestAt{240, 500};
constexpr Point headingAt{240, 420};
constexpr Size stripFrame{400, 180};
constexpr Point stripFrameAt{240, 310};
constexpr Size stripSize{390, 170};
constexpr double itemPitch = 140;
constexpr double itemY = 100;
constexpr Point keysAt{150, 190};
constexpr Point priceAt{240, 150};
constexpr Point openAt{140, 60};
constexpr Point cancelAt{340, 60};
constexpr int keyStyle = 4;

// The open box's node, which close() deletes. The callback given to QZBeastPopBox in create()
// empties it again.
GameState<NodeId> BeastBoxOBJ;

/// Each goods once, in the order of the drop's candidates.
std::vector<Goods> possibleDrops() {
    std::vector<Goods> drops;
    const int dropId = QZBeastDataBoxDropID(BeastEntryNO->selectArea, BeastAreaNO->nowFloor);
    for (const Goods& candidate : QZGetDropDataDB(dropId)) {
        // Type and id decide sameness and the count does not: 10 silver and 50 silver give one
        // icon, the first. That loses nothing on screen, since drawDrop hides the counts.
        const bool seen = std::ranges::any_of(
            drops, [&](const Goods& kept) { return kept.type == candidate.type && kept.id == candidate.id; });
        if (!seen)
            drops.push_back(candidate);
    }
    return drops;
}

void drawDrop(NodeId strip, const Goods& goods, size_t place) {
    // Centres of the icons, one pitch apart: x is 70, 210, 350 for places 0, 1, 2.
    const Point at{itemPitch / 2 + itemPitch * static_cast<double>(place), itemY};
    _uiSlideAddChild(strip, _uiCreateGoodsIcon({}, goods, {.at = at, .showCount = false, .showName = true}));
}

void drawStrip(NodeId box) {
    _uiCreateScale9SpriteP(box, "newRes/ui/beast/strip_frame.png", stripFrame, {.at = stripFrameAt});
    // The strip is placed by its corner, so half its size is taken off the frame's point: (240 -
    // 195, 310 - 85) = (45, 225).
    const NodeId strip = _uiCreateUiSlide(
        box, stripSize,
        {.at = stripFrameAt - Point{stripSize.width / 2, stripSize.height / 2}, .scrollX = true, .scrollY = false});
    const std::vector<Goods> drops = possibleDrops();
    for (size_t place = 0; place < drops.size(); ++place)
        drawDrop(strip, drops[place], place);
    // The scroll range is the width that does not fit: four drops take 560, so 560 - 390 = 170.
    // Two drops take 280, and the max turns the negative rest into 0.
    _uiSlideSetRect(strip, {.right = std::max(itemPitch * static_cast<double>(drops.size()) - stripSize.width, 0.0)});
}

void drawKeys(NodeId box) {
    const NodeId caption =
        _uiCreatePicture(box, "newRes/ui/beast/key_left.png", {.at = keysAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(box, std::to_string(BeastAreaNO->boxKeyCount), keyStyle,
                        {.at = keysAt + Point{CQZSpriteWidth(caption) + 10, 0}, .anchor = Anchor::left});
    // The price of a key is drawn only when the count is zero.
    if (BeastAreaNO->boxKeyCount > 0)
        return;
    QZDrawLabelColors(box,
                      {{QZBeastString(50), 2},
                       {std::to_string(QZGetBeastBoxKeyPrice()), 12},
                       {QZGetDropGoodsName(DungeonGoods::diamonds), 22}},
                      {.at = priceAt});
}

} // namespace

namespace BeastBoxFunc {

void create() {
    const NodeId box = QZBeastPopBox(boxSize, [](NodeId) { *BeastBoxOBJ = {}; });
    *BeastBoxOBJ = box;
    // onChestOpened emits this before it creates the reward box, so this box is gone by then.
    dungeonSignals->chestOpened.subscribe(box, close);
    QZBeastTitleBox(box, "newRes/ui/beast/chest_title.png", titleAt);
    _uiCreatePicture(box, "newRes/ui/beast/chest_big.png", {.at = chestAt});
    const NodeId separator = _uiCreatePicture(box, "newRes/ui/beast/separator.png", {.at = headingAt});
    _uiCreatePicture(separator, "newRes/ui/beast/chest_rewards.png", {.at = centreOf(separator)});
    drawStrip(box);
    drawKeys(box);
    // The button leaves the box open, because the reply may offer a key instead; buying one asks
    // for the same cell again.
    _creatUi_Button(box, button_pic::bg, "newRes/ui/beast/word_open.png",
                    [] { QZBeastNetFunc::sOpenBox(BeastAreaNO->selectGaid); }, {.at = openAt, .tag = 1});
    _creatUi_Button(box, button_pic::red_bg, "newRes/nb/word/quxiao.png", [] { close(); }, {.at = cancelAt, .tag = 2});
}

void close() {
    QZRenderDeleteSpriteOnId(*BeastBoxOBJ);
}

} // namespace BeastBoxFunc
