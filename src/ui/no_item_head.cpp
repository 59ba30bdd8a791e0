/*
 * Chooses the picture for a reward without an item of its own and builds the framed icon from it.
 */
#include "ui/no_item_head.h"

#include "data/goods.h"
#include "ui/buttons.h"
#include "ui/pictures.h"

std::string_view QZGetNotItemIcon(int type) {
    switch (type) {
    case rewardsType::money:
        return "res/icon/item/item_013.png";
    case rewardsType::diamond:
        return "res/icon/item/item_014.png";
    case rewardsType::calibration:
        return "res/icon/item/item_011.png";
    // Any type not named above shares this picture.
    default:
        return "res/icon/item/item_012.png";
    }
}

NodeId QZCreateNoItemHead(NodeId parent, int type, Point at, Point anchor, NodeHandler onTap) {
    const NodeId icon = _uiCreatePictureOrButton(parent, QZGetNotItemIcon(type), std::move(onTap),
                                                 {.at = at, .anchor = anchor, .z = 2});
    // The frame is the icon's child, placed at its centre, so it moves and goes with the icon.
    _uiCreatePicture(icon, "res/public/boxWood.png", {.at = centreOf(icon)});
    return icon;
}
