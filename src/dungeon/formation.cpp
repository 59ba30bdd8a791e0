/*
 * Opens an overlay on the floor screen where the team is rearranged by dragging cards between six
 * frames, and then starts or skips the fight. The positions live in BeastFormationNO and the nodes
 * in BeastFormationOBJ; a drop changes the positions first and then redraws the frames from them.
 * A button stores how the fight is to run and sends the positions, and receiveSet reads that
 * choice when the reply comes. The overlay needs a living floor scene, and its node state is
 * emptied when it is destroyed.
 */
#include <algorithm>

#include "battle/battle.h"
#include "core/unlock_gate.h"
#include "dungeon/dungeon_screens.h"
#include "dungeon/floor_screen.h"
#include "host/bridge/boxes.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/player/vip_gate.h"
#include "model/tutorial/guide_targets.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/card_pictures.h"
#include "ui/frame.h"
#include "ui/pictures.h"
#include "ui/placement.h"

// Before a dungeon fight the fixed team is placed on the six positions, then the fight is played or skipped.

namespace {

// The same gate decides whether skipping is open and supplies the hint shown when it is not, so
// the two cannot disagree.
constexpr int skipGate = 66;
constexpr int positions = 6;
constexpr double columnsX[] = {118, 320, 522};
constexpr double upperY = 500;
constexpr double lowerY = 240;
constexpr double lifeBarGap = 130;
constexpr double lifeBarWidth = 180;
constexpr double pickedScale = 0.8;
constexpr Point startAt{210, 44};
constexpr Point skipAt{430, 44};
constexpr int overlayZ = 100;

// The choice has to outlast the request: it is stored at the tap and read again in receiveSet.
enum class SendType { play = 1, skip = 2 };

struct Formation {
    std::vector<ProtAreaMember> team;
    SendType sendType = SendType::play;
    // True means that skipping is allowed, not that it is limited.
    bool jumpBattleLimit = true;
};

struct FormationNodes {
    NodeId scene;
    NodeId box;
    // Indexed by position, so element 0 stays unused.
    std::array<NodeId, positions + 1> cardBox{};
};

GameState<Formation> BeastFormationNO;
GameState<FormationNodes> BeastFormationOBJ;

// Positions 1 to 3 fill the upper row and 4 to 6 the lower one. Position 5 gives column (5 - 1) %
// 3 = 1, so it stands at x 320, y 240.
Point framePlace(int pos) {
    const int column = (pos - 1) % 3;
    return {columnsX[column], pos <= 3 ? upperY : lowerY};
}

/// The entry at a position, by its index in the team; none for an empty position.
std::optional<size_t> select(int pos) {
    const auto& team = BeastFormationNO->team;
    const auto found = std::ranges::find(team, pos, &ProtAreaMember::pos);
    if (found == team.end())
        return std::nullopt;
    return static_cast<size_t>(found - team.begin());
}

// Declared early because the functions form a circle: a drop calls CardBox, which calls drawCard,
// which registers the drop handler.
void CardBox();

/// The entry that a card shows, by the card's tag: its index in the team, from 1.
std::optional<size_t> entryOf(NodeId card) {
    // drawCard tags a card with its index plus one, so a tag of 0 means no entry and can't be
    // mistaken for the first member.
    const int tag = CQZSpriteGetTag(card);
    if (tag < 1 || tag > static_cast<int>(BeastFormationNO->team.size()))
        return std::nullopt;
    return static_cast<size_t>(tag - 1);
}

/// The picked card fades; the host carries a smaller picture of it under the finger.
NodeId BeastFormationFuncPickCard(NodeId picked) {
    const std::optional<size_t> entry = entryOf(picked);
    CQZSetSpriteOpacity(picked, 0);
    return entry ? QZCharCardCreate(BeastFormationNO->team[*entry].cardTMId, {.scale = pickedScale}) : NodeId{};
}

/// A drop that moves nothing leaves the frames as they are: the card that the pick-up made transparent shows again.
void BeastFormationFuncDragCard(NodeId card, NodeId target) {
    auto& team = BeastFormationNO->team;
    const std::optional<size_t> entry = entryOf(card);
    // A frame's tag is its position, set in create. A drop outside the frames gives 0, which the
    // range check below rejects.
    const int to = target ? CQZSpriteGetTag(target) : 0;
    if (!entry || to < 1 || to > positions || to == team[*entry].pos) {
        CQZSetSpriteOpacity(card, 255);
        return;
    }
    const int from = team[*entry].pos;
    // Looked up before the move; afterwards the search for this position could find the dragged
    // member itself. With A on 2 dropped on B at 5, A takes 5 and B takes 2. The index stays valid
    // because only positions change, never the order of the team.
    const std::optional<size_t> standing = select(to);
    for (ProtAreaMember& member : team)
        if (member.pos == from)
            member.pos = to;
    if (standing)
        team[*standing].pos = from;
    // Redraws all the frames, which also replaces the card that the pick-up made transparent.
    CardBox();
}

// The red bar is stretched to the full width and the green one is its child, anchored at the left,
// so the green needs only the share as its own scale.
void hpBar(NodeId parent, const ProtAreaMember& member, Point at) {
    const NodeId red = _uiCreatePicture(parent, "newRes/ui/beast/hp_red.png", {.at = at});
    CQZSpriteSetScale(red, lifeBarWidth / CQZSpriteWidth(red), 1);
    // With 30 of 120 points left the share is 0.25. A total of zero gives an empty bar instead of
    // a division by zero.
    const double share = member.totalHp == 0 ? 0 : double(member.curHp) / member.totalHp;
    const NodeId green =
        _uiCreatePicture(red, "newRes/ui/beast/hp_green.png", {.at = {0, 0}, .anchor = Anchor::bottomLeft});
    CQZSpriteSetScale(green, share, 1);
}

void drawCard(NodeId frame, size_t entry) {
    const ProtAreaMember& member = BeastFormationNO->team[entry];
    const NodeId card = QZCharCardCreate(member.cardTMId, {.at = centreOf(frame), .onTap = [] {}, .movable = true});
    // This tag is what entryOf turns back into the team index.
    CQZAddSpriteToSprite(frame, card, 0, int(entry) + 1);
    if (!card)
        return;
    // A fallen member is only greyed; it keeps its place and can still be moved.
    if (member.curHp <= 0)
        CQZSetSpriteGray(card, true);
    // The bar hangs on the frame and not on the card, so fading the picked card does not touch it.
    hpBar(frame, member, centreOf(frame) - Point{0, lifeBarGap});
    CQZSetCellMovePickUPCall(card, BeastFormationFuncPickCard);
    CQZSetCellMoveCall(card, BeastFormationFuncDragCard);
    CQZSetCellMoveScene(card, BeastFormationOBJ->scene);
    // The card's own frame is registered as well; a drop there is caught in the drop handler as a
    // move to the same position.
    for (int pos = 1; pos <= positions; ++pos)
        CQZSetCellTarget(card, BeastFormationOBJ->cardBox[static_cast<size_t>(pos)]);
}

/// The formation list: a copy of the run's team, taken as the overlay opens.
void init() {
    BeastFormationNO->team = BeastAreaNO->team;
}

void CardBox() {
    for (int pos = 1; pos <= positions; ++pos) {
        const NodeId frame = BeastFormationOBJ->cardBox[static_cast<size_t>(pos)];
        if (!CQZSpriteExists(frame))
            return;
        // Cards and life bars are both children of the frame, so this clears them together before
        // the redraw.
        CQZRemoveAllChild(frame);
        if (const std::optional<size_t> entry = select(pos))
            drawCard(frame, *entry);
    }
}

// Sends the whole team, moved or not, with the positions as they stand now.
void sendSet() {
    std::vector<ProtAreaChoice> cards;
    for (const ProtAreaMember& member : BeastFormationNO->team)
        cards.push_back({.cardDyncId = member.cardDyncId, .pos = member.pos, .isLeader = member.isLeader});
    QZBeastNetFunc::sSetFormation(std::move(cards), BeastFormationFunc::receiveSet);
}

void BeastFormationFuncTouchBattle(SendType type) {
    // Stored even if the skip is then refused; that does no harm, because the next tap overwrites
    // it before anything is sent.
    BeastFormationNO->sendType = type;
    if (type == SendType::play || BeastFormationNO->jumpBattleLimit)
        sendSet();
}

void drawButtons(NodeId box) {
    const NodeId start =
        _creatUi_Button(box, "newRes/nb/button_pred_0.png", "newRes/nb/word/kaishizhandou.png",
                        [] { BeastFormationFuncTouchBattle(SendType::play); }, {.at = startAt, .tag = 1});
    QZGuideRegTargetWithObjId(start, GuideTargetId::startBattle);
    const NodeId skip =
        _creatUi_Button(box, "newRes/nb/button_pred_0.png", "newRes/nb/word/tiaoguozhandou.png",
                        [] { BeastFormationFuncTouchBattle(SendType::skip); }, {.at = skipAt, .tag = 2});
    // Set afresh on each opening, since this state is not cleared together with the overlay's
    // nodes.
    BeastFormationNO->jumpBattleLimit = true;
    if (QZOpenByVip(skipGate))
        return;
    BeastFormationNO->jumpBattleLimit = false;
    CQZSetSpriteGray(skip, true);
    CQZButtonSetBYGPrompt(skip, QZGetFunctionOpenTips(skipGate));
}

} // namespace

namespace BeastFormationFunc {

void create() {
    const NodeId floor = BeastAreaOBJ->scene;
    if (!CQZSpriteExists(floor))
        return;
    const NodeId overlay = _uiCreateNode(floor, {.at = {0, 0}, .anchor = Anchor::bottomLeft, .z = overlayZ});
    CQZSpriteSetContentSize(overlay, designSize);
    CQZCreateSceneMask(overlay);
    CQZAddSpriteToSprite(overlay, CQZCreateScenePopBox(), -1); // takes every touch that the overlay leaves
    CQZsetNodeDestructor(overlay, [](NodeId) { BeastFormationOBJ.clear(); });
    // Must come before the new scene and frames are stored, or it would wipe them. The scene, the
    // team copy and the frames must in turn be ready before CardBox, which uses all three.
    BeastFormationOBJ.clear();
    BeastFormationOBJ->scene = overlay;
    init();
    const Frame frame = QZGuildPublicFunc::drawBox(
        overlay, {.tabs = {"newRes/nb/label/quedingzhenxing.png"}, .onBack = [] { BeastAreaFunc::enter(); }});
    BeastFormationOBJ->box = frame.box;
    for (int pos = 1; pos <= positions; ++pos)
        BeastFormationOBJ->cardBox[static_cast<size_t>(pos)] =
            _uiCreatePicture(frame.box, "newRes/ui/beast/pos_frame.png", {.at = framePlace(pos), .tag = pos});
    drawButtons(frame.box);
    CardBox();
    QZSceneCreateMoveAnimation(overlay);
}

void receiveSet() {
    QZEnterBeastBattleSaveData();
    // Taken before the fight starts, so it holds the soul count from before the fight.
    BeastAreaNO->oldsoulCount = BeastAreaNO->soulCount;
    if (BeastFormationNO->sendType == SendType::play)
        QZBatEnter(BattleModule::secretArea, BeastAreaNO->monsterGroupId);
    else
        QZBeastNetFunc::sJumpBat(QZBeastBattleResultScene);
}

} // namespace BeastFormationFunc
