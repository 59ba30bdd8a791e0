/*
 * Assembles card pictures in layers: a frame and ribbon chosen by quality, a star count, and a
 * portrait with class flag or an item's picture. Role cards start from the host's card node and
 * come back unattached; item cards and equipment boxes share a helper that places them on the
 * given parent. Frame, ribbon and flag paths come from tables filled on first use, and the public
 * path getters return copies. The picture list of a role card repeats what its assembly uses, so
 * the two must change together.
 */
#include "ui/card_pictures.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "base/format.h"
#include "base/log.h"
#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "data/tables/resconf/card.h"
#include "data/tables/resconf/item.h"
#include "host/bridge/buttons.h"
#include "host/bridge/nodes.h"
#include "ui/buttons.h"
#include "ui/pictures.h"
#include "ui/shared_pictures.h"
#include "ui/twinkle.h"

namespace {

constexpr int firstClass = 201;
// The order matters: a class number less firstClass is the index here, so class 203 gives index 2,
// "fang".
constexpr const char* classFlags[] = {"gong", "elec", "fang", "hulu", "shan"};

constexpr Point cardStarAt{6, 12};
constexpr Point classFlagAt{162, 16};
constexpr Point itemStarAt{0, 8};
constexpr Point itemPictureLift{0, 16};
constexpr double bigEquipScale = 1.8;
constexpr const char* starIcon = "newRes/np/startIcon.png";

void addRibbon(NodeId card, std::string_view ribbon) {
    _uiCreatePicture(card, ribbon, {.at = pointOf(card, Anchor::bottom), .anchor = Anchor::bottom, .z = 2});
}

void addStarCount(NodeId card, int id, Point at, int z) {
    const NodeId star =
        _uiCreatePicture(card, starIcon, {.at = at, .anchor = Anchor::bottomLeft, .z = z, .tag = cardStarIconTag});
    const Point digitsAt{CQZSpriteWidth(star), at.y + 0.4 * CQZSpriteHeight(star)};
    _uiCreateSpriteNum(card, QZGetCardDataStar(id), public_pic::star_num,
                       {.at = digitsAt, .anchor = Anchor::left, .z = z, .tag = cardStarCountTag});
}

/// The frame and ribbon of each quality, and the flag of each class, formatted once: a battle's field makes its cards
/// on one frame.
const CardFramePaths& framePathsOf(int cardId, std::optional<int> quality) {
    // Filled on the first call and never changed afterwards, which is why a reference into it can
    // be returned. Entry 0 belongs to white, and the file number is the quality itself.
    static const auto paths = [] {
        std::array<CardFramePaths, Quality::red - Quality::white + 1> all;
        for (size_t index = 0; index < all.size(); ++index) {
            const int number = Quality::white + static_cast<int>(index);
            all[index] = {formatText("res/card/frame%02d.png", number), formatText("res/card/ribbon%02d.png", number)};
        }
        return all;
    }();
    const int number = quality ? *quality : QZGetCardDataQuality(cardId);
    // A quality outside white to red takes the white entry, not the nearest one: one above red is
    // drawn white.
    return paths[static_cast<size_t>(number < Quality::white || number > Quality::red ? 0 : number - Quality::white)];
}

const std::string& flagPathOf(int cardId) {
    static const auto paths = [] {
        std::array<std::string, std::size(classFlags)> all;
        for (size_t index = 0; index < all.size(); ++index)
            all[index] = formatText("res/card/flag_%s.png", classFlags[index]);
        return all;
    }();
    const int index = QZGetCardDataClass(cardId) - firstClass;
    // A class outside the list takes the first flag: with five flags, 201 to 205 have their own,
    // while 200 and 206 both show "gong".
    return paths[index >= 0 && index < std::ssize(classFlags) ? static_cast<size_t>(index) : 0];
}

NodeId createFrame(NodeId parent, std::string_view frame, const ItemCardOptions& options) {
    // The handler decides the kind of node: with one the frame is a button, without one a plain
    // picture.
    const NodeId card = _uiCreatePictureOrButton(parent, frame, options.onTap, placementOf(options));
    CQZSpriteSetScale(card, options.scale);
    // The frame is a rim around a window; a hero's portrait fills that window, but goods need a ground.
    _uiCreatePicture(card, "res/card/ground.png", {.at = centreOf(card), .z = -1});
    return card;
}

/// A piece's card-sized picture has the file name of its icon.
std::string equipPicture(int id) {
    const std::string icon = QZGetResConfIconPath(id);
    // Without a slash rfind returns npos, and adding 1 wraps it to 0, so the whole name is kept.
    // "a/b/c.png" becomes "res/card/equip/c.png".
    return "res/card/equip/" + icon.substr(icon.rfind('/') + 1);
}

} // namespace

NodeId QZCharCardCreate(int cardId, const CardOptions& options) {
    const CardFramePaths& paths = framePathsOf(cardId, options.quality);
    // The table's portrait path is joined straight onto "res", so it has to bring its own leading
    // slash.
    const NodeId card = CQZCharCardCreate(paths.frame, options.onTap, "res" + QZGetResConfCharCard(cardId).char_);
    CQZSpriteSetScale(card, options.scale);
    CQZSetCellAllowMove(card, options.movable);
    CQZSetCellAllowLongTouch(card, options.longTouch);

    addRibbon(card, paths.ribbon);
    addStarCount(card, cardId, cardStarAt, 3);
    _uiCreatePicture(card, flagPathOf(cardId), {.at = classFlagAt, .anchor = Anchor::bottom, .z = 3});
    if (options.blink && QZCharCardGetBeBlink(cardId))
        addCardTwinkle(card);
    // The empty parent leaves the card unattached; this call passes on just the point and the
    // anchor.
    return _uiPlace({}, card, {.at = options.at, .anchor = options.anchor});
}

// Describes a card made with default options: the quality is the card's own, and the twinkle
// pictures are listed whenever its table row asks for them. A caller that overrides the quality
// needs other frame and ribbon files than these.
std::vector<std::string> QZCharCardPictures(int cardId) {
    // This is a copy, so moving the strings out below leaves the shared table intact.
    CardFramePaths paths = QZCharCardGetFramePath(cardId);
    std::vector<std::string> pictures{std::move(paths.frame), std::move(paths.ribbon),
                                      "res" + QZGetResConfCharCard(cardId).char_, QZCharCardGetFlagPath(cardId),
                                      starIcon};
    const int stars = QZGetCardDataStar(cardId);
    // One picture for each digit, so 12 stars list the pictures of 1 and 2, and 11 lists the same
    // picture twice. A negative count lists none, since its minus sign has no digit picture.
    for (const char digit : stars < 0 ? std::string() : std::to_string(stars))
        pictures.push_back(formatText(public_pic::star_num, digit - '0'));
    if (QZCharCardGetBeBlink(cardId))
        std::ranges::move(cardTwinklePictures(), std::back_inserter(pictures));
    return pictures;
}

NodeId QZItemCardCreate(NodeId parent, int id, const ItemCardOptions& options) {
    const CardFramePaths paths = QZCharCardGetFramePath(id);
    const NodeId card = createFrame(parent, paths.frame, options);
    addRibbon(card, paths.ribbon);
    _uiCreatePicture(card, isEquipId(id) ? equipPicture(id) : QZGetItemPic(id),
                     {.at = centreOf(card) + itemPictureLift, .z = 2});
    // The star count lies at depth 100, over the picture at 2 and the mask at 3.
    addStarCount(card, id, itemStarAt, 100);
    // The mask's picture is taken from the second entry, so a list of one entry or none adds
    // nothing.
    if (const auto& mask = QZGetItemMaskTable(id); mask.size() > 1)
        _uiCreatePicture(card, QZGetResConfIconPath(mask[1]), {.at = centreOf(card), .z = 3});
    // Goods twinkle by quality, from yellow upwards, whereas role cards follow a flag in their own
    // table.
    if (QZGetCardDataQuality(id) >= Quality::yellow)
        addCardTwinkle(card);
    return card;
}

// The id decides frame and content together: without one, a white frame surrounds the blank
// background picture, enlarged like an icon would be.
NodeId QZCreateEquipBigBox(NodeId parent, std::optional<int> id, const ItemCardOptions& options) {
    const NodeId card =
        createFrame(parent, id ? QZCharCardGetFramePath(*id).frame : "res/card/frame_white.png", options);
    _uiCreatePicture(card, id ? QZGetResConfIconPath(*id) : public_pic::image_bg,
                     {.at = centreOf(card), .z = 1, .scale = bigEquipScale});
    return card;
}

CardFramePaths QZCharCardGetFramePath(int cardId, std::optional<int> quality) {
    return framePathsOf(cardId, quality);
}

std::string QZCharCardGetFlagPath(int cardId) {
    return flagPathOf(cardId);
}

bool QZCharCardGetBeBlink(int cardId) {
    // A card without a row in the look table does not twinkle.
    const CardLook* look = meskar_resconf::card.find(cardId);
    return look && look->isFlicker == 1;
}

std::string QZGetItemPic(int id) {
    if (const ItemLook* look = meskar_resconf::item.find(id))
        return "res/" + look->pic;
    logWarning("No item picture for {}", id);
    return "res/icon/item/item_001.png";
}
