/*
 * Runs the pop-up in which the four chests of a floor's boss are opened one by one. A tap
 * remembers the chest and sends the request; the reply stores the reward and starts the opening
 * animation, and the end of that animation redraws the chest, adds a line to the list of rewards
 * and shows the next cost. What was opened and the nodes on screen are kept in two separate
 * states, so a reply or an animation that ends after the box was closed finds no root and stops.
 * Chests count from 1 everywhere, and their array slots from 0.
 */
#include <algorithm>

#include "data/conf_getters.h"
#include "dungeon/dungeon_data.h"
#include "dungeon/dungeon_screens.h"
#include "host/bridge/boxes.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/drops.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/shared_pictures.h"

// The four chests that a floor's boss leaves: opened one at a time at rising cost, each showing what it held.

namespace {

constexpr int chests = 4;
constexpr Size boxSize{540, 760};
constexpr Point titleAt{270, 712};
constexpr Point costAt{270, 650};
constexpr double chestX[] = {160, 380};
constexpr double chestY[] = {550, 370};
/// The chest pictures carry the dark band of their caption below the chest: they stand this far under its middle.
constexpr Point pictureAt{0, -18};
constexpr double captionDrop = 82;
constexpr Point listHeadAt{60, 250};
constexpr double lineX = 80;
constexpr double firstLineY = 215;
constexpr double linePitch = 35;
constexpr Point buttonAt{270, 50};
constexpr int closedCaptionStyle = 7;
constexpr int openCaptionStyle = 47;
constexpr int lineStyle = 3;
constexpr double priceIconScale = 0.4;
constexpr Point rewardAt{0, 4};

struct Chest {
    bool isOpen = false;
    Goods reward;
};

// What this box knows of the chests, started afresh each time it is created. The chosen chest
// links a tap to its reply and to the end of the animation, which both read it from here; the line
// count gives the place of the next reward line.
struct BossChests {
    int openCount = 0;
    int selectIndex = 1;
    std::array<Chest, chests> boxList{};
    int lines = 0;
};

struct BossChestNodes {
    NodeId root;
    std::array<NodeId, chests> areas{};
    std::array<NodeId, chests> buttons{};
    NodeId cost;
    NodeId button;
    NodeId heading;
};

GameState<BossChests> BeastBossBoxNO;
GameState<BossChestNodes> BeastBossBoxOBJ;

Point chestPlace(int chest) {
    // Two chests to a row, left to right and then down: chest 2 stands at 380, 550 and chest 3 at
    // 160, 370.
    return {chestX[(chest - 1) % 2], chestY[(chest - 1) / 2]};
}

void drawCost() {
    BossChestNodes& nodes = *BeastBossBoxOBJ;
    QZRenderDeleteSpriteOnId(nodes.cost);
    // The price is that of the next opening, so after two openings the third is asked for. The
    // limit keeps the number at 4 once all the chests are open.
    const int opening = std::min(BeastBossBoxNO->openCount + 1, chests);
    BossChestPrice price = QZGetBeastBossBoxPrice(BeastEntryNO->selectArea, opening);
    // When the price is in keys and the player has none, the whole price is replaced by what a key
    // costs in diamonds. This comes before the test for 0 below, so that test sees the price that
    // is really shown.
    if (price.type == DungeonGoods::chestKey && BeastAreaNO->boxKeyCount <= 0)
        price = {.type = DungeonGoods::diamonds, .amount = QZGetBeastBoxKeyPrice()};
    if (price.amount == 0) {
        nodes.cost = _uiCreateQZLabelTTF(nodes.root, QZBeastString(57), 2, {.at = costAt});
        return;
    }
    nodes.cost = _uiCreateNode(nodes.root, {.at = costAt});
    _uiCreateQZLabelTTF(nodes.cost, QZBeastString(55), 2, {.anchor = Anchor::right});
    _uiCreatePicture(nodes.cost, QZGetDropGoodsImage(price.type), {.at = {24, 0}, .scale = priceIconScale});
    _uiCreateQZLabelTTF(nodes.cost, "x" + std::to_string(price.amount), 12, {.at = {46, 0}, .anchor = Anchor::left});
}

void touchChest(int chest);

void drawCaption(NodeId area, const std::string& text, int style) {
    _uiCreateQZLabelTTF(area, text, style, {.at = {0, -captionDrop}, .z = 1});
}

void drawChest(int chest) {
    BossChestNodes& nodes = *BeastBossBoxOBJ;
    const size_t slot = static_cast<size_t>(chest - 1);
    // The button, caption and icon all hang on the chest's area, so deleting it clears the old
    // look before the chest is drawn again from its state.
    QZRenderDeleteSpriteOnId(nodes.areas[slot]);
    nodes.areas[slot] = _uiCreateNode(nodes.root, {.at = chestPlace(chest)});
    const Chest& state = BeastBossBoxNO->boxList[slot];
    if (!state.isOpen) {
        nodes.buttons[slot] = _creatUi_Button(nodes.areas[slot], "newRes/ui/beast/bossBox.png",
                                              [chest] { touchChest(chest); }, {.at = pictureAt, .tag = chest});
        drawCaption(nodes.areas[slot], QZBeastString(53), closedCaptionStyle);
        return;
    }
    // An opened chest is still a button, but its handler is empty, so a tap on it sends nothing.
    nodes.buttons[slot] =
        _creatUi_Button(nodes.areas[slot], "newRes/ui/beast/bossBox1.png", [] {}, {.at = pictureAt, .tag = chest});
    CQZButtonEnable(nodes.buttons[slot], true);
    drawCaption(nodes.areas[slot], QZBeastString(54), openCaptionStyle);
    _uiCreateGoodsIcon(nodes.areas[slot], state.reward, {.at = rewardAt, .z = 3});
}

void addRewardLine(const Goods& reward) {
    BossChestNodes& nodes = *BeastBossBoxOBJ;
    // The heading is made with the first line only, so the box shows no empty list before a chest
    // is opened.
    if (BeastBossBoxNO->lines == 0)
        nodes.heading =
            _uiCreateQZLabelTTF(nodes.root, QZBeastString(56), 2, {.at = listHeadAt, .anchor = Anchor::left});
    // A reward with an id is a particular article, coloured by its quality; one without, such as a
    // currency, takes both colour and name from its type.
    const Rgb colour = reward.id ? QZGetNameColorOnQuality(*reward.id) : QZGetDropTypeColor(reward.type);
    const std::string name = reward.id ? QZGetResConfArticleName(*reward.id) : QZGetDropGoodsName(reward.type);
    // The count before this line sets its height: the first stands at 215, the third at 215 - 2 *
    // 35 = 145. It must therefore be raised only after the line is drawn.
    _uiCreateQZLabelTTF(nodes.root, name + "x" + std::to_string(reward.count), LabelStyle(lineStyle).inColour(colour),
                        {.at = {lineX, firstLineY - linePitch * BeastBossBoxNO->lines}, .anchor = Anchor::left});
    ++BeastBossBoxNO->lines;
}

// Both forms close the box by deleting its root; only the word on the button differs.
void drawButton(bool done) {
    BossChestNodes& nodes = *BeastBossBoxOBJ;
    QZRenderDeleteSpriteOnId(nodes.button);
    nodes.button = _creatUi_Button(nodes.root, button_pic::red_bg,
                                   done ? "newRes/ui/beast/wancheng.png" : "newRes/nb/word/quxiao.png",
                                   [] { QZRenderDeleteSpriteOnId(BeastBossBoxOBJ->root); }, {.at = buttonAt});
}

void touchChest(int chest) {
    // The range is tested first, because the chest's number is then used as an index into the
    // array.
    if (chest < 1 || chest > chests || BeastBossBoxNO->boxList[static_cast<size_t>(chest - 1)].isOpen)
        return;
    BeastBossBoxNO->selectIndex = chest;
    QZBeastNetFunc::sOpenBossBox(BeastAreaNO->selectGaid, BeastBossBoxFunc::openBack);
}

void LRTBeastBossBoxFuncBoxEffOver(NodeId picture) {
    QZRenderDeleteSpriteOnId(picture);
    // The box may have been closed while the animation ran; there is then nothing left to draw on.
    if (!CQZSpriteExists(BeastBossBoxOBJ->root))
        return;
    const int chest = BeastBossBoxNO->selectIndex;
    drawChest(chest);
    // The button changes once, at the first opening, and keeps its new word from then on.
    if (BeastBossBoxNO->openCount == 1)
        drawButton(true);
    addRewardLine(BeastBossBoxNO->boxList[static_cast<size_t>(chest - 1)].reward);
    drawCost();
}

} // namespace

namespace BeastBossBoxFunc {

NodeId create() {
    BeastBossBoxNO.clear();
    // Closing the box clears the node ids, which is what the checks for the root rely on. The root
    // must be set before the drawing below, as the cost, the chests and the button are all
    // attached to it.
    const NodeId box = QZBeastPopBox(boxSize, [](NodeId) { BeastBossBoxOBJ.clear(); });
    BeastBossBoxOBJ.clear();
    BeastBossBoxOBJ->root = box;
    QZBeastTitleBox(box, "newRes/ui/beast/spoils_title.png", titleAt);
    drawCost();
    for (int chest = 1; chest <= chests; ++chest)
        drawChest(chest);
    drawButton(false);
    return box;
}

void openBack(const AreaBossChestTakeReply& reply) {
    BossChests& state = *BeastBossBoxNO;
    // The state is written before the nodes are checked, so the reward is recorded even when there
    // is nothing to animate. The number of openings is taken from the reply and not counted here.
    state.openCount = reply.times;
    const int chest = state.selectIndex;
    state.boxList[static_cast<size_t>(chest - 1)] = {
        .isOpen = true, .reward = QZBeastGoods(reply.thingsType, reply.thingsId, reply.thingsCnt)};
    const BossChestNodes& nodes = *BeastBossBoxOBJ;
    const NodeId button = nodes.buttons[static_cast<size_t>(chest - 1)];
    if (!CQZSpriteExists(nodes.root) || !CQZSpriteExists(button))
        return;
    // The real button is hidden and a copy of the closed chest is animated in its place. The copy
    // hangs on the root, so the chest's place is added to the picture's offset: 160, 532 for the
    // first chest. Its z of 50 keeps it over the other chests, and it is deleted when the
    // animation ends.
    CQZSpriteVisible(button, false);
    const NodeId picture =
        _uiCreatePicture(nodes.root, "newRes/ui/beast/bossBox.png", {.at = chestPlace(chest) + pictureAt, .z = 50});
    CQZCreateSceneMask(picture, -1, 0);
    QZSpriteAnimation(picture, "BeastBossBoxOpen");
}

void bindCallbacks() {
    // The end of the opening animation is tied to its function by this name. Without the binding
    // the chest would stay hidden after its reply, and neither reward nor next cost would be
    // drawn.
    bindAnimationCallback("LRTBeastBossBoxFuncBoxEffOver", LRTBeastBossBoxFuncBoxEffOver);
}

} // namespace BeastBossBoxFunc
