#pragma once

#include "base/game_state.h"
#include "core/popup_queue.h"
#include "core/slot.h"
#include "host/bridge/types.h"

/// Registers the handlers of the exploration messages.
void initPetExploration();

/// What a push opens of the screens; the feature's record fills it.
struct PetSlots {
    /// A new pet has been composed: a queued pop-up announces it, and closes its entry of the queue at its end.
    Slot<void(PopupKey key, int petId)> announceNewPet{"equipment", "announceNewPet"};
};

extern GameState<PetSlots> petSlots;

/// Each request locks touch until its reply.
namespace PetNetFunc {

/// Asks for the traces and souls of all regions.
void sGetData();
/// Enters a region; once the reply has applied, `onArrived` runs (the region's screen opens itself so). `flag` first
/// clears away what a battle has left. Each reply does what the latest call asked.
void sEnter(int regionId, bool flag, const Callback& onArrived);
/// Gives up the progress in the current region; once the reply has come, `onLeft` runs.
void sLeave(const Callback& onLeft);
/// Moves the role to a cell.
void sMove(int pos);
/// Takes the portal on the role's cell.
void sTransfer();
/// Declines to fight the player on the role's cell.
void sHidePlayer();

} // namespace PetNetFunc
