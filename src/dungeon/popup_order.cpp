/*
 * Orders the dungeon's pop-ups and supplies the building blocks they share. A chain step tries to
 * create its box and goes on to the next step at once only if none was created. Entering a floor
 * tries the clear reward, the pass reward and the closing box; leaving by the door starts with the
 * unlock box and may end on the next floor. The rest builds the common panel, title ribbon and
 * life card.
 */
#include "data/conf_getters.h"
#include "dungeon/dungeon_screens.h"
#include "dungeon/floor_screen.h"
#include "host/bridge/boxes.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/card_pictures.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/popups.h"

namespace {

constexpr int popBoxZ = 999;
constexpr int beastMaskZ = -1;
constexpr int lifeStyle = 5;
constexpr Point heartAt{6, 12};
constexpr int heartZ = 3;

} // namespace

void QZBeastPopControlEnter() {
    if (!BeastRewardFunc::create(BeastRewardFunc::clearKind))
        beastChainAfterClear();
}

void beastChainAfterClear() {
    if (!BeastRewardFunc::create(BeastRewardFunc::passKind))
        BeastOverFunc::create();
}

void QZBeastPopControlNextFloor() {
    if (!QZBeastGetPetBoxCreate())
        beastChainAfterUnlock();
}

// Passes the afterDoor context along, so that the end of the chain still knows it began at the
// door.
void beastChainAfterUnlock() {
    if (!BeastRewardFunc::create(BeastRewardFunc::passKind, BeastRewardFunc::afterDoor))
        beastChainAfterPass(BeastRewardFunc::afterDoor);
}

// The closing box is tried in either context. The next floor is entered only if that box did not
// appear and the chain came from the door.
void beastChainAfterPass(int context) {
    if (!BeastOverFunc::create() && context == BeastRewardFunc::afterDoor)
        BeastAreaFunc::enter(EnterType::nextFloor);
}

NodeId QZBeastPopBox(Size size, NodeHandler onClosed) {
    // The host's pop box holds the panel, so the panel's callers draw in its points; closing the panel closes the box.
    const NodeId box = CQZCreateScenePopBox();
    CQZAddSpriteToSprite(CQZLayerNode(Layer::UI), box, popBoxZ);
    // Set on the outer box, so it runs whether the panel or the box itself is deleted.
    CQZsetNodeDestructor(box, std::move(onClosed));
    CQZCreateSceneMask(box, beastMaskZ);
    const NodeId panel = _uiCreateScale9SpriteP(box, "newRes/np/bg_3.png", size, {.at = screenCentre});
    CQZOnNodeDestroyed(panel, [box](NodeId) { CQZSpriteDelete(box); });
    return panel;
}

// Returns the ribbon, with the title centred on it as its child.
NodeId QZBeastTitleBox(NodeId box, const char* title, Point at) {
    const NodeId ribbon = _uiCreatePicture(box, "newRes/np/titleBox2.png", {.at = at});
    _uiCreatePicture(ribbon, title, {.at = centreOf(ribbon)});
    return ribbon;
}

NodeId QZCharCardCreateWithHP(NodeId parent, int cardId, const HpCardOptions& options) {
    // Here a card without a display row draws nothing, in place of the look of the first card.
    if (!QZFindResConfCharCard(cardId))
        return {};
    const NodeId card = QZCharCardCreate(cardId, {.at = options.at,
                                                  .anchor = options.anchor,
                                                  .scale = options.scale,
                                                  .onTap = options.onTap,
                                                  .movable = options.movable,
                                                  .longTouch = options.longTouch,
                                                  .blink = options.blink,
                                                  .quality = options.quality});
    CQZAddSpriteToSprite(parent, card);
    // Tests whether a life value was given, not its size, so a life of 0 is still drawn. Without
    // one the card keeps its stars.
    if (!card || !options.hp)
        return card;
    // The star count and icon are taken off before the heart and the life number are put on.
    CQZRemoveChildByTag(card, cardStarCountTag);
    CQZRemoveChildByTag(card, cardStarIconTag);
    const NodeId heart =
        _uiCreatePicture(card, "newRes/np/heartIcon.png", {.at = heartAt, .anchor = Anchor::bottomLeft, .z = heartZ});
    // Placed from the heart's measured size: a heart 30 wide and 24 high puts the number at x 6 +
    // 30 + 2 = 38 and y 12 + 12 = 24.
    _uiCreateQZLabelTTF(card, std::to_string(*options.hp), lifeStyle,
                        {.at = {heartAt.x + CQZSpriteWidth(heart) + 2, heartAt.y + CQZSpriteHeight(heart) / 2},
                         .anchor = Anchor::left,
                         .z = heartZ});
    return card;
}
