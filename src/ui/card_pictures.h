#pragma once

#include <string>
#include <vector>

#include "ui/placement.h"

// Every card is cardFrameSize large.

/// The tag of a card's star count.
inline constexpr int cardStarCountTag = 101;
/// The tag of the star beside that count; 102 and 103 are the twinkling stars'.
inline constexpr int cardStarIconTag = 104;

/// Unlike the toolkit's other options, these hold no order or tag: the card comes back unattached, and the caller
/// gives both when it attaches it.
struct CardOptions {
    Point at;
    Point anchor = Anchor::centre;
    double scale = 1;
    NodeHandler onTap; ///< Makes the card touchable.
    bool movable = false;
    bool longTouch = false;
    bool blink = true;          ///< False keeps a rare card from twinkling.
    std::optional<int> quality; ///< In place of the card's own.
};

/// The full picture of a role card or a monster: frame, portrait, ribbon, stars and class flag, not yet attached.
NodeId QZCharCardCreate(int cardId, const CardOptions& options = {});
/// The pictures that such a card is made of.
std::vector<std::string> QZCharCardPictures(int cardId);

struct ItemCardOptions {
    Point at;
    Point anchor = Anchor::centre;
    int z = 0;
    std::optional<int> tag;
    double scale = 1;
    NodeHandler onTap; ///< Makes the card a button.
};

/// The card-sized picture of an item or a piece of equipment.
NodeId QZItemCardCreate(NodeId parent, int id, const ItemCardOptions& options = {});

/// A card-sized frame around an enlarged equipment icon; an empty frame without an id.
NodeId QZCreateEquipBigBox(NodeId parent, std::optional<int> id, const ItemCardOptions& options = {});

struct CardFramePaths {
    std::string frame;
    std::string ribbon;
};

/// The frame and the ribbon of the given quality, else of the card's.
CardFramePaths QZCharCardGetFramePath(int cardId, std::optional<int> quality = {});

/// The flag of the card's class.
std::string QZCharCardGetFlagPath(int cardId);

/// Whether the card's full picture twinkles.
bool QZCharCardGetBeBlink(int cardId);

/// An item's card-sized picture.
std::string QZGetItemPic(int id);
