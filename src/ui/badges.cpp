/*
 * Builds the small marks that sit on buttons and cards: count badges, star plates and notice
 * flags. A count badge is a plain node whose content `QZSetCountImage` clears and draws again,
 * both at creation and at each new count, so callers can keep the node's id while its picture
 * changes.
 */
#include "ui/badges.h"

#include <string>

#include "host/bridge/nodes.h"
#include "ui/labels.h"
#include "ui/movie.h"
#include "ui/pictures.h"
#include "ui/shared_pictures.h"

namespace {

constexpr int sparkleMovie = 20061;
/// The disc lies in the upper part of its picture.
constexpr Point countLift{0, 5};
/// The badge's middle from a button's top-right corner: its disc rises above the caption.
constexpr Point cornerOffset{-4, -1};

} // namespace

NodeId QZCreateCountImage(NodeId parent, int count, const Placement& placement) {
    const NodeId badge = _uiCreateNode(parent, placement);
    QZSetCountImage(badge, count);
    return badge;
}

NodeId QZAddCountImage(NodeId node, int count) {
    const NodeId picture = _uiCreatePicture(node, public_pic::superscript, {.anchor = Anchor::bottomLeft});
    _uiCreateQZLabelTTF(picture, std::to_string(count), QZGetWhiteFont(1), {.at = centreOf(picture) + countLift});
    // The node takes the picture's size, so that the two cover the same area.
    CQZSpriteSetContentSize(node, CQZGetSpriteConSize(picture));
    return picture;
}

// A button of 100 by 40 gives the point (96, 39).
Placement countBadgeCorner(NodeId button) {
    return {.at = Point{CQZSpriteWidth(button), CQZSpriteHeight(button)} + cornerOffset, .z = 1};
}

void QZSetCountImage(NodeId badge, int count) {
    // A badge that is already gone is passed over.
    if (!CQZSpriteExists(badge))
        return;
    // Without this, each new count would be drawn over the last one.
    CQZRemoveAllChild(badge);
    QZAddCountImage(badge, count);
    CQZSpriteVisible(badge, count != 0);
}

NodeId QZCreateStarNumber(NodeId parent, int stars, const Placement& placement, std::string_view star) {
    const NodeId plate = _uiPlace(parent, _uiCreatePicture({}, friends_pic::starBg), placement);
    // The number ends at the joint and the star begins there. From 10 stars on, the joint moves
    // from 5 left of the centre to 5 right of it, which gives the second digit room.
    const Point joint = centreOf(plate) + Point{stars < 10 ? -5.0 : 5.0, 0};
    _uiCreateSpriteNum(plate, stars, public_pic::star_num, {.at = joint, .anchor = Anchor::right});
    _uiCreatePicture(plate, star, {.at = joint + Point{0, 3}, .anchor = Anchor::left});
    return plate;
}

NodeId QZCreateNoticeTips(NodeId parent, NoticeFlag flag, const Placement& placement) {
    const NodeId picture =
        _uiCreatePicture({}, flag == NoticeFlag::Reward ? "newRes/ui/rewardFlag.png" : public_pic::notice);
    _uiPlayMovie(picture, sparkleMovie, {.at = centreOf(picture)});
    return _uiPlace(parent, picture, placement);
}
