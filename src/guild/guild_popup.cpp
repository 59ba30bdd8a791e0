#include "guild/guild_popup.h"

#include "host/bridge/boxes.h"
#include "ui/layout.h"
#include "ui/pictures.h"

namespace {

constexpr int popupZ = 999999;

} // namespace

GuildPopup guildPopup(NodeId root, Size size) {
    const NodeId layer = _uiPlace(root, CQZCreateScenePopBox(), {.anchor = Anchor::bottomLeft, .z = popupZ});
    CQZCreateSceneMask(layer, -1, 160);
    return {layer, _uiCreateScale9SpriteP(layer, "newRes/np/trans_4.png", size, {.at = screenCentre})};
}
