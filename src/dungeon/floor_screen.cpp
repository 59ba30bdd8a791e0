/*
 * Builds the screen of one dungeon floor, a grid of covered and opened cells with counters, buffs
 * and the team around it, and redraws single parts as the data changes. enter asks the server,
 * show picks between a full build and the move to the next floor, and create draws everything from
 * BeastAreaNO into nodes kept in BeastAreaOBJ. After that the map's subscriptions in listen call
 * the draw functions, which delete their old nodes and make new ones. These functions return early
 * while the nodes they draw on do not exist, so a late signal does no harm to a closed screen.
 */
#include "dungeon/floor_screen.h"

#include <algorithm>

#include "base/format.h"
#include "core/metrics.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "dungeon/dungeon_data.h"
#include "dungeon/dungeon_screens.h"
#include "dungeon/grid_rules.h"
#include "host/bridge/buttons.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/movie.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/shared_widgets.h"

GameState<BeastAreaNodes> BeastAreaOBJ;

namespace {

constexpr Point mapAt{0, 105};
constexpr Point titleAt{320, 935};
constexpr Point backAt{600, 782};
constexpr Point soulIconAt{36, 782};
constexpr Point keyIconAt{166, 782};
constexpr double counterGap = 26;
constexpr double counterIconSize = 38;
constexpr double buffY = 730;
constexpr double firstBuffX = 40;
constexpr double buffPitch = 150;
constexpr double buffLabelGap = 6;
// Centre of cell 1, at the top left of the grid; cellPlace counts the others from here.
constexpr Point firstCell{67, 634};
constexpr double cellPitch = 126.5;
constexpr double cardRise = 18;
constexpr double cardScale = 0.55;
constexpr int friendQuality = 2;
constexpr int enemyQuality = 6;
constexpr double bossFlagScale = 2;
constexpr Point ghostHighAt{108, 106};
constexpr Point ghostLowAt{0, 28};
constexpr int ghostHighMovie = 20482;
constexpr int ghostLowMovie = 20481;
constexpr int ghostHighTag = 101;
constexpr int ghostLowTag = 102;
constexpr double headY = 66;
constexpr double headPitch = 122;
constexpr double headScale = 0.8;
constexpr double lifeBarY = 14;
constexpr double teamLifeWidth = 100;
constexpr int teamSize = 5;
constexpr int numberStyle = 4;
constexpr int counterStyle = 13;
constexpr int emptyBuffStyle = 2;
constexpr int setBuffStyle = 12;
constexpr std::array<std::string_view, 3> coverLooks{"newRes/ui/beast/gaid_a1.png", "newRes/ui/beast/gaid_a2.png",
                                                     "newRes/ui/beast/gaid_a3.png"};
constexpr std::string_view groundLook = "newRes/ui/beast/gaid_b.png";
// In slot order, from slot 1. The last must stay the stun picture, because drawBuff treats slot
// buffSlots as the stun slot.
constexpr std::array<std::string_view, buffSlots> buffPictures{
    "newRes/ui/beast/bar_atk.png", "newRes/ui/beast/bar_def.png", "newRes/ui/beast/bar_soul.png",
    "newRes/ui/beast/bar_stun.png"};

/// The enter type of the latest build: after a won fight the soul counter waits for the kill effect.
GameState<EnterType> builtWith;

BeastAreaNodes& nodes() {
    return *BeastAreaOBJ;
}

// Asks whether the node still exists instead of trusting the stored id, so it holds both before
// the first build and after the scene is gone.
bool hasMap() {
    return CQZSpriteExists(nodes().area);
}

// Rolls the looks once for each build and stores them, so a cell that is redrawn later keeps its
// cover. Cells count from 1, so entry 0 is not filled here.
void gaidImageRandom() {
    for (int index = 1; index <= cellCount; ++index)
        BeastAreaNO->gaidImage[static_cast<size_t>(index)] = {
            .cover =
                std::string(coverLooks[static_cast<size_t>(CQZgetRandNum(0, static_cast<int>(coverLooks.size()) - 1))]),
            .ground = std::string(groundLook)};
}

// The number is a child of the title bar and so follows it when the bar is aligned to the top.
void drawTop(NodeId root) {
    const NodeId bar = _uiCreatePicture(root, "newRes/ui/beast/floor_title.png", {.at = titleAt, .z = 5});
    QZSpriteAlignmentTop(bar);
    _uiCreateQZLabelTTF(bar, std::to_string(BeastAreaNO->nowFloor), numberStyle, {.at = centreOf(bar)});
}

void drawBuffBox() {
    for (int slot = 1; slot <= buffSlots; ++slot)
        _uiCreatePicture(nodes().area, formatText("newRes/ui/beast/buff_frame_%d.png", slot),
                         {.at = {firstBuffX + buffPitch * (slot - 1), buffY}});
}

/// A counter's icon, small inside a node of its own size, so that the soul effect zooms it around its own scale.
NodeId drawCounterIcon(int goodsType, Point at) {
    const NodeId holder = _uiCreateNode(BeastAreaOBJ->area, {.at = at, .z = 1});
    CQZSpriteSetContentSize(holder, {counterIconSize, counterIconSize});
    const NodeId icon = _uiCreatePicture(holder, QZGetDropGoodsImage(goodsType), {.at = centreOf(holder)});
    // Scales the picture to 38 wide: one of 76 gets 0.5. The lower bound of 1 keeps a picture
    // without width from dividing by zero.
    CQZSpriteSetScale(icon, counterIconSize / std::max(CQZSpriteWidth(icon), 1.0));
    return holder;
}

// The area node must come first, since the counters, buff frames and cells are all attached to it
// and drawLeftTop and drawMap do nothing without it.
void drawArea(NodeId root) {
    BeastAreaNodes& obj = nodes();
    obj.area = _uiCreatePicture(root, "newRes/ui/beast/area_bg.png", {.at = mapAt, .anchor = Anchor::bottomLeft});
    _creatUi_Button(obj.area, "newRes/ui/beast/back.png", BeastRankFuncTouchBack, {.at = backAt});
    _uiCreatePicture(obj.area, "newRes/ui/beast/counter_box.png",
                     {.at = soulIconAt + Point{40, 0}, .anchor = Anchor::centre});
    _uiCreatePicture(obj.area, "newRes/ui/beast/counter_box.png",
                     {.at = keyIconAt + Point{40, 0}, .anchor = Anchor::centre});
    obj.soulIcon = drawCounterIcon(DungeonGoods::souls, soulIconAt);
    obj.boxKeyIcon = drawCounterIcon(DungeonGoods::chestKey, keyIconAt);
    drawBuffBox();
    BeastAreaFunc::drawLeftTop();
    BeastAreaFunc::drawMap();
}

// Has to follow drawArea: drawBuff puts its icons on the area node, not on the team bar.
void drawTeamBox(NodeId root) {
    BeastAreaNodes& obj = nodes();
    obj.teamBox = _uiCreatePicture(root, "newRes/ui/beast/team_bar.png", {.at = {320, 0}, .anchor = Anchor::bottom});
    BeastAreaFunc::drawTeamInfo();
    BeastAreaFunc::drawBuff();
}

// The red bar is stretched to the wanted width and the green one, its child, is scaled by the
// share of life left: 30 of 120 gives 0.25. A total of 0 counts as an empty bar and avoids the
// division.
NodeId drawLifeBar(NodeId parent, const ProtAreaMember& member, double width, Point at) {
    const NodeId red = _uiCreatePicture(parent, "newRes/ui/beast/hp_red.png", {.at = at});
    CQZSpriteSetScale(red, width / CQZSpriteWidth(red), 1);
    const double share = member.totalHp == 0 ? 0 : double(member.curHp) / member.totalHp;
    const NodeId green =
        _uiCreatePicture(red, "newRes/ui/beast/hp_green.png", {.at = {0, 0}, .anchor = Anchor::bottomLeft});
    CQZSpriteSetScale(green, share, 1);
    return red;
}

// Turns a cell number, counted from 1, into a place on the map, five to a row and rows going down.
// Cell 7 has column 1 and row 1, so it stands at 67 + 126.5 = 193.5 and 634 - 126.5 = 507.5.
Point cellPlace(int index) {
    const int column = (index - 1) % 5;
    const int row = (index - 1) / 5;
    return {firstCell.x + cellPitch * column, firstCell.y - cellPitch * row};
}

void QZBatAnimGhostCreateBeastEffDead(NodeId tombstone) {
    _uiPlayMovie(tombstone, ghostHighMovie, {.at = ghostHighAt, .tag = ghostHighTag, .ownScale = true});
    _uiPlayMovie(tombstone, ghostLowMovie, {.at = ghostLowAt, .tag = ghostLowTag, .ownScale = true});
}

void statue(NodeId picture) {
    const NodeId glow =
        _uiCreatePicture(picture, "newRes/ui/beast/gaid_statue1.png", {.at = centreOf(picture), .z = 1});
    QZSpriteAnimation(glow, "BeastStatue");
}

void drawCover(NodeId base, int index) {
    const std::string& look = BeastAreaNO->gaidImage[static_cast<size_t>(index)].cover;
    const NodeId button = _creatUi_Button(base, look, [index] { BeastAreaFunc::BeastAreaFuncTouchGaid(index); },
                                          {.at = centreOf(base), .tag = index});
    // Worked out from the whole map data and not from this cell alone, so a change in one cell can
    // alter the cover of another, which then has to be redrawn too.
    const CoverState cover = coverStateOf(BeastAreaNO->mapData, index);
    if (cover.locked)
        _uiCreatePicture(button, "newRes/ui/beast/gaid_c1.png", {.at = centreOf(button), .z = 2});
    // True disables the button, hence the negation; the same holds in drawGaidData.
    CQZButtonEnable(button, !cover.tappable());
    if (cover.unreachable)
        CQZturnOnClickedView(button);
}

// A friend's cardTMId is used as the card itself, while an enemy's is a key from which the card
// and the life are looked up. An enemy without a card leaves card empty.
void drawCardContent(NodeId base, int index, const CellRecord& cell) {
    const bool isFriend = cell.id == CellEvent::assistFriend;
    const NodeHandler onTap = [index] { BeastAreaFunc::BeastAreaFuncTouchGaidItem(index); };
    const Point at = centreOf(base) + Point{0, cardRise};
    NodeId card;
    if (isFriend) {
        card = QZCharCardCreateWithHP(base, cell.cardTMId,
                                      {.at = at, .scale = cardScale, .onTap = onTap, .quality = friendQuality});
    } else if (const std::optional<int> enemy = QZGetBeastEnemyCardId(cell.cardTMId)) {
        card = QZCharCardCreateWithHP(base, *enemy,
                                      {.at = at,
                                       .scale = cardScale,
                                       .onTap = onTap,
                                       .quality = enemyQuality,
                                       .hp = QZGetBeastEnemyHp(cell.cardTMId)});
    }
    if (!card)
        return;
    // The shadow lies under the card that it belongs to: a cell whose card cannot be drawn keeps its base alone.
    CQZSpriteReSetZorder(card, 1);
    _uiCreatePicture(base, "newRes/ui/beast/card_shadow.png", {.at = centreOf(base) + Point{0, -40}});
    // The card is tagged with the cell number afterwards, so that cellContent can find it like any
    // other content.
    CQZSpriteSetTag(card, index);
    QZSpriteAnimation(card, "BeastcardMoveS");
    // Placed at the card's top left corner, as y grows upwards.
    if (cell.id == CellEvent::boss)
        _uiCreatePicture(card, "newRes/ui/beast/boss_flag.png",
                         {.at = {0, CQZSpriteHeight(card)}, .anchor = Anchor::topLeft, .z = 5, .scale = bossFlagScale});
}

void drawTombstone(NodeId base, int index) {
    const NodeId stone = _uiCreatePicture(base, "res/uiEffect/uiEffect_dead.png",
                                          {.at = centreOf(base) + Point{0, cardRise}, .tag = index});
    QZBatAnimGhostCreateBeastEffDead(stone);
}

// The order of the tests matters. Waiting enemies and friends become cards and beaten enemies
// tombstones; the rest, such as a friend already dealt with, falls through to a plain picture
// chosen by id and result, or to bare ground when there is none.
void drawGaidData(NodeId base, int index, const CellRecord& cell) {
    const bool isEnemy = cell.id == CellEvent::monster || cell.id == CellEvent::boss;
    if ((isEnemy || cell.id == CellEvent::assistFriend) && cell.result == eventPending)
        return drawCardContent(base, index, cell);
    if (isEnemy && cell.result == eventDone)
        return drawTombstone(base, index);
    const std::string picture = getItemRes(cell.id, cell.result);
    if (picture.empty())
        return;
    const NodeId content = _creatUi_Button(base, picture, [index] { BeastAreaFunc::BeastAreaFuncTouchGaidItem(index); },
                                           {.at = centreOf(base), .tag = index});
    CQZButtonEnable(content, !isContentTappable(cell));
    if (cell.id == CellEvent::statue && cell.result == eventPending)
        statue(content);
}

// Replaces the whole cell. The base carries the ground, and its cover or content is a child, so
// deleting the base removes both.
void drawGrid(int index) {
    // Without data the function returns before the delete, and whatever was drawn stays.
    const CellRecord* cell = BeastAreaNO->cell(index);
    if (!cell)
        return;
    NodeId& base = nodes().gardTab[static_cast<size_t>(index)];
    QZRenderDeleteSpriteOnId(base);
    // A higher cell number gives a higher z, so a card that rises out of its cell lies over the
    // row above and not under it.
    base = _uiCreatePicture(nodes().area, BeastAreaNO->gaidImage[static_cast<size_t>(index)].ground,
                            {.at = cellPlace(index), .z = 10 + index, .tag = index});
    if (cell->state == coveredCell)
        drawCover(base, index);
    else if (cell->state == openCell)
        drawGaidData(base, index, *cell);
}

/// The map hears the replies and pushes that change it for as long as it stands; a rebuild makes a new one.
void listen(NodeId map) {
    DungeonSignals& signals = *dungeonSignals;
    // An empty list of cells redraws the whole map, as drawMap does when called without any.
    signals.cellsChanged.subscribe(map, [](const std::vector<int>& cells) { BeastAreaFunc::drawMap(cells); });
    signals.countersChanged.subscribe(map, BeastAreaFunc::drawLeftTop);
    signals.soulsRose.subscribe(map, BeastAreaFunc::drawSoulEffect);
    signals.teamChanged.subscribe(map, BeastAreaFunc::drawTeamInfo);
    signals.buffsChanged.subscribe(map, BeastAreaFunc::drawBuff);
}

} // namespace

namespace BeastAreaFunc {

void enter(EnterType type) {
    // The shared battle result screen is no dungeon screen, and its only button asks for the floor again. The run may
    // have ended unseen there (a reconnect between a lost fight and its result): a refusal's OK then leads to the
    // entry screen, which shows where the dungeon stands.
    const QZSceneType now = QZGameGetNowSceneType();
    // Relies on the dungeon scenes lying together in QZSceneType between these two values; one
    // added outside the range would be handled as a foreign screen.
    const bool onDungeonScreen = now >= QZSceneType::beastRank && now <= QZSceneType::petGrowInfo;
    // The reply may come after this function has returned, so type is captured by value.
    QZBeastNetFunc::sEnterArea(
        type, [type] { show(type); }, onDungeonScreen ? Callback() : BeastEntryFunc::openFromElsewhere);
}

// The next floor takes its own path through drawNextFloor and returns; the other types rebuild the
// screen and then let the waiting pop-ups start.
void show(EnterType type) {
    if (type == EnterType::nextFloor) {
        drawNextFloor();
        return;
    }
    create(type);
    QZBeastPopControlEnter();
}

// The steps depend on their order: the enter type and the cover looks are read while the area is
// drawn, listen needs the area node, and the team box comes after both.
void create(EnterType type) {
    NodeId root = QZCreateSceneNodeWithType(QZSceneType::beastArea, {.isShowMenu = false});
    // When no new scene node is given, the existing scene is emptied and used again. If there is
    // none either, nothing is drawn.
    if (!root) {
        root = nodes().scene;
        if (!CQZSpriteExists(root))
            return;
        CQZRemoveAllChild(root);
    }
    // Comes after the old scene id was read into root, because the clear wipes it along with all
    // other node ids.
    BeastAreaOBJ.clear();
    nodes().scene = root;
    // Drops the stored ids when the scene is destroyed from elsewhere.
    CQZsetNodeDestructor(root, [](NodeId) { BeastAreaOBJ.clear(); });
    _uiCreatePicture(root, "newRes/ui/beast/floor_bg.jpg", {.at = screenCentre});
    *builtWith = type;
    gaidImageRandom();
    drawTop(root);
    drawArea(root);
    listen(nodes().area);
    drawTeamBox(root);
    if (type == EnterType::afterWin)
        drawBossEffect();
}

bool isBuilt() {
    return hasMap();
}

// The place is relative to the area node and is plain arithmetic, so it needs no built map; the
// index is not checked.
Point cellCentre(int index) {
    return cellPlace(index);
}

// Finds the child by its tag, which equals the cell number for covers, cards, tombstones and plain
// pictures alike. A covered cell therefore gives its cover button, and a number outside the grid
// an empty id.
NodeId cellContent(int index) {
    if (index < 1 || index > cellCount)
        return {};
    return CQZGetSpriteByTag(nodes().gardTab[static_cast<size_t>(index)], index);
}

// Redraws both counters, as drawBoxKey is called at the end. The flag is set only when there is a
// map to draw on.
void drawLeftTop() {
    if (!hasMap())
        return;
    BeastAreaNO->isPushSoul = true;
    BeastAreaNodes& obj = nodes();
    QZRenderDeleteSpriteOnId(obj.soul);
    // With 10 souls before a won fight and 15 after it, a build with afterWin shows x10 and any
    // other build x15.
    const int souls = *builtWith == EnterType::afterWin ? BeastAreaNO->oldsoulCount : BeastAreaNO->soulCount;
    obj.soul = _uiCreateQZLabelTTF(obj.area, "x" + std::to_string(souls), counterStyle,
                                   {.at = soulIconAt + Point{counterGap, 0}, .anchor = Anchor::left, .z = 2});
    drawBoxKey();
}

void drawBoxKey() {
    if (!hasMap())
        return;
    BeastAreaNodes& obj = nodes();
    QZRenderDeleteSpriteOnId(obj.boxKey);
    obj.boxKey = _uiCreateQZLabelTTF(obj.area, "x" + std::to_string(BeastAreaNO->boxKeyCount), counterStyle,
                                     {.at = keyIconAt + Point{counterGap, 0}, .anchor = Anchor::left, .z = 2});
}

void drawBuff() {
    if (!hasMap())
        return;
    BeastAreaNO->isPushBuff = true;
    // Slots and buffBarOBJ count from 1, while the pictures and the buff texts count from 0, hence
    // the slot - 1.
    for (int slot = 1; slot <= buffSlots; ++slot) {
        NodeId& icon = nodes().buffBarOBJ[static_cast<size_t>(slot)];
        QZRenderDeleteSpriteOnId(icon);
        icon = _uiCreatePicture(nodes().area, buffPictures[static_cast<size_t>(slot - 1)],
                                {.at = {firstBuffX + buffPitch * (slot - 1), buffY}, .z = 3});
        const std::string& buff = BeastAreaNO->buff[static_cast<size_t>(slot - 1)];
        const bool isStun = slot == buffSlots;
        // The stun slot shows one of two fixed texts, depending on whether its buff is set; the
        // other slots show the buff text itself, or x100% when it is empty.
        const std::string text = isStun ? QZBeastString(buff.empty() ? 48 : 49) : buff.empty() ? "x100%" : buff;
        // A child of the icon, so deleting the icon on the next redraw takes the label with it.
        _uiCreateQZLabelTTF(icon, text, buff.empty() ? emptyBuffStyle : setBuffStyle,
                            {.at = {CQZSpriteWidth(icon) + buffLabelGap, CQZSpriteHeight(icon) / 2},
                             .anchor = Anchor::left,
                             .z = 0,
                             .tag = buffLabelTag});
    }
}

// Checks the team box rather than the map, since that is what it draws on. Heads and life bars
// share one teamInfo node, so a single delete clears the old row.
void drawTeamInfo() {
    if (!CQZSpriteExists(nodes().teamBox))
        return;
    BeastAreaNodes& obj = nodes();
    QZRenderDeleteSpriteOnId(obj.teamInfo);
    obj.teamInfo = _uiCreateNode(obj.teamBox, {.at = {0, 0}, .anchor = Anchor::bottomLeft});
    // Centres five heads on the bar: with a bar 640 wide the first stands at 320 - 122 * 4 / 2 =
    // 76 and the last at 564.
    const double left = CQZSpriteWidth(obj.teamBox) / 2 - headPitch * (teamSize - 1) / 2;
    for (int slot = 0; slot < teamSize; ++slot) {
        const Point at{left + headPitch * slot, headY};
        // Slots beyond the team's size get an empty head without a life bar, so the row always has
        // five; members past the fifth are not drawn.
        if (slot >= static_cast<int>(BeastAreaNO->team.size())) {
            CQZSpriteSetScale(QZCreateCardHead(obj.teamInfo, std::nullopt, {.at = at}), headScale);
            continue;
        }
        const ProtAreaMember& member = BeastAreaNO->team[static_cast<size_t>(slot)];
        const NodeId head = QZDrawCardHead(obj.teamInfo, member.cardTMId, false, {.at = at, .level = member.cardLevel});
        CQZSpriteSetScale(head, headScale);
        if (member.curHp <= 0)
            CQZturnOnClickedView(head);
        drawLifeBar(obj.teamInfo, member, teamLifeWidth, {at.x, lifeBarY});
    }
}

// Redraws only the given cells, or all of them for an empty list. Numbers outside 1 to cellCount
// are skipped, which keeps drawGrid within its arrays.
void drawMap(const std::vector<int>& cells) {
    if (!hasMap())
        return;
    if (cells.empty()) {
        for (int index = 1; index <= cellCount; ++index)
            drawGrid(index);
        return;
    }
    for (const int index : cells)
        if (index >= 1 && index <= cellCount)
            drawGrid(index);
}

} // namespace BeastAreaFunc
