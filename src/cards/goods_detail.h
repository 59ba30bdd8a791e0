#pragma once

#include <optional>
#include <vector>

#include "model/cards/card_entries.h"
#include "ui/hooks.h"

/// Another player's card.
struct FriendCardInfo {
    int id = 0; ///< template id
    int level = 1;
    int skillLevel = 1;
    int hp = 0;
    int at = 0;
};

/// Opens the details of a card, an item, what a fragment makes, or a piece of equipment; nothing for any other id.
/// `dID` is an owned card's or piece's, or bareTemplate or templateAtLevelCap; a card without one opens nothing.
/// `protect` offers the lock button of an owned card.
void QZCreateAttrUI(int TMId, std::optional<int> dID = std::nullopt, bool protect = false,
                    const std::optional<FriendCardInfo>& friendInfo = {});

/// Opens the small box that tells of an item.
void QZShowItemInfo(int TMId);

/// On a page of a list shown `num` entries a page (`CellNumber`), opens the details of the entry whose picture is the
/// tapped button; nothing when none of the page is. `protect` offers the lock button.
void QZShowCardInfo(int page, const std::vector<CardEntry>& cardInfo, int num, NodeId objectId, bool protect);
