/*
 * Plays the floor's kill, soul, key, wine, buff and next-floor animations as chains of steps. A
 * draw function places a node and starts a sequence on it by name; the sequences call back the
 * functions that bindFloorCallbacks registers, and these change the floor or start the next
 * animation. What must last between steps is kept in `effects`, the floor's data in BeastAreaNO
 * and its nodes in BeastAreaOBJ. Several steps read selectGaid afresh, so it must stay the same
 * while a chain runs; the blockers keep touches away meanwhile.
 */
#include <cmath>

#include "dungeon/dungeon_data.h"
#include "dungeon/dungeon_screens.h"
#include "dungeon/floor_screen.h"
#include "dungeon/grid_rules.h"
#include "host/bridge/actions.h"
#include "host/bridge/boxes.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/animation.h"
#include "ui/labels.h"
#include "ui/movie.h"
#include "ui/pictures.h"
#include "ui/placement.h"

// The animations that show a change of the floor. Each keeps the reply that it shows, and writes the floor's state
// only in the named steps of its sequences, so that the map changes when the animation shows it.

namespace {

constexpr int killLightMovie = 20564;
constexpr int sparkleMovie = 20563;
constexpr int revealMovie = 20541;
constexpr int topZ = 200;
constexpr double lightRise = 10;
constexpr double tombRise = 18;
constexpr double wineDrop = 67;
constexpr double bubbleRise = 20;
constexpr int flashOpacity = 178;
constexpr int emptyBuffStyle = 2;
/// When the buff sequence before a fight has ended, a little after its last step.
constexpr double buffsUsedUp = 0.75;

// What the steps of a chain hand on to each other. An empty doorKey or wine means that no such
// reply is waiting to be shown, and the steps test for that.
struct EffectState {
    NodeId killLight;
    std::optional<AreaDoorKeyReply> doorKey;
    NodeId doorFlash;
    NodeId doorBlocker;
    std::optional<AreaWineReply> wine;
    int buffsToUse = 0;
    int buffsUsed = 0;
    bool formationPending = false;
};

GameState<EffectState> effects;

/// A host pop box, which takes every touch, on `parent`: it keeps the floor untouched for as long as it lives.
NodeId attachBlocker(NodeId parent, int z = 0) {
    // As a child it goes when its parent is deleted, so a step that removes a flying key or a wine
    // also frees the floor.
    const NodeId blocker = CQZCreateScenePopBox();
    CQZAddSpriteToSprite(parent, blocker, z);
    return blocker;
}

NodeId map() {
    return BeastAreaOBJ->area;
}

// The kill effect.

void LRTBossEffectChangeOp(NodeId) {
    QZSpriteAnimation(BeastAreaFunc::cellContent(BeastAreaNO->selectGaid), "BeastBossSetOp");
}

// The picture depends on what the cell becomes, not on what it was: a monster or boss in
// selectGaidData shows the tomb. Otherwise an empty node takes its place, so that the blocker and
// the sequence still have something to run on.
void LRTBossEffectTombstone(NodeId) {
    const std::optional<CellRecord>& next = BeastAreaNO->selectGaidData;
    const bool isEnemy = next && (next->id == CellEvent::monster || next->id == CellEvent::boss);
    const Point at = BeastAreaFunc::cellCentre(BeastAreaNO->selectGaid) + Point{0, tombRise};
    const NodeId node =
        isEnemy ? _uiCreatePicture(map(), "res/uiEffect/uiEffect_dead.png", {.at = at, .z = topZ, .opacity = 0})
                : _uiCreateNode(map(), {.at = at, .z = topZ});
    attachBlocker(node);
    // Picks the variant of the sequence, so it has to come before the sequence is started below.
    conf_animationBeastBossTombstone(isEnemy ? 1 : 2);
    CQZSetSpriteOpacity(effects->killLight, 0);
    QZSpriteAnimation(node, "BossTombstone");
}

void LRTBossEffectOver(NodeId node) {
    QZRenderDeleteSpriteOnId(node);
    BeastAreaData& floor = *BeastAreaNO;
    // With 5 souls shown and 7 now held, the old count becomes 7 and the counter's effect plays
    // once. Equal counts play nothing.
    if (floor.oldsoulCount != floor.soulCount) {
        floor.oldsoulCount = floor.soulCount;
        BeastAreaFunc::drawSoulEffect();
    }
    // The pending record enters the map before the redraw, which would otherwise still show the
    // old cell. Emptying it keeps the record from being applied a second time.
    if (floor.selectGaidData) {
        floor.mapData[floor.selectGaid] = *floor.selectGaidData;
        floor.selectGaidData.reset();
    }
    // The neighbours are redrawn too, not just the changed cell.
    BeastAreaFunc::drawMap(cellAndAround(floor.selectGaid));
}

// The soul counter.

void LRTBossEffectSoulZoom(NodeId) {
    QZSpriteAnimation(BeastAreaOBJ->soul, "BeastSoulCountZoom");
}

// The text changes inside the sequence and not at its start. It is read from the current count, so
// 12 souls give "x12".
void LRTBossEffectSoulReset(NodeId label) {
    _uiSetQZLabelTTFString(label, "x" + std::to_string(BeastAreaNO->soulCount));
}

void LRTBossEffectSoulOver(NodeId) {
    BeastAreaFunc::drawLeftTop();
}

// The key and the door.

void resetKeyGaid() {
    // Writes the key's and the door's results and ends the chain. It is reached from the last step
    // of the flash, and also directly when the animation can't be shown, so the reply takes effect
    // either way.
    EffectState& state = *effects;
    if (!state.doorKey)
        return;
    const AreaDoorKeyReply reply = *state.doorKey;
    // Emptied before the work, so a second call returns at the test above.
    state.doorKey.reset();
    const int key = BeastAreaNO->selectGaid;
    std::vector<int> cells = cellAndAround(key);
    if (CellRecord* cell = BeastAreaNO->cell(key))
        cell->result = reply.eventRes;
    // The door's cell joins the redraw list only if it exists on this map.
    if (CellRecord* door = BeastAreaNO->cell(reply.doorIndex)) {
        door->result = reply.doorEventRes;
        cells.push_back(reply.doorIndex);
    }
    BeastAreaFunc::drawMap(cells);
    QZRenderDeleteSpriteOnId(state.doorFlash);
    QZRenderDeleteSpriteOnId(state.doorBlocker);
}

// The key has reached the door. Without a door node to flash on, the results are written at once.
void LRTBeastDoorKeyEffectOver(NodeId flyingKey) {
    QZRenderDeleteSpriteOnId(flyingKey);
    EffectState& state = *effects;
    const NodeId door = state.doorKey ? BeastAreaFunc::cellContent(state.doorKey->doorIndex) : NodeId{};
    if (!CQZSpriteExists(door))
        return resetKeyGaid();
    // The first blocker went with the flying key, so the flash needs one of its own, here on the
    // map.
    state.doorBlocker = attachBlocker(map(), topZ);
    state.doorFlash =
        _uiCreatePicture(door, "newRes/ui/beast/baoshan.png", {.at = centreOf(door), .z = 5, .opacity = flashOpacity});
    QZSpriteAnimation(state.doorFlash, "BeastDoorBaoshan");
}

void LRTBeastDoorEffectBaoShan1(NodeId) {
    resetKeyGaid();
}

// The doors between floors.

void LRTBeastNextFloorOver(NodeId rightDoor) {
    // The right door carries the blocker, so deleting it frees the touches. The new floor is built
    // before the pop-up order starts, so that the pop-ups come after it.
    QZRenderDeleteSpriteOnId(rightDoor);
    BeastAreaFunc::create(EnterType::nextFloor);
    QZBeastPopControlEnter();
}

// The wine.

void LRTWineQipaoShowEff(NodeId) {
    const Point at = BeastAreaFunc::cellCentre(BeastAreaNO->selectGaid) + Point{0, bubbleRise};
    const NodeId bubble =
        _uiCreatePicture(map(), "newRes/ui/beast/wineFlag.png", {.at = at, .anchor = Anchor::bottomLeft, .z = topZ});
    QZSpriteAnimation(bubble, "BeastWineNewEffQipao");
}

// Runs as a named step and again from the end of the wine's move. Writing the same result twice
// changes nothing, and the reply is kept because its slot is still needed.
void LRTWineEffectOverBack(NodeId) {
    if (!effects->wine)
        return;
    if (CellRecord* cell = BeastAreaNO->cell(BeastAreaNO->selectGaid)) {
        cell->result = effects->wine->eventRes;
        BeastAreaFunc::drawMap(cellAndAround(BeastAreaNO->selectGaid));
    }
}

void LRTBeastBeastWineMoveOver(NodeId wine) {
    QZRenderDeleteSpriteOnId(wine);
    LRTWineEffectOverBack(wine);
    // The slot is read before the reply is dropped; with no reply it falls back to the first.
    const int slot = effects->wine ? effects->wine->id : 1;
    effects->wine.reset();
    BeastAreaFunc::drawBuffEffect(slot, false);
}

// The buff bar.

void LRTBossEffectBuffEffectOverCall(NodeId) {
    BeastAreaFunc::drawBuff();
}

// Changes the look of the icon and leaves the buff data alone. The label is found by its tag, so
// the bar must create it with buffLabelTag.
void LRTBeastAreaBuffEffectSet(NodeId icon) {
    const NodeId label = CQZGetSpriteByTag(icon, buffLabelTag);
    _uiSetQZLabelTTFString(label, QZBeastString(48));
    _uiSetQZLabelTTFColor(label, LabelStyle(emptyBuffStyle).colour);
}

/// Opens the formation once the buffs are used up, whichever of its two ways comes first.
void openPendingFormation() {
    if (!effects->formationPending)
        return;
    // Dropped before the formation opens, so the timer and the last icon can't both open it.
    effects->formationPending = false;
    BeastFormationFunc::create();
}

void LRTBeastAreaBuffEffectFormation(NodeId icon) {
    QZRenderDeleteSpriteOnId(icon);
    // With three buffs in use, the first two icons are just counted and the third opens the
    // formation.
    if (++effects->buffsUsed == effects->buffsToUse)
        openPendingFormation();
}

} // namespace

namespace BeastAreaFunc {

void drawBossEffect() {
    if (!isBuilt())
        return;
    const NodeId light =
        _uiPlayMovie(map(), killLightMovie,
                     {.at = cellCentre(BeastAreaNO->selectGaid) + Point{0, lightRise}, .z = topZ, .once = true});
    // Kept so that the tombstone step can make the light transparent.
    effects->killLight = light;
    attachBlocker(light);
    QZSpriteAnimation(light, "BosslightEffect");
}

void drawSoulEffect() {
    if (!isBuilt())
        return;
    _uiPlayMovie(BeastAreaOBJ->soulIcon, sparkleMovie, {.at = centreOf(BeastAreaOBJ->soulIcon), .once = true});
    QZSpriteAnimation(BeastAreaOBJ->soulIcon, "BeastSoul");
}

void drawDoorKeyEffect(const AreaDoorKeyReply& reply) {
    // Kept before the checks, because resetKeyGaid takes the reply from here even when nothing can
    // be drawn.
    effects->doorKey = reply;
    const int key = BeastAreaNO->selectGaid;
    if (!isBuilt() || !BeastAreaNO->cell(key))
        return resetKeyGaid();
    // Hides the key in its cell while its copy flies; the redraw in resetKeyGaid follows the new
    // result.
    CQZSpriteVisible(cellContent(key), false);
    const Point from = cellCentre(key);
    const NodeId flying = _uiCreatePicture(map(), "newRes/ui/beast/gaid_key.png", {.at = from, .z = topZ});
    attachBlocker(flying);
    // The sequence takes a distance, not a target: from (100, 100) to a door at (300, 180) it gets
    // (200, 80). It must be set before the sequence starts.
    conf_animationBeastDoorKey(cellCentre(reply.doorIndex) - from);
    QZSpriteAnimation(flying, "BeastDoorKey");
}

// Here the result is applied at once, even without a built floor, and the movie merely plays over
// the changed cell.
void drawExploreEffect(const AreaExploreReply& reply) {
    ExploreResult(reply);
    if (isBuilt())
        _uiPlayMovie(map(), revealMovie, {.at = cellCentre(BeastAreaNO->selectGaid), .z = topZ, .once = true});
}

void drawNextFloor() {
    const NodeId root = BeastAreaOBJ->scene;
    // With no scene to close the doors on, this does directly what the doors' last step would do.
    if (!CQZSpriteExists(root)) {
        create(EnterType::nextFloor);
        QZBeastPopControlEnter();
        return;
    }
    // Both halves use one picture. The left one has its right edge at x = 0 and the mirrored one
    // its left edge at x = 640, so they start outside the space between and move in.
    const NodeId left = _uiCreatePicture(root, "newRes/ui/beast/enterL.png",
                                         {.at = {0, 480}, .anchor = Anchor::right, .z = topZ + 100});
    const NodeId right = _uiCreatePicture(root, "newRes/ui/beast/enterL.png",
                                          {.at = {640, 480}, .anchor = Anchor::left, .z = topZ + 100, .flipX = true});
    // Put on the right half because the last step deletes that one.
    attachBlocker(right);
    QZSpriteAnimation(left, "BeastEnterNextLeft");
    QZSpriteAnimation(right, "BeastEnterNextRight");
}

void drawWineEffect(const AreaWineReply& reply) {
    if (!isBuilt())
        return;
    AreaWineReply kept = reply;
    // The id is used as a buff slot later, so a value outside 1 to buffSlots, such as 0, becomes
    // 1.
    if (kept.id < 1 || kept.id > buffSlots)
        kept.id = 1;
    effects->wine = kept;
    const int index = BeastAreaNO->selectGaid;
    CQZSpriteVisible(cellContent(index), false);
    // The wine stands on its bottom edge, 67 below the cell's centre: a centre at y = 300 puts it
    // at 233.
    const NodeId wine =
        _uiCreatePicture(map(), "newRes/ui/beast/gaid_wine.png",
                         {.at = cellCentre(index) - Point{0, wineDrop}, .anchor = Anchor::bottom, .z = topZ});
    attachBlocker(wine);
    QZSpriteAnimation(wine, "BeastWineEffectNew");
}

// Slots count from 1. The bar's nodes are indexed by the slot itself, but the buff data by slot -
// 1.
void drawBuffEffect(int slot, bool beforeFight) {
    // An unknown slot has no icon to flash, so the bar is just redrawn.
    if (slot < 1 || slot > buffSlots)
        return LRTBossEffectBuffEffectOverCall({});
    const NodeId icon = BeastAreaOBJ->buffBarOBJ[static_cast<size_t>(slot)];
    if (!CQZSpriteExists(icon))
        return;
    _uiPlayMovie(icon, sparkleMovie, {.at = centreOf(icon), .z = 5, .once = true});
    // All icons share one sequence name, so the variant is chosen right before each start: 2
    // before a fight, 1 otherwise.
    conf_animationBeastBuff(beforeFight ? 2 : 1);
    QZSpriteAnimation(icon, "BeastBuff");
}

void enterFormationEff() {
    BeastAreaNodes& obj = *BeastAreaOBJ;
    // The former blocker goes first, as the handle holds just one.
    QZRenderDeleteSpriteOnId(obj.blocker);
    obj.blocker = attachBlocker(obj.area, topZ);
    EffectState& state = *effects;
    state.buffsUsed = 0;
    state.buffsToUse = 0;
    // Counted in full before any icon starts, so that no icon can reach the total too early. Buffs
    // in slots 1 and 3 give 2.
    for (int slot = 1; slot <= buffSlots; ++slot)
        if (!BeastAreaNO->buff[static_cast<size_t>(slot - 1)].empty())
            ++state.buffsToUse;
    if (state.buffsToUse == 0)
        return BeastFormationFunc::create();
    // A redraw of the bar meanwhile (a buff push, the end of a wine) takes the flashing icons away with their steps.
    state.formationPending = true;
    // The second way to the formation, for icons whose steps don't finish. The timer sits on the
    // blocker, which is not part of the bar, so a redraw of the bar leaves it running.
    CQZSpriteCallAfter(obj.blocker, buffsUsedUp, openPendingFormation);
    for (int slot = 1; slot <= buffSlots; ++slot)
        if (!BeastAreaNO->buff[static_cast<size_t>(slot - 1)].empty())
            drawBuffEffect(slot, true);
}

// The sequences find their steps by these strings, so a renamed function must keep its string or
// have the sequence changed with it. Binding has to come before the first effect is played.
void bindFloorCallbacks() {
    bindAnimationCallback("LRTBossEffectChangeOp", LRTBossEffectChangeOp);
    bindAnimationCallback("LRTBossEffectTombstone", LRTBossEffectTombstone);
    bindAnimationCallback("LRTBossEffectOver", LRTBossEffectOver);
    bindAnimationCallback("LRTBossEffectSoulZoom", LRTBossEffectSoulZoom);
    bindAnimationCallback("LRTBossEffectSoulReset", LRTBossEffectSoulReset);
    bindAnimationCallback("LRTBossEffectSoulOver", LRTBossEffectSoulOver);
    bindAnimationCallback("LRTBeastDoorKeyEffectOver", LRTBeastDoorKeyEffectOver);
    bindAnimationCallback("LRTBeastDoorEffectBaoShan1", LRTBeastDoorEffectBaoShan1);
    bindAnimationCallback("LRTBeastNextFloorOver", LRTBeastNextFloorOver);
    bindAnimationCallback("LRTWineQipaoShowEff", LRTWineQipaoShowEff);
    bindAnimationCallback("LRTWineEffectOverBack", LRTWineEffectOverBack);
    bindAnimationCallback("LRTBeastBeastWineMoveOver", LRTBeastBeastWineMoveOver);
    bindAnimationCallback("LRTBossEffectBuffEffectOverCall", LRTBossEffectBuffEffectOverCall);
    bindAnimationCallback("LRTBeastAreaBuffEffectSet", LRTBeastAreaBuffEffectSet);
    bindAnimationCallback("LRTBeastAreaBuffEffectFormation", LRTBeastAreaBuffEffectFormation);
}

} // namespace BeastAreaFunc
