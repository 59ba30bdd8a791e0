#pragma once

#include <vector>

#include "base/game_state.h"
#include "core/signal.h"
#include "protocol/messages/equipment.h"

// The equipment requests, and what their replies do to the cache. All but the fetch and the removal of one piece lock
// touch until their reply.

/// What the screens hear of once a reply has been applied.
struct EquipSignals {
    Signal<> wearChanged;
    Signal<> sold;
    Signal<bool> strengthened; ///< whether it was a critical success
    /// Also for the server's general error, which does not say what it refuses.
    Signal<> strengthenRefused;
};

extern GameState<EquipSignals> equipSignals;

/// Tells the screens of a strengthening that its reply has applied.
void announceStrengthening(const EquipLevelUpReply& reply);

/// Registers the handlers of the list, the pushes and the replies.
void initEquipMessages();

/// Forgets the removals in flight: the equipment screen's state is reset. Their replies still apply what they carried.
void QZEquipCacheInit();

/// Empties the cache and asks for the whole list. The cards must have been asked for first.
void NSMsgEquipGetAllData();

/// Whether the last batch of that list has come.
bool globalEquipFinishedRecvAllData();

/// Puts a piece on a card, or tells why the card has too few stars for it.
void QZEquipCacheWear(const ProtEquip& record, int cardDynamicId);

/// Puts on a card each unworn piece of a higher potential than it has at that position. Pets are left alone.
void QZEquipCacheAutoWear(int cardDynamicId);

/// Takes a worn piece off.
void QZEquipCacheRemoveWear(const ProtEquip& record);

/// Takes everything off a card, its pet too.
void QZEquipCacheRemoveOneCardAllWears(int cardDynamicId);

/// Sells pieces for silver.
void QZEquipCacheSell(const std::vector<int>& dynamicIds);

/// Levels a piece by consuming others.
void QZEquipCacheUpgrade(int upDynamicId, const std::vector<int>& materialIds);

/// Asks for the count of strengthening stones.
void QZRequestStrongStone();

/// The stones as the server last reported them.
int QZGetStrongStoneCount();
