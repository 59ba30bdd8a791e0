/*
 * Draws the boxes and marks of the screens where a player picks a card and its materials. A slot
 * starts out empty, with a blinking invitation if it can be tapped, and filling it swaps its
 * contents while the slot node itself stays.
 */
#include "ui/slots.h"

#include <utility>

#include "data/goods.h"
#include "host/bridge/nodes.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/card_pictures.h"
#include "ui/layout.h"
#include "ui/pictures.h"

namespace {

/// As large as the card that fills it, so that choosing a card does not make the box grow.
constexpr const char* cardBox = "newRes/ui/upgrade/card_box.png";
constexpr double invitationY = 42;
constexpr int shadeZ = 10;

} // namespace

NodeId _uiCreateCardSlot(NodeId parent, Point at, NodeHandler onTap) {
    // Asked before the handler is moved into the button, because a moved-from handler can no
    // longer tell whether there was one.
    const bool invites = static_cast<bool>(onTap);
    const NodeId slot = _uiCreatePictureOrButton(parent, cardBox, std::move(onTap), {.at = at});
    if (invites) {
        QZSpriteAnimation(_uiCreatePicture(slot, "newRes/ui/upgrade/choose_card.png",
                                           {.at = {CQZSpriteWidth(slot) / 2, invitationY}}),
                          "cardUpFade");
    }
    return slot;
}

void _uiFillCardSlot(NodeId slot, int TMId) {
    // Clears the invitation or the card chosen before. Without this a second choice would be drawn
    // over the first.
    _uiRemoveAllChildren(slot);
    if (isRoleCardId(TMId))
        CQZAddSpriteToSprite(slot, QZCharCardCreate(TMId, {.at = centreOf(slot)}));
    else
        QZItemCardCreate(slot, TMId, {.at = centreOf(slot)});
}

void _uiDrawAddMark(NodeId head) {
    QZSpriteAnimation(_uiCreatePicture(head, "newRes/ui/upgrade/add.png", {.at = centreOf(head)}), "cardUpFade");
}

NodeId _uiShadeHead(NodeId head) {
    return _uiCreatePicture(head, "newRes/ui/upgrade/head_shade.png", {.at = centreOf(head), .z = shadeZ});
}
