#pragma once

#include <vector>

#include "host/bridge/types.h"
#include "model/cards/card_store.h"

// The lists of cards and items that screens show, and their orders.

/// Entries on one page of a card list.
inline constexpr int CellNumber = 20;

/// The highest star limit of a card that is ever picked automatically, to be consumed or sold.
inline constexpr int commonCardStarLimit = 6;

/// A copy of an owned card, or some units of an item, of which only `id`, `dID` and `count` mean anything.
struct CardEntry : RoleCard {
    int dID = 0; ///< A card's dynamic id; -1, -2, ... for the item entries of one list.
    int count = 1;
    NodeId head_objectId; ///< The entry's picture button, while its page is shown.
};

enum class CardType { other = 0, item = 1, role = 2 };

/// The kind of a goods id, by its range.
CardType QZGetCardType(int TMId);

/// An owned card as a list entry.
CardEntry cardEntry(const RoleCard& card);

/// The entries of the bag: every card, then the items kept there, an entry per started stack.
std::vector<CardEntry> QZInitCardDataEx();
/// Every card, then an entry per unit of every item.
std::vector<CardEntry> QZInitCardData();
/// What a level-up may pick by itself: the common cards, locked or not, then an entry per experience pill.
std::vector<CardEntry> QZSelectJugeSwallowCard();

/// Whether an entry's card is at the level cap of its star.
bool QZIsReachLvLimit(const CardEntry& entry);
/// Whether the first material of a card's star-up is at hand outside the teams.
bool QZCardCanUpRen(int dynamicId);
